// The placeable Windows metafile: its two headers, and the records that are written or played.
#pragma once

#include "platform/geometry.h"

#include <QByteArray>

#include <cstdint>
#include <string>

namespace korvitan {

class Archive;

/// Most records hold their parameters last to first: y before x, bottom before top.
enum class RecordKind : int16_t {
    EndOfFile = 0x0000,
    SaveDC = 0x001E,
    CreatePalette = 0x00F7,
    SetBkMode = 0x0102,
    SetROP2 = 0x0104,
    RestoreDC = 0x0127,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};

/// How a bitmap combines with what is already there.
enum class RasterOperation : int32_t { Copy = 0xCC0020, And = 0x8800C6, Or = 0xEE0086, Xor = 0x660046 };

enum class BackgroundMode { Transparent = 1, Opaque = 2 };
enum class MixMode { NotXor = 10, Copy = 13 };

/// A hatched brush has a second number for its hatch, which counts in the order of TBrushStyle from bsHorizontal.
enum class BrushKind { Solid, Clear, Hatched };

/// The bits of SetTextAlign. Without any, the point given with a text is its top-left corner.
inline constexpr int kAlignFromPosition = 0x01;
inline constexpr int kAlignRight = 0x02;
inline constexpr int kAlignCenter = 0x06;
inline constexpr int kAlignBottom = 0x08;
inline constexpr int kAlignBaseline = 0x18;

/// The parameters of CreateFontIndirect.
struct LogicalFont {
    static constexpr int kNormalWeight = 400;
    static constexpr int kBoldWeight = 700;
    static constexpr int kTenthsPerDegree = 10;

    int Height = 0;     ///< Negative for the height of the letters, positive for that of a line.
    int Escapement = 0; ///< Tenths of a degree, counter-clockwise.
    int Weight = kNormalWeight;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    uint8_t Charset = 0;
    std::string Face;

    void Transfer(Archive& archive);
};

struct MetafileRecord {
    RecordKind Kind;
    QByteArrayView Parameters;
};

/// A view of a metafile's bytes.
struct Metafile {
    TRect Frame; ///< In the file's units. It is the window until a record sets another.
    int UnitsPerInch = 0;
    QByteArrayView Records; ///< Whole records, without the one that ends the file.

    /// At 96 pixels an inch.
    TPoint PixelSize() const;
};

/// Checks the headers and the size of every record. Throws "Metafile is not valid".
Metafile ReadMetafile(QByteArrayView file);

/// The file of a metafile whose records create `objectCount` pens, brushes and fonts.
QByteArray WriteMetafile(const Metafile& metafile, int objectCount);

/// Takes the first record off `records`. Throws when it is not whole.
MetafileRecord TakeRecord(QByteArrayView& records);

void AppendRecord(QByteArray& records, RecordKind kind, QByteArrayView parameters);

} // namespace korvitan
