#include "app/app_fixture.h"

#include <QFile>

namespace korvitan {
namespace {

using testing::ElementsAre;

using HelpTopics = AppTest;

TEST_F(HelpTopics, EveryHelpButtonOpensThePageOfItsDialog) {
    const struct {
        const char* Item;
        const char* Topic;
    } cases[] = {
        {"Preferences1", "Preferences"},       {"FileNewItem", "newwithoutseq"},
        {"MapOptions2", "newwithoutseq"},      {"MapNotes1", "Mapnote"},
        {"AddASite1", "manuSiteEntry"},        {"SiteList2", "SiteList"},
        {"AddAGene1", "manuregionentry"},      {"GeneList2", "RegionList"},
        {"Insert1", "MapFragments"},           {"Delete2", "MapFragments"},
        {"ChooseEnzymes1", "SelectEnzymes"},   {"ShowSitesWithSequence1", "showsiteswithsequence"},
        {"FindORFs1", "FindingORFs"},          {"FindSequence1", "FindingSeq"},
        {"EditEnzymeLibrary1", "EditEnzymes"}, {"GeneThickness1", "start"},
    };
    OpenExample();
    for (const auto& row : cases) {
        User.HelpTopics.clear();
        Run(row.Item, [](QDialog& dialog) { Click(dialog, "HelpBtn"); });
        EXPECT_THAT(User.HelpTopics, ElementsAre(row.Topic)) << row.Item;
        // The viewer would show the contents in place of a page that is missing.
        EXPECT_TRUE(QFile::exists(QString(":/help/%1.html").arg(row.Topic))) << row.Topic;
    }

    User.HelpTopics.clear();
    Run("Help2");
    EXPECT_THAT(User.HelpTopics, ElementsAre("start"));
}

} // namespace
} // namespace korvitan
