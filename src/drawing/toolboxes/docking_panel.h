#pragma once

#include "drawing/toolboxes/dock_sides.h"

#include <QWidget>

#include <functional>
#include <set>
#include <span>
#include <vector>

namespace korvitan {

class DockHost;

enum class TDockingOption {
    doAllowDocking,  ///< Tool boxes can be dropped on the panel.
    doVanishOnEmpty, ///< The panel goes when its last control leaves.
    doAutoTrackSize, ///< TrackSize follows the tool box that docked last.
};

/// A strip along one edge of a DockHost that holds tool boxes and loose controls in rows (in columns, on the left and
/// right edges). Each control stays as near to where it was put as it can without covering another or leaving the
/// strip; one that finds no room in its row gets a new row for as long as the strip is too short.
class TtvDockingPanel : public QWidget {
    Q_OBJECT

public:
    const TAutoDockOption Align;
    const int PanelId; ///< Never used again by the same host.
    std::set<TDockingOption> DockOptions{TDockingOption::doAllowDocking, TDockingOption::doAutoTrackSize};
    int TrackSize = 33; ///< The thickness of one row.

    /// Runs before the line that faces the client is drawn; false leaves the line out.
    std::function<bool(QPainter&)> OnPaintDockBorder;

    /// Runs at the end of a paint.
    std::function<void(QPainter&)> OnPaintDock;

    TtvDockingPanel(DockHost& host, TAutoDockOption align, int panelId);

    Qt::Orientation Orientation() const { return SideOrientation(Align); }

    /// Takes the control as its child, behind the others.
    void AddControl(QWidget& control);

    /// Takes the control as its child, or moves it, with its top-left corner in the row nearest to `corner` (in the
    /// panel's coordinates). A corner beyond the first or last row opens a new row there.
    void DockControl(QWidget& control, QPoint corner);

    /// Forgets a control that has gone to another parent. The panel may vanish.
    void UndockControl(const QWidget& control);

    /// Places the controls in a strip of that length and returns the thickness that they need.
    int ShrinkToFit(int length);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Where a control would like to be.
    struct Place {
        QWidget* Control = nullptr;
        int Row = 0;    ///< Only orders and groups: no row is left empty.
        int Offset = 0; ///< Along the strip.
    };

    void Insert(const Place& place, std::vector<Place>::const_iterator before);
    void KeepPresentPlaces();
    int RowAt(int across) const;
    int PlaceRow(std::span<const Place> row, int top, int length, bool packed) const;

    DockHost& Host_;
    std::vector<Place> Places_; ///< By row, then by offset.
};

} // namespace korvitan
