// Small picture files, spelled out by hand, and ways to look at what is drawn.
#pragma once

#include "platform/bitmap_file.h"
#include "platform/picture.h"
#include "support/printers.h"

namespace korvitan {

/// Two pixels side by side, red and blue; without the file header.
inline constexpr auto kPackedBitmapHex = "28000000 02000000 01000000 0100 1800 00000000 08000000 00000000 00000000"
                                         "00000000 00000000 0000ff ff0000 0000";

inline QByteArray SmallBitmapFile() {
    return QByteArray::fromHex("424d 3e000000 00000000 36000000") + QByteArray::fromHex(kPackedBitmapHex);
}

/// A red pixel and a transparent one.
inline QByteArray SmallIconFile() {
    return QByteArray::fromHex("0000 0100 0100  02 01 02 00 0100 0100 38000000 16000000"
                               "28000000 02000000 02000000 0100 0100 00000000 00000000 00000000 00000000 00000000"
                               "00000000  00000000 0000ff00  80000000  40000000");
}

/// A metafile of 100 by 50 pixels that holds the given records.
inline QByteArray MetafileWith(const QByteArray& records) {
    return QByteArray::fromHex("d7cdc69a 0000 0000 0000 6400 3200 6000 00000000 2757"
                               "0100 0900 0003 00000000 0000 00000000 0000") +
           records + QByteArray::fromHex("03000000 0000");
}

inline TColor PixelOf(const QImage& image, TPoint point) {
    return FromQColor(image.pixelColor(point.X, point.Y));
}

/// The smallest rectangle around all that is clearly not white.
inline TRect InkOf(const QImage& image) {
    TRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                ink = UnionRect(ink, TRect::At({x, y}, 1, 1));
    return ink;
}

} // namespace korvitan
