// Windows bitmap and icon files.
#pragma once

#include "platform/color.h"
#include "platform/geometry.h"

#include <QByteArray>
#include <QImage>

#include <functional>

namespace korvitan {

class Canvas;

/// What `paint` draws on an area of a canvas with a plain ground. A null image when a bitmap of that size could not be
/// read back, or memory is short.
QImage PaintBitmap(const TRect& area, TColor ground, const std::function<void(Canvas&)>& paint);

/// A null image when the bytes are damaged, or too few for the size that they claim.
QImage DecodeBitmapFile(QByteArrayView file);

/// The largest image of the file; a null image when it is damaged.
QImage DecodeIconFile(QByteArrayView file);

/// At 96 pixels an inch, and without transparency.
QByteArray EncodeBitmapFile(QImage image);

/// A packed bitmap, as metafiles embed it, is a bitmap file without the file header.
QImage DecodePackedBitmap(QByteArrayView packed);
QByteArray EncodePackedBitmap(const QImage& image);

} // namespace korvitan
