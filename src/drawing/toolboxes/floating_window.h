#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace korvitan {

class TtvToolBox;

/// The small window of a tool box that has been torn off, with a caption strip and a close button of its own. It stays
/// above its owner's window and leaves the keyboard focus there. Closing it, in whatever way, docks the box back.
class TtvFloatingWindow : public QWidget {
    Q_OBJECT

public:
    /// Takes the box as its child and sizes itself round it.
    TtvFloatingWindow(TtvToolBox& box, QWidget& owner);

    /// What such a window adds round the box: frame, caption strip and gaps.
    static QMargins MarginsFor(const TtvToolBox& box);

    QLabel& CaptionStrip() const { return *CaptionStrip_; }
    QToolButton& CloseButton() const { return *CloseButton_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetUpCaption();

    TtvToolBox& Box_;
    QLabel* CaptionStrip_;
    QToolButton* CloseButton_;
};

} // namespace korvitan
