/*
 * Checks copy, cut and paste through the system clipboard, which the tests share, so each one
 * starts by putting a known text there. Objects are told apart by their left edge, as each paste
 * shifts its copies by another 10. Some tests replace the raw bytes under kFormat to see how
 * padding and damage are handled.
 */
#include "drawing/surface/object_clipboard.h"
#include "drawing/surface_fixture.h"
#include "support/failure.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace korvitan {
namespace {

using testing::ElementsAre;

constexpr auto kFormat = "application/x-korvitan-component";

class ObjectClipboard : public SurfaceFixture {
protected:
    // Plain text holds no objects, so it serves as a clipboard with nothing to paste and shows
    // later whether something was written over it.
    ObjectClipboard() { QGuiApplication::clipboard()->setText("ACGT"); }

    static std::vector<int> LeftsOf(const Refs<TDrawObject>& objects) {
        std::vector<int> lefts;
        for (const TDrawObject& object : objects)
            lefts.push_back(object.Bounds.Left);
        return lefts;
    }

    static QByteArray ClipboardBytes() { return QGuiApplication::clipboard()->mimeData()->data(kFormat); }

    static void SetClipboardBytes(const QByteArray& bytes) {
        auto contents = std::make_unique<QMimeData>();
        contents->setData(kFormat, bytes);
        // The clipboard takes ownership of the data, hence the release.
        QGuiApplication::clipboard()->setMimeData(contents.release());
    }
};

TEST_F(ObjectClipboard, PastesStepAwayFromWhatWasCopiedAndStartOnWhatWasCut) {
    Surface.Select(Add({100, 50, 120, 70}));
    CopyToClipboard(Surface);
    // Each paste selects what it adds, so the cut further down removes the copy at 120 and leaves
    // 100 and 110.
    PasteFromClipboard(Surface);
    PasteFromClipboard(Surface);
    EXPECT_THAT(LeftsOf(Surface.Objects()), ElementsAre(100, 110, 120));

    CutToClipboard(Surface);
    EXPECT_THAT(LeftsOf(Surface.Objects()), ElementsAre(100, 110));
    // After a cut the first paste lands exactly where the object was, at 120, and the next one 10
    // further on. The top edge has then moved by 30 as well, from 50 to 80.
    PasteFromClipboard(Surface);
    PasteFromClipboard(Surface);
    EXPECT_THAT(LeftsOf(Surface.Objects()), ElementsAre(100, 110, 120, 130));
    EXPECT_EQ(Surface.SelectionRect(), (TRect{130, 80, 150, 100}));
}

TEST_F(ObjectClipboard, PastedObjectsAreTheSelectionInReverseOrderWithNewOrdinals) {
    TDrawObject& first = Add({100, 0, 120, 20});
    TDrawObject& second = Add({200, 0, 220, 20});
    second.Ordinal = 7;
    Surface.Select(first);
    Surface.Select(second);
    CopyToClipboard(Surface);
    PasteFromClipboard(Surface);

    // The object selected last is pasted first, so 210 lies below 110. It also gets the first new
    // ordinal, 8, since 7 was the highest.
    EXPECT_THAT(LeftsOf(Surface.Objects()), ElementsAre(100, 200, 210, 110));
    ASSERT_THAT(LeftsOf(Surface.Selection()), ElementsAre(210, 110));
    EXPECT_EQ(Surface.SelectionList()[0]->Ordinal, 8);
    EXPECT_EQ(Surface.SelectionList()[1]->Ordinal, 9);
}

TEST_F(ObjectClipboard, NothingToCutOrPasteChangesOnlyTheOffset) {
    Add({100, 50, 120, 70});
    PasteFromClipboard(Surface);
    CutToClipboard(Surface);
    CopyToClipboard(Surface);
    PasteFromClipboard(Surface);
    // With nothing selected, neither cut nor copy touches the clipboard, so the text from the
    // constructor is still there.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ACGT");
    EXPECT_THAT(LeftsOf(Surface.Objects()), ElementsAre(100));
    EXPECT_EQ(Surface.PasteOffset, (TPoint{20, 20}));
}

TEST_F(ObjectClipboard, HoldsOneImageAndIgnoresWhatFollowsIt) {
    Surface.Select(Add({100, 50, 120, 70}));
    CopyToClipboard(Surface);
    const QByteArray image = ClipboardBytes();
    // The length is given because the literal contains zeros. The four bytes that follow this head
    // are skipped by the next check, not compared.
    const QByteArray head("TPF0\x0CTDrawObjects\0\x13InternalDrawObjects\x0A", 39);
    EXPECT_EQ(image.left(head.size()), head);
    EXPECT_TRUE(image.mid(head.size() + 4).startsWith(QByteArray("\x01\0TPF0\x0BTDrawObject", 18)));

    SetClipboardBytes(image + "padding");
    // Bytes after the image are ignored here, whereas in a document file they count as damage.
    EXPECT_EQ(ClipboardObjects().size(), 1U);
}

TEST_F(ObjectClipboard, DamagedDataIsReportedAndPastesNothing) {
    Surface.Select(Add({100, 50, 120, 70}));
    CopyToClipboard(Surface);
    SetClipboardBytes(ClipboardBytes().chopped(9));
    EXPECT_EQ(FailureOf([this] { PasteFromClipboard(Surface); }), "Stream read error");
    EXPECT_THAT(LeftsOf(Surface.Objects()), ElementsAre(100));
    // The failed paste still used up its step: it would have landed 10 away, and the next one is
    // due at 20.
    EXPECT_EQ(Surface.PasteOffset, (TPoint{20, 20}));
}

TEST_F(ObjectClipboard, ACutThatCannotBeStoredDeletesNothing) {
    // 40000 is beyond the 16-bit coordinates of the stored form. The cut therefore has to store
    // first and delete only when that has worked.
    Surface.Select(Add({40000, 50, 40020, 70}));
    EXPECT_NE(FailureOf([this] { CutToClipboard(Surface); }), "");
    EXPECT_THAT(LeftsOf(Surface.Objects()), ElementsAre(40000));
}

} // namespace
} // namespace korvitan
