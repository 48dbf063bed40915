/*
 * Gives the windows inside the main window their common setup and closing. A close first asks
 * FormCloseQuery, and only after consent does the main form hear of it.
 */
#include "app/child_window.h"

#include "app/main_form.h"
#include "platform/artwork.h"
#include "platform/error.h"

#include <QCloseEvent>
#include <QMenu>

namespace korvitan {

ChildWindow::ChildWindow(TMainForm& mainForm, const QString& caption, const QString& iconName) : MainForm_(mainForm) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowIcon(LoadIcon(iconName));

    // Ctrl+W belongs to the File menu; claimed twice, it would do nothing.
    for (QAction* action : systemMenu()->actions())
        if (action->shortcuts().contains(QKeySequence("Ctrl+W")))
            action->setShortcut(QKeySequence("Ctrl+F4"));
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    // mayClose becomes true only through a query that returns true, so one that throws leaves the
    // window open.
    Guarded([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    MainForm_.ChildClosed(*this);
}

} // namespace korvitan
