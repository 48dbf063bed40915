/*
 * Runs the report commands on short sequences and on the example, and checks the captions, texts
 * and messages that result. A report opens in a text window, which the tests read as plain text,
 * while what the user was told gathers in User.Messages. That list grows through a test, so it is
 * cleared or counted with what came before in mind.
 */
#include "app/app_fixture.h"

#include <QTextBlock>

namespace korvitan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Reports : public AppTest {
protected:
    std::string Shown() const { return TextWindow().Editor().toPlainText().toStdString(); }
};

TEST_F(Reports, EachGetsItsCaptionAndClosesWithoutAQuestion) {
    const struct {
        const char* Item;
        const char* Caption;
        const char* Line;
    } cases[] = {
        {"RestrictionSitesSummary1", "test.seq Restriction sites", "EcoRI       G`AATT,C        5\n"},
        {"ShowSequence1", "test.seq Sequence", "ATGGAATTCAAA  12\n"},
        {"Frame11", "test.seq Translate Frame 1", "\nMEFK\n"},
        {"Frame12", "test.seq Translate Frame -1", "\nFEFH\n"},
        {"AllSixFrames1", "test.seq Translate All Frames", ">Frame -3 of test.seq\n"},
    };
    // EcoRI cuts GAATTC after its G, which is base 4 here, and the report gives the base after the
    // cut, 5. Frame 1 reads ATG GAA TTC AAA as MEFK; frame -1 reads the reverse complement, TTT
    // GAA TTC CAT, as FEFH.
    OpenSequence("ATGGAATTCAAA");
    User.Messages.clear();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.Item);
        Run(entry.Item);
        EXPECT_EQ(TextWindow().windowTitle(), entry.Caption);
        EXPECT_THAT(Shown(), HasSubstr(entry.Line));
        Run("FileCloseItem");
    }
    EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(Reports, TheOptionsReachTheReportWhoseLinesAreNotWrapped) {
    OpenExample();
    Run("WindowCascadeItem");
    Run("ShowSitesWithSequence1", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "Edit2"), "4923");
        // The last character is a letter O, so OK is refused with the one message counted below
        // and the dialog stays open.
        Type(dialog, "Edit2", "12O");
        Click(dialog, "OKBtn");
        EXPECT_TRUE(dialog.isVisible());
        // A start before the first base is taken as 1, hence "(1->120)" in the report.
        Type(dialog, "Edit1", "-5");
        Type(dialog, "Edit2", "120");
        Click(dialog, "rt2");
        Click(dialog, "c3");
        Click(dialog, "OKBtn");
    });
    EXPECT_THAT(Shown(), AllOf(HasSubstr("(1->120)"), HasSubstr("AlaSerGly"), Not(HasSubstr("Site usage"))));
    EXPECT_EQ(User.Messages.size(), 1);

    const QPlainTextEdit& editor = TextWindow().Editor();
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
        EXPECT_LT(editor.fontMetrics().horizontalAdvance(block.text()) + 10, editor.viewport()->width());
}

TEST_F(Reports, ASequenceViewComplementsItsOwnSequenceAfterItsMapIsGone) {
    OpenSequence("AAACCCGT");
    Run("ShowSequence1");
    TTextMapForm& view = TextWindow();
    User.Answers = {Answer::No};
    Form->MapWindows().front().get().close();
    // Another sequence is now open, so a complement taken from the current map instead of the view
    // would show.
    OpenExample();
    Form->Activate(view);
    Run("ComplementSequence1");
    EXPECT_EQ(Shown(), "ACGGGTTT");
    EXPECT_EQ(TextWindow().windowTitle(), "Complement of test.seq");
}

TEST_F(Reports, TheComplementOfATextWarnsOfIllegalBases) {
    Run("NewText1");
    Run("ComplementSequence1");
    // The text is reversed as a whole, line break included; case is kept, and N and X pass through
    // unchanged.
    TextWindow().Editor().insertPlainText("acgN\nGX");
    Run("ComplementSequence1");
    EXPECT_EQ(Shown(), "XC\nNcgt");
    EXPECT_THAT(User.Messages,
                ElementsAre("Nothing to complement.", "Illegal bases detected, check result carefully."));
}

} // namespace
} // namespace korvitan
