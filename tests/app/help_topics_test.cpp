/*
 * Holds the built-in help against the program. One test clicks the help button of many dialogs and
 * checks that the topic asked for is the right one and has a page in the resources. The other
 * reads the table of shortcuts from the start page and compares it with the menu actions in both
 * directions, so a shortcut added, changed or removed on one side alone makes it fail.
 */
#include "app/app_fixture.h"

#include <QFile>
#include <QRegularExpression>

namespace korvitan {
namespace {

using testing::ElementsAre;

using HelpTopics = AppTest;

TEST_F(HelpTopics, EveryHelpButtonOpensThePageOfItsDialog) {
    const struct {
        const char* Item;
        const char* Topic;
        // Used by the rows that name no button; the two list dialogs have their help on BitBtn2.
        const char* Button = "HelpBtn";
    } cases[] = {
        {"Preferences1", "Preferences"},       {"FileNewItem", "newwithoutseq"},
        {"MapOptions2", "newwithoutseq"},      {"MapNotes1", "Mapnote"},
        {"AddASite1", "manuSiteEntry"},        {"SiteList2", "SiteList", "BitBtn2"},
        {"AddAGene1", "manuregionentry"},      {"GeneList2", "RegionList", "BitBtn2"},
        {"Insert1", "MapFragments"},           {"Delete2", "MapFragments"},
        {"ChooseEnzymes1", "SelectEnzymes"},   {"ShowSitesWithSequence1", "showsiteswithsequence"},
        {"FindORFs1", "FindingORFs"},          {"FindSequence1", "FindingSeq"},
        {"EditEnzymeLibrary1", "EditEnzymes"}, {"GeneThickness1", "start"},
    };
    OpenExample();
    for (const auto& row : cases) {
        // Topics gather in User, so they are cleared to prove that one click asks for exactly one
        // page.
        User.HelpTopics.clear();
        Run(row.Item, [&](QDialog& dialog) { Click(dialog, row.Button); });
        EXPECT_THAT(User.HelpTopics, ElementsAre(row.Topic)) << row.Item;
        // The viewer would show the contents in place of a page that is missing.
        EXPECT_TRUE(QFile::exists(QString(":/help/%1.html").arg(row.Topic))) << row.Topic;
    }

    User.HelpTopics.clear();
    Run("Help2");
    EXPECT_THAT(User.HelpTopics, ElementsAre("start"));
}

/// The caption of a menu item as the help writes it: without its accelerator and its dots.
QString PlainCaption(const QAction& item) {
    // text() returns a copy, so the menu item keeps its accelerator and dots.
    return item.text().remove('&').remove("...").trimmed();
}

TEST_F(HelpTopics, TableOfShortcutsHoldsEveryShortcutOfTheMenus) {
    QFile page(":/help/start.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // Takes what follows the anchor up to the next end of a table. Without the anchor the result
    // is empty, and the check for an empty map below stops the test.
    const QString table = text.section("name=\"keys\"", 1).section("</table>", 0, 0);

    std::map<QString, QString> written; // The caption that the help gives a key.
    static const QRegularExpression row(R"(<th>([^<]+)</th><td>([^<]+)</td>)");
    // Keys pass through QKeySequence, so that the help and the actions are compared in one
    // spelling.
    for (const QRegularExpressionMatch& match : row.globalMatch(table))
        written[QKeySequence(match.captured(1)).toString()] = match.captured(2);
    ASSERT_FALSE(written.empty());

    for (const QAction* item : Form->findChildren<QAction*>()) {
        const QString key = item->shortcut().toString();
        if (key.isEmpty() || key == "F1") // F1 is told of below the table.
            continue;
        // Stops before operator[] could add an empty entry for an unknown key. Since found keys
        // are erased, a second action with the same shortcut fails here too.
        ASSERT_TRUE(written.contains(key)) << key.toStdString();
        EXPECT_TRUE(written[key].contains(PlainCaption(*item)))
            << key.toStdString() << ": " << written[key].toStdString() << " is " << PlainCaption(*item).toStdString();
        written.erase(key);
    }
    // What is left was matched by no action.
    for (const auto& [key, caption] : written)
        ADD_FAILURE() << key.toStdString() << " runs no command, not " << caption.toStdString();
}

} // namespace
} // namespace korvitan
