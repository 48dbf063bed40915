#pragma once

#include <QWidget>

namespace korvitan {

/// The outline that shows where a dragged tool box would land. It is a window of its own, so that it can leave the
/// main window, cut to the shape of the outline, which needs no compositor.
class DragFrame : public QWidget {
    Q_OBJECT

public:
    DragFrame();

    /// Shows the frame just inside a rectangle of the screen: thick and hatched, or a dotted line.
    void DrawDragFrame(const QRect& bounds, bool thick);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace korvitan
