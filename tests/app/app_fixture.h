// The real main window, in a folder of its own with the default enzyme library, worked by a scripted user.
#pragma once

#include "app/draw_child.h"
#include "app/main_form.h"
#include "app/text_map_form.h"
#include "drawing/surface_fixture.h"
#include "mapmodel/objects/map_bone.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/controls.h"
#include "support/project_files.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace korvitan {

class AppTest : public testing::Test {
protected:
    AppTest() {
        QDir::setCurrent(Folder.path());
        QFile::remove(Settings::FileName());
        WriteFile("QXenz", ReadFile(QString::fromStdString(ProjectFile("resources/QXenz"))));
        WriteFile("QXfilt", "");
        Restart();
    }

    ~AppTest() override {
        Form.reset();
        QDir::setCurrent(QDir::rootPath());
    }

    /// Starts the program anew, so that it reads its files again.
    void Restart() {
        Form.reset();
        Form = std::make_unique<TMainForm>();
        Form->show();
        Settle();
    }

    /// Lets pending layouts, paints and deletions happen.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Chooses the menu item, which must be enabled.
    void Run(const char* itemName) {
        ASSERT_TRUE(Enabled(itemName)) << itemName;
        Form->Item(itemName).trigger();
        Settle();
    }

    /// The same, with `work` done in the dialog that the item opens.
    void Run(const char* itemName, std::function<void(QDialog&)> work) {
        User.Dialogs.push_back(std::move(work));
        Run(itemName);
        EXPECT_TRUE(User.Dialogs.empty()) << itemName << " opened no dialog";
    }

    /// The same, with the name chosen in the file dialog that the item opens.
    void RunWithFile(const char* itemName, const QString& name) {
        User.Files.emplace_back(Folder.filePath(name));
        Run(itemName);
    }

    bool Enabled(const char* itemName) const { return Form->Item(itemName).isEnabled(); }

    /// In the Find ORFs dialog: has all six frames searched.
    static void TickEveryFrame(QDialog& dialog) {
        for (const char* frame : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"})
            Find<QAbstractButton>(dialog, frame).setChecked(true);
    }

    /// A new window with a map that is read from a file of this text.
    TMapBone& OpenSequence(const QByteArray& fileText, MapShape shape = MapShape::Linear) {
        Preferences preferences = Form->Pref();
        preferences.OnOpenSequence = shape == MapShape::Linear ? OpenSequenceAs::Linear : OpenSequenceAs::Circular;
        Form->SetPreferences(preferences);
        WriteFile("test.seq", fileText);
        RunWithFile("ImportSequence1", "test.seq");
        return Map();
    }

    TMapBone& OpenExample(MapShape shape = MapShape::Circular) {
        return OpenSequence(ReadFile(QString::fromStdString(ProjectFile("examples/pBAD30.seq"))), shape);
    }

    /// A new window with a map that has no sequence.
    TMapBone& NewMap(MapShape shape = MapShape::Circular, int size = 10'000) {
        Run("FileNewItem", [&](QDialog& dialog) {
            Type(dialog, "EditSize", QString::number(size));
            Click(dialog, shape == MapShape::Linear ? "RadioLinear" : "RadioCircle");
            Click(dialog, "OKBtn");
        });
        return Map();
    }

    // Each throws, and so fails the test, when there is none.
    static TMapBone& Map() { return Existing(Context().CurrentMap.data()); }
    TDrawChild& MapWindow() const { return Existing(Form->ActiveMapWindow()); }
    TTextMapForm& TextWindow() const { return Existing(Form->ActiveTextWindow()); }
    TCustomDrawSurface& Surface() const { return MapWindow().DrawSurface(); }

    QTemporaryDir Folder;
    ScriptedPrompts User;
    std::unique_ptr<TMainForm> Form;

private:
    template <class Object>
    static Object& Existing(Object* object) {
        if (!object)
            throw std::logic_error(std::string("There is no ") + typeid(Object).name());
        return *object;
    }
};

} // namespace korvitan
