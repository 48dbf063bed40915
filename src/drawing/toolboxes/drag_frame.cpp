/*
 * Shows a drag outline by giving a window the outline's bounds, masking out its middle and
 * painting a pattern over the rest.
 */
#include "drawing/toolboxes/drag_frame.h"

#include <QPainter>

namespace korvitan {
namespace {

constexpr int kThickWidth = 3;
constexpr int kThinWidth = 1;

} // namespace

DragFrame::DragFrame()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void DragFrame::DrawDragFrame(const QRect& bounds, bool thick) {
    const int width = thick ? kThickWidth : kThinWidth;
    setGeometry(bounds);
    // Needs the new geometry, as rect() is taken from it; subtracting the inner rectangle leaves a
    // rim `width` pixels wide.
    setMask(QRegion(rect()) - rect().adjusted(width, width, -width, -width));
    show();
}

/// A checkerboard of black and white stands out from any background.
void DragFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
}

} // namespace korvitan
