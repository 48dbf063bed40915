/*
 * Checks the main window as a whole: which commands are enabled, which map is current as windows
 * open, change and close, and what is read at the start and written at the exit. Tests of files
 * put them in place first and then call Restart, because the program reads them when it starts.
 * The current map has to follow the active window, even to null, since commands act on it and menu
 * items are enabled by it.
 */
#include "app/app_fixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class MainForm : public AppTest {
protected:
    // Looks at the direct entries of each menu in the bar, leaving out separators. An entry of the
    // bar without a menu would be a null pointer here.
    std::vector<std::string> EnabledItems() const {
        std::vector<std::string> names;
        for (const QAction* menu : Form->menuBar()->actions())
            for (const QAction* item : menu->menu()->actions())
                if (item->isEnabled() && !item->isSeparator())
                    names.push_back(item->objectName().toStdString());
        return names;
    }

    bool ButtonEnabled(const char* name) const { return Find<QToolButton>(*Form, name).isEnabled(); }
};

TEST_F(MainForm, StartsSilentlyAndOffersOnlyWhatNeedsNoWindow) {
    EXPECT_THAT(User.Messages, IsEmpty());
    EXPECT_THAT(EnabledItems(), UnorderedElementsAre("ImportSequence1", "FileNewItem", "NewText1", "FileOpenItem",
                                                     "OpenText1", "Preferences1", "FileExitItem", "PasteTextAsMap1",
                                                     "EditEnzymeLibrary1", "Help2", "HelpAboutItem"));
    // The Save2 button stays enabled without a window, although no menu item for saving is in the
    // list above.
    EXPECT_TRUE(ButtonEnabled("Save2"));
    EXPECT_FALSE(ButtonEnabled("Tool1"));
}

TEST_F(MainForm, EnablingFollowsTheActiveWindowAndItsMap) {
    NewMap();
    EXPECT_TRUE(Enabled("SiteList2"));
    // A new map has a length but no sequence, so there are no restriction sites to sum up.
    EXPECT_FALSE(Enabled("RestrictionSitesSummary1"));
    EXPECT_FALSE(Enabled("Undo2"));
    EXPECT_EQ(Form->Item("Circularize2").text(), "Linearize...");

    OpenExample(MapShape::Linear);
    EXPECT_TRUE(Enabled("ChooseEnzymes1"));
    EXPECT_TRUE(Enabled("CopySequence1"));
    EXPECT_TRUE(ButtonEnabled("SpeedButton11"));
    EXPECT_EQ(Form->Item("Circularize2").text(), "Circularize");

    // The summary opens in a text window: Undo2 becomes available and the map commands go.
    // Complementing stays off here, unlike in the window of NewText1.
    Run("RestrictionSitesSummary1");
    EXPECT_TRUE(Enabled("Undo2"));
    EXPECT_FALSE(Enabled("ComplementSequence1"));
    EXPECT_FALSE(Enabled("SiteList2"));

    Run("NewText1");
    EXPECT_TRUE(Enabled("ComplementSequence1"));
}

TEST_F(MainForm, ClosingAWindowHandsOverToTheOneActiveBeforeAndLeavesNoCurrentMapBehind) {
    const TMapBone* first = &NewMap();
    const TMapBone* second = &OpenExample();
    OpenExample(MapShape::Linear);
    // One answer for each of the three closings, as all the maps count as changed.
    User.Answers = {Answer::No, Answer::No, Answer::No};
    Run("FileCloseItem");
    // The window active before takes over together with its map. The pointers are only compared,
    // so a map already closed is not read.
    EXPECT_EQ(Context().CurrentMap, second);
    EXPECT_EQ(&Map(), &MapWindow().DrawSurface().Objects<TMapBone>().front().get());

    Run("FileCloseItem");
    EXPECT_EQ(Context().CurrentMap, first);

    Run("FileCloseItem");
    EXPECT_EQ(Context().CurrentMap, nullptr);
    EXPECT_FALSE(Enabled("FileCloseItem"));
    const char* const question = "Would you like to save changes to test.seq.tmp";
    EXPECT_THAT(User.Messages, ElementsAre(question, question, "Would you like to save changes to NONAME1.tmp"));
}

TEST_F(MainForm, AWindowWithoutAMapDoesNotReachIntoAnother) {
    OpenExample();
    TDrawChild& withMap = MapWindow();
    TDrawChild& empty = Form->CreateMapWindow("empty");
    // Makes a map current first, so that activating the empty window really has one to let go of.
    Form->Activate(withMap);
    Form->Activate(empty);
    EXPECT_EQ(Context().CurrentMap, nullptr);
    EXPECT_FALSE(Enabled("FindSequence1"));
}

TEST_F(MainForm, CancellingTheExitKeepsEveryWindow) {
    NewMap();
    Run("NewText1");
    TextWindow().Editor().insertPlainText("ACGT");
    // A single Cancel has to stop the whole exit and keep both windows, not just the one asked
    // about.
    User.Answers = {Answer::Cancel};
    Run("FileExitItem");
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->Children().size(), 2u);
}

TEST_F(MainForm, MissingEnzymeFilesAreReportedAndDisableTheEnzymeCommands) {
    // The files must be gone before the restart. Afterwards even a map with a sequence must not
    // offer the enzyme commands.
    QFile::remove("QXenz");
    QFile::remove("QXfilt");
    Restart();
    EXPECT_THAT(User.Messages, ElementsAre("Enzyme library not found.", "Enzyme filters not found."));
    OpenExample();
    EXPECT_FALSE(Enabled("ChooseEnzymes1"));
    EXPECT_FALSE(Enabled("EditEnzymeLibrary1"));
}

TEST_F(MainForm, SkippedLibraryLinesAreReportedOnce) {
    // The second line has an X in its recognition sequence and the third lacks its fields. One
    // message covers both and names the first of them.
    WriteFile("QXenz", "EcoRI,GAATTC,1,5\nBad,GAXTTC,1,5\nWorse\n");
    Restart();
    EXPECT_THAT(User.Messages, ElementsAre("2 lines of the enzyme library were skipped, the first of them line 2."));
    EXPECT_EQ(Context().Enzymes().EnzymeCount(), 1);
}

TEST_F(MainForm, PreferencesAreCheckedStoredAndReadAgain) {
    Run("Preferences1", [](QDialog& dialog) {
        Click(dialog, "r2");
        Click(dialog, "seqViewCheck");
        // Text that is no number is refused and leaves the dialog open, so the next value can be
        // entered in it.
        Type(dialog, "Edit1", "two");
        Click(dialog, "OKBtn");
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "Edit1", "2");
        Click(dialog, "OKBtn");
    });
    Restart();
    // Compares the whole structure, so a setting that was not touched must still have its default
    // after the restart.
    EXPECT_EQ(Form->Pref(),
              (Preferences{.SiteCutOff = 2, .ShowSeqView = false, .OnOpenSequence = OpenSequenceAs::Circular}));
    // The stored limit also reaches the filter of maps made from now on.
    EXPECT_EQ(NewMap().MapFilter.CountLimit, 2);
}

TEST_F(MainForm, NonsenseInTheSettingsGivesTheDefaultsAndUnusedKeysSurvive) {
    // The folder of the settings may not exist yet.
    QDir().mkpath(QFileInfo(Settings::FileName()).path());
    WriteFile(Settings::FileName(),
              "[MRU]\n1=a.kvx\n[Pref]\nSiteCutOff=70000\nShowSites=x\nOnOpenSequence=9\nShowMap=7\n");
    Restart();
    // Three bad values give the defaults, while 7 for ShowMap is read as 2. The number of an MRU
    // key is its index in the list, so entry 0 stays empty.
    EXPECT_EQ(Form->Pref(), (Preferences{.ShowMap = 2, .MRUList = {"", "a.kvx"}}));

    Run("FileExitItem");
    EXPECT_THAT(ReadFile(Settings::FileName()).toStdString(),
                AllOf(HasSubstr("0=\n1=a.kvx\n2=\n3=\n"), HasSubstr("ShowMap=2\n"), HasSubstr("ShowSites=1\n")));
}

TEST_F(MainForm, SettingsThatAreNotInterpretedAreWrittenBackByteForByte) {
    struct Case {
        const char* Fault;
        QByteArray Stored; ///< The value of MRU key "0" in the file.
        QString Read;
    };
    // The last two rows both read as the same accented name. A lone E9 byte is not valid UTF-8 and
    // is read as Windows-1252, while C3 A9 is read as UTF-8, and each has to go back in the
    // encoding it came in.
    const Case cases[] = {
        {"backslash taken for an escape", R"(C:\MAPS\PBR322.KVX)", R"(C:\MAPS\PBR322.KVX)"},
        {"semicolon taken for a comment, comma for a list", "a, b; c.kvx", "a, b; c.kvx"},
        {"quotes taken away", R"("pBR322.kvx")", R"("pBR322.kvx")"},
        {"blanks trimmed", "  lead.kvx  ", "  lead.kvx  "},
        {"percent taken for an escape", "%U%20x.kvx", "%U%20x.kvx"},
        {"Windows-1252 written back as UTF-8", "\xE9t\xE9.kvx", "\u00E9t\u00E9.kvx"},
        {"UTF-8 written back as Windows-1252", "\xC3\xA9t\xC3\xA9.kvx", "\u00E9t\u00E9.kvx"},
    };
    QDir().mkpath(QFileInfo(Settings::FileName()).path());
    for (const Case& row : cases) {
        // Apart from the tested value, the file holds a comment, CRLF line ends, a section the
        // program does not use, and a file name with a leading blank, a backslash and a semicolon.
        // Reading and writing must preserve all of it.
        const QByteArray file = "; kept as it is\r\n[MRU]\r\n0=" + row.Stored +
                                "\r\n1=\r\n2=\r\n3=\r\n\r\n[Pref]\r\nSiteCutOff=1\r\nShowSites=1\r\nShowFeatures=1\r\n"
                                "ShowSeqView=1\r\nShowMap=0\r\nEnzFilename= Q\\Xenz;\r\nOnOpenSequence=1\r\n\r\n"
                                "[Other]\r\nx=\"y\\n\"\r\n";
        WriteFile(Settings::FileName(), file);
        Restart();
        EXPECT_EQ(Form->Pref().MRUList[0], row.Read) << row.Fault;
        EXPECT_EQ(Form->Pref().EnzFilename, " Q\\Xenz;") << row.Fault;
        // The settings are written on exit, so the file can be compared only after this.
        Run("FileExitItem");
        EXPECT_EQ(ReadFile(Settings::FileName()), file) << row.Fault;
    }
}

} // namespace
} // namespace korvitan
