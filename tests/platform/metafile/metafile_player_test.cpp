/*
 * Plays small metafiles, built record by record, through TPicture and measures the pixels that
 * come out. Record packs one record, MetafileWith wraps the records in a picture of 100 by 50
 * pixels, and Played turns that into an image for InkOf or PixelOf. Most records give y before x
 * and the far corner before the near one, while the points of a polygon run x, y.
 */
#include "platform/font.h"
#include "platform/metafile/charsets.h"
#include "platform/picture_fixture.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <random>

namespace korvitan {
namespace {

// The length comes first, counted in 16-bit words with the 3 words of header included: Select(0)
// has 6 + 2 bytes and so says 4. The tail needs an even number of bytes, since the halving would
// drop an odd one. Values are cut to 16 bits.
QByteArray Record(int kind, const std::vector<int>& words, const QByteArray& tail = {}) {
    QByteArray bytes(6 + 2 * std::ssize(words), '\0');
    qToLittleEndian(static_cast<int32_t>((bytes.size() + tail.size()) / 2), bytes.data());
    qToLittleEndian(static_cast<int16_t>(kind), bytes.data() + 4);
    for (size_t index = 0; index < words.size(); ++index)
        qToLittleEndian(static_cast<int16_t>(words[index]), bytes.data() + 6 + 2 * index);
    return bytes + tail;
}

QByteArray Select(int place) {
    return Record(0x012D, {place});
}

QByteArray Box(int left, int top, int right, int bottom) {
    return Record(0x041B, {bottom, right, top, left});
}

const QByteArray kRedBrush = Record(0x02FC, {0, 0xFF, 0, 0});
const QByteArray kBlueBrush = Record(0x02FC, {0, 0, 0xFF, 0});
const QByteArray kInRed = kRedBrush + Select(0);
const QByteArray kBitmap = QByteArray::fromHex(kPackedBitmapHex);

QImage Played(const QByteArray& records) {
    return TPicture(PictureKind::Metafile, MetafileWith(records)).ToImage();
}

TEST(MetafilePlayer, PlacesWhatItDraws) {
    // Origin and extent are y, x. With the origin at 100, 100 and 200 by 100 units over 100 by 50
    // pixels, x 120 lands on (120 - 100) / 2 = 10. A height of -50 from y 50 turns the axis round,
    // so y 5 lands on 45.
    const QByteArray doubled = Record(0x020B, {100, 100}) + Record(0x020C, {100, 200});
    const struct {
        const char* Name;
        QByteArray Records;
        // Right and bottom lie just past the last inked pixel: the line ending at 40, 20 gives 41
        // and 21, so its end point is painted too.
        TRect Ink;
    } cases[] = {
        {"rectangle", Box(10, 20, 30, 40), {10, 20, 30, 40}},
        {"window", doubled + Box(120, 140, 160, 180), {10, 20, 30, 40}},
        {"y upward", Record(0x020B, {50, 0}) + Record(0x020C, {-50, 100}) + Box(10, 5, 30, 15), {10, 35, 30, 45}},
        {"no extent", Record(0x020C, {0, 0}) + Box(10, 20, 30, 40), {10, 20, 30, 40}},
        {"restored", Record(0x1E, {}) + doubled + Record(0x0127, {-1}) + Box(1, 2, 30, 40), {1, 2, 30, 40}},
        {"clipped", kInRed + Record(0x0416, {30, 20, 0, 0}) + Box(10, 20, 30, 40), {10, 20, 20, 30}},
        {"lines", Record(0x0214, {5, 10}) + Record(0x0213, {5, 40}) + Record(0x0213, {20, 40}), {10, 5, 41, 21}},
        {"arc", Record(0x0817, {0, 20, 20, 40, 41, 41, 0, 0}), {20, 0, 41, 21}},
        {"unknown and damaged records",
         Record(0x0626, {1, 2}) + Record(0x0324, {900, 1, 2}) + Record(0x0521, {-1}) + Select(7) + Record(0x0127, {3}) +
             Box(10, 20, 30, 40),
         {10, 20, 30, 40}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(InkOf(Played(test.Records)), test.Ink) << test.Name;
}

TEST(MetafilePlayer, FillsWhatItShould) {
    using enum TColor;
    // This is the circle in 0, 0, 41, 41 from 40, 20 to 20, 0, its upper right quarter. The chord
    // between these ends runs along x - y = 20, so 32, 8 lies beyond it and 23, 17 on the side of
    // the centre.
    const std::vector<int> quarter = {0, 20, 20, 40, 41, 41, 0, 0};
    const struct {
        const char* Name;
        // Both rings of the hole run the same way round, so it stays open under the even-odd rule
        // but not under the winding rule. The stretched bitmap spans x 20 to 36 and turns blue at
        // 28; a width of -16 from 36 covers the same span in reverse.
        QByteArray Records;
        TColor At23x17;
        TColor At32x8;
    } cases[] = {
        {"pie", kInRed + Record(0x081A, quarter), clRed, clRed},
        {"chord", kInRed + Record(0x0830, quarter), clWhite, clRed},
        {"hole", kInRed + Record(0x0538, {2, 4, 4, 0, 0, 40, 0, 40, 40, 0, 40, 20, 12, 28, 12, 28, 22, 20, 22}),
         clWhite, clRed},
        {"a palette takes a place", Record(0xF7, {}) + kRedBrush + kBlueBrush + Select(1) + Box(0, 0, 50, 50), clRed,
         clRed},
        {"a freed place is reused",
         kRedBrush + kRedBrush + Record(0x01F0, {0}) + kBlueBrush + Select(0) + Box(0, 0, 50, 50), clBlue, clBlue},
        {"stretched bitmap", Record(0x0B41, {0x20, 0xCC, 1, 2, 0, 0, 50, 16, 0, 20}, kBitmap), clRed, clBlue},
        {"mirrored bitmap", Record(0x0B41, {0x20, 0xCC, 1, 2, 0, 0, 50, -16, 0, 36}, kBitmap), clBlue, clRed},
        {"part of a bitmap", Record(0x0940, {0x20, 0xCC, 0, 1, 1, 1, 17, 23}, kBitmap), clBlue, clWhite},
    };
    for (const auto& test : cases) {
        const QImage image = Played(test.Records);
        EXPECT_EQ(PixelOf(image, {23, 17}), test.At23x17) << test.Name;
        EXPECT_EQ(PixelOf(image, {32, 8}), test.At32x8) << test.Name;
    }
}

TEST(MetafilePlayer, AlignsAndSpacesText) {
    const TFont font{.Name = "Arial", .Size = 12};
    const QByteArray inArial = Record(0x02FB, {-16, 0, 0, 0, 400, 0, 0, 0, 0}, QByteArray("Arial", 6)) + Select(0);
    const auto inkAligned = [&](int align) {
        return InkOf(Played(inArial + Record(0x012E, {align}) + Record(0x0A32, {25, 50, 2, 0, 0x4848, 20, 20})));
    };
    const TRect plain = inkAligned(0);
    EXPECT_NEAR(plain.Left, 50, 2);
    EXPECT_NEAR(plain.Right, 70 + TextWidth(font, "H"), 2);
    EXPECT_EQ(plain.Bottom, 25 + TextAscent(font));
    EXPECT_EQ(inkAligned(6 | 24), plain.Moved({-20, -TextAscent(font)}));
    EXPECT_EQ(inkAligned(2 | 8), plain.Moved({-40, -TextHeight(font)}));
}

TEST(MetafilePlayer, ReadsTheSymbolFontAsGreek) {
    EXPECT_EQ(DecodeInCharset("Dlz5\xA2\xAE\xBB", kSymbolCharset), "Δλζ5′→≈");
}

TEST(MetafilePlayer, GivesUpOnEndlessWork) {
    std::vector<int> zigzag = {30000};
    for (int index = 0; index < 30000; ++index)
        zigzag.insert(zigzag.end(), {index * 37 % 100, index % 2 * 50});
    // The zigzag would have inked the picture from top to bottom, so the small box alone shows
    // that its record was passed over.
    EXPECT_EQ(InkOf(Played(Box(1, 2, 3, 4) + Record(0x0324, zigzag))), (TRect{1, 2, 3, 4}));

    const QByteArray covering = Box(0, 0, 100, 50).repeated(100'000);
    // Red means that playing stopped before the first blue box was reached.
    EXPECT_EQ(PixelOf(Played(kInRed + covering + kBlueBrush + Select(1) + covering), {9, 9}), TColor::clRed);
}

TEST(MetafilePlayer, NeverDrawsOutsideItsRectangleWhateverTheRecordsSay) {
    constexpr int kKinds[] = {0x001E, 0x0104, 0x0127, 0x012D, 0x012E, 0x01F0, 0x020B, 0x020C, 0x0213,
                              0x02FA, 0x02FB, 0x02FC, 0x0324, 0x0325, 0x0416, 0x0418, 0x041B, 0x0521,
                              0x0538, 0x061C, 0x0817, 0x081A, 0x0830, 0x0940, 0x0A32, 0x0B41, 0x0F43};
    constexpr int kWords[] = {0, 0, 1, 1, 2, 3, 4, -1, 30, 90, INT16_MAX, INT16_MIN};
    const TRect target{10, 10, 60, 40};
    std::mt19937 random(1);
    for (int file = 0; file < 100; ++file) {
        QByteArray records;
        for (int record = 0; record < 60; ++record) {
            std::vector<int> words(random() % 14);
            for (int& word : words)
                word = kWords[random() % std::size(kWords)];
            records += Record(kKinds[random() % std::size(kKinds)], words, random() % 2 ? kBitmap : QByteArray());
        }
        const TPicture picture(PictureKind::Metafile, MetafileWith(records));
        const QImage image =
            PaintBitmap({0, 0, 70, 50}, TColor::clWhite, [&](Canvas& canvas) { picture.Draw(canvas, target); });
        // The union equals the target just when no ink lies outside it; the image leaves 10 pixels
        // on every side where such ink would show.
        EXPECT_EQ(UnionRect(InkOf(image), target), target) << file;
    }
}

} // namespace
} // namespace korvitan
