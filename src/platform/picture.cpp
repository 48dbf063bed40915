/*
 * Tells a picture's kind from its file extension and turns the file's bytes into something
 * drawable. The constructor is where contents are checked: it decodes a bitmap or icon once and
 * keeps the image, but takes only the size from a metafile. Drawing a metafile therefore parses
 * the kept bytes again each time.
 */
#include "platform/picture.h"

#include "platform/bitmap_file.h"
#include "platform/canvas.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/metafile/metafile_player.h"
#include "platform/metafile/metafile_records.h"

namespace korvitan {

std::optional<PictureKind> PictureKindOf(const QString& fileName) {
    const QString extension = ExtensionOf(fileName);
    if (extension == "bmp")
        return PictureKind::Bitmap;
    if (extension == "ico")
        return PictureKind::Icon;
    if (extension == "wmf")
        return PictureKind::Metafile;
    return std::nullopt;
}

PictureKind RequirePictureKind(const QString& fileName) {
    if (const std::optional<PictureKind> kind = PictureKindOf(fileName))
        return *kind;
    throw Error(QString("Unknown picture file extension (.%1)").arg(ExtensionOf(fileName)));
}

TPicture::TPicture(PictureKind kind, QByteArray fileBytes) : Kind_(kind), FileBytes_(std::move(fileBytes)) {
    if (kind == PictureKind::Metafile) {
        // Parsing here also makes a malformed metafile throw at construction instead of at the
        // first drawing.
        Size_ = ReadMetafile(FileBytes_).PixelSize();
        return;
    }
    const bool isIcon = kind == PictureKind::Icon;
    Image_ = isIcon ? DecodeIconFile(FileBytes_) : DecodeBitmapFile(FileBytes_);
    if (Image_.isNull())
        throw Error(isIcon ? "Icon image is not valid" : "Bitmap image is not valid");
    Size_ = {Image_.width(), Image_.height()};
}

TPicture TPicture::LoadFromFile(const QString& fileName) {
    return {RequirePictureKind(fileName), ReadFile(fileName)};
}

TPicture TPicture::FromImage(const QImage& image) {
    // The constructor decodes these bytes again, so the kept image is what the file bytes hold and
    // not the argument itself.
    return {PictureKind::Bitmap, EncodeBitmapFile(image)};
}

void TPicture::Draw(Canvas& canvas, const TRect& rect) const {
    if (rect.IsEmpty())
        return;
    if (Kind_ == PictureKind::Metafile)
        PlayMetafile(ReadMetafile(FileBytes_), canvas, rect);
    else
        canvas.DrawImage(rect, Image_);
}

QImage TPicture::ToImage() const {
    if (Kind_ != PictureKind::Metafile)
        return Image_;
    // A metafile has no kept image, so it is played onto a new bitmap of its natural size.
    return PaintBitmap({0, 0, Width(), Height()}, TColor::clWhite, [this](Canvas& canvas) {
        Draw(canvas, {0, 0, Width(), Height()});
    });
}

} // namespace korvitan
