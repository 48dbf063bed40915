#pragma once

#include <QWidget>

class QTextBrowser;

namespace korvitan {

/// The window that shows the help pages, ":/help/<topic>.html".
class HelpViewer final : public QWidget {
    Q_OBJECT

public:
    /// Shows the one viewer at a topic, or at the contents ("start") when there is no such page. It can be used
    /// beside the modal dialog from which it was opened.
    static HelpViewer& Open(const QString& topic);

private:
    HelpViewer();

    void ShowTopic(const QString& topic);

    QTextBrowser* Browser_;
};

} // namespace korvitan
