// A save that the disk or the folder refuses leaves the old document, enzyme library or filter file whole, says so,
// and keeps the unsaved work.
#include "app/app_fixture.h"
#include "sequence/filter_file.h"
#include "support/file_hazards.h"

#include <gmock/gmock.h>

#include <map>

namespace korvitan {
namespace {

// Each test runs once per hazard. It puts a document, an unsaved enzyme or a filter file in place,
// saves through the ordinary command or OK button, and lets ExpectRefused compare the folder
// before and after. The hazard holds for that save alone, so all setup has to be finished before
// ExpectRefused is called. For the library and the filters the call is made inside the dialog's
// callback, so that the dialog can be checked while it is still up.
enum class Hazard { FullDisk, ReadOnlyFolder };

class FailedSaves : public AppTest, public testing::WithParamInterface<Hazard> {
protected:
    /// Saves under the hazard, and expects every file of the folder as it was and one message that names the file.
    void ExpectRefused(const QString& fileName, const std::function<void()>& save) {
        const std::map<QString, QByteArray> before = Contents();
        User.Messages.clear();
        {
            // One of the two is built, according to the parameter, and the end of the block
            // destroys it, so the folder is read again once the hazard has gone.
            std::optional<FullDisk> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (GetParam() == Hazard::FullDisk)
                full.emplace();
            else
                readOnly.emplace(Folder.path());
            save();
        }
        EXPECT_EQ(Contents(), before);
        // An assertion that ends the function, because front() of an empty list is undefined.
        ASSERT_EQ(User.Messages.size(), 1);
        EXPECT_THAT(User.Messages.front().toStdString(),
                    testing::StartsWith("Cannot create file " + fileName.toStdString()));
    }

private:
    std::map<QString, QByteArray> Contents() const {
        std::map<QString, QByteArray> contents;
        // Hidden files are read too, so a leftover temporary file with a dot name would show as a
        // difference. Subfolders are not looked into.
        for (const QString& name : QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden))
            contents[name] = ReadFile(Folder.filePath(name));
        return contents;
    }
};

INSTANTIATE_TEST_SUITE_P(, FailedSaves, testing::Values(Hazard::FullDisk, Hazard::ReadOnlyFolder),
                         [](const auto& hazard) { return hazard.param == Hazard::FullDisk ? "FullDisk" : "ReadOnly"; });

TEST_P(FailedSaves, KeepTheOldDocumentAndItsChanges) {
    OpenExample();
    RunWithFile("FileSaveAsItem", "map.kvx");
    Map().MapName = "changed";
    Surface().Modified = true;
    ExpectRefused(Folder.filePath("map.kvx"), [&] { Run("FileSaveItem"); });
    EXPECT_TRUE(Surface().Modified);
    EXPECT_EQ(MapWindow().windowTitle(), Folder.filePath("map.kvx"));
}

TEST_P(FailedSaves, KeepTheOldLibraryAndTheEditorOpen) {
    Run("EditEnzymeLibrary1", [&](QDialog& editor) {
        const std::pair<const char*, const char*> fields[] = {
            {"Edit1", "AaaI"}, {"Edit2", "GAATTC"}, {"Edit3", "1"}, {"Edit4", "5"}};
        for (const auto& [edit, text] : fields)
            Type(editor, edit, text);
        Click(editor, "Button2");
        ExpectRefused("QXenz", [&] { Click(editor, "OKBtn"); });
        EXPECT_TRUE(editor.isVisible());
    });
}

TEST_P(FailedSaves, KeepTheOldFiltersAndTheSelectionOpen) {
    const TEnzymeFilter filter{"Old"};
    // The file has to be there before Restart, so that the program starts with it in place.
    WriteFile("QXfilt", FilterFileBytes({&filter, 1}));
    Restart();
    OpenExample();
    Run("ChooseEnzymes1", [&](QDialog& dialog) {
        Click(dialog, "NewButton");
        Click(dialog, "SaveButton");
        ExpectRefused("QXfilt", [&] { Click(dialog, "OKBtn"); });
        EXPECT_TRUE(dialog.isVisible());
    });
}

} // namespace
} // namespace korvitan
