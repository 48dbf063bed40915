/*
 * Checks loading, saving and closing of drawings against files on disk. A test writes bytes with
 * Written, passes the path to LoadFromFile or SaveToFile, then looks at the surface, the window
 * title and the files. File names and answers for the dialogs are queued in User before the call
 * that uses them up, so their order has to match the order of the prompts. Many tests guard one
 * rule: the surface takes over a file's name only when that file was read or written whole as a
 * document, so that a later save without a name cannot overwrite the wrong file.
 */
#include "drawing/document_fixture.h"
#include "drawing/surface/document_file.h"
#include "platform/error.h"
#include "platform/files.h"

namespace korvitan {
namespace {

using namespace std::string_view_literals;
using enum TOpenMode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The bytes contain zeros, so the literal needs its sv suffix, which keeps the full length where a
// plain C string would end at the first zero. Names carry their length in front as an octal
// escape: \013 is 11, for TLineObject. The coordinates are stored low byte first, as in \x2C\x01
// for the right edge of 300 that the first test expects.
constexpr std::string_view kImage = "TPF0"
                                    "\013TLineObject"
                                    "\005Line1"
                                    "\012HalfHandle\002\004"
                                    "\010Selected\010"
                                    "\012EffectTool\011"
                                    "\015ChangeObjects\010"
                                    "\012Selectable\011"
                                    "\017DrawBrush.Style\007\007bsClear"
                                    "\015DrawPen.Width\002\002"
                                    "\021InternalDrawState\001"
                                    "\0\0"
                                    "\xF6\xFF\x14\0\x2C\x01\x28\0" // Bounds
                                    "\x01\0"                       // Reserved
                                    "\x70\x11\x01\0"               // Ordinal
                                    "\x01\x01\0"                   // Closed, one node
                                    "\x02\0"                       // its Reserved
                                    "\x03\0\x04\0\x05\0\x06\0"     // Control1, Control2
                                    "\x07\0\x08\0"                 // Point
                                    "\x01\0\0\x01"sv;              // flags

/// A list that announces `count` objects and holds `images`.
QByteArray Document(char count, int images) {
    // The count takes two bytes, low byte first. It is given apart from the number of images so
    // that a test can announce more or fewer objects than really follow.
    return QByteArray(1, count).append('\0') + QByteArray(kImage.data(), kImage.size()).repeated(images);
}

class DocumentFile : public DocumentFixture {
protected:
    // Returns the full path, so a call can stand right where a load or save expects a file name.
    QString Written(const QString& name, const QByteArray& bytes) {
        WriteFile(Path(name), bytes);
        return Path(name);
    }

    // Describes the state after a load or save that failed, was declined or wrote only a picture:
    // the changes still count as unsaved, and neither name nor title has moved.
    void ExpectUnsaved(const QString& fileName) {
        EXPECT_TRUE(Surface.Modified);
        EXPECT_EQ(Surface.FileName, fileName);
        EXPECT_EQ(Form.windowTitle(), "");
    }
};

TEST_F(DocumentFile, ReadsAndWritesTheStoredBytes) {
    // Starts from an empty surface, because any object left on it would be written along with the
    // two images and spoil the comparison of bytes.
    Surface.ClearDocument();
    LoadFromStream(Surface, Document(2, 2));
    ASSERT_THAT(Surface.Objects<TLineObject>(), SizeIs(2));
    const TLineObject& line = Surface.Objects<TLineObject>().front();
    EXPECT_EQ(line.Name, "Line1");
    EXPECT_EQ(line.HalfHandle, 4);
    EXPECT_EQ(line.Bounds, (TRect{-10, 20, 300, 40}));
    EXPECT_EQ(line.Ordinal, 70'000);
    EXPECT_TRUE(line.Closed);
    EXPECT_THAT(line.Points, ElementsAre(TDrawPoint{.Point = {7, 8},
                                                    .Control1 = {3, 4},
                                                    .Control2 = {5, 6},
                                                    .CurveBefore = true,
                                                    .SameAngle = true,
                                                    .Reserved = 2}));
    // Comparing hex text lets a failure show which bytes differ.
    EXPECT_EQ(SaveToStream(Surface).toHex(' ').toStdString(), Document(2, 2).toHex(' ').toStdString());
}

TEST_F(DocumentFile, OpeningReplacesTheDrawingAndPlacingAddsToIt) {
    std::vector<std::pair<size_t, bool>> reads;
    Surface.OnObjectsRead = [&](const auto& read, bool replaced) { reads.emplace_back(read.size(), replaced); };
    // Leaves a deletion in the undo history, so the position of 0 after the load shows that
    // opening a document clears that history.
    Surface.DeleteObject(Add({}));

    LoadFromFile(Surface, Written("a.KVX", Document(2, 2)), omOpen, &Form);
    EXPECT_THAT(Surface.ObjectList(), SizeIs(2));
    EXPECT_EQ(Form.windowTitle(), Path("a.KVX"));
    EXPECT_EQ(Surface.UndoPosition(), 0u);
    EXPECT_FALSE(Surface.Modified);

    // Placing adds one object to the two already there and keeps the name a.KVX. The drawing no
    // longer matches that file, hence Modified.
    LoadFromFile(Surface, Written("b.kvx", Document(1, 1)), omPlace, &Form);
    EXPECT_THAT(Surface.ObjectList(), SizeIs(3));
    EXPECT_EQ(Surface.FileName, Path("a.KVX"));
    EXPECT_TRUE(Surface.Modified);

    // A count of zero with nothing behind it is a valid document without objects, unlike a file of
    // no bytes at all, which the next test expects to be refused.
    LoadFromFile(Surface, Written("empty.kvx", Document(0, 0)), omOpen, &Form);
    EXPECT_THAT(Surface.ObjectList(), IsEmpty());
    // Each pair holds the number of objects just read and whether they replaced the drawing. The
    // placed document reports its own 1, not the total of 3.
    EXPECT_THAT(reads, ElementsAre(std::pair(2, true), std::pair(1, false), std::pair(0, true)));
}

TEST_F(DocumentFile, FileThatGivesNothingIsReportedAndLeavesTheDrawingAlone) {
    Surface.FileName = "mine.kvx";
    // The whole list is built before the first round, so the written files exist by then. The
    // bytes in a.txt are a sound document, which leaves its extension as the reason to refuse it.
    for (const QString& file : {Path("missing.kvx"), Written("a.txt", Document(1, 1)), Written("b.kvx", "no map"),
                                Written("c.kvx", ""), Written("d.bmp", "no bitmap")}) {
        EXPECT_THROW(LoadFromFile(Surface, file, omOpen, &Form), Error) << file.toStdString();
        EXPECT_THAT(Surface.Objects<TRectangle>(), SizeIs(1));
        EXPECT_FALSE(Surface.PlaceMode());
        ExpectUnsaved("mine.kvx");
    }
}

TEST_F(DocumentFile, DamagedDocumentGivesItsSoundBeginningButNotItsName) {
    Surface.FileName = Written("before.kvx", "precious");
    size_t linked = 0;
    Surface.OnObjectsRead = [&](const auto& read, bool) { linked = read.size(); };
    // Announces 100 objects, holds three images and lacks the last 5 bytes, so two images are
    // complete and the third breaks off.
    const QByteArray damaged = Document(100, 3).chopped(5);

    EXPECT_THAT([&] { LoadFromFile(Surface, Written("a.kvx", damaged), omOpen, &Form); },
                testing::ThrowsMessage<Error>("Stream read error"));
    EXPECT_THAT(Surface.ObjectList(), SizeIs(2));
    // The handler has to hear of the two rescued objects even though the load ends in an
    // exception.
    EXPECT_EQ(linked, 2u);

    User.Files = {ScriptedPrompts::kCancel}; // Asked for a name, since the damaged document's is not taken.
    EXPECT_FALSE(SaveToFile(Surface, {}, &Form));
    EXPECT_EQ(ReadFile(Path("a.kvx")), damaged);
    // Had the surface kept its earlier name, the save without a name would have put the rescued
    // part over this file.
    EXPECT_EQ(ReadFile(Path("before.kvx")), "precious");
}

TEST_F(DocumentFile, CountThatLeavesBytesBehindIsDamageAndTheObjectsBehindItAreKept) {
    // Removes the two bytes of the count, so that a case can put a different one before the same
    // images.
    const QByteArray threeImages = Document(3, 3).sliced(2);
    // Objects is the number of complete images the load has to rescue, whatever the count says.
    // The bytes 0380 are the count 3 with the highest of its 16 bits set. In the last case two
    // objects are announced and the third image lacks 5 bytes, so 2 remain.
    const struct {
        const char* Fault;
        QByteArray Bytes;
        size_t Objects;
    } cases[] = {
        {"count with its top bit flipped", QByteArray::fromHex("0380") + threeImages, 3},
        {"count of none", QByteArray(2, '\0') + threeImages, 3},
        {"count of fewer", Document(1, 3), 3},
        {"bytes after the last object", Document(3, 3) + "junk", 3},
        {"a part of an object after the last one", Document(2, 3).chopped(5), 2},
    };
    for (const auto& damage : cases) {
        Surface.FileName = Written("before.kvx", "precious");
        // Reset in each round, since the round before has left the title of its damaged file
        // behind.
        Form.setWindowTitle("before");
        const QString file = Written("a.kvx", damage.Bytes);

        EXPECT_THAT([&] { LoadFromFile(Surface, file, omOpen, &Form); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("damaged")))
            << damage.Fault;
        EXPECT_THAT(Surface.ObjectList(), SizeIs(damage.Objects)) << damage.Fault;
        EXPECT_EQ(Form.windowTitle(), "Part of " + file) << damage.Fault;
        User.Files = {ScriptedPrompts::kCancel}; // Asked for a name, since the damaged document's is not taken.
        EXPECT_FALSE(SaveToFile(Surface, {}, &Form)) << damage.Fault;
        EXPECT_EQ(ReadFile(file), damage.Bytes) << damage.Fault;
        EXPECT_EQ(ReadFile(Path("before.kvx")), "precious") << damage.Fault;
    }
}

TEST_F(DocumentFile, PictureWaitsForTheClickThatPlacesIt) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(Path("a.bmp"));
    LoadFromFile(Surface, Path("a.bmp"), omPlace, &Form);
    EXPECT_TRUE(Surface.PlaceMode());
    EXPECT_THAT(Surface.ObjectList(), SizeIs(1));

    // The press sets the upper left corner and the picture keeps its own size of 30 by 20, giving
    // 200 + 30 and 100 + 20. The rest of the drag does not stretch it.
    Mouse.Drag({200, 100}, {250, 150});
    EXPECT_FALSE(Surface.PlaceMode());
    EXPECT_EQ(Surface.SelectionRect(), (TRect{200, 100, 230, 120}));
    EXPECT_EQ(ColorAt(Surface, {210, 110}), TColor::clRed);
}

TEST_F(DocumentFile, NameGetsTheExtensionOnlyWhenItLacksIt) {
    // Case does not matter for a known extension, so b.KVX stays as it is. In d.BMP.old only the
    // last part counts, and as that is not a known one, .kvx is added.
    for (const auto& [given, written] :
         {std::pair("a.kvx", "a.kvx"), {"b.KVX", "b.KVX"}, {"c", "c.kvx"}, {"d.BMP.old", "d.BMP.old.kvx"}}) {
        EXPECT_TRUE(SaveToFile(Surface, Path(given), &Form));
        EXPECT_EQ(ReadFile(Path(written)), SaveToStream(Surface));
        EXPECT_EQ(Surface.FileName, Path(written));
        EXPECT_EQ(Form.windowTitle(), Path(written));
        EXPECT_FALSE(Surface.Modified);
    }
    // An empty name means the one from the last save. The count of files stays at 4 and no
    // question appears, since a document may replace its own file unasked.
    EXPECT_TRUE(SaveToFile(Surface, {}, &Form));
    EXPECT_THAT(Files(), SizeIs(4));
    EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(DocumentFile, UnnamedDocumentAsksForANameAndBeforeReplacingAFile) {
    // A name ending in .TMP counts as no name, so the save has to ask for one.
    Surface.FileName = "Map1.TMP";
    Written("old.kvx", "precious");
    User.Files = {ScriptedPrompts::kCancel};
    EXPECT_FALSE(SaveToFile(Surface, {}, &Form));
    EXPECT_EQ(User.LastFileDialog.Filter, "Map files|*.kvx|All Files(*.*)|*.*");

    // Each of the two saves below takes one name and one answer. The file old does not exist but
    // old.kvx does, so the question can only come up if the extension is added before looking for
    // an existing file.
    User.Files = {Path("old"), Path("old")};
    User.Answers = {Answer::No, Answer::Yes};
    // Answering No ends this save at once; it does not ask for another name.
    EXPECT_FALSE(SaveToFile(Surface, {}, &Form));
    EXPECT_EQ(ReadFile(Path("old.kvx")), "precious");
    ExpectUnsaved("Map1.TMP");

    EXPECT_TRUE(SaveToFile(Surface, {}, &Form));
    EXPECT_EQ(ReadFile(Path("old.kvx")), SaveToStream(Surface));
}

TEST_F(DocumentFile, ExportedPictureDoesNotBecomeTheDocument) {
    Surface.FileName = "mine.kvx";
    EXPECT_TRUE(SaveToFile(Surface, Path("a.bmp"), &Form));
    EXPECT_TRUE(SaveToFile(Surface, Path("a.Wmf"), &Form));
    Written("a.ico", "precious");
    EXPECT_THROW(SaveToFile(Surface, Path("a.ico"), &Form), Error);
    // This order ignores case: by character codes the capital W would put a.Wmf first.
    EXPECT_THAT(Files(), ElementsAre("a.bmp", "a.ico", "a.Wmf"));
    EXPECT_THAT(User.Messages, IsEmpty()) << "asked whether to replace a file that cannot be written";
    EXPECT_FALSE(QImage(Path("a.bmp")).isNull());
    ExpectUnsaved("mine.kvx");
}

TEST_F(DocumentFile, FailedSaveChangesNothing) {
    Surface.FileName = Written("a.kvx", "precious");
    EXPECT_THROW(SaveToFile(Surface, Path("no such folder/b.kvx"), &Form), Error);

    // The right edge of 40,000 does not fit the 16-bit coordinates of the stored form, which end
    // at 32,767.
    TDrawObject& farAway = Add({0, 0, 40'000, 10});
    EXPECT_THROW(SaveToFile(Surface, {}, &Form), Error);
    EXPECT_THROW(SaveToFile(Surface, Written("b.kvx", "precious"), &Form), Error);
    // No question about replacing b.kvx came up, so the drawing has to be turned into bytes before
    // the user is asked anything.
    EXPECT_THAT(User.Messages, IsEmpty());

    farAway.Bounds = {};
    // Ends at 32,768 objects, one more than a signed 16-bit count can hold. The bounds were made
    // storable first, so that the count alone causes the failure.
    while (Surface.ObjectList().size() <= INT16_MAX)
        Add({});
    EXPECT_THROW(SaveToFile(Surface, {}, &Form), Error);
    EXPECT_EQ(ReadFile(Path("a.kvx")), "precious");
    ExpectUnsaved(Path("a.kvx"));
}

TEST_F(DocumentFile, ClosingGoesAheadOnlyWhenTheChangesAreSavedOrGivenUp) {
    EXPECT_TRUE(CloseQuery(Surface, &Form)) << "never named";
    Surface.FileName = "Map1.tmp";
    // One answer for each of the five calls below: Cancel keeps the window open, No lets it close
    // unsaved, and each Yes leads on to a save that asks for a name.
    User.Answers = {Answer::Cancel, Answer::No, Answer::Yes, Answer::Yes, Answer::Yes};
    EXPECT_FALSE(CloseQuery(Surface, &Form));
    EXPECT_THAT(User.Messages, ElementsAre("Would you like to save changes to Map1.tmp"));
    EXPECT_TRUE(CloseQuery(Surface, &Form));
    User.Files = {ScriptedPrompts::kCancel};
    EXPECT_FALSE(CloseQuery(Surface, &Form)) << "no name chosen";

    // Exporting a.bmp succeeds but leaves the document unsaved, so closing is still refused. The
    // second name becomes a.kvx and lets the window close.
    User.Files = {Path("a.bmp"), Path("a")};
    EXPECT_FALSE(CloseQuery(Surface, &Form)) << "only a picture saved";
    EXPECT_TRUE(CloseQuery(Surface, &Form));
    EXPECT_THAT(Files(), ElementsAre("a.bmp", "a.kvx"));
}

} // namespace
} // namespace korvitan
