#include "fuzz_environment.h"

#include "mapmodel/map_context.h"
#include "platform/prompts.h"
#include "sequence/enzyme_library.h"

#include <QApplication>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

namespace korvitan {
namespace {

/// A user who reads every message and cancels every question and dialog, so that nothing waits for a screen.
class NobodyAtTheScreen final : public Prompts {
public:
    void Inform(const QString&) override {}
    void ShowError(const QString&) override {}
    Answer Ask(const Question& question) override { return question.OffersCancel ? Answer::Cancel : Answer::No; }
    std::optional<QString> InputLine(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> ChooseFileToOpen(const FileDialog&) override { return {}; }
    std::optional<QString> ChooseFileToSave(const FileDialog&) override { return {}; }
    std::optional<TFont> ChooseFont(const TFont&) override { return {}; }
    std::optional<TColor> ChooseColor(TColor) override { return {}; }
    bool ChoosePrinter(QPrinter&) override { return false; }
    bool SetUpPrinter(QPrinter&) override { return false; }
    bool Execute(QDialog&) override { return false; }
    void ShowHelp(const QString&) override {}
};

} // namespace

void EnsureFuzzEnvironment() {
    static const bool made = [] {
        static const QTemporaryDir home;
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            qputenv(variable, home.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "korvitan-fuzz";
        static char* argv[] = {name, nullptr};
        // They live until the process ends, as they would in main; destroyed at exit they would outlive the caches
        // that they clean up.
        new QApplication(argc, argv);
        InstallPrompts(new NobodyAtTheScreen);
        auto* context = new MapContext;
        std::ifstream library(KORVITAN_SOURCE_DIR "/resources/QXenz");
        context->SetEnzymes(LoadEnzymeLibrary(std::string(std::istreambuf_iterator<char>(library), {})).Enzymes);
        return true;
    }();
    (void)made;
}

} // namespace korvitan
