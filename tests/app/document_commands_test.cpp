/*
 * Drives the document commands through the menu of a real main window and checks the windows,
 * maps, messages and files they leave. Each test queues the user's replies in User before the
 * command that asks for them, so the order of the replies has to follow the order of the prompts.
 * Files are written and read back in the fixture's temporary folder, often to compare them byte
 * for byte.
 */
#include "app/app_fixture.h"
#include "app/commands/document_commands.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_label.h"

#include <QMdiArea>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Documents = AppTest;

TEST_F(Documents, ASavedMapOpensLinkedSearchedAndWithItsPane) {
    const size_t sites = OpenExample().Sites().size();
    const std::vector<TCutEntry> cuts = Map().Cuts.Entries;
    RunWithFile("FileSaveItem", "plasmid");
    // The name was given without an extension, so the title also shows that the save appended one.
    EXPECT_EQ(MapWindow().windowTitle(), Folder.filePath("plasmid.kvx"));
    Run("FileCloseItem");

    RunWithFile("FileOpenItem", "plasmid.kvx");
    EXPECT_EQ(Map().Sites().size(), sites);
    EXPECT_EQ(Map().Cuts.Entries, cuts);
    EXPECT_TRUE(Map().NameLabel && Map().Regions().front().get().NameLabel);
    EXPECT_TRUE(MapWindow().PaneShown());
    EXPECT_EQ(MapWindow().NextMapId, 1);

    // No file name is queued here, since the opened document already has one to be saved under.
    Run("FileSaveItem");
    EXPECT_THAT(User.Messages, IsEmpty());
}

// The reference to the first map is used after the placing, which must therefore neither replace
// that map nor add to its parts. The current map is by then the placed one.
TEST_F(Documents, APlacedDocumentKeepsItsMapApart) {
    const TMapBone& first = OpenExample();
    const size_t parts = first.Parts().size();
    RunWithFile("FileSaveAsItem", "a.kvx");
    RunWithFile("Place1", "a.kvx");
    EXPECT_NE(Map().MapId, first.MapId);
    EXPECT_EQ(first.Parts().size(), parts);
    EXPECT_EQ(Map().Parts().size(), parts);
    // The placed file brings no second one along.
    EXPECT_EQ(Surface().Objects<TDocInfo>().size(), 1u);
}

TEST_F(Documents, AnUnreadableFileLeavesNoWindowAndADamagedOneIsNotOverwritten) {
    WriteFile("junk.kvx", "\x05\x01junk");
    RunWithFile("FileOpenItem", "junk.kvx");
    RunWithFile("FileOpenItem", "missing.kvx");
    // One message for each of the two files.
    EXPECT_EQ(User.Messages.size(), 2);
    EXPECT_THAT(Form->Children(), IsEmpty());

    OpenExample();
    RunWithFile("FileSaveAsItem", "cut.kvx");
    // Only the tail is lost, so the map is still read with its size, but the document must not be
    // saved back over the file it came from.
    const QByteArray damaged = ReadFile("cut.kvx").chopped(100);
    WriteFile("cut.kvx", damaged);
    Run("FileCloseItem");
    RunWithFile("FileOpenItem", "cut.kvx");
    EXPECT_EQ(Map().MapSize, 4923);
    User.Files = {ScriptedPrompts::kCancel}; // Asked for a name, since the damaged document's is not taken.
    Run("FileSaveItem");
    EXPECT_EQ(ReadFile("cut.kvx"), damaged);
}

// The first two bytes of the file hold the object count, low byte first. Whether that count is far
// too high or too low, all objects have to be read, and the document opens without the file's name
// so that a save cannot replace the file unasked.
TEST_F(Documents, ADocumentWithADamagedCountOpensWholeWithoutItsName) {
    OpenExample();
    RunWithFile("FileSaveAsItem", "sound.kvx");
    const QByteArray sound = ReadFile("sound.kvx");
    const size_t objects = Surface().ObjectList().size();
    Run("FileCloseItem");

    const struct {
        // With 50 objects, 0x0032 becomes 0x8032 and is written as the bytes 32 80. The count of
        // two instead claims fewer objects than the file has.
        const char* Fault;
        uint16_t Count;
    } cases[] = {{"top bit of the count flipped", static_cast<uint16_t>(objects | 0x8000)}, {"count of two", 2}};
    for (const auto& damage : cases) {
        QByteArray damaged = sound;
        damaged[0] = static_cast<char>(damage.Count & 0xff);
        damaged[1] = static_cast<char>(damage.Count >> 8);
        WriteFile("damaged.kvx", damaged);
        User.Messages.clear();

        RunWithFile("FileOpenItem", "damaged.kvx");
        // An assertion that stops the test, because the next line reads the first message.
        ASSERT_EQ(User.Messages.size(), 1) << damage.Fault;
        EXPECT_TRUE(User.Messages[0].contains("damaged")) << User.Messages[0].toStdString();
        EXPECT_EQ(Surface().ObjectList().size(), objects) << damage.Fault;
        EXPECT_NE(MapWindow().windowTitle(), Folder.filePath("damaged.kvx")) << damage.Fault;
        // Otherwise the second round could pass on the file that the first one saved.
        QFile::remove("rescued.kvx");
        RunWithFile("FileSaveItem", "rescued.kvx");
        EXPECT_EQ(ReadFile("damaged.kvx"), damaged) << damage.Fault;
        // Equality with the sound file shows that no object was lost and that the count was
        // written correctly again.
        EXPECT_EQ(ReadFile("rescued.kvx"), sound) << damage.Fault;
        Run("FileCloseItem");
    }
}

TEST_F(Documents, AFileThatCannotBeOpenedLeavesTheActiveWindowActive) {
    WriteFile("junk.kvx", "\x05\x01junk");
    WriteFile("notes.txt", "neither a document nor a picture");
    // The maps are noted in the order of creation, so that an index means the same window here and
    // in the list of children below.
    std::array<TMapBone*, 5> maps{};
    for (TMapBone*& map : maps)
        map = &NewMap();
    const Refs<ChildWindow> windows = Form->Children();
    // Index 4 is the window created last and 2 one in the middle, so falling back to the newest
    // window would fail the second round.
    for (const int active : {4, 2}) {
        Form->Activate(windows.at(static_cast<size_t>(active)));
        for (const char* name : {"junk.kvx", "notes.txt"}) {
            RunWithFile("FileOpenItem", name);
            // The form, the MDI area and the context each know what is active, and all three have
            // to agree after the failed open.
            EXPECT_EQ(Form->ActiveChild(), &windows.at(static_cast<size_t>(active)).get()) << name << " " << active;
            EXPECT_EQ(Form->MdiArea().activeSubWindow(), Form->ActiveChild()) << name;
            EXPECT_EQ(Context().CurrentMap.data(), maps.at(static_cast<size_t>(active))) << name;
        }
    }
    EXPECT_EQ(Form->Children().size(), 5u);
    // Two files in each of two rounds.
    EXPECT_EQ(User.Messages.size(), 4);
}

TEST_F(Documents, TheCommandLineDocumentReplacesTheNewMapUnlessThatIsCancelled) {
    OpenExample();
    RunWithFile("FileSaveAsItem", "a.kvx");
    Run("FileCloseItem");

    // The new map dialog comes first. Cancelling it also keeps the document from being opened.
    User.Dialogs.emplace_back(ScriptedPrompts::CancelDialog);
    OpenCommandLineFile(*Form, Folder.filePath("a.kvx"));
    EXPECT_THAT(Form->Children(), IsEmpty());

    User.Dialogs.emplace_back([](QDialog& dialog) { Click(dialog, "OKBtn"); });
    OpenCommandLineFile(*Form, Folder.filePath("a.kvx"));
    // A single map shows that the new one was replaced and not merely joined by the document's.
    EXPECT_EQ(Surface().Objects<TMapBone>().size(), 1u);
    EXPECT_EQ(Map().MapSize, 4923);
}

TEST_F(Documents, MapsAndTextsArePrinted) {
    OpenExample();
    // Used in this order: the first print is of the map window, the second of the summary that has
    // become active.
    User.PdfFiles = {Folder.filePath("map.pdf"), Folder.filePath("report.pdf")};
    Run("P1");
    Run("RestrictionSitesSummary1");
    Run("P1");
    EXPECT_TRUE(ReadFile("map.pdf").startsWith("%PDF"));
    EXPECT_TRUE(ReadFile("report.pdf").startsWith("%PDF"));
}

TEST_F(Documents, ATextFileOpensOnceAndKeepsItsEncodingLineEndsAndABackup) {
    // The bytes B5 and A0 are no valid UTF-8 on their own, so reading and saving as UTF-8 would
    // change them. The literal is split because the D after \xA0 would otherwise be read as
    // another hex digit.
    const QByteArray original = "5 \xB5g\xA0"
                                "DNA\r\n";
    WriteFile("notes.txt", original);
    RunWithFile("OpenText1", "notes.txt");
    RunWithFile("OpenText1", "notes.txt");
    EXPECT_EQ(Form->Children().size(), 1u);

    TextWindow().Editor().insertPlainText("Cut\n");
    Run("FileSaveItem");
    // The inserted line ends in a bare line feed and is saved with the file's CR LF.
    EXPECT_EQ(ReadFile("notes.txt"), "Cut\r\n" + original);
    EXPECT_EQ(ReadFile("notes.BAK"), original);
}

TEST_F(Documents, AChangedTextClosesOnYesOnlyWhenItWasSaved) {
    Run("NewText1");
    TextWindow().Editor().insertPlainText("ACGT");

    // One Yes for each of the three attempts to close: the name is cancelled, then the save fails,
    // then it succeeds.
    User.Answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    User.Files = {ScriptedPrompts::kCancel};
    Run("FileCloseItem");
    EXPECT_THAT(User.Messages, ElementsAre("Data has changed, do you wish to save?"));
    RunWithFile("FileCloseItem", "no/such/folder.txt");
    EXPECT_EQ(Form->Children().size(), 1u);

    RunWithFile("FileCloseItem", "kept.txt");
    EXPECT_THAT(Form->Children(), IsEmpty());
    EXPECT_EQ(ReadFile("kept.txt"), "ACGT");
}

TEST_F(Documents, AChangedMapAsksBeforeItsWindowOrTheProgramClosesAndAnUnchangedOneDoesNot) {
    OpenExample();
    // The Cancel ends the first attempt before any file name is asked for; the two Yes answers go
    // to the failing and the successful save.
    User.Answers = {Answer::Cancel, Answer::Yes, Answer::Yes};
    Run("FileCloseItem");
    EXPECT_THAT(User.Messages, ElementsAre("Would you like to save changes to test.seq.tmp"));
    RunWithFile("FileCloseItem", "no/such/folder/kept");
    EXPECT_EQ(Form->Children().size(), 1u) << "closed although the save failed";
    RunWithFile("FileCloseItem", "kept");
    EXPECT_THAT(Form->Children(), IsEmpty());

    RunWithFile("FileOpenItem", "kept.kvx");
    EXPECT_EQ(Map().MapSize, 4923);
    // Earlier questions stay in the list, so only its growth tells whether closing asked again.
    const qsizetype asked = User.Messages.size();
    Run("FileCloseItem");
    EXPECT_EQ(User.Messages.size(), asked) << "asked of an unchanged document";

    RunWithFile("FileOpenItem", "kept.kvx");
    // Restacking the labels counts as a change, which makes the program ask on exit.
    Run("ReCalcLabelPositions1");
    Run("NewText1");
    // The first exit takes the Cancel and must leave both windows open, the untouched text
    // included. The second takes the No.
    User.Answers = {Answer::Cancel, Answer::No};
    Run("FileExitItem");
    EXPECT_EQ(User.Messages.back(), "Would you like to save changes to " + Folder.filePath("kept.kvx"));
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->Children().size(), 2u);
    EXPECT_EQ(Form->ActiveMapWindow()->windowTitle(), Folder.filePath("kept.kvx"));

    Run("FileExitItem");
    EXPECT_FALSE(Form->isVisible());
    EXPECT_THAT(Form->Children(), IsEmpty());
}

TEST_F(Documents, ALongLineRunsOnAndAFileTooLargeToShowIsRefused) {
    WriteFile("short.txt", "ACGT\nTTGA\n");
    WriteFile("long.txt", QByteArray(100'000, 'A') + "\n");
    // One byte more than 4 MiB.
    WriteFile("huge.txt", QByteArray(4 * 1024 * 1024 + 1, 'A'));
    RunWithFile("OpenText1", "short.txt");
    EXPECT_EQ(TextWindow().Editor().lineWrapMode(), QPlainTextEdit::WidgetWidth);
    RunWithFile("OpenText1", "long.txt"); // Wrapped, a line of a few hundred thousand letters takes minutes.
    EXPECT_EQ(TextWindow().Editor().lineWrapMode(), QPlainTextEdit::NoWrap);

    User.Messages.clear();
    RunWithFile("OpenText1", "huge.txt");
    // The two texts opened before; the refused one adds no window.
    EXPECT_EQ(Form->Children().size(), 2u);
    ASSERT_EQ(User.Messages.size(), 1);
    EXPECT_THAT(User.Messages.front().toStdString(), testing::HasSubstr("huge.txt is too large to be shown as text."));
}

} // namespace
} // namespace korvitan
