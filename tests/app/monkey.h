#pragma once

#include "support/scripted_prompts.h"

#include <QDir>
#include <QPointer>

#include <random>
#include <vector>

class QMenu;
class QWidget;

namespace korvitan {

class TCustomDrawSurface;
class TMainForm;

/// A user who does anything that the program offers, at random but the same for the same seed: commands, tool buttons,
/// mouse gestures, keys, and whatever the prompts and dialogs that come up allow.
class Monkey : public ScriptedPrompts {
public:
    /// The monkey opens and overwrites the files of the folder.
    Monkey(TMainForm& form, const QString& folder, unsigned seed);

    /// Does one thing, and says what.
    QString Step();

    /// The last gesture on the surface left the mouse button down, so that a change of its drawing may be halfway.
    bool ButtonDown(const TCustomDrawSurface& surface) const;

    void Inform(const QString& text) override;

    /// Fails the test unless it is an error that a user can bring about.
    void ShowError(const QString& text) override;
    Answer Ask(const Question& question) override;
    std::optional<QString> InputLine(const QString& title, const QString& label, const QString& preset) override;
    std::optional<QString> ChooseFileToOpen(const FileDialog& dialog) override;
    std::optional<QString> ChooseFileToSave(const FileDialog& dialog) override;
    std::optional<TFont> ChooseFont(const TFont& initial) override;
    std::optional<TColor> ChooseColor(TColor initial) override;
    bool ChoosePrinter(QPrinter& printer) override;
    bool SetUpPrinter(QPrinter& printer) override;
    bool Execute(QDialog& dialog) override;

private:
    int Below(size_t limit) { return static_cast<int>(Random_() % limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }

    template <class List>
    auto AnyOf(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }

    QString AnyText();
    QString ChooseFrom(QMenu& popup);
    QString RunCommand();
    QString ClickButton();
    QString Gesture(TCustomDrawSurface& surface);
    void PressKey(QWidget& widget);
    void WorkControl(QWidget& control);

    TMainForm& Form_;
    QDir Folder_;
    std::mt19937 Random_;
    std::vector<QPointer<TCustomDrawSurface>> ButtonDownOn_;
};

} // namespace korvitan
