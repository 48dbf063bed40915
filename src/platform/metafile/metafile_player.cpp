/*
 * Plays the records of a metafile on a canvas, in their order. Each record is offered to the
 * settings, then to the objects, then to the drawing. Settings and selected objects only change
 * the device's current state, which the drawing records after them use. A record whose parameters
 * are damaged is passed over and the next one is played. Records, bitmaps and new faces are paid
 * for from the same limit as the drawing, and playing ends when that is used up.
 */
#include "platform/metafile/metafile_player.h"

#include "platform/archive.h"
#include "platform/bitmap_file.h"
#include "platform/canvas.h"
#include "platform/error.h"
#include "platform/metafile/device_context.h"

#include <algorithm>
#include <array>
#include <set>
#include <variant>

namespace korvitan {
namespace {

// With a limit of 20,000, this alone ends the playing after some two million records.
constexpr double kWorkOfRecord = 0.01;
constexpr double kWorkOfDamagedRecord = 0.1;
constexpr double kWorkOfBitmapPixel = 0.0005;
constexpr double kWorkOfNewFace = 50;
// Places are read as 16 bits, so 65,535 is the last one that a record can name.
constexpr size_t kMostObjects = 1 << 16;
constexpr size_t kMostSavedStates = 1000;

/// The parameters of one record, taken from the front. Taking more than there are throws.
class Parameters {
public:
    Archive Fields;

    explicit Parameters(QByteArrayView bytes) : Fields(Archive::Reading(bytes)), Bytes_(bytes) {}

    template <class Value = int>
    Value Word() {
        // The type chooses what is read: a number, an enumeration, or a point, which takes two
        // words.
        Value value{};
        Fields.Int16(value);
        return value;
    }

    TColor Color() {
        constexpr int32_t kShadeBits = 0xFFFFFF;
        int32_t color = 0;
        Fields.Int32(color);
        // The top byte is no part of the shade and is dropped.
        return static_cast<TColor>(color & kShadeBits);
    }

    TPoint Point() {
        // Parameters are stored last to first, so y comes before x. Reading it in a statement of
        // its own fixes the order.
        const int y = Word();
        return {Word(), y};
    }

    TRect Rect() {
        // For the same reason the right and bottom edges come before the left and top ones.
        const TPoint last = Point();
        const TPoint first = Point();
        return {first.X, first.Y, last.X, last.Y};
    }

    /// A size and then a corner.
    TRect SizedRect() {
        const TPoint size = Point();
        return TRect::At(Point(), size.X, size.Y);
    }

    /// Words, or points with x before y.
    template <class Value>
    std::vector<Value> Array(int count) {
        // This check stops a negative count from turning into a huge size, and limits what is
        // allocated. It compares values with bytes and is only rough; a count that passes but is
        // still too large throws in the loop.
        Fields.Require(count >= 0 && static_cast<size_t>(count) <= Fields.Remaining());
        std::vector<Value> values(static_cast<size_t>(count));
        for (Value& value : values)
            Fields.Int16(value);
        return values;
    }

    QByteArrayView Text(int length) {
        // The view is taken before the reading moves on. Text is padded to whole words, so 5 bytes
        // take up 6, and Array throws if they are not all there, which keeps first within the
        // data.
        const QByteArrayView text = Rest();
        Fields.Require(length >= 0);
        Array<int>((length + 1) / 2);
        return text.first(length);
    }

    // Fields knows only how much is left, so the view is counted from the end. It points into the
    // record's bytes and owns nothing.
    QByteArrayView Rest() const { return Bytes_.last(static_cast<qsizetype>(Fields.Remaining())); }

private:
    QByteArrayView Bytes_;
};

/// Palettes and regions are not used, but take a place in the table of objects.
using GraphicsObject = std::variant<std::monostate, TPen, TBrush, LogicalFont>;

TPen ReadPen(Parameters& parameters) {
    constexpr int kStyleBits = 0x0F;
    const auto style = static_cast<TPenStyle>(parameters.Word() & kStyleBits);
    // The width is stored as a point. Its y is not used, but has to be read for the colour to be
    // found.
    const int width = parameters.Word<TPoint>().X;
    return {.Color = parameters.Color(),
            .Style = style <= TPenStyle::psInsideFrame ? style : TPenStyle::psSolid,
            .Width = width};
}

TBrush ReadBrush(Parameters& parameters) {
    const auto kind = parameters.Word<BrushKind>();
    const TColor color = parameters.Color();
    if (kind != BrushKind::Hatched)
        return kind == BrushKind::Clear ? kClearBrush : TBrush{color};
    // The word is read as unsigned, so the sum cannot fall below the first hatch; numbers beyond
    // the last hatch become the last one.
    const int style = static_cast<int>(TBrushStyle::bsHorizontal) + static_cast<uint16_t>(parameters.Word());
    return {color, static_cast<TBrushStyle>(std::min(style, static_cast<int>(TBrushStyle::bsDiagCross)))};
}

class Player {
public:
    Player(Canvas& canvas, const TRect& frame, const TRect& target) : Device_(canvas, frame, target) {}

    void Play(QByteArrayView records);

private:
    /// Each is false for a record that is not of its group.
    bool PlaySetting(RecordKind kind, Parameters& parameters);
    bool PlayObject(RecordKind kind, Parameters& parameters);
    void PlayDrawing(RecordKind kind, Parameters& parameters);

    void Restore(int level);
    void Create(RecordKind kind, Parameters& parameters);
    size_t ReadPlace(Parameters& parameters) const;
    LogicalFont ReadFont(Parameters& parameters);
    void Select(const GraphicsObject& object);
    void PolyPolygon(Parameters& parameters);
    void ExtTextOut(Parameters& parameters);
    void Bitmap(RecordKind kind, Parameters& parameters);

    DeviceContext Device_;
    std::vector<DeviceContext::State> Saved_;
    // Records name an object by its place here, so deleting one empties its place and moves no
    // other.
    std::vector<GraphicsObject> Objects_;
    // Sorted, because a new object has to take the lowest free place.
    std::set<size_t> FreePlaces_;
    // The face names that have been paid for.
    std::set<std::string> Faces_;
};

void Player::Play(QByteArrayView records) {
    while (!records.isEmpty() && Device_.Spend(kWorkOfRecord)) {
        // This stands outside the try: an error here would end the playing, while one in a
        // record's parameters costs only that record.
        const MetafileRecord record = TakeRecord(records);
        Parameters parameters(record.Parameters);
        try {
            // A group reads no parameters of a record that is not its own, so the next group
            // starts at the first one.
            if (!PlaySetting(record.Kind, parameters) && !PlayObject(record.Kind, parameters))
                PlayDrawing(record.Kind, parameters);
        } catch (const Error&) {
            // Throwing is slow, so a damaged record costs 0.1 on top of its 0.01.
            Device_.Spend(kWorkOfDamagedRecord);
        }
    }
}

bool Player::PlaySetting(RecordKind kind, Parameters& parameters) {
    DeviceContext::State& state = Device_.Current;
    switch (kind) {
    case RecordKind::SetWindowOrg:
        state.WindowOrigin = parameters.Point();
        return true;
    case RecordKind::SetWindowExt:
        // An extent of zero is ignored, because the device divides by it.
        if (const TPoint extent = parameters.Point(); extent.X != 0 && extent.Y != 0)
            state.WindowExtent = extent;
        return true;
    case RecordKind::SetBkMode:
        state.Background = parameters.Word<BackgroundMode>();
        return true;
    case RecordKind::SetBkColor:
        state.BackgroundColor = parameters.Color();
        return true;
    case RecordKind::SetROP2:
        state.Mix = parameters.Word<MixMode>();
        return true;
    case RecordKind::SetTextColor:
        state.TextColor = parameters.Color();
        return true;
    case RecordKind::SetTextAlign:
        state.TextAlign = parameters.Word();
        return true;
    case RecordKind::MoveTo:
        state.Position = parameters.Point();
        return true;
    case RecordKind::IntersectClipRect:
        Device_.IntersectClip(parameters.Rect());
        return true;
    case RecordKind::SaveDC:
        if (Saved_.size() < kMostSavedStates)
            Saved_.push_back(state);
        return true;
    case RecordKind::RestoreDC:
        Restore(parameters.Word());
        return true;
    default:
        return false;
    }
}

bool Player::PlayObject(RecordKind kind, Parameters& parameters) {
    switch (kind) {
    case RecordKind::CreatePenIndirect:
    case RecordKind::CreateBrushIndirect:
    case RecordKind::CreateFontIndirect:
    case RecordKind::CreatePatternBrush:
    case RecordKind::DibCreatePatternBrush:
    case RecordKind::CreatePalette:
    case RecordKind::CreateRegion:
        Create(kind, parameters);
        return true;
    case RecordKind::SelectObject:
        Select(Objects_[ReadPlace(parameters)]);
        return true;
    case RecordKind::DeleteObject: {
        const size_t place = ReadPlace(parameters);
        // Select has copied the object, so a pen that is deleted while in use goes on drawing.
        // Deleting a place twice does no harm, as the set holds it once.
        Objects_[place] = {};
        FreePlaces_.insert(place);
        return true;
    }
    default:
        return false;
    }
}

void Player::PlayDrawing(RecordKind kind, Parameters& parameters) {
    switch (kind) {
    case RecordKind::LineTo: {
        const TPoint end = parameters.Point();
        // The elements are evaluated in order: the exchange yields the old position as the start
        // and leaves the end as the new one, even if the line is not drawn.
        return Device_.Polyline(std::array{std::exchange(Device_.Current.Position, end), end});
    }
    case RecordKind::Polyline:
        return Device_.Polyline(parameters.Array<TPoint>(parameters.Word()));
    case RecordKind::Polygon:
        return Device_.PolyPolygon({parameters.Array<TPoint>(parameters.Word())});
    case RecordKind::PolyPolygon:
        return PolyPolygon(parameters);
    case RecordKind::Rectangle:
        return Device_.Rectangle(parameters.Rect());
    case RecordKind::RoundRect: {
        const TPoint corner = parameters.Point();
        return Device_.RoundRect(parameters.Rect(), corner);
    }
    case RecordKind::Ellipse:
        return Device_.Ellipse(parameters.Rect());
    case RecordKind::Arc:
    case RecordKind::Pie:
    case RecordKind::Chord: {
        // The end of the arc is stored before its start, and the rectangle last.
        const TPoint to = parameters.Point();
        const TPoint from = parameters.Point();
        return Device_.ArcShape(kind, parameters.Rect(), from, to);
    }
    case RecordKind::TextOut: {
        // Here the text comes before its anchor; in ExtTextOut it is the other way round.
        const QByteArrayView text = parameters.Text(parameters.Word());
        return Device_.Text(parameters.Point(), text, {});
    }
    case RecordKind::ExtTextOut:
        return ExtTextOut(parameters);
    case RecordKind::DibBitBlt:
    case RecordKind::DibStretchBlt:
    case RecordKind::StretchDib:
        return Bitmap(kind, parameters);
    default:
        return;
    }
}

/// A negative level counts back from the latest saved state, a positive one from the first, which is 1.
void Player::Restore(int level) {
    // With three saved states, -1 gives index 2 and 1 gives index 0. Level 0 gives -1 and is
    // ignored, like any level out of range.
    const auto index = level < 0 ? std::ssize(Saved_) + level : level - 1;
    if (index < 0 || index >= std::ssize(Saved_))
        return;
    Device_.Current = Saved_[static_cast<size_t>(index)];
    // The restored state is dropped together with those saved after it.
    Saved_.resize(static_cast<size_t>(index));
}

/// The object takes the first free place even when its record is damaged, so that the later ones get theirs.
void Player::Create(RecordKind kind, Parameters& parameters) {
    // A new place is added as a free one, so that the line below serves both cases. After places 0
    // to 3 are filled and 1 is deleted, the next object goes to 1 and the one after it to 4.
    if (FreePlaces_.empty()) {
        parameters.Fields.Require(Objects_.size() < kMostObjects);
        FreePlaces_.insert(Objects_.size());
        Objects_.emplace_back();
    }
    GraphicsObject& object = Objects_[FreePlaces_.extract(FreePlaces_.begin()).value()];
    if (kind == RecordKind::CreatePenIndirect)
        object = ReadPen(parameters);
    else if (kind == RecordKind::CreateBrushIndirect)
        object = ReadBrush(parameters);
    else if (kind == RecordKind::CreateFontIndirect)
        object = ReadFont(parameters);
    else if (kind == RecordKind::CreatePatternBrush || kind == RecordKind::DibCreatePatternBrush)
        object = TBrush{TColor::clSilver}; // A canvas has no patterns; most stand for a grey.
}

size_t Player::ReadPlace(Parameters& parameters) const {
    const auto place = parameters.Word<uint16_t>();
    parameters.Fields.Require(place < Objects_.size());
    return place;
}

LogicalFont Player::ReadFont(Parameters& parameters) {
    LogicalFont font;
    font.Transfer(parameters.Fields);
    // Only the first font with a given face is charged.
    if (Faces_.insert(font.Face).second)
        Device_.Spend(kWorkOfNewFace);
    return font;
}

// An empty place, which is also what a palette or region leaves, matches none of these and changes
// nothing.
void Player::Select(const GraphicsObject& object) {
    if (const auto* pen = std::get_if<TPen>(&object))
        Device_.Current.Pen = *pen;
    else if (const auto* brush = std::get_if<TBrush>(&object))
        Device_.Current.Brush = *brush;
    else if (const auto* font = std::get_if<LogicalFont>(&object))
        Device_.Current.Font = *font;
}

void Player::PolyPolygon(Parameters& parameters) {
    std::vector<std::vector<TPoint>> polygons;
    // All the counts come before the first point: 4 and 3 are followed by seven points.
    for (const int count : parameters.Array<int>(parameters.Word()))
        polygons.push_back(parameters.Array<TPoint>(count));
    Device_.PolyPolygon(polygons);
}

void Player::ExtTextOut(Parameters& parameters) {
    constexpr int kOptionsWithRect = 0x06;
    const TPoint anchor = parameters.Point();
    const int length = parameters.Word();
    // The rectangle is read only to get past it to the text.
    if (parameters.Word() & kOptionsWithRect)
        parameters.Rect();
    const QByteArrayView text = parameters.Text(length);
    // Advances may be missing. Five bytes of text need ten more bytes for them, and with fewer the
    // text is drawn without.
    const bool hasAdvances = parameters.Rest().size() / 2 >= length;
    Device_.Text(anchor, text, parameters.Array<int>(hasAdvances ? length : 0));
}

void Player::Bitmap(RecordKind kind, Parameters& parameters) {
    RasterOperation operation{};
    parameters.Fields.Int32(operation);
    if (kind == RecordKind::StretchDib)
        parameters.Word(); // Whether the colours are literal or a palette's.
    TRect source = kind == RecordKind::DibBitBlt ? TRect::At(parameters.Point()) : parameters.SizedRect();
    const TRect target = parameters.SizedRect();
    // This record gives only a corner for the source. Its size is that of the target, which is
    // read after it.
    if (kind == RecordKind::DibBitBlt)
        source = TRect::At(source.TopLeft(), target.Width(), target.Height());

    const QImage image = DecodePackedBitmap(parameters.Rest());
    // The size is known only once the bitmap is decoded. One of 1000 by 1000 pixels costs 500.
    if (!Device_.Spend(kWorkOfBitmapPixel * image.width() * image.height()))
        return;
    NormalizeRect(source);
    if (kind == RecordKind::StretchDib) // It counts rows from the bottom.
        MoveRectTo(source, {source.Left, image.height() - source.Bottom});
    source = IntersectRect(source, {0, 0, image.width(), image.height()});
    if (!source.IsEmpty())
        Device_.Image(target, image.copy(source.Left, source.Top, source.Width(), source.Height()), operation);
}

} // namespace

void PlayMetafile(const Metafile& metafile, Canvas& canvas, const TRect& target) {
    // The device divides by the width and height of the target.
    if (target.IsEmpty())
        return;
    // The guard comes before the player, whose drawing overwrites the canvas's pen, brush and
    // font, and it outlives the player, which is gone at the end of the next statement.
    const CanvasStyleGuard guard(canvas);
    Player(canvas, metafile.Frame, target).Play(metafile.Records);
}

} // namespace korvitan
