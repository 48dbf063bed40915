/*
 * Keeps at most one help window and moves it to whichever window asks for it. Open creates or
 * reuses it, gives it an owner, loads the page through ShowTopic and then brings it to the front.
 */
#include "platform/help_viewer.h"

#include "platform/dialog.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korvitan {
namespace {

constexpr auto kContentsTopic = "start";
constexpr QSize kWindowSize{720, 640};
constexpr int kPageMargin = 16;

QString PageOf(const QString& topic) {
    return ":/help/" + topic + ".html";
}

} // namespace

HelpViewer& HelpViewer::Open(const QString& topic) {
    static QPointer<HelpViewer> viewer;
    // Closing deletes the window (WA_DeleteOnClose), which clears the QPointer, as does the
    // deletion of its owner. The next call then builds a new one.
    if (!viewer)
        viewer = new HelpViewer;

    // A modal dialog blocks every window but its own children.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal ? modal : QApplication::activeWindow();
    // A window cannot own itself, which would happen when help is already active. A change of
    // parent hides the window, so showNormal has to come after it.
    if (owner != viewer && owner != viewer->parentWidget())
        viewer->setParent(owner, Qt::Window);

    viewer->ShowTopic(topic);
    viewer->showNormal();
    viewer->raise();
    viewer->activateWindow();
    return *viewer;
}

HelpViewer::HelpViewer() : Browser_(Named<QTextBrowser>("Page")) {
    setWindowTitle(QApplication::applicationDisplayName() + " Help");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kWindowSize);
    Browser_->document()->setDocumentMargin(kPageMargin);

    auto* contents = Named<QPushButton>("ContentsBtn", "&Contents");
    auto* back = Named<QPushButton>("BackBtn", "&Back");
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(kContentsTopic); });
    connect(back, &QPushButton::clicked, Browser_, &QTextBrowser::backward);
    connect(Browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser_);
    Browser_->setFocus();
}

void HelpViewer::ShowTopic(const QString& topic) {
    // QFile wants ":/help/start.html" where the browser wants "qrc:/help/start.html", so the
    // prefix is added only here.
    Browser_->setSource(QUrl("qrc" + PageOf(QFile::exists(PageOf(topic)) ? topic : kContentsTopic)));
}

} // namespace korvitan
