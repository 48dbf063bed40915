#include "drawing/toolboxes/tool_box_drag.h"

#include "drawing/toolboxes/drag_frame.h"
#include "drawing/toolboxes/tool_box.h"

#include <QMouseEvent>

namespace korvitan {

ToolBoxDrag::ToolBoxDrag(TtvToolBox& box) : Box_(box) {}

ToolBoxDrag::~ToolBoxDrag() = default;

void ToolBoxDrag::AddHandle(QWidget& handle) {
    handle.installEventFilter(this);
}

bool ToolBoxDrag::eventFilter(QObject*, QEvent* event) {
    // A dialog that opens in the middle of a drag swallows the release.
    if (event->type() == QEvent::WindowBlocked)
        Cancel();

    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || !Box_.ToolBoxOptions.contains(TToolBoxOption::toMoveable))
        return false;

    const QPoint pointer = mouse->globalPosition().toPoint();
    const bool leftIsDown = mouse->buttons().testFlag(Qt::LeftButton);
    if (mouse->button() == Qt::LeftButton && leftIsDown)
        DragStart_ = pointer;
    else if (!DragStart_)
        return false;
    else if (leftIsDown)
        MoveTo(*DragStart_, pointer);
    else if (mouse->button() == Qt::LeftButton)
        EndMove(*DragStart_, pointer);
    else
        Cancel();
    event->accept();
    return true;
}

void ToolBoxDrag::MoveTo(QPoint start, QPoint pointer) {
    if (!Frame_)
        Frame_ = std::make_unique<DragFrame>();
    const DockTarget target = Box_.TargetAt(pointer);
    Frame_->DrawDragFrame(DragRect(target, start, pointer), target.IsFloating());
}

void ToolBoxDrag::EndMove(QPoint start, QPoint pointer) {
    const bool moved = Frame_ || pointer != start;
    const DockTarget target = Box_.TargetAt(pointer);
    const QRect frame = DragRect(target, start, pointer);
    Cancel();
    if (moved)
        Box_.DropAt(target, frame);
}

void ToolBoxDrag::Cancel() {
    DragStart_.reset();
    Frame_.reset();
}

/// The box hangs on the pointer by the spot where it was seized, also when it turns from a row into a column.
QRect ToolBoxDrag::DragRect(const DockTarget& target, QPoint start, QPoint pointer) const {
    const Qt::Orientation orientation = SideOrientation(target.Side);
    QPoint grabOffset = Oriented(Box_.mapFromGlobal(start), Box_.Orientation());
    // Held by its window's caption, the box would otherwise dock a row below the one pointed at.
    if (Box_.FloatingWindow() && !target.IsFloating())
        grabOffset.setY(TtvToolBox::kLineThickness / 2);

    QRect frame(pointer - Oriented(grabOffset, orientation), Box_.LineSize(orientation));
    if (target.IsFloating())
        frame = Box_.FloatFrameRect(frame);
    if (Box_.OnAdjustDragRect)
        Box_.OnAdjustDragRect(frame, target.IsFloating());
    return frame;
}

} // namespace korvitan
