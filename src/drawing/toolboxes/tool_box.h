#pragma once

#include "drawing/toolboxes/dock_sides.h"
#include "drawing/toolboxes/tool_box_drag.h"

#include <QWidget>

#include <functional>
#include <set>
#include <vector>

class QToolButton;

namespace korvitan {

class DockHost;
class TtvDockingPanel;
class TtvFloatingWindow;

enum class TToolBoxOption {
    toTearable, ///< The box floats when it is dropped on no dock target.
    toMoveable, ///< The box can be dragged.
};

enum class TFloatOption { foShowExitButton };

/// A line of tool buttons behind a grip, by which the user drags it into a docking panel, onto an edge of the host
/// (where a new panel is made for it) or anywhere else (where it floats in a small window of its own).
class TtvToolBox : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLineThickness = 32; ///< Of one row or column of buttons.

    std::set<TToolBoxOption> ToolBoxOptions{TToolBoxOption::toTearable, TToolBoxOption::toMoveable};
    std::set<TFloatOption> FloatOptions{TFloatOption::foShowExitButton};

    /// The edges of the host on which a drop makes a new panel.
    std::set<TAutoDockOption> AutoDocking{TAutoDockOption::adRight, TAutoDockOption::adLeft, TAutoDockOption::adTop,
                                          TAutoDockOption::adBottom};
    int AutoDockWidth = 40; ///< The width of the zones along those edges.

    QString FloatCaption = "Tarvel Floater";
    int FloatScale = 50; ///< The height of the floating window's caption, in percent of a normal title bar's.
    int XGap = 5;        ///< The margins round the box in its floating window.
    int YGap = 5;

    /// May change the zone of an edge, in the host's coordinates.
    std::function<void(QRect& zone, TAutoDockOption side)> OnAutoSize;

    /// May change the drag frame, on the screen, and with it the place where the box lands.
    std::function<void(QRect& frame, bool floating)> OnAdjustDragRect;

    /// DockHost::AddToolBox also docks the box.
    explicit TtvToolBox(DockHost& host);

    /// Takes the button as its child, behind the others, and gives it the size and look of all tool buttons.
    void AddButton(QToolButton& button);

    /// The box's parent is one of these two; the other is none.
    TtvDockingPanel* DockingPanel() const;
    TtvFloatingWindow* FloatingWindow() const;

    Qt::Orientation Orientation() const { return Orientation_; }

    /// The size of the box with all its buttons in one line.
    QSize LineSize(Qt::Orientation orientation) const;

    /// Lines the buttons up, in as many lines as it takes to keep the box within `maxLength`, and sizes the box.
    void ArrangeButtons(Qt::Orientation orientation, int maxLength);

    /// What a drop with the pointer at that point of the screen would hit.
    DockTarget TargetAt(QPoint screenPoint) const;

    /// Docks the box with its corner at that of `frame`, a rectangle on the screen; without a target, it floats in a
    /// window with those bounds.
    void DropAt(const DockTarget& target, const QRect& frame);

    /// Returns a floating box to its last place; to the top strip when that panel has vanished.
    void DockBack();

    /// The bounds of a floating window round a box with the given bounds.
    QRect FloatFrameRect(const QRect& bounds) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TAutoDockOption AutoDockSide(QPoint screenPoint) const;
    void FloatIn(const QRect& frame);
    void Leave(QWidget* oldParent);

    DockHost& Host_;
    std::vector<QToolButton*> Buttons_;
    Qt::Orientation Orientation_ = Qt::Horizontal;
    ToolBoxDrag Drag_;
    QRect DockedBounds_; ///< In the panel that the box last floated away from.
    int LastPanelId_ = 0;
};

} // namespace korvitan
