/*
 * Gives a stretch of a map its place, shape and label, as a piece of a ring or as one or two bars.
 * Layout is the centre of it: it rebuilds Bounds from the fields, then records the corners from
 * which the next layout tells what was moved meanwhile. On a linear map a changed Offset has to go
 * through PlaceRegion, because a plain Layout trusts the bar's present top and overwrites Offset
 * to match. Drawing builds the shape anew from the same fields.
 */
#include "mapmodel/objects/gene_seg.h"

#include "mapmodel/map_context.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/map_host.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "platform/archive.h"
#include "platform/canvas.h"
#include "platform/stored_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvitan {
namespace {

/// A stored bar with this top has not been given its height on the page yet.
constexpr int kUnplacedTop = -1000;

/// Between a region and its label.
constexpr int kLabelGapInside = 12;
constexpr int kLabelGapBeside = 5;
constexpr int kLabelDrop = 8;

/// The part of a mouse movement that leads away from the centre of a circular map, at a fraction of its size.
int Outwards(TPoint movement, double fraction) {
    // The circle is split into four quarters centred on top, right, bottom and left. A fraction of
    // 0.25 gives 2 eighths, the right quarter, where a movement to the right leads outwards; at
    // the top, upwards is negative Y and so is negated.
    const double eighths = fraction * 8;
    if (eighths <= 1 || eighths >= 7)
        return -movement.Y;
    if (eighths <= 3)
        return movement.X;
    return eighths <= 5 ? movement.Y : -movement.X;
}

TPoint LabelCornerInCircle(const TGeneSeg& region, int captionWidth) {
    const double middle = region.Middle();
    const TRect circle = region.MapCircleRect.Grown(region.Offset - region.Thickness - kLabelGapInside);
    // In the right half the text ends at the point on the circle, in the left half it begins
    // there, so that it runs inwards on both sides.
    const bool inRightHalf = middle > 0 && middle < region.MapSize / 2.0;
    return PointOnEllipse(circle, region.AngleOf(middle)) - TPoint{inRightHalf ? captionWidth : 0, 0};
}

TPoint LabelCornerAtBar(const TGeneSeg& region, int captionWidth) {
    const TRect& bar = region.Bounds;
    if (region.LabelPlacement == RegionLabelPlacement::Beside)
        return {bar.Right + kLabelGapBeside, bar.Top};
    // The lower of two heights counts. With a top of 100 and a thickness of 10 the label stands at
    // 118, unless the bar's bottom lies below 122, as a tall head can make it.
    const int top = std::max(bar.Top + region.Thickness + kLabelDrop, bar.Bottom - kRegionLabelTuck);
    if (!region.Wraps())
        return {bar.Center().X - captionWidth / 2 - kLabelTextOffsetX, top};

    // Below the longer of its pieces, as the label of a region that ends there stands, so that no other region's bar
    // lies nearer to it than its own.
    const std::vector<TRect> pieces = region.PieceBounds();
    const TRect& longer = *std::ranges::max_element(pieces, {}, [](const TRect& piece) { return piece.Width(); });
    return {longer.Center().X - captionWidth / 2 - kLabelTextOffsetX, top};
}

} // namespace

void TGeneSeg::Transfer(Archive& tail) {
    // The label's key wins, so that both are written with the same one.
    if (NameLabel)
        LinkKey = NameLabel->LinkKey;

    // These follow from the other fields, so what is read for them is dropped.
    TPoint startPoint;
    TPoint endPoint;
    int lineY = 0;
    int shapeSlot = 0;
    bool wraps = Wraps();
    if (OnCircularMap()) {
        startPoint = PointOnEllipse(MapCircleRect.Grown(Offset), AngleOf(StartPos));
        endPoint = PointOnEllipse(MapCircleRect.Grown(Offset), AngleOf(EndPos));
    } else {
        lineY = LineMiddle() + Offset;
    }

    MapFeature::Transfer(tail);
    TransferMapGeometry(tail);
    tail.Int16(MapId, Reserved.BeforeName);
    tail.FixedString(RegionName, kMaxName);
    tail.Int32(StartPos, EndPos);
    tail.Int16(Reserved.Rect, Reserved.Mark, Thickness);
    tail.Byte(ArrowEnabled);
    // The ends are stored twice; on reading, the second pair is the one that stays.
    tail.Int32(StartPos, EndPos);
    for (int& field : Reserved.BeforeArrowStyle)
        tail.Int16(field);
    tail.Int16(ArrowStyle, ArrowAtEnd, startPoint, endPoint, Direction, Offset, Reserved.AfterOffset);
    tail.Int32(Reserved.Attribute);
    for (int& field : Reserved.AfterAttribute)
        tail.Int16(field);
    tail.Int32(Reserved.LongBeforeFlag);
    tail.Byte(Reserved.ByteBeforeFlag, Reserved.Flag);
    tail.Int16(LabelPlacement);
    tail.Int32(Reserved.AfterPlacement);
    tail.Int16(shapeSlot);
    tail.Byte(wraps);
    tail.Int16(LastCorner_, lineY, LinkKey);
    tail.LongText(Reserved.Text, kShortestStoredText);
    if (!tail.IsReading())
        return;

    // Whatever else was stored becomes CounterClockwise, so comparing with Clockwise alone is
    // enough elsewhere.
    if (Direction != RegionDirection::Clockwise)
        Direction = RegionDirection::CounterClockwise;
    if (DrawBrush.Color == TColor::clWhite)
        DrawBrush.Style = TBrushStyle::bsSolid;
    // Without this flag the next layout would take the top of -1000 for a height to which the bar
    // was moved, and turn it into Offset.
    Unplaced_ = !OnCircularMap() && Bounds.Top == kUnplacedTop;
}

void TGeneSeg::Layout() {
    if (NameLabel && NameLabel->Caption != RegionName)
        NameLabel->SetCaption(RegionName);
    if (OnCircularMap())
        LayoutRing();
    else
        LayoutBars();
    // Has to follow the layout of the region, because the label's corner on a linear map is
    // reckoned from Bounds.
    if (NameLabel && Unplaced_)
        PlaceRegionLabel(*NameLabel);

    Unplaced_ = false;
    LastCorner_ = Bounds.TopLeft();
    if (NameLabel)
        LastLabelCorner_ = NameLabel->Bounds.TopLeft();
}

void TGeneSeg::LayoutRing() {
    // The bounds are worked out again only when the ring has changed, but Bounds are reset each
    // time, which undoes any shift they had from elsewhere.
    if (const RegionRing ring = Ring(); ring != LastRing_) {
        LastRing_ = ring;
        LastRingBounds_ = ring.Bounds();
    }
    Bounds = LastRingBounds_;
}

void TGeneSeg::LayoutBars() {
    // The top before the rebuild tells whether the bar was moved. If Offset 30 gives a top of 120
    // but the bar now stands at 135, Offset becomes 45 and Bounds go down by 15. The label goes
    // down by 15 too, provided it is still where the last layout left it.
    const int top = Bounds.Top;
    Bounds = {};
    for (const RegionBar& bar : Bars())
        Bounds = UnionRect(Bounds, bar.Bounds());
    if (Unplaced_)
        return;

    Offset += top - Bounds.Top;
    Bounds.Move({0, top - Bounds.Top});
    if (NameLabel && NameLabel->Bounds.TopLeft() == LastLabelCorner_)
        NameLabel->Bounds.Move({0, top - LastCorner_.Y});
}

RegionRing TGeneSeg::Ring() const {
    RegionRing ring = RegionRing::Along(MapCircleRect.Grown(Offset));
    ring.StartAngle = AngleOf(StartPos);
    // A distance of 2,500 on a map of 10,000 sweeps a quarter of a turn.
    ring.Sweep = RegionRing::kFullTurn * Distance() / MapSize;
    ring.Clockwise = Direction == RegionDirection::Clockwise;
    ring.Thickness = std::max(Thickness, 1);
    ring.HasHead = HasHead();
    return ring;
}

// A clockwise region from 9,000 to 1,000 on a map of 10,000 gives the bars 9,000 to 10,000 and 0
// to 1,000. The piece with the end has to come last, because DrawBars puts the head there.
std::vector<RegionBar> TGeneSeg::Bars() const {
    const bool rightwards = Direction == RegionDirection::Clockwise;
    const auto bar = [&](int from, int to) {
        return RegionBar{XOf(from), XOf(to), LineMiddle() + Offset, std::max(Thickness, 1), rightwards};
    };
    if (!Wraps())
        return {bar(StartPos, EndPos)};

    // The piece with the head begins at an end of the line; when it is shorter than the head, the head grows into the
    // line rather than out of it.
    RegionBar last = bar(rightwards ? 0 : MapSize, EndPos);
    // The sign makes the length positive in either direction, so one comparison serves both.
    const int sign = rightwards ? 1 : -1;
    if (HasHead() && (last.ToX - last.FromX) * sign < kShortestHead)
        last.ToX = last.FromX + sign * kShortestHead;
    return {bar(StartPos, rightwards ? MapSize : 0), last};
}

std::vector<TRect> TGeneSeg::PieceBounds() const {
    if (OnCircularMap())
        return {Bounds};
    // Where the bars were moved since the last layout, the pieces go with them.
    std::vector<TRect> pieces;
    TRect all;
    for (const RegionBar& bar : Bars())
        all = UnionRect(all, pieces.emplace_back(bar.Bounds()));
    for (TRect& piece : pieces)
        piece.Move({0, Bounds.Top - all.Top});
    return pieces;
}

int TGeneSeg::HitTest(TPoint point) const {
    // The box is tested first, which spares building the ring for points far from it.
    if (OnCircularMap())
        return Bounds.Grown(1).Contains(point) && Ring().Contains(point) ? kBodyHandle : kNoHandle;
    // Bounds of a wrapping region span the whole line, so the empty stretch between its pieces is
    // ruled out here, less a margin of HalfHandle at each inner end.
    const bool betweenPieces = Wraps() && point.X > XOf(std::min(StartPos, EndPos)) + HalfHandle &&
                               point.X < XOf(std::max(StartPos, EndPos)) - HalfHandle;
    return betweenPieces ? kNoHandle : GetHandleAt(point);
}

void TGeneSeg::TrackMove() {
    if (!OnCircularMap())
        return;
    const double middle = Middle();
    const TPoint before = PointOnEllipse(MapCircleRect.Grown(Offset), AngleOf(middle));
    // The ring may not be pulled in past the centre: on a circle 200 wide a thickness of 10 stops
    // it at -90. A region that already lies further in keeps its Offset as the limit, so that it
    // does not jump outwards.
    const int innermost = std::min(Offset, Thickness - MapCircleRect.Width() / 2);
    // Taking the mouse movement leaves zero in its place, so that it is not applied a second time.
    Offset = std::max(Offset + Outwards(std::exchange(Context().MouseDelta, {}), middle / MapSize), innermost);
    // The label shifts by as much as the region's middle point does; a selected one is left alone
    // here.
    if (NameLabel && !NameLabel->Selected())
        NameLabel->Bounds.Move(PointOnEllipse(MapCircleRect.Grown(Offset), AngleOf(middle)) - before);
    Dragging_ = true;
    Layout();
    Invalidate();
}

void TGeneSeg::EndMove() {
    Dragging_ = false;
    Invalidate();
}

void TGeneSeg::FollowMap(const TMapBone& map) {
    // The shapes are compared before the base class is given the map. An Offset saved by MoveToRow
    // is restored and forgotten; without one, Offset stays.
    if (map.Shape != MapShape) {
        Unplaced_ = true;
        Offset = std::exchange(OffsetBeforeRow_, std::nullopt).value_or(Offset);
    }
    MapFeature::FollowMap(map);
}

void TGeneSeg::MapMoved(TPoint delta) {
    MapFeature::MapMoved(delta);
    // LayoutBars measures a bar's movement from this corner, so it has to travel with the map.
    LastCorner_ += delta;
}

void TGeneSeg::SetSpan(const RegionSpan& span) {
    // Unchanged ends keep the direction, so a clockwise bar from 9,000 to 1,000 still wraps after
    // being confirmed as it was. With its end changed to 1,200 on a linear map it turns
    // counterclockwise and no longer wraps.
    const bool newEnds = span.StartPos != StartPos || span.EndPos != EndPos;
    StartPos = span.StartPos;
    EndPos = span.EndPos;
    if (OnCircularMap() || StartPos == EndPos)
        Direction = span.Direction;
    else if (newEnds)
        Direction = StartPos < EndPos ? RegionDirection::Clockwise : RegionDirection::CounterClockwise;
}

bool TGeneSeg::Wraps() const {
    // Equal ends do not wrap in either direction.
    return Direction == RegionDirection::Clockwise ? EndPos < StartPos : EndPos > StartPos;
}

double TGeneSeg::Distance() const {
    // Converted to double before subtracting, so that the difference cannot overflow, and capped
    // at MapSize, so that a wrapping distance never falls below zero. From 9,000 clockwise to
    // 1,000 on 10,000 the direct way is 8,000 and the distance 2,000.
    const double direct = std::min<double>(std::abs(static_cast<double>(EndPos) - StartPos), MapSize);
    return Wraps() ? MapSize - direct : direct;
}

double TGeneSeg::Middle() const {
    // Counts upwards from whichever end the region covers first in clockwise order. From 9,500 to
    // 1,500 on a map of 10,000 this gives 10,500, which is brought back to 500.
    const double middle = (Direction == RegionDirection::Clockwise ? StartPos : EndPos) + Distance() / 2;
    return middle > MapSize ? middle - MapSize : middle;
}

bool TGeneSeg::Meets(double middle, double length) const {
    // The remainder gives the shorter way round: middles at 9,900 and 100 on a map of 10,000 are
    // 200 apart, not 9,800. A distance of 300 and a length of 200 reach 250, so they meet.
    return std::abs(std::remainder(Middle() - middle, MapSize)) <= (Distance() + length) / 2;
}

void TGeneSeg::Rename(std::string_view name) {
    RegionName = FitStoredText(name, kMaxName);
    if (NameLabel)
        NameLabel->SetCaption(RegionName);
}

void TGeneSeg::MoveToRow(int down) {
    // Only the first move saves the Offset: 0 moved down twice by 20 becomes 40, and 0 is still
    // remembered.
    OffsetBeforeRow_ = OffsetBeforeRow_.value_or(Offset);
    Offset += down;
    // A plain layout would read the old top as the wanted height and undo the new Offset.
    PlaceRegion(*this);
}

void TGeneSeg::Draw(Canvas& canvas) const {
    if (OnCircularMap())
        DrawRing(canvas);
    else
        DrawBars(canvas);
}

void TGeneSeg::DrawRing(Canvas& canvas) const {
    RegionRing ring = Ring();
    if (Dragging_) {
        // While it is dragged the ring is drawn without its head, in the brush colour throughout.
        ring.HasHead = false;
        canvas.Pen = {.Color = DrawBrush.Color};
        canvas.Brush = {.Color = DrawBrush.Color};
    }
    const QPolygonF outline = ring.Outline();
    canvas.Polygon(outline);
}

void TGeneSeg::DrawBars(Canvas& canvas) const {
    if (!HasHead() && ArrowStyle != Arrowhead::None)
        return;
    const std::vector<RegionBar> bars = Bars();
    for (const RegionBar& bar : bars) {
        // Compares addresses, so the loop has to go by reference.
        if (HasHead() && &bar == &bars.back())
            canvas.Polygon(bar.Arrow());
        else
            canvas.Rectangle(bar.Body());
    }
}

void TGeneSeg::DrawStretch(Canvas& canvas, const Drag& drag) const {
    // A ring does not go where the mouse goes: TrackMove has put it where it will stay.
    if (!OnCircularMap())
        MapFeature::DrawStretch(canvas, drag);
    else if (Dragging_)
        DrawOutline(canvas, Bounds, drag);
}

void TGeneSeg::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const {
    if (!OnCircularMap()) {
        TDrawObject::DrawOutline(canvas, dragged, drag); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    // The ring comes from the fields that TrackMove has already changed, so the dragged rectangle
    // is not used.
    const QPolygonF outline = Ring().Outline();
    canvas.Brush = kClearBrush;
    canvas.Polygon(outline);
}

void TGeneSeg::SurfaceChanged() {
    Dragging_ = false; // A region that is deleted in the middle of a drag sees no release.
    if (Surface())
        HostOf(*Surface()).LinkKeys.insert(LinkKey);
}

void PlaceRegion(TGeneSeg& region) {
    // Makes Layout derive the height from Offset, rather than the reverse, and put the label back
    // in its place.
    region.Unplaced_ = true;
    region.Layout();
    region.Invalidate();
}

void PlaceRegionLabel(TGeneLabel& label) {
    if (!label.Region)
        return;
    const TGeneSeg& region = *label.Region;
    // Laid out before its width is asked for. The region's own Bounds must be up to date by now,
    // too.
    label.Layout();
    const int width = label.CaptionWidth();
    MoveRectTo(label.Bounds,
               region.OnCircularMap() ? LabelCornerInCircle(region, width) : LabelCornerAtBar(region, width));
}

void CopyRegionAttributes(const TGeneSeg& source, TGeneSeg& dest) {
    dest.Reserved.Attribute = source.Reserved.Attribute;
    dest.Reserved.Flag = source.Reserved.Flag;
    dest.Thickness = source.Thickness;
    dest.DrawPen = source.DrawPen;
    dest.DrawBrush = source.DrawBrush;
    dest.Offset = source.Offset;
    dest.OffsetBeforeRow_ = source.OffsetBeforeRow_; // A piece of a region in a row returns to the lane of the rest.
    dest.LabelPlacement = source.LabelPlacement;
    dest.Direction = source.Direction;
    if (source.NameLabel && dest.NameLabel)
        dest.NameLabel->LabelFont = source.NameLabel->LabelFont;
    // Comes last, so that the layout uses the copied Offset, thickness and direction; name and
    // ends stay those of `dest`.
    PlaceRegion(dest);
}

} // namespace korvitan
