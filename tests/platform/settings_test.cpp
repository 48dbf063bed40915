/*
 * Writes a partly senseless settings file, reads it, saves one change and checks that the other
 * section is still there.
 */
#include "platform/files.h"
#include "platform/settings.h"

#include <QDir>

#include <gmock/gmock.h>

namespace korvitan {
namespace {

TEST(Settings, NonsenseGivesDefaultsAndOtherKeysSurviveASave) {
    QFileInfo(Settings::FileName()).dir().mkpath(".");
    // The 7 reads as true even against a default of false, while "many" is no number and gives the
    // default.
    WriteFile(Settings::FileName(), "[Pref]\nOn=7\nSize=many\nbroken line\n[MRU]\nFile1=a.kvx\n");

    Settings settings;
    EXPECT_TRUE(settings.ReadBool("Pref/On", false));
    EXPECT_TRUE(settings.ReadBool("Pref/Missing", true));
    EXPECT_EQ(settings.ReadInteger("Pref/Size", 3), 3);

    settings.WriteBool("Pref/On", false);
    settings.Save();
    EXPECT_THAT(ReadFile(Settings::FileName()).toStdString(),
                testing::AllOf(testing::HasSubstr("[Pref]\nOn=0\n"), testing::HasSubstr("[MRU]\nFile1=a.kvx\n")));
    QFile::remove(Settings::FileName());
}

} // namespace
} // namespace korvitan
