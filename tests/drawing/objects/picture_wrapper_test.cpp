/*
 * Checks that a picture object keeps the bytes of its file as they are, through loading, component
 * storage and cloning. Files of three kinds are written to a temporary folder, loaded from there,
 * and looked for inside the stored image. The stored tag decides how a picture is read back, so an
 * unknown one must be refused.
 */
#include "drawing/drawing_classes.h"
#include "drawing/objects/object_list.h"
#include "drawing/objects/picture_wrapper.h"
#include "platform/archive.h"
#include "platform/component_image.h"
#include "platform/files.h"
#include "platform/picture_fixture.h"
#include "support/failure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

QByteArray ImageOf(TComponent& component) {
    QByteArray image;
    Archive archive = Archive::Writing(image);
    WriteComponent(archive, component);
    return image;
}

TEST(PictureWrapper, StoresItsKindAndItsFileUnchanged) {
    RegisterDrawingClasses();
    const QTemporaryDir folder;
    const struct {
        QByteArray Tag;
        QByteArray File;
        TRect Bounds;
    } cases[] = {
        {"BMP", SmallBitmapFile(), {0, 0, 2, 1}},
        {"ICO", SmallIconFile(), {0, 0, 2, 1}},
        {"WMF", MetafileWith({}), {0, 0, 100, 50}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Tag.constData());
        const QString fileName = folder.filePath("a." + test.Tag);
        WriteFile(fileName, test.File);
        const std::unique_ptr<TPictureWrapper> wrapper = TPictureWrapper::CreateFromFile(fileName);
        EXPECT_EQ(wrapper->Bounds, test.Bounds);

        // The count covers the tag's length byte, its three letters and the file, hence 4 + size.
        // Only its lowest byte is filled in, so a sample file may have at most 251 bytes.
        const QByteArray length = QByteArray(1, static_cast<char>(4 + test.File.size())).append(3, '\0');
        EXPECT_TRUE(ImageOf(*wrapper).contains("\x11InternalDrawState\x01\x0FInternalPicture\x0A" + length + '\x03' +
                                               test.Tag + test.File + QByteArray(2, '\0')));
        EXPECT_EQ(CloneObject(*wrapper)->Picture.value().FileBytes(), test.File);
    }
}

TEST(PictureWrapper, MayHaveNoPictureButNotOneOfAnUnknownKind) {
    RegisterDrawingClasses();
    TPictureWrapper wrapper;
    // An empty picture has to survive the copy as empty, without an error.
    EXPECT_FALSE(CloneObject(wrapper)->Picture);

    wrapper.Picture.emplace(PictureKind::Bitmap, SmallBitmapFile());
    // The replacement tag is as long as the original, so the stored lengths still hold and the
    // kind alone is wrong.
    const QByteArray image = ImageOf(wrapper).replace("BMP", "PNG");
    Archive archive = Archive::Reading(image);
    EXPECT_EQ(FailureOf([&] { ReadComponent(archive); }), "Invalid property value");
}

} // namespace
} // namespace korvitan
