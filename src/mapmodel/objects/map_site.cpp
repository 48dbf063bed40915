/*
 * Places, draws and stores a site: a tick on the map and a label joined to it. LayoutSite computes
 * the tick from the position and the site's copy of the map's geometry, then hangs the label on
 * it. Layout afterwards only refits the width, so a label that was moved or stacked stays in
 * place. SideOf picks the LabelSide that tells which corner of the label faces the tick, and
 * sizing, connector and drag outline all measure from that corner.
 */
#include "mapmodel/objects/map_site.h"

#include "mapmodel/map_context.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/text_label.h"
#include "mapmodel/occupancy.h"
#include "platform/archive.h"
#include "platform/canvas.h"

#include <array>

namespace korvitan {
namespace {

/// A label on a linear map begins this far left of its tick.
constexpr int kLinearLabelLead = 4;

/// Texts keep this far from the connectors that run past them, to the labels higher up in a stack.
constexpr int kTextGap = 2;

/// How a label hangs on its tick. Both kinds of connector end near the corner that faces the tick.
struct LabelSide {
    bool Rightward;   ///< The label grows to the right.
    bool Upward;      ///< It stands above that corner.
    int ExtraWidth;   ///< Beyond the width of its text.
    int TextOffsetX;  ///< From its left edge.
    TPoint Connector; ///< From that corner.
    TPoint DragConnector;

    TPoint Corner(const TRect& label) const {
        return {Rightward ? label.Left : label.Right, Upward ? label.Bottom : label.Top};
    }

    // The inverse of Corner: a label of 40 by 12 that grows leftward and upward from (100, 200)
    // begins at (60, 188).
    TRect LabelAt(TPoint corner, int width, int height) const {
        return TRect::At(corner - TPoint{Rightward ? 0 : width, Upward ? height : 0}, width, height);
    }
};

constexpr LabelSide kAboveLine{
    true, true, kLabelExtraWidth, kLinearLabelLead + kTextGap, {kLinearLabelLead, -7}, {kLinearLabelLead, 1}};

/// By Quadrant.
constexpr std::array<LabelSide, 4> kAroundCircle{{
    {true, true, 5, kLabelTextOffsetX, {2, -5}, {-1, 1}},
    {true, false, 5, kLabelTextOffsetX, {1, 3}, {-1, -1}},
    {false, false, 2, 0, {1, 3}, {1, -1}},
    {false, true, 2, 0, {1, -3}, {1, 1}},
}};

const LabelSide& SideOf(const TMapSite& site) {
    // The values of Quadrant index the table, so the order of both must agree. A new Position or
    // MapSize can turn the label to another side.
    return site.OnCircularMap() ? kAroundCircle.at(static_cast<size_t>(site.MapQuadrant())) : kAboveLine;
}

int LabelWidth(const TMapSite& site) {
    return TextWidth(SizeAsPixels(site.SiteFont), site.LabelText()) + SideOf(site).ExtraWidth;
}

int LabelHeight(const TMapSite& site) {
    return site.SiteFont.Size + kLabelExtraHeight;
}

} // namespace

void TMapSite::Transfer(Archive& tail) {
    TLineObject::Transfer(tail);
    tail.Int16(MapId, Reserved.BeforeName);
    tail.FixedString(SiteName, kMaxName);
    tail.Int32(Position);
    tail.Int16(Reserved.Rect);
    TransferMapGeometry(tail);
    tail.Raw(Reserved.BeforeStyle);
    tail.Int16(ConnectStyle);
    tail.Byte(ShowLocation);
    tail.Raw(Reserved.AfterStyle);
    tail.Raw(Reserved.BeforeTick);
    tail.Int16(TickStart, TickEnd, TickAnchor);
    tail.Raw(Reserved.AfterTick);
    tail.Byte(Keep);
    tail.Int16(Origin);
    tail.Int32(Reserved.AfterOrigin);
    tail.Font(SiteFont);
    tail.LongText(SiteText, kShortestStoredText);
}

void TMapSite::Layout() {
    const LabelSide& side = SideOf(*this);
    // The corner that faces the tick stays while the width changes: a leftward label that ends at
    // x 100 and grows from 40 to 50 pixels now begins at 50. The height is kept, so whoever
    // changes the font must set it first.
    Bounds = side.LabelAt(side.Corner(Bounds), LabelWidth(*this), Bounds.Height());
}

TRect TMapSite::GetInvalidRect() const {
    // The text can reach beyond Bounds and the tick lies outside it, so both are added; otherwise
    // traces would remain on the drawing after a move.
    TRect area = UnionRect(TLineObject::GetInvalidRect(), TextExtent(Bounds, SiteFont));
    IncludePoint(area, TickStart);
    IncludePoint(area, TickEnd);
    return area.Grown(HalfHandle + DrawPen.Width / 2);
}

void TMapSite::MapMoved(TPoint delta) {
    MapFeature::MapMoved(delta);
    for (TPoint* point : {&TickStart, &TickEnd, &TickAnchor})
        *point += delta;
}

std::string TMapSite::LabelText() const {
    return ShowLocation ? SiteName + ' ' + std::to_string(Position) : SiteName;
}

std::array<TPoint, 3> TMapSite::ConnectorPath() const {
    const LabelSide& side = SideOf(*this);
    return {TickStart, TickEnd, side.Corner(Bounds) + side.Connector};
}

TRect TMapSite::TextArea() const {
    return {Bounds.Left + SideOf(*this).TextOffsetX, Bounds.Top + 1, Bounds.Right + 1, Bounds.Bottom - 4};
}

Quadrant TMapSite::MapQuadrant() const {
    // Comparing quarters as 64-bit integers avoids both fractions and overflow. On a map of 4000,
    // position 1000 gives 4000 and is still UpperRight; 1001 is LowerRight.
    const int64_t quarters = int64_t{Position} * 4;
    if (quarters <= MapSize)
        return Quadrant::UpperRight;
    if (quarters <= int64_t{MapSize} * 2)
        return Quadrant::LowerRight;
    return quarters <= int64_t{MapSize} * 3 ? Quadrant::LowerLeft : Quadrant::UpperLeft;
}

void TMapSite::SetLabelFont(const TFont& font) {
    SiteFont = font;
    // Only an upward label on a circle keeps its bottom edge; the others, those on a linear map
    // included, keep their top. Layout must follow, as it takes over this height.
    if (OnCircularMap() && SideOf(*this).Upward)
        Bounds.Top = Bounds.Bottom - LabelHeight(*this);
    else
        Bounds.Bottom = Bounds.Top + LabelHeight(*this);
    Layout();
}

void TMapSite::Draw(Canvas& canvas) const {
    const LabelSide& side = SideOf(*this);
    // This relies on the order of the enum: Default and Connected lie below TickOnly. With None,
    // neither branch draws a line.
    if (ConnectStyle < SiteConnection::TickOnly)
        DrawConnected(canvas, ConnectorPath().back());
    else if (ConnectStyle == SiteConnection::TickOnly)
        canvas.Polyline({TickStart, TickEnd});

    canvas.Font = SizeAsPixels(SiteFont);
    canvas.TextOut(Bounds.TopLeft() + TPoint{side.TextOffsetX, kLabelTextOffsetY}, LabelText());
}

void TMapSite::DrawConnected(Canvas& canvas, TPoint end) const {
    // A label as LayoutSite places it is upright: for a tick at x 200 it begins at 196, and the
    // connector's offset of 4 leads back to 200. One moved sideways gets the plain bent line.
    const bool upright = end.X == TickStart.X && end.Y < TickEnd.Y;
    if (OnCircularMap() || !upright || !LabelTexts) {
        canvas.Polyline({TickStart, TickEnd, end});
        return;
    }
    // The column is one pixel wide and runs from the label down to the map. Only its stretches
    // between the label texts are drawn, each from its last pixel row up, so the line seems to
    // pass behind the texts.
    for (const TRect& stretch : LabelTexts->FreeStretches({end.X, end.Y, end.X + 1, TickStart.Y + 1}))
        canvas.Polyline({TPoint{end.X, stretch.Bottom - 1}, stretch.TopLeft()});
}

void TMapSite::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const {
    TDrawObject::DrawOutline(canvas, dragged, drag); // NOLINT(bugprone-parent-virtual-call)
    const LabelSide& side = SideOf(*this);
    canvas.Polyline({TickStart, TickEnd, side.Corner(dragged) + side.DragConnector});
}

void LayoutSite(TMapSite& site) {
    // The tick comes first, because the label is placed from TickAnchor or TickStart.
    LayoutSitePoints(site);
    const int width = LabelWidth(site);
    const int height = LabelHeight(site);
    if (site.OnCircularMap())
        site.Bounds = SideOf(site).LabelAt(site.TickAnchor, width, height);
    else
        site.Bounds =
            TRect::At({site.TickStart.X - kLinearLabelLead, site.MapLineRect.Top - kLinearLabelRise}, width, height);
}

void LayoutSitePoints(TMapSite& site) {
    // The length comes from the settings for new maps, so a change there reaches existing sites at
    // their next layout.
    const int tickLength = Context().NewMapParams.TickLength;
    // TickAnchor keeps its old value here, as a linear label is placed from TickStart.
    if (!site.OnCircularMap()) {
        site.TickStart = {site.XOf(site.Position), site.MapLineRect.Center().Y};
        site.TickEnd = site.TickStart - TPoint{0, tickLength};
        return;
    }
    const double angle = site.AngleOf(site.Position);
    // One angle on three nested outlines puts start, end and anchor on the same ray of the circle.
    site.TickStart = PointOnEllipse(site.MapCircleRect, angle);
    site.TickEnd = PointOnEllipse(site.MapCircleRect.Grown(tickLength), angle);
    site.TickAnchor = PointOnEllipse(site.MapCircleRect.Grown(2 * tickLength), angle);
}

// Name, position and map geometry are not copied, so the tick points fit only a site at the same
// position of the same map.
void CopySiteAttributes(const TMapSite& source, TMapSite& dest) {
    dest.Reserved.BeforeTick = source.Reserved.BeforeTick;
    dest.Reserved.AfterOrigin = source.Reserved.AfterOrigin;
    dest.DrawPen = source.DrawPen;
    dest.DrawBrush = source.DrawBrush;
    dest.TickStart = source.TickStart;
    dest.TickEnd = source.TickEnd;
    dest.TickAnchor = source.TickAnchor;
    // Going through SetLabelFont also resizes the label, to the text of dest and not to that of
    // source.
    dest.SetLabelFont(source.SiteFont);
    dest.Origin = source.Origin;
    dest.Keep = source.Keep;
}

} // namespace korvitan
