/*
 * Opens the real dialogs and works them from within. Such a call blocks until its dialog closes,
 * so WhenShown must be called first: it queues the work, which then runs in the dialog's own event
 * loop. Whatever the work leaves open is cancelled.
 */
#include "platform/help_viewer.h"
#include "platform/system_prompts.h"
#include "platform/wait_cursor.h"
#include "support/controls.h"
#include "support/printers.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

/// Works the next modal dialog once it is open, and cancels it if it is left so.
template <class Shown>
void WhenShown(const std::function<void(Shown&)>& work) {
    // The work is copied into the timer because WhenShown returns before it runs. A dialog of
    // another kind than expected makes the cast throw.
    QTimer::singleShot(0, [work] {
        auto& dialog = dynamic_cast<Shown&>(*QApplication::activeModalWidget());
        work(dialog);
        // Without this the blocking call under test would not return.
        if (dialog.isVisible())
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST(SystemPrompts, MessageIsPlainTextWithoutTheHourglass) {
    // This outlives the message, so the cursor has to be gone while the box is open and back again
    // once it has closed.
    const WaitCursor wait;
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_EQ(SystemPrompts().Ask({.Text = "Save <b>?", .OffersCancel = true}), Answer::Cancel);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
}

TEST(SystemPrompts, InputBoxIsWideEnoughForItsTitle) {
    const QString title = "Linearize a circular map";
    WhenShown<QDialog>([&](QDialog& dialog) {
        QFont titleFont = dialog.font();
        titleFont.setBold(true);
        EXPECT_GT(dialog.width(), QFontMetrics(titleFont).horizontalAdvance(title) + 100);
    });
    EXPECT_EQ(SystemPrompts().InputLine(title, "Linearize BEFORE which residue?", "1"), std::nullopt);
}

TEST(SystemPrompts, NameWithoutExtensionGetsThatOfTheChosenFilter) {
    const struct {
        int Filter;
        QString Typed;
        // The extension is the first one of the filter, in small letters: "*.WMF;*.BMP" turns "a"
        // into "a.wmf". A typed extension stays even if the filter has another, and the filter for
        // all files adds none.
        QString Chosen;
    } cases[] = {{0, "a", "a.kvx"}, {1, "a", "a.wmf"}, {0, "a.bmp", "a.bmp"}, {2, "a", "a"}};

    const QTemporaryDir folder;
    SystemPrompts prompts;
    prompts.Folder = folder.path();
    for (const auto& row : cases) {
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            dialog.selectNameFilter(dialog.nameFilters().at(row.Filter));
            dialog.selectFile(row.Typed);
            // QFileDialog keeps its accept protected, while that of QDialog is public. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_EQ(prompts.ChooseFileToSave({.Filter = "Maps|*.kvx|Pictures (*.WMF)|*.WMF;*.BMP|All Files(*.*)|*.*"}),
                  folder.filePath(row.Chosen));
    }
}

TEST(SystemPrompts, PrintDialogProposesItsFileInTheUsersFolder) {
    const QTemporaryDir folder(QDir::home().filePath("maps")); // The dialog proposes nothing outside the home.
    const QString libraryFolder = QDir::currentPath();
    SystemPrompts prompts;
    prompts.Folder = folder.path();
    QPrinter printer;
    WhenShown<QDialog>([&](QDialog& dialog) { EXPECT_TRUE(TextOf(dialog, "filename").startsWith(folder.path())); });
    prompts.ChoosePrinter(printer);
    EXPECT_EQ(QDir::currentPath(), libraryFolder);
}

TEST(SystemPrompts, FontDialogChangesOnlyWhatTheUserChanged) {
    // The font dialog is the real one, but the colour prompt behind its button is answered from
    // this script.
    ScriptedPrompts colorDialog;
    colorDialog.Colors = {TColor::clRed};
    WhenShown<QFontDialog>([](QFontDialog& dialog) {
        Click(dialog, "ColorBtn");
        dialog.accept();
    });
    TFont font{.Size = 13, .Bold = true, .Italic = true, .Underline = true};
    const std::optional<TFont> chosen = SystemPrompts().ChooseFont(font);
    font.Color = TColor::clRed;
    EXPECT_EQ(chosen, font);
}

TEST(HelpViewer, IsNotBlockedByTheDialogThatOpensIt) {
    // Opening a second page must give back this same window, now owned by the modal dialog; as a
    // child of that dialog it can still be used.
    const QPointer<HelpViewer> viewer = &HelpViewer::Open("start");
    QDialog dialog;
    dialog.open();
    EXPECT_EQ(&HelpViewer::Open("Preferences"), viewer);
    EXPECT_EQ(viewer->parentWidget(), &dialog);
    EXPECT_TRUE(viewer->isWindow() && viewer->isVisible());
}

} // namespace
} // namespace korvitan
