/*
 * Converts between images and the bytes of bitmap and icon files. Bitmap bytes pass through
 * ReadHeader first, so that Qt gets them only when the claimed size is allowed and the data is
 * long enough for it. The packed forms differ by the file header alone: decoding builds one in
 * front of the data, and encoding cuts it off.
 */
#include "platform/bitmap_file.h"

#include "platform/archive.h"
#include "platform/error.h"
#include "platform/painter_canvas.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <optional>

namespace korvitan {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kCoreHeaderBytes = 12;
constexpr int kInfoHeaderBytes = 40;
constexpr int kBitmapSignature = 0x4D42; // "BM"

bool IsAllowedSize(int64_t width, int64_t height) {
    constexpr int64_t kMostPixels = 32'000'000;
    // The sides are tested before their product, which therefore cannot overflow.
    return width > 0 && width <= INT16_MAX && height > 0 && height <= INT16_MAX && width * height <= kMostPixels;
}

enum class Compression { None, RunLength8, RunLength4, BitFields };

/// The start of a packed bitmap.
struct BitmapHeader {
    int Bytes = 0;
    int64_t Width = 0;
    int64_t Height = 0;
    int BitsPerPixel = 0;
    Compression Packing = Compression::None;
    int64_t ColorsUsed = 0;

    /// Of the header and the colour table, which the pixels follow.
    int64_t PixelOffset() const {
        constexpr int kMaskBytes = 12;
        // A count of 0 means a full table at up to 8 bits a pixel. With a 40-byte header and 8
        // bits, the pixels start at 40 + 256 * 4 = 1064.
        const int64_t colors = ColorsUsed == 0 && BitsPerPixel <= 8 ? 1 << BitsPerPixel : ColorsUsed;
        const bool masksFollow = Packing == Compression::BitFields && Bytes == kInfoHeaderBytes;
        return Bytes + (masksFollow ? kMaskBytes : 0) + colors * (Bytes == kCoreHeaderBytes ? 3 : 4);
    }

    int64_t FewestPixelBytes() const {
        // A run takes two bytes and covers at most 255 pixels, so a byte accounts for fewer than
        // 128.
        constexpr int kLongestRunPerByte = 128;
        if (Packing == Compression::RunLength8 || Packing == Compression::RunLength4)
            return Width * Height / kLongestRunPerByte;
        // Rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, which take 32 bytes.
        return (Width * BitsPerPixel + 31) / 32 * 4 * Height;
    }
};

/// None unless the bytes can hold the bitmap that the header describes.
std::optional<BitmapHeader> ReadHeader(QByteArrayView packed) try {
    Archive archive = Archive::Reading(packed);
    BitmapHeader header;
    int unused = 0;
    archive.Int32(header.Bytes);
    if (header.Bytes == kCoreHeaderBytes) {
        archive.Int16(header.Width, header.Height, unused, header.BitsPerPixel);
    } else {
        archive.Int32(header.Width, header.Height);
        archive.Int16(unused, header.BitsPerPixel);
        archive.Int32(header.Packing, unused, unused, unused, header.ColorsUsed);
    }
    // The field has 64 bits, so even the lowest 32-bit value has an absolute value that fits.
    header.Height = std::abs(header.Height); // Negative when the top row comes first.
    // These checks must come before PixelOffset is called, which shifts by BitsPerPixel and
    // multiplies by ColorsUsed.
    archive.Require(header.Bytes >= kCoreHeaderBytes && header.BitsPerPixel > 0 && header.ColorsUsed >= 0);
    archive.Require(IsAllowedSize(header.Width, header.Height));
    archive.Require(header.PixelOffset() + header.FewestPixelBytes() <= packed.size());
    return header;
} catch (const Error&) {
    // Input that ends inside the header and a failed requirement both throw Error, and both end
    // here.
    return std::nullopt;
}

} // namespace

QImage PaintBitmap(const TRect& area, TColor ground, const std::function<void(Canvas&)>& paint) {
    if (!IsAllowedSize(area.Width(), area.Height()))
        return {};
    QImage image(area.Width(), area.Height(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(ToQColor(ground));
    QPainter painter(&image);
    // Moves the area's top-left corner to the image's origin, so `paint` works in the coordinates
    // of `area`.
    painter.translate(-area.Left, -area.Top);
    PainterCanvas canvas(painter);
    paint(canvas);
    painter.end();
    return image;
}

QImage DecodeBitmapFile(QByteArrayView file) {
    if (file.size() < kFileHeaderBytes || !ReadHeader(file.sliced(kFileHeaderBytes)))
        return {};
    return QImage::fromData(file, "BMP");
}

QImage DecodeIconFile(QByteArrayView file) {
    constexpr int kMostImages = 64;
    constexpr int kLongestSide = 1024;

    QBuffer buffer;
    buffer.setData(file.toByteArray());
    QImageReader reader(&buffer, "ICO");
    reader.setAutoDetectImageFormat(false);
    QImage largest;
    const int count = std::min(reader.imageCount(), kMostImages);
    for (int index = 0; index < count && reader.jumpToImage(index); ++index) {
        const QImage image = reader.read();
        // A damaged or oversized image ends the search, but the largest one found before it is
        // still returned.
        if (image.isNull() || image.width() > kLongestSide || image.height() > kLongestSide)
            break;
        // Of images of equal width the later one wins: widths 16, 32, 32 give the third.
        if (image.width() >= largest.width())
            largest = image;
    }
    return largest;
}

QByteArray EncodeBitmapFile(QImage image) {
    constexpr double kMetersPerInch = 0.0254;
    image.setDotsPerMeterX(Round(kPixelsPerInch / kMetersPerInch));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

QImage DecodePackedBitmap(QByteArrayView packed) {
    const std::optional<BitmapHeader> header = ReadHeader(packed);
    if (!header)
        return {};
    int signature = kBitmapSignature;
    int64_t fileBytes = kFileHeaderBytes + packed.size();
    int reserved = 0;
    int64_t pixelOffset = kFileHeaderBytes + header->PixelOffset();

    QByteArray file;
    Archive archive = Archive::Writing(file);
    archive.Int16(signature);
    // With the signature this makes 2 + 4 + 4 + 4 = 14 bytes, the size of the file header that
    // both offsets above count on.
    archive.Int32(fileBytes, reserved, pixelOffset);
    return QImage::fromData(file.append(packed), "BMP");
}

QByteArray EncodePackedBitmap(const QImage& image) {
    return EncodeBitmapFile(image).mid(kFileHeaderBytes);
}

} // namespace korvitan
