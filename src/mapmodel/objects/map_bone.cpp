/*
 * Keeps a map's geometry, its stored form and the objects that belong to it in step. Bounds is
 * what drags and commands change; AdoptBounds derives CircleRect and LineRect from it, and
 * LastBounds_ holds the bounds for which the parts were last placed. When the two differ, Layout
 * lays the parts out anew, while the closing call of Changed moves or stretches them. The map
 * holds no list of its parts: each call looks them up on the surface by map id.
 */
#include "mapmodel/objects/map_bone.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/map_context.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/map_host.h"
#include "mapmodel/map_relayout.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "platform/archive.h"
#include "platform/canvas.h"
#include "platform/stored_text.h"
#include "sequence/bases.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace korvitan {
namespace {

constexpr TPoint kNewLineCorner{50, 250};
constexpr int kLineHeight = 2;
constexpr int kExtentMargin = 50;

TRect LineAlongTop(const TRect& rect) {
    return TRect::At(rect.TopLeft(), rect.Width(), kLineHeight);
}

// Takes the side from the width alone and ignores the height. The integer division drops an odd
// pixel: a width of 301 gives a side of 300.
TRect EvenSquare(const TRect& rect) {
    const int side = rect.Width() / 2 * 2;
    return TRect::At(rect.TopLeft(), side, side);
}

template <class Object>
Refs<Object> PartsOf(const TMapBone& map) {
    if (!map.Surface())
        return {};
    Refs<Object> parts = map.Surface()->Objects<Object>();
    // An object without a map id yields nullopt, which equals no id, so it is dropped too. The
    // class name test removes the map itself, whose own id would match.
    std::erase_if(parts, [&](const Object& object) {
        return MapIdOf(object) != map.MapId || object.ClassName() == TMapBone::kClassName;
    });
    return parts;
}

int IndexIn(const DrawObjectList& objects, const TDrawObject* object) {
    const auto found = std::ranges::find(objects, object, &std::unique_ptr<TDrawObject>::get);
    return found == objects.end() ? -1 : static_cast<int>(found - objects.begin());
}

} // namespace

void TMapBone::InitMapBone(const TNewMapParams& params) {
    MapName = params.Name;
    MapSize = params.Size;
    Shape = params.Shape;
    Radius = params.Radius;
    TickLength = params.TickLength;
    Notes = "Notes for " + params.Name + ":";

    // A circular map keeps the corner it was given. A linear one is shifted to the fixed corner: a
    // rectangle at (10, 20) moves by (40, 230).
    CircleRect = IsCircular() ? EvenSquare(params.Rect) : params.Rect.Moved(kNewLineCorner - params.Rect.TopLeft());
    LineRect = LineAlongTop(CircleRect);
    Bounds = IsCircular() ? CircleRect : LineRect;
    // With both equal, the next Layout sees no change of bounds.
    LastBounds_ = Bounds;
    ResetMapState();
}

void TMapBone::ResetMapState() {
    ResetUnstoredState();
    // The enzyme count must not exceed kMaxEnzymes, the size of the array. Flags beyond the count
    // keep their value.
    std::fill_n(EnzymeFlags_.begin(), Context().Enzymes().EnzymeCount(), 1);
    Reserved_.Flag = 0;
    Reserved_.Marks = {-1, -1};
}

void TMapBone::ResetUnstoredState() {
    // The clamp makes the cast lossless: a cut-off of 40000 becomes 32767, a negative one 0. The
    // other members of the filter return to their defaults.
    MapFilter = {.CountLimit = static_cast<int16_t>(std::clamp<int>(Context().SiteCutOff, 0, INT16_MAX))};
    FragmentSelection = {};
}

// The same statements read and write, so their order is the stored format. A change to one of them
// changes both directions.
void TMapBone::Transfer(Archive& tail) {
    TLineObject::Transfer(tail);
    TransferGeometry(tail);

    // On reading, the archive overwrites these locals, so the branches below follow what is stored
    // and not what the object held before.
    bool hasSequence = HasSequence();
    std::string header = EncodeStoredText(SeqHeader);
    auto headerLength = static_cast<int>(header.size());
    tail.Byte(hasSequence);
    if (hasSequence) {
        TransferSequenceBlock(tail);
        tail.Int32(headerLength);
    }

    tail.Raw(Reserved_.AfterSequenceBlock);
    tail.Byte(Reserved_.Flag);
    tail.Int32(Reserved_.Marks[0], Reserved_.Marks[1], Reserved_.AfterMarks);
    TransferPartSummary(tail);
    tail.Int16(Reserved_.BeforeSequence);

    if (hasSequence) {
        std::array<uint8_t, 4> marker{4, 'S', 'E', 'Q'};
        tail.Raw(marker);
        // The number of bases comes from MapSize, which TransferGeometry has read by now and
        // TransferSequenceBlock has compared with the stored length.
        tail.Chars(Sequence, MapSize);
        if (headerLength >= kShortestStoredText)
            tail.Chars(header, headerLength);
    }
    TransferNotes(tail);

    if (tail.IsReading()) {
        SeqHeader = DecodeStoredText(header);
        // The parts were stored as they stood for these bounds, so a freshly read map must not
        // look resized to Layout.
        LastBounds_ = Bounds;
        // The stored fields that nothing reads stay as they were read, so that saving again gives the same bytes.
        ResetUnstoredState();
    }
}

void TMapBone::TransferGeometry(Archive& tail) {
    // Scale, corner and size are derived values. They are written from the present state; on
    // reading they land in these locals and are dropped.
    double scale = Scale();
    TPoint corner = Bounds.TopLeft();
    TPoint size{Bounds.Width(), Bounds.Height()};

    tail.Int16(MapId);
    TransferMapGeometry(tail, CircleRect, LineRect, MapSize, Shape);
    tail.Int16(Radius);
    tail.Real48(scale);
    tail.Raw(Reserved_.AfterScale);
    tail.FixedString(MapName, kMaxName);
    tail.Int16(TickLength, corner, size);
}

void TMapBone::TransferSequenceBlock(Archive& tail) {
    auto length = static_cast<int>(Sequence.size());
    tail.Int32(length);
    // This has to come before the bases are read, because Transfer takes MapSize as their number.
    tail.Require(length == MapSize && length <= kMaxSequenceLength);
    tail.Raw(Reserved_.InSequenceBlock);
    for (int& count : std::span(Cuts.CutCounts).subspan(1)) {
        // The cap touches only the stored copy: a count of 40000 is written as 32767 and stays
        // 40000 in memory.
        int stored = std::min<int>(count, INT16_MAX); // The search that follows every opening counts again.
        tail.Int16(stored);
        if (tail.IsReading())
            count = stored;
    }
    tail.Raw(EnzymeFlags_);
}

void TMapBone::TransferPartSummary(Archive& tail) {
    // Extent and counts are worked out for writing and dropped on reading. The clipping is needed
    // because the margin can reach past the document's edge.
    TRect extent = IntersectRect(ExtentRect(), kDocumentArea);
    size_t siteCount = Sites().size();
    size_t regionCount = Regions().size();
    // While the surface or either label is missing, both indexes keep the values last read or
    // computed, and those are written again.
    if (Surface() && NameLabel && SizeLabel) {
        NameLabelIndex_ = IndexIn(Surface()->ObjectList(), NameLabel);
        SizeLabelIndex_ = IndexIn(Surface()->ObjectList(), SizeLabel);
    }
    tail.Int16(extent, siteCount, regionCount, NameLabelIndex_, SizeLabelIndex_);
}

void TMapBone::TransferNotes(Archive& tail) {
    tail.LongText(Notes, kShortestStoredText);
    tail.FixedString(NoteMadeBy, kMaxNoteMadeBy);
    tail.FixedString(NoteStorage, kMaxNoteStorage);
    for (std::string* field : {&NoteDate, &NoteCloneNumber, &NoteHostStrain, &NoteVector})
        tail.FixedString(*field, kMaxNoteField);
    tail.Byte(ShowNotes);
    tail.Int16(Reserved_.AfterNotes);
}

TRect TMapBone::AdoptBounds() {
    CircleRect = Bounds;
    LineRect = LineAlongTop(Bounds);
    // From here on Bounds and LastBounds_ agree, so the old bounds survive only in the result. A
    // caller that needs them must keep it.
    return std::exchange(LastBounds_, Bounds);
}

void TMapBone::Layout() {
    // Squaring comes before the comparison, so that an odd pixel alone causes no new layout: 301
    // falls back to 300 and equals the last bounds.
    if (IsCircular())
        Bounds = EvenSquare(Bounds);
    if (NeedsRelayout || Bounds != LastBounds_)
        Relayout();
    if (!IsCircular())
        ShareLabelTexts(*this);
    // A part that was placed beyond what a document holds, such as a label stacked outwards from a map near that
    // edge, comes back inside it.
    for (TDrawObject& part : Parts())
        if (const TRect area = part.StoredArea(); !FitsDocument(area))
            part.Move(DeltaInto(area, kDocumentArea));
}

void TMapBone::Relayout() {
    NeedsRelayout = false;
    // The rectangles must be current before the parts are laid out, since FollowMap copies them
    // into sites and regions.
    const TRect before = AdoptBounds();
    UpdateTitleCaptions(*this);
    // A linear map stays 2 pixels high when its length changes, so its titles stay where they are.
    if (Bounds.Height() != before.Height()) // Another shape, or a circle of another size.
        PlaceTitleLabels(*this);
    RelayoutMapParts(*this);
}

// Calls come in pairs, with false before a change and true after it. The first settles any pending
// layout and records where the parts stand; the second compares against that record.
void TMapBone::Changed(bool after) {
    TLineObject::Changed(after);
    if (after) {
        FinishChange();
        // The keys are plain pointers to parts, which may be deleted later, so the record must not
        // outlast the change.
        PartCorners_.clear();
        return;
    }
    // This must precede the recording, because it may itself move parts, which would then pass for
    // moved by the user.
    Layout();
    for (const TDrawObject& part : Parts())
        PartCorners_[&part] = part.Bounds.TopLeft();
}

void TMapBone::FinishChange() {
    if (IsCircular())
        Bounds = EvenSquare(Bounds);
    // Without a surface LastBounds_ is left behind, so a later Layout still notices the
    // difference.
    if (Bounds == LastBounds_ || !Surface())
        return;

    const TRect before = AdoptBounds();
    // An unchanged width means a move. For a circle, squared above, it implies an unchanged height
    // as well.
    if (Bounds.Width() == before.Width()) {
        MoveParts(Bounds.TopLeft() - before.TopLeft());
    } else {
        UpdateTitleCaptions(*this);
        PlaceTitleLabels(*this);
        StretchMapParts(*this, before);
    }
    MakeCurrent(*this);
}

void TMapBone::MoveParts(TPoint delta) {
    for (TDrawObject& part : Parts()) {
        const auto corner = PartCorners_.find(&part);
        // A part dragged together with the map has moved already. If both go 30 pixels right, a
        // label recorded at x 100 stands at 130 and must not go on to 160. Parts without a record
        // are moved.
        const bool movedAlready = corner != PartCorners_.end() && corner->second != part.Bounds.TopLeft();
        if (!movedAlready)
            part.Bounds.Move(delta);
        // This runs whether or not the part had moved, since its copy of the map's geometry has to
        // follow in either case.
        if (auto* feature = dynamic_cast<MapFeature*>(&part))
            feature->MapMoved(delta);
    }
    Context().NewMapParams.Rect.Move(delta);
}

TRect TMapBone::ApplyDrag(TRect rect, TPoint delta, int handle) const {
    TRect dragged = TLineObject::ApplyDrag(rect, delta, handle);
    // The edge that the drag moved gives way and the opposite one stays put, so a map at its limit
    // does not start to slide.
    if (dragged.Left != rect.Left)
        dragged.Left = std::max(dragged.Left, dragged.Right - kLargestMapSide);
    else
        dragged.Right = std::min(dragged.Right, dragged.Left + kLargestMapSide);
    if (dragged.Top != rect.Top)
        dragged.Top = std::max(dragged.Top, dragged.Bottom - kLargestMapSide);
    else
        dragged.Bottom = std::min(dragged.Bottom, dragged.Top + kLargestMapSide);
    return dragged;
}

int TMapBone::GetHandleAt(TPoint point) const {
    const int handle = TLineObject::GetHandleAt(point);
    if (IsCircular())
        return handle;
    // The corners of a linear map count as its ends, so that they act on its length and not on its
    // height.
    if (handle == kTopLeftHandle || handle == kBottomLeftHandle)
        return kLeftHandle;
    return handle == kTopRightHandle || handle == kBottomRightHandle ? kRightHandle : handle;
}

double TMapBone::Scale() const {
    const double width = std::max(Bounds.Width(), 1);
    // A circle is measured along its circumference: 3000 base pairs on a width of 300 give about
    // 3.18, on a line of that length 10. Rounding to Real48 makes the result equal to its stored
    // form.
    return RoundToReal48(MapSize / (IsCircular() ? width * std::numbers::pi : width));
}

int TMapBone::PositionAt(TPoint point) const {
    constexpr double kFullTurn = 360;
    // AngleOfPoint is taken in degrees: 90 on a map of 4000 base pairs is position 1000.
    if (IsCircular())
        return Round(MapSize / kFullTurn * AngleOfPoint(point, CircleRect));
    // The product is formed as a double, since base pairs times pixels can exceed an int. With
    // 3000 base pairs on 300 pixels, a point 10 pixels left of the line gives -100.
    return Round(static_cast<double>(MapSize) * (point.X - LineRect.Left) / std::max(LineRect.Width(), 1));
}

Refs<TMapSite> TMapBone::Sites() const {
    return PartsOf<TMapSite>(*this);
}

Refs<TGeneSeg> TMapBone::Regions() const {
    return PartsOf<TGeneSeg>(*this);
}

Refs<TDrawObject> TMapBone::Parts() const {
    return PartsOf<TDrawObject>(*this);
}

TRect TMapBone::ExtentRect() const {
    TRect extent = Bounds;
    for (const TDrawObject& part : Parts())
        extent = UnionRect(extent, part.Bounds);
    return extent.Grown(kExtentMargin);
}

TRect TMapBone::StoredArea() const {
    TRect area = TLineObject::StoredArea();
    // Parts leaves out maps, so this does not call itself without end.
    for (const TDrawObject& part : Parts())
        area = UnionRect(area, part.StoredArea());
    return area;
}

void TMapBone::Draw(Canvas& canvas) const {
    if (IsCircular())
        canvas.Ellipse(Bounds);
    else
        canvas.Rectangle(Bounds);
}

void TMapBone::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const {
    TDrawObject::DrawOutline(canvas, dragged, drag); // NOLINT(bugprone-parent-virtual-call)
}

void TransferMapGeometry(Archive& tail, TRect& circleRect, TRect& lineRect, int& size, MapShape& shape) {
    tail.Int16(circleRect, lineRect);
    tail.Int32(size);
    tail.Int16(shape);
    // The size is a divisor in AngleOf and XOf, so zero must not get through.
    tail.Require(size >= 1 && (shape == MapShape::Circular || shape == MapShape::Linear));
}

int* MapIdField(TDrawObject& object) {
    if (auto* feature = dynamic_cast<MapFeature*>(&object))
        return &feature->MapId;
    if (auto* label = dynamic_cast<TGeneLabel*>(&object))
        return &label->LabelMapId;
    if (auto* title = dynamic_cast<TMapLabel*>(&object))
        return &title->LabelMapId;
    auto* map = dynamic_cast<TMapBone*>(&object);
    return map ? &map->MapId : nullptr;
}

std::optional<int> MapIdOf(const TDrawObject& object) {
    // The cast is needed only to share the lookup; the field is read and never written through it.
    const int* id = MapIdField(const_cast<TDrawObject&>(object));
    return id ? std::optional(*id) : std::nullopt;
}

TMapBone* FindMapById(const TCustomDrawSurface& surface, int mapId) {
    for (TMapBone& map : surface.Objects<TMapBone>())
        if (map.MapId == mapId)
            return &map;
    return nullptr;
}

} // namespace korvitan
