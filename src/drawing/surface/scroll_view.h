#pragma once

#include "platform/geometry.h"

#include <QAbstractScrollArea>

#include <optional>

namespace korvitan {

/// What ScrollIntoView shows of an area that is larger than the view.
enum class Overflow { Middle, TopLeft };

/// A window onto a plane that may reach above and left of its origin. The scroll bars' values are the coordinates of
/// the window's top-left corner. Arrow keys do not scroll; they are left to the parent.
class ScrollView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kScrollStep = 16;

    /// The area that can always be scrolled to; it grows by itself to reach every object.
    void SetPageSize(int width, int height);

    /// Scrolls as little as shows the area, or else the part that `overflow` names, as soon as the view has its size
    /// on the screen.
    void ScrollIntoView(const TRect& area, Overflow overflow = Overflow::Middle);

    /// Scrolls one step towards each edge of the view that a drag has reached.
    void AutoScroll(TPoint point);

    TRect VisibleRect() const;

    /// Between surface coordinates and those of viewport(), whose child widgets scroll with the drawing.
    QPoint ToViewport(TPoint point) const;
    TPoint FromViewport(QPoint point) const;

protected:
    explicit ScrollView(QWidget* parent);

    /// What scrolling must reach besides the page.
    void SetContentRect(const TRect& content);

    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// A ScrollIntoView, which is worked out afresh for every new size and range until the view is painted.
    struct ScrollRequest {
        TRect Area;
        TPoint From;
        Overflow Shown;
    };

    void UpdateScrollBars();
    void ScrollTo(TPoint corner);

    TRect Page_;
    TRect Content_;
    std::optional<ScrollRequest> Request_;
};

} // namespace korvitan
