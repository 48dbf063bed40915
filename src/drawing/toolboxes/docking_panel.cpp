/*
 * Keeps a list of the row and offset each control would like to have, and turns it into positions
 * for whatever length the strip gets. Docking and undocking edit that list, refresh it from the
 * present positions and then call the host. ShrinkToFit sizes the controls, breaks the list into
 * lines and has PlaceRow move them. The sums treat the strip as horizontal, and Oriented converts
 * to and from that view.
 */
#include "drawing/toolboxes/docking_panel.h"

#include "drawing/toolboxes/dock_host.h"
#include "drawing/toolboxes/tool_box.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace korvitan {
namespace {

constexpr int kEdgeLineWidth = 1;

TAutoDockOption OppositeSide(TAutoDockOption side) {
    using enum TAutoDockOption;
    if (SideOrientation(side) == Qt::Vertical)
        return side == adLeft ? adRight : adLeft;
    return side == adTop ? adBottom : adTop;
}

// Only a tool box adapts to `length`; another control takes its size hint and may be longer than
// the strip.
void FitControl(QWidget& control, Qt::Orientation orientation, int length) {
    if (auto* box = dynamic_cast<TtvToolBox*>(&control))
        box->ArrangeButtons(orientation, length);
    else
        control.resize(control.sizeHint());
}

} // namespace

TtvDockingPanel::TtvDockingPanel(DockHost& host, TAutoDockOption align, int panelId)
    : QWidget(&host), Align(align), PanelId(panelId), Host_(host) {
    setAutoFillBackground(true);
}

void TtvDockingPanel::AddControl(QWidget& control) {
    // Copying the last place puts the control in the last row, where PlaceRow pushes it behind its
    // neighbour.
    Place place = Places_.empty() ? Place() : Places_.back();
    place.Control = &control;
    Insert(place, Places_.end());
}

void TtvDockingPanel::DockControl(QWidget& control, QPoint corner) {
    KeepPresentPlaces();
    std::erase_if(Places_, [&](const Place& place) { return place.Control == &control; });

    const QPoint wish = Oriented(corner, Orientation());
    // The row may be negative: with a TrackSize of 33, a corner at -20 gives row -1, which sorts
    // ahead of row 0.
    const Place place{&control, RowAt(wish.y()), std::max(wish.x(), 0)};
    Insert(place, std::ranges::find_if(Places_, [&](const Place& other) {
               return std::tie(other.Row, other.Offset) >= std::tie(place.Row, place.Offset);
           }));
}

void TtvDockingPanel::UndockControl(const QWidget& control) {
    // Goes before KeepPresentPlaces, since the control's position now refers to its new parent.
    std::erase_if(Places_, [&](const Place& place) { return place.Control == &control; });
    KeepPresentPlaces();
    if (Places_.empty() && DockOptions.contains(TDockingOption::doVanishOnEmpty))
        Host_.DestroyDockingPanel(*this);
    else
        Host_.Arrange();
}

int TtvDockingPanel::ShrinkToFit(int length) {
    for (const Place& place : Places_)
        FitControl(*place.Control, Orientation(), length);

    const bool lineFirst = Align == TAutoDockOption::adRight || Align == TAutoDockOption::adBottom;
    const int firstTop = lineFirst ? kEdgeLineWidth : 0;
    int thickness = 0;
    for (auto first = Places_.begin(); first != Places_.end();) {
        auto last = first;
        for (int used = 0; last != Places_.end() && last->Row == first->Row; ++last) {
            // With a length of 300, three controls of 120 in one row add up to 360, so the third
            // starts a new line. The first of a line is taken whatever its width, or the outer
            // loop would not advance.
            used += Oriented(last->Control->size(), Orientation()).width();
            if (used > length && last != first)
                break;
        }
        const bool overflow = first != Places_.begin() && std::prev(first)->Row == first->Row;
        thickness += PlaceRow({first, last}, firstTop + thickness, length, overflow);
        first = last;
    }
    return thickness + kEdgeLineWidth;
}

void TtvDockingPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!OnPaintDockBorder || OnPaintDockBorder(painter))
        painter.fillRect(EdgeZone(rect(), OppositeSide(Align), kEdgeLineWidth), palette().dark());
    if (OnPaintDock)
        OnPaintDock(painter);
}

void TtvDockingPanel::Insert(const Place& place, std::vector<Place>::const_iterator before) {
    Places_.insert(before, place);
    place.Control->setParent(this);
    if (dynamic_cast<TtvToolBox*>(place.Control) && DockOptions.contains(TDockingOption::doAutoTrackSize))
        TrackSize = TtvToolBox::kLineThickness;
    Host_.Arrange();
    // Qt hides a widget that changes its parent, so it has to be shown again, here once it has its
    // position.
    place.Control->show();
}

/// Makes what the user sees the controls' wishes, so that they stay put when another comes or goes.
void TtvDockingPanel::KeepPresentPlaces() {
    for (Place& place : Places_) {
        const QPoint corner = Oriented(place.Control->pos(), Orientation());
        place.Row = RowAt(corner.y());
        place.Offset = corner.x();
    }
}

int TtvDockingPanel::RowAt(int across) const {
    // Rounds to the nearest row, below zero too: for a TrackSize of 33, 16 gives 0, 17 gives 1 and
    // -17 gives -1.
    return static_cast<int>(std::floor(static_cast<double>(across) / TrackSize + 0.5));
}

/// Moves the controls of one row, which fit into `length` together, and returns the row's thickness. A packed row
/// disregards their offsets.
int TtvDockingPanel::PlaceRow(std::span<const Place> row, int top, int length, bool packed) const {
    int stillNeeded = 0;
    for (const Place& place : row)
        stillNeeded += Oriented(place.Control->size(), Orientation()).width();

    int thickness = TrackSize;
    int firstFree = 0;
    for (const Place& place : row) {
        const QSize size = Oriented(place.Control->size(), Orientation());
        // Leaves room for the controls still to come: two of 100 that both want offset 250 in a
        // length of 300 land at 100 and 200.
        const int left = std::max(firstFree, packed ? 0 : std::min(place.Offset, length - stillNeeded));
        const int inset = std::max(0, (TrackSize - size.height()) / 2);
        place.Control->move(Oriented(QPoint(left, top + inset), Orientation()));
        firstFree = left + size.width();
        stillNeeded -= size.width();
        thickness = std::max(thickness, size.height());
    }
    return thickness;
}

} // namespace korvitan
