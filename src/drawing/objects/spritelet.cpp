/*
 * Shows an optional bitmap at its natural size, with its top-left corner on that of the bounds.
 * Drawing and drag feedback both go through DrawImageAt and differ in the corner they pass.
 * TransferImage handles the stored form in both directions.
 */
#include "drawing/objects/spritelet.h"

#include "platform/archive.h"
#include "platform/canvas.h"
#include "platform/properties.h"

namespace korvitan {

void TSpritelet::SetImage(const QImage& image) {
    Image_ = TPicture::FromImage(image);
}

void TSpritelet::SetAutoCreate(bool autoCreate) {
    AutoCreate_ = autoCreate;
    Image_.reset();
}

void TSpritelet::PublishProperties(Properties& properties) {
    TDrawObject::PublishProperties(properties);
    const auto read = [this](QByteArrayView bytes) {
        Archive block = Archive::Reading(bytes);
        TransferImage(block);
    };
    const auto write = [this] {
        QByteArray bytes;
        Archive block = Archive::Writing(bytes);
        TransferImage(block);
        return bytes;
    };
    properties.Binary("Image.Data", read, write);
    // The field is bound directly, not through SetAutoCreate, which would discard the image that
    // has just been read.
    properties.Boolean("AutoCreate", AutoCreate_, std::nullopt);
}

TRect TSpritelet::GetInvalidRect() const {
    const TRect area = TDrawObject::GetInvalidRect();
    // The bitmap keeps its own size and may reach past the bounds, so both areas are joined.
    return Image_ ? UnionRect(area, TRect::At(Bounds.TopLeft(), Image_->Width(), Image_->Height())) : area;
}

int TSpritelet::GetHandleAt(TPoint point) const {
    // There is no stretch handle to find: a press on the bounds, or up to HalfHandle outside them,
    // takes the body.
    return Bounds.Grown(HalfHandle).Contains(point) ? kBodyHandle : kNoHandle;
}

void TSpritelet::Draw(Canvas& canvas) const {
    DrawImageAt(canvas, Bounds.TopLeft());
}

void TSpritelet::DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& /*drag*/) const {
    canvas.Pen.Mode = TPenMode::pmCopy;
    DrawImageAt(canvas, dragged.TopLeft());
}

void TSpritelet::DrawHandles(Canvas& /*canvas*/, const TRect& /*rect*/) const {}

void TSpritelet::TransferImage(Archive& block) {
    // When writing, these values are what is stored; when reading, the archive replaces them. The
    // size goes first, since it tells how many characters follow.
    std::string file = Image_ ? Image_->FileBytes().toStdString() : std::string();
    auto size = static_cast<int>(file.size());
    block.Int32(size);
    block.Chars(file, size);
    // An empty image is stored as size 0, and reading that leaves Image_ as it was.
    if (block.IsReading() && !file.empty())
        Image_.emplace(PictureKind::Bitmap, QByteArray::fromStdString(file));
}

void TSpritelet::DrawImageAt(Canvas& canvas, TPoint topLeft) const {
    if (Image_)
        Image_->Draw(canvas, TRect::At(topLeft, Image_->Width(), Image_->Height()));
}

} // namespace korvitan
