/*
 * Loads, draws, stores and exports an optional picture. In a stored drawing the picture is one
 * binary block, a tag for its kind followed by the bytes of its file, and ReadPicture and
 * WritePicture must agree on that form through kTags. An empty block stands for no picture.
 */
#include "drawing/objects/picture_wrapper.h"

#include "platform/clipboard.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/properties.h"

#include <algorithm>

namespace korvitan {
namespace {

/// The short string that precedes a stored picture's file.
struct PictureTag {
    PictureKind Kind;
    // A length byte and then the letters, such as 3 and BMP, four bytes together.
    QByteArrayView Bytes;
};

constexpr PictureTag kTags[] = {
    {PictureKind::Bitmap, "\003BMP"},
    {PictureKind::Icon, "\003ICO"},
    {PictureKind::Metafile, "\003WMF"},
};

} // namespace

std::unique_ptr<TPictureWrapper> TPictureWrapper::CreateFromFile(const QString& fileName) {
    auto wrapper = std::make_unique<TPictureWrapper>();
    // The picture is loaded straight into the wrapper; if loading throws, the unique_ptr frees the
    // wrapper.
    const TPicture& picture = wrapper->Picture.emplace(TPicture::LoadFromFile(fileName));
    wrapper->Bounds = {0, 0, picture.Width(), picture.Height()};
    return wrapper;
}

void TPictureWrapper::SavePictureToFile(const QString& fileName) const {
    if (Picture)
        WriteFile(fileName, Picture->FileBytes());
}

void TPictureWrapper::CopyPictureToClipboard() const {
    if (Picture)
        SetClipboardPicture(*Picture);
}

void TPictureWrapper::DefineProperties(Properties& properties) {
    TDrawObject::DefineProperties(properties);
    properties.Binary(
        "InternalPicture", [this](QByteArrayView block) { ReadPicture(block); }, [this] { return WritePicture(); });
}

void TPictureWrapper::Draw(Canvas& canvas) const {
    if (Picture)
        Picture->Draw(canvas, Bounds);
}

void TPictureWrapper::ReadPicture(QByteArrayView block) {
    // The former picture goes first, so neither an empty block nor an unknown tag leaves it in
    // place.
    Picture.reset();
    if (block.isEmpty())
        return;
    const auto* tag = std::find_if(std::begin(kTags), std::end(kTags),
                                   [block](const PictureTag& candidate) { return block.startsWith(candidate.Bytes); });
    if (tag == std::end(kTags))
        throw Error("Invalid property value");
    // The bytes behind the tag are copied, because the view does not own the block.
    Picture.emplace(tag->Kind, block.sliced(tag->Bytes.size()).toByteArray());
}

QByteArray TPictureWrapper::WritePicture() const {
    for (const PictureTag& tag : kTags)
        if (Picture && Picture->Kind() == tag.Kind)
            return tag.Bytes.toByteArray() + Picture->FileBytes();
    // Without a picture the block is empty, which ReadPicture turns back into no picture.
    return {};
}

} // namespace korvitan
