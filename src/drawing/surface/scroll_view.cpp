#include "drawing/surface/scroll_view.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace korvitan {
namespace {

/// How near a drag must come to the right or bottom edge to scroll.
constexpr int kAutoScrollMargin = 16;

/// The origin stays within the range, so that the view does not jump when something is dragged beyond it. A view that
/// shows the page's edge at the origin, or what lies beyond it, follows the low end of the range when that moves: what
/// a command moves beyond the origin is shown whole then, and not cut at the window's edge.
void SetReach(QScrollBar& bar, int low, int high, int visible) {
    const int lowEnd = bar.minimum();
    const bool atLowEnd = bar.value() <= std::max(lowEnd, 0);
    bar.setPageStep(visible);
    bar.setRange(std::min(low, 0), std::max(high - visible, 0));
    if (atLowEnd && bar.minimum() != lowEnd)
        bar.setValue(bar.minimum());
}

int PositionShowing(int low, int high, int from, int visible, Overflow overflow) {
    if (high - low > visible)
        return overflow == Overflow::TopLeft ? low : (low + high - visible) / 2;
    return std::clamp(from, high - visible, low);
}

int StepTowards(int position, int low, int high) {
    if (position >= high - kAutoScrollMargin)
        return ScrollView::kScrollStep;
    return position <= low ? -ScrollView::kScrollStep : 0;
}

} // namespace

ScrollView::ScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setLayoutDirection(Qt::LeftToRight);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);
    UpdateScrollBars();
}

void ScrollView::SetPageSize(int width, int height) {
    Page_ = TRect::At({}, width, height);
    UpdateScrollBars();
}

void ScrollView::SetContentRect(const TRect& content) {
    Content_ = content;
    UpdateScrollBars();
}

void ScrollView::ScrollIntoView(const TRect& area, Overflow overflow) {
    Request_ = {area, Request_ ? Request_->From : VisibleRect().TopLeft(), overflow};
    UpdateScrollBars();
    viewport()->update();
}

void ScrollView::AutoScroll(TPoint point) {
    const TRect view = VisibleRect();
    ScrollTo({view.Left + StepTowards(point.X, view.Left, view.Right),
              view.Top + StepTowards(point.Y, view.Top, view.Bottom)});
}

TRect ScrollView::VisibleRect() const {
    return TRect::At(FromViewport({}), viewport()->width(), viewport()->height());
}

QPoint ScrollView::ToViewport(TPoint point) const {
    return {point.X - horizontalScrollBar()->value(), point.Y - verticalScrollBar()->value()};
}

TPoint ScrollView::FromViewport(QPoint point) const {
    return {point.x() + horizontalScrollBar()->value(), point.y() + verticalScrollBar()->value()};
}

bool ScrollView::viewportEvent(QEvent* event) {
    const bool handled = QAbstractScrollArea::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        UpdateScrollBars();
    else if (event->type() == QEvent::Paint)
        Request_.reset();
    return handled;
}

void ScrollView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)
        QAbstractScrollArea::keyPressEvent(event);
    else
        event->ignore();
}

// QWidget::scroll would leave the children of a hidden view where they are.
void ScrollView::scrollContentsBy(int dx, int dy) {
    for (QWidget* child : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->move(child->pos() + QPoint(dx, dy));
    viewport()->update();
}

void ScrollView::UpdateScrollBars() {
    const TRect reach = UnionRect(Page_, Content_);
    const QSize visible = viewport()->size();
    SetReach(*horizontalScrollBar(), reach.Left, reach.Right, visible.width());
    SetReach(*verticalScrollBar(), reach.Top, reach.Bottom, visible.height());
    if (!Request_)
        return;
    const auto [area, from, overflow] = *Request_;
    ScrollTo({PositionShowing(area.Left, area.Right, from.X, visible.width(), overflow),
              PositionShowing(area.Top, area.Bottom, from.Y, visible.height(), overflow)});
}

void ScrollView::ScrollTo(TPoint corner) {
    horizontalScrollBar()->setValue(corner.X);
    verticalScrollBar()->setValue(corner.Y);
}

} // namespace korvitan
