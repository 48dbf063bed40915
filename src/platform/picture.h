#pragma once

#include "platform/geometry.h"

#include <QByteArray>
#include <QImage>

#include <optional>

namespace korvitan {

class Canvas;

enum class PictureKind { Bitmap, Icon, Metafile };

/// The kind that a file name's own extension (".bmp", ".ico" or ".wmf", in any case) stands for.
std::optional<PictureKind> PictureKindOf(const QString& fileName);

/// The same, but throws "Unknown picture file extension (.%s)" for any other name.
PictureKind RequirePictureKind(const QString& fileName);

/// A bitmap, icon or placeable metafile, together with the bytes of its file.
class TPicture {
public:
    /// Throws "Bitmap image is not valid", "Icon image is not valid" or "Metafile is not valid".
    TPicture(PictureKind kind, QByteArray fileBytes);

    /// Also throws what RequirePictureKind and ReadFile throw.
    static TPicture LoadFromFile(const QString& fileName);
    static TPicture FromImage(const QImage& image);

    PictureKind Kind() const { return Kind_; }
    const QByteArray& FileBytes() const { return FileBytes_; }

    /// Natural size in pixels.
    int Width() const { return Size_.X; }
    int Height() const { return Size_.Y; }

    /// Draws the picture stretched to fill the rectangle.
    void Draw(Canvas& canvas, const TRect& rect) const;

    /// At its natural size, a metafile on a white ground. Null when that is too large.
    QImage ToImage() const;

private:
    PictureKind Kind_;
    QByteArray FileBytes_;
    QImage Image_; ///< Of a bitmap or icon.
    TPoint Size_;
};

} // namespace korvitan
