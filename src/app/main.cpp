#include "app/commands/document_commands.h"
#include "app/dialogs/about_box.h"
#include "app/main_form.h"
#include "platform/artwork.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QDir>

using namespace korvitan;

namespace {

void BringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Korvitan");
    QApplication::setApplicationVersion(KORVITAN_VERSION);
    QApplication::setDesktopFileName("korvitan");
    QApplication::setWindowIcon(LoadIcon("korvitan")); // also of the message boxes, which have no parent

    TJustOne justOne;
    if (!justOne.IsFirstInstance()) {
        TJustOne::ActivatePreviousInstance();
        return 0;
    }
    PrepareFileWriting(); // before the enzyme files are read

    // The current directory is the enzyme library's. The launcher says where the user was.
    const QDir startFolder(qEnvironmentVariable("KORVITAN_START_FOLDER", QDir::currentPath()));
    SetFileDialogFolder(startFolder.absolutePath());

    TMainForm mainForm;
    justOne.OnActivate = [&] { BringToFront(mainForm); };
    mainForm.show();
    mainForm.Reused<TAboutBox>().ShowAsSplash();

    if (const QString document = QApplication::arguments().value(1); !document.isEmpty())
        Guarded([&] { OpenCommandLineFile(mainForm, QDir::cleanPath(startFolder.absoluteFilePath(document))); });
    return QApplication::exec();
}
