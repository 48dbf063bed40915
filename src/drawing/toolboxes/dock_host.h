#pragma once

#include "drawing/toolboxes/docking_panel.h"

#include <QWidget>

#include <vector>

namespace korvitan {

class TtvToolBox;

/// The central widget of a window with tool boxes: a client widget with docking panels along its edges.
///
///     auto* host = new DockHost(*mdiArea);
///     host->AddToolBox("Toolbar").AddButton(*openButton);
///     host->TopStrip().AddControl(*aboutButton);
class DockHost : public QWidget {
    Q_OBJECT

public:
    /// Takes the client as its child.
    explicit DockHost(QWidget& client, QWidget* parent = nullptr);

    /// The panel along the top edge that is there from the start and never vanishes.
    TtvDockingPanel& TopStrip() const { return *DockingPanels_.front(); }

    /// A new, empty tool box at the end of the top strip. It lives as long as the host.
    TtvToolBox& AddToolBox(const QString& floatCaption);

    /// Oldest first. Of two panels on one edge, the older lies further out.
    const std::vector<TtvDockingPanel*>& DockingPanels() const { return DockingPanels_; }

    /// A new panel along that edge, which vanishes when its last tool box leaves.
    TtvDockingPanel& CreateDockingPanel(TAutoDockOption side);
    void DestroyDockingPanel(TtvDockingPanel& panel);

    /// The panel under a point of the screen, provided that it allows docking.
    TtvDockingPanel* FindDockingPanelAt(QPoint screenPoint) const;

    /// None when that panel has vanished.
    TtvDockingPanel* FindDockingPanel(int panelId) const;

    /// Gives every panel the thickness that its controls need, and the client what is left.
    void Arrange();

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget& Client_;
    std::vector<TtvDockingPanel*> DockingPanels_;
    int PanelCounter_ = 0;
};

} // namespace korvitan
