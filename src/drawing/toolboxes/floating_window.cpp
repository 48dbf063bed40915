/*
 * Wraps a torn-off tool box in a frame, a caption strip and a close button. MarginsFor is the one
 * source of the space round the box, so the constructor and the box's drag frame agree on the
 * bounds. The close button and a close event both end in the box's DockBack, which moves the box
 * out before this window is deleted.
 */
#include "drawing/toolboxes/floating_window.h"

#include "drawing/toolboxes/tool_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <qdrawutil.h>

#include <algorithm>

namespace korvitan {
namespace {

constexpr int kFrameWidth = 3;
constexpr int kCaptionIndent = 5;
constexpr int kCaptionPadding = 2;
constexpr int kCaptionFontHeight = 11;

QFont CaptionFont() {
    QFont font("Arial");
    font.setPixelSize(kCaptionFontHeight);
    font.setBold(true);
    return font;
}

/// Never less than the text needs, unless there is to be no caption at all.
int CaptionHeight(const TtvToolBox& box) {
    if (box.FloatScale <= 0)
        return 0;
    // For a title bar of 30, a FloatScale of 50 and a text height of 13, the scaled 15 loses to 13
    // + 4 = 17.
    return std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight) * box.FloatScale / 100,
                    QFontMetrics(CaptionFont()).height() + 2 * kCaptionPadding);
}

} // namespace

TtvFloatingWindow::TtvFloatingWindow(TtvToolBox& box, QWidget& owner)
    : QWidget(&owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), Box_(box),
      CaptionStrip_(new QLabel(box.FloatCaption, this)), CloseButton_(new QToolButton(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(box.FloatCaption);

    const QMargins margins = MarginsFor(box);
    // The size is fixed from the box as it is now, so its buttons must be arranged beforehand.
    // SetUpCaption reads width() and therefore comes after this.
    setFixedSize(box.size().grownBy(margins));
    SetUpCaption();
    box.setParent(this);
    box.move(margins.left(), margins.top());
    box.show();
}

QMargins TtvFloatingWindow::MarginsFor(const TtvToolBox& box) {
    // The frame is added on all four sides: with an XGap of 5, the left margin is 8.
    return QMargins(box.XGap, box.YGap + CaptionHeight(box), box.XGap, box.YGap) + kFrameWidth;
}

bool TtvFloatingWindow::event(QEvent* event) {
    // Qt hands a button's hint up only as far as its window, and the status line is in the owner's.
    if (event->type() == QEvent::StatusTip)
        return QCoreApplication::sendEvent(parentWidget(), event);
    return QWidget::event(event);
}

void TtvFloatingWindow::closeEvent(QCloseEvent*) {
    Box_.DockBack();
}

void TtvFloatingWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette());
}

void TtvFloatingWindow::SetUpCaption() {
    const QRect strip(kFrameWidth, kFrameWidth, width() - 2 * kFrameWidth, CaptionHeight(Box_));
    CaptionStrip_->setGeometry(strip);
    CaptionStrip_->setFont(CaptionFont());
    CaptionStrip_->setIndent(kCaptionIndent);
    CaptionStrip_->setAutoFillBackground(true);
    CaptionStrip_->setBackgroundRole(QPalette::Highlight);
    CaptionStrip_->setForegroundRole(QPalette::HighlightedText);

    // The window is never the active one, but its caption is not to look dimmed.
    QPalette colors = palette();
    // Setting a brush without naming a colour group writes it to all groups, so the inactive
    // window gets the active colours.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colors.setBrush(role, colors.brush(QPalette::Active, role));
    CaptionStrip_->setPalette(colors);

    // A zone as wide as the strip is high makes a square at the right end, shrunk by one pixel on
    // each side.
    CloseButton_->setGeometry(EdgeZone(strip, TAutoDockOption::adRight, strip.height()).adjusted(1, 1, -1, -1));
    CloseButton_->setText("X");
    CloseButton_->setFont(CaptionFont());
    CloseButton_->setFocusPolicy(Qt::NoFocus);
    CloseButton_->setVisible(Box_.FloatOptions.contains(TFloatOption::foShowExitButton));
    connect(CloseButton_, &QToolButton::clicked, this, [this] { Box_.DockBack(); });
}

} // namespace korvitan
