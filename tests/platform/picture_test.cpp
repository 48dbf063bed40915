/*
 * Checks how picture files are recognised, drawn, refused and put on the clipboard. The tests
 * start from the tiny valid files of the fixture, and Patched overwrites a few bytes at a known
 * offset to make the variants, so that a refusal can be traced to a single change.
 */
#include "platform/clipboard.h"
#include "platform/picture_fixture.h"
#include "support/failure.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

// The patch replaces as many bytes as it has, so the length of the file and the offsets behind it
// stay the same.
QByteArray Patched(QByteArray bytes, int offset, const char* hex) {
    const QByteArray patch = QByteArray::fromHex(hex);
    return bytes.replace(offset, patch.size(), patch);
}

TEST(Picture, KindGoesByTheNamesOwnExtensionInAnyCase) {
    EXPECT_EQ(PictureKindOf("a.Bmp"), PictureKind::Bitmap);
    EXPECT_EQ(PictureKindOf("a.BMP.wmf"), PictureKind::Metafile);
    EXPECT_EQ(PictureKindOf("a.ICO"), PictureKind::Icon);
    // The dot belongs to the folder, so the name itself has no extension.
    EXPECT_EQ(PictureKindOf("maps.WMF/a"), std::nullopt);
    EXPECT_EQ(FailureOf([] { TPicture::LoadFromFile("a.png"); }), "Unknown picture file extension (.png)");
}

TEST(Picture, IsStretchedAndAnIconLetsTheGroundShow) {
    const QImage image = PaintBitmap({0, 0, 40, 20}, TColor::clLime, [](Canvas& canvas) {
        TPicture(PictureKind::Bitmap, SmallBitmapFile()).Draw(canvas, {0, 0, 40, 10});
        TPicture(PictureKind::Icon, SmallIconFile()).Draw(canvas, {0, 10, 40, 20});
    });
    EXPECT_EQ(PixelOf(image, {0, 0}), TColor::clRed);
    EXPECT_EQ(PixelOf(image, {39, 9}), TColor::clBlue);
    EXPECT_EQ(PixelOf(image, {0, 19}), TColor::clRed);
    EXPECT_EQ(PixelOf(image, {39, 19}), TColor::clLime);
}

TEST(Picture, MetafileSizeFollowsItsUnitsPerInch) {
    // Offset 14 holds the units per inch. Raising them from 96 to 192 halves the size: 100 * 96 /
    // 192 = 50. The header's checksum is left as it was, and the picture must load all the same.
    const TPicture picture(PictureKind::Metafile, Patched(MetafileWith({}), 14, "c000"));
    EXPECT_EQ(picture.Width(), 50);
    EXPECT_EQ(picture.Height(), 25);
}

TEST(Picture, DamagedFilesAreRefused) {
    const auto expectRefused = [](PictureKind kind, const char* message, const QList<QByteArray>& files) {
        for (const QByteArray& file : files)
            EXPECT_EQ(FailureOf([&] { TPicture(kind, file); }), message) << file.toHex().constData();
    };
    const QByteArray bitmap = SmallBitmapFile();
    // Offset 18 holds width and height, here 4096 each, while the file still has 8 bytes of
    // pixels. The second variant also claims 8 bits per pixel with run-length packing, where the
    // length of the data does not follow from the size.
    const QByteArray large = Patched(bitmap, 18, "00100000 00100000");
    expectRefused(PictureKind::Bitmap, "Bitmap image is not valid",
                  {{}, bitmap.chopped(4), SmallIconFile(), large, Patched(large, 28, "0800 01000000")});
    // The first 40 bytes hold the icon's directory of 22 bytes and break off inside the image
    // header.
    expectRefused(PictureKind::Icon, "Icon image is not valid", {{}, bitmap, SmallIconFile().left(40)});

    const QByteArray metafile = MetafileWith({});
    expectRefused(PictureKind::Metafile, "Metafile is not valid",
                  {
                      {},
                      metafile.mid(22),                                   // Not placeable.
                      metafile.chopped(6),                                // No end.
                      Patched(metafile, 10, "0000"),                      // No width.
                      Patched(metafile, 14, "0000"),                      // No units per inch.
                      MetafileWith(QByteArray::fromHex("00000000 1e00")), // A record without length.
                      MetafileWith(QByteArray::fromHex("ffffff7f 1e00")), // A record longer than the file.
                  });
}

TEST(Picture, GoesOnTheClipboardAsItsFileAndAsAnImage) {
    SetClipboardPicture({PictureKind::Metafile, MetafileWith({})});
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data("image/wmf"), MetafileWith({}));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(100, 50));
}

} // namespace
} // namespace korvitan
