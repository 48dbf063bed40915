/*
 * Checks the help pages built into the program's resources and the viewer that shows them. The
 * page tests treat the HTML as text: LinksOf pulls out the link targets with a regular expression,
 * and these are compared with the pages and named places that exist. The viewer test opens topics
 * and looks at the address and text in the browser.
 */
#include "platform/help_viewer.h"
#include "support/controls.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gmock/gmock.h>

namespace korvitan {
namespace {

const QString kPages = ":/help/";

QString PageText(const QString& page) {
    QFile file(kPages + page);
    // A page that cannot be opened counts as empty, so looking for a place on it fails instead of
    // stopping the test.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Pages() {
    return QDir(kPages).entryList({"*.html"});
}

/// The targets of the page's links, "page.html" or "page.html#place"; a place on the page itself gets its name.
QStringList LinksOf(const QString& page) {
    QStringList links;
    static const QRegularExpression href(R"(href="([^"]*)\")");
    for (const QRegularExpressionMatch& match : href.globalMatch(PageText(page))) {
        const QString link = match.captured(1);
        links << (link.startsWith('#') ? page + link : link);
    }
    return links;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndAPlaceOnItThatExist) {
    // With no pages found, the loops below would pass without checking anything, so the test stops
    // here.
    ASSERT_THAT(Pages(), testing::Contains("start.html"));
    for (const QString& page : Pages()) {
        for (const QString& link : LinksOf(page)) {
            // For "a.html#b" the target is "a.html" and the place "b"; without a '#' the place is
            // empty and only the page must exist.
            const QString target = link.section('#', 0, 0);
            const QString place = link.section('#', 1);
            // The style sheet is linked with href as well but is not among the HTML pages.
            if (target == "style.css")
                continue;
            EXPECT_TRUE(Pages().contains(target)) << page.toStdString() << " links to " << link.toStdString();
            // Only a name attribute in double quotes marks a place; an id would not be found.
            EXPECT_TRUE(place.isEmpty() || PageText(target).contains(QString("name=\"%1\"").arg(place)))
                << page.toStdString() << " links to " << link.toStdString();
        }
    }
}

TEST(HelpPages, ContentsLeadToEveryPage) {
    QStringList linked;
    for (const QString& link : LinksOf("start.html"))
        linked << link.section('#', 0, 0);
    // Only direct links from the contents count, not pages reached through another page. The
    // contents need no link to themselves.
    for (const QString& page : Pages())
        EXPECT_TRUE(page == "start.html" || linked.contains(page)) << page.toStdString();
}

TEST(HelpViewer, ShowsThePageOfTheTopicAndTheContentsForAnUnknownOne) {
    const QTextBrowser& page = Find<QTextBrowser>(HelpViewer::Open("FindingORFs"), "Page");
    EXPECT_EQ(page.source().toString(), "qrc:/help/FindingORFs.html");
    EXPECT_TRUE(page.toPlainText().contains("Finding open reading frames"));
    // The browser found above is looked at again, so the viewer has to reuse it for the second
    // topic.
    HelpViewer::Open("Unknown");
    EXPECT_EQ(page.source().toString(), "qrc:/help/start.html");
}

} // namespace
} // namespace korvitan
