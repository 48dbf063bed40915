#pragma once

#include "platform/dialog.h"

#include <QTimer>

namespace korvitan {

/// The program's name and version. It closes by itself: soon as the splash at start-up, otherwise after a minute.
class TAboutBox : public Dialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent);

    void ShowAsSplash();
    void ShowAbout();

private:
    void ShowFor(std::chrono::milliseconds time);

    QTimer Timer_;
};

} // namespace korvitan
