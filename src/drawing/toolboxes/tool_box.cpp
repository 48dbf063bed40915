/*
 * Lays out a tool box's buttons and moves the box between docking panels and a floating window.
 * The parent widget tells which of the two holds it. A drag asks TargetAt what lies under the
 * pointer and hands the answer to DropAt, which docks the box or calls FloatIn. A move to another
 * parent hands the box over first and then calls Leave, so that the old parent can go without
 * taking the box along. FloatIn records the panel's id and the box's bounds for DockBack.
 */
#include "drawing/toolboxes/tool_box.h"

#include "drawing/toolboxes/dock_host.h"
#include "drawing/toolboxes/floating_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace korvitan {
namespace {

constexpr int kIconSize = 20;
constexpr int kButtonSize = 28;
constexpr int kButtonInset = (TtvToolBox::kLineThickness - kButtonSize) / 2;
constexpr int kGripLength = 12;
constexpr int kEndMargin = 4;

/// The grip is two lines of square dots.
constexpr int kDotSize = 2;
constexpr int kDotPitch = 4;
constexpr int kDotMargin = 7;

// LengthFor(3) is 12 + 3 * 28 + 4 = 100; LengthFor(0) is the 16 pixels that any line needs besides
// its buttons.
int LengthFor(int buttons) {
    return kGripLength + buttons * kButtonSize + kEndMargin;
}

int DivideUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

/// `frame`, moved as little as it takes to lie on a screen.
QRect KeptOnScreen(QRect frame, const QScreen& fallback) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    const QRect area = (screen ? screen : &fallback)->availableGeometry();
    // The right and bottom edges come first, so that a frame larger than the screen ends up with
    // its top-left corner visible.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTo(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
    return frame;
}

/// The host, reaching down to the bottom of its window: a status line under the host belongs to the bottom edge.
QRect EdgesOf(const QWidget& host) {
    QRect area = host.rect();
    const QWidget& window = *host.window();
    area.setBottom(std::max(area.bottom(), host.mapFrom(&window, QPoint(0, window.height() - 1)).y()));
    return area;
}

} // namespace

TtvToolBox::TtvToolBox(DockHost& host) : QWidget(&host), Host_(host), Drag_(*this) {
    Drag_.AddHandle(*this);
}

void TtvToolBox::AddButton(QToolButton& button) {
    button.setParent(this);
    button.setAutoRaise(true);
    button.setFocusPolicy(Qt::NoFocus);
    button.setIconSize({kIconSize, kIconSize});
    button.setFixedSize(kButtonSize, kButtonSize);
    button.show();
    Buttons_.push_back(&button);
    Host_.Arrange();
}

TtvDockingPanel* TtvToolBox::DockingPanel() const {
    return dynamic_cast<TtvDockingPanel*>(parentWidget());
}

TtvFloatingWindow* TtvToolBox::FloatingWindow() const {
    return dynamic_cast<TtvFloatingWindow*>(parentWidget());
}

QSize TtvToolBox::LineSize(Qt::Orientation orientation) const {
    return Oriented(QSize(LengthFor(static_cast<int>(Buttons_.size())), kLineThickness), orientation);
}

void TtvToolBox::ArrangeButtons(Qt::Orientation orientation, int maxLength) {
    const int count = static_cast<int>(Buttons_.size());
    const int mostPerLine = std::max(1, (maxLength - LengthFor(0)) / kButtonSize);
    const int lines = std::max(1, DivideUp(count, mostPerLine));
    // Spreads the buttons evenly: six buttons in a length of 160 could go five to a line, which
    // takes two lines, so each gets three instead of five and one. Without buttons perLine is 0,
    // but the loop that divides by it does not run.
    const int perLine = DivideUp(count, lines);
    for (int i = 0; i < count; ++i) {
        // With three per line, button 4 is the second of the second line, at 12 + 28 = 40 along
        // and 2 + 32 = 34 across.
        const QPoint corner(kGripLength + i % perLine * kButtonSize, kButtonInset + i / perLine * kLineThickness);
        Buttons_[i]->move(Oriented(corner, orientation));
    }
    Orientation_ = orientation;
    resize(Oriented(QSize(LengthFor(perLine), lines * kLineThickness), orientation));
}

DockTarget TtvToolBox::TargetAt(QPoint screenPoint) const {
    // A panel under the pointer takes precedence over the edge zones, even where they overlap.
    if (TtvDockingPanel* panel = Host_.FindDockingPanelAt(screenPoint))
        return {panel->Align, panel};
    return {AutoDockSide(screenPoint)};
}

void TtvToolBox::DropAt(const DockTarget& target, const QRect& frame) {
    if (target.IsFloating()) {
        if (ToolBoxOptions.contains(TToolBoxOption::toTearable))
            FloatIn(KeptOnScreen(frame, *screen()));
        return;
    }
    // Has to be read before DockControl, which makes the panel the box's parent.
    QWidget* oldParent = parentWidget();
    TtvDockingPanel& panel = target.Panel ? *target.Panel : Host_.CreateDockingPanel(target.Side);
    panel.DockControl(*this, panel.mapFromGlobal(frame.topLeft()));
    if (panel.DockOptions.contains(TDockingOption::doAutoTrackSize))
        AutoDockWidth = panel.TrackSize;
    // Within the same panel DockControl has already replaced the old place, and Leave would remove
    // the new one.
    if (oldParent != &panel)
        Leave(oldParent);
}

void TtvToolBox::DockBack() {
    TtvFloatingWindow* window = FloatingWindow();
    if (!window)
        return;
    // Looked up by id, not by a kept pointer, because the panel may have vanished while the box
    // floated.
    if (TtvDockingPanel* panel = Host_.FindDockingPanel(LastPanelId_))
        panel->DockControl(*this, DockedBounds_.topLeft());
    else
        Host_.TopStrip().AddControl(*this);
    Leave(window);
}

QRect TtvToolBox::FloatFrameRect(const QRect& bounds) const {
    return bounds + TtvFloatingWindow::MarginsFor(*this);
}

void TtvToolBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int thickness = Oriented(size(), Orientation_).height();
    // Keeps the same margin at both ends: a thickness of 32 gives dots at 7, 11, 15, 19 and 23.
    for (int across = kDotMargin; across + kDotSize + kDotMargin <= thickness; across += kDotPitch) {
        for (const int along : {kDotPitch, 2 * kDotPitch})
            painter.fillRect(QRect(Oriented(QPoint(along, across), Orientation_), QSize(kDotSize, kDotSize)),
                             palette().dark());
    }
}

TAutoDockOption TtvToolBox::AutoDockSide(QPoint screenPoint) const {
    using enum TAutoDockOption;
    // The order decides in the corners, where zones overlap: left and right win over top and
    // bottom.
    for (const TAutoDockOption side : {adLeft, adRight, adTop, adBottom}) {
        if (!AutoDocking.contains(side))
            continue;
        // Made afresh for each query, so changes by OnAutoSize do not add up.
        QRect zone = EdgeZone(EdgesOf(Host_), side, AutoDockWidth);
        if (OnAutoSize)
            OnAutoSize(zone, side);
        if (zone.contains(Host_.mapFromGlobal(screenPoint)))
            return side;
    }
    return adNone;
}

void TtvToolBox::FloatIn(const QRect& frame) {
    if (TtvFloatingWindow* window = FloatingWindow()) {
        window->move(frame.topLeft());
        return;
    }
    TtvDockingPanel* panel = DockingPanel();
    // The box must be docked at this point. Its id and bounds are saved before the buttons are
    // rearranged and the parent changes, as both alter the geometry.
    LastPanelId_ = panel->PanelId;
    DockedBounds_ = geometry();

    // Always a row: a window round a column would be too narrow for its caption.
    ArrangeButtons(Qt::Horizontal, LineSize(Qt::Horizontal).width());
    auto* window = new TtvFloatingWindow(*this, Host_);
    Drag_.AddHandle(window->CaptionStrip());
    window->move(frame.topLeft());
    window->show();
    Leave(panel);
}

void TtvToolBox::Leave(QWidget* oldParent) {
    if (auto* panel = dynamic_cast<TtvDockingPanel*>(oldParent)) {
        panel->UndockControl(*this);
        return;
    }
    oldParent->hide();
    oldParent->deleteLater(); // The floating window is in the middle of the event that made the box leave.
}

} // namespace korvitan
