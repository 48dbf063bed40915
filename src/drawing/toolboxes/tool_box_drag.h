#pragma once

#include "drawing/toolboxes/dock_sides.h"

#include <QObject>

#include <memory>
#include <optional>

namespace korvitan {

class DragFrame;
class TtvDockingPanel;
class TtvToolBox;

/// Where a tool box is dropped: on a panel, on an edge of the host that has no panel there yet, or on neither.
struct DockTarget {
    TAutoDockOption Side = TAutoDockOption::adNone;
    TtvDockingPanel* Panel = nullptr;

    bool IsFloating() const { return Side == TAutoDockOption::adNone; }
};

/// Drags one tool box, docked or floating, with the left mouse button: a frame shows where the box would land, and
/// the box itself moves when the button is released.
class ToolBoxDrag : public QObject {
    Q_OBJECT

public:
    explicit ToolBoxDrag(TtvToolBox& box);
    ~ToolBoxDrag() override;

    /// A press on that widget starts a drag.
    void AddHandle(QWidget& handle);

protected:
    bool eventFilter(QObject* handle, QEvent* event) override;

private:
    /// `start` is where the button went down, `pointer` where it is now; both on the screen.
    void MoveTo(QPoint start, QPoint pointer);
    void EndMove(QPoint start, QPoint pointer);
    void Cancel();
    QRect DragRect(const DockTarget& target, QPoint start, QPoint pointer) const;

    TtvToolBox& Box_;
    std::optional<QPoint> DragStart_;  ///< The press on the screen, while the button is down.
    std::unique_ptr<DragFrame> Frame_; ///< From the first move on.
};

} // namespace korvitan
