// A real surface on the screen, worked with real mouse events.
#pragma once

#include "drawing/drawing_classes.h"
#include "drawing/surface/draw_surface.h"
#include "drawing/surface/picture_export.h"
#include "platform/painter_canvas.h"
#include "support/printers.h"
#include "support/scripted_prompts.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <gmock/gmock.h>

namespace korvitan {

/// The user's mouse on any surface. Points are in surface coordinates.
class TestMouse {
public:
    Qt::KeyboardModifiers Modifiers;

    explicit TestMouse(TCustomDrawSurface& surface) : Surface_(surface) {}

    void MoveTo(TPoint point) { Send(QEvent::MouseMove, point, Qt::NoButton); }

    /// Both move to the point first.
    void Press(TPoint point, Qt::MouseButton button = Qt::LeftButton) { Push(QEvent::MouseButtonPress, point, button); }
    void Release(TPoint point, Qt::MouseButton button = Qt::LeftButton) {
        if (point != Position_)
            MoveTo(point);
        Held_.setFlag(button, false);
        Send(QEvent::MouseButtonRelease, point, button);
    }

    /// The buttons come up unseen by the surface, as they do behind a modal dialog.
    void LoseRelease() { Held_ = {}; }

    void Click(TPoint point, Qt::MouseButton button = Qt::LeftButton) {
        Press(point, button);
        Release(point, button);
    }

    void ShiftClick(TPoint point) {
        Modifiers = Qt::ShiftModifier;
        Click(point);
        Modifiers = {};
    }

    void DoubleClick(TPoint point) {
        Click(point);
        Push(QEvent::MouseButtonDblClick, point, Qt::LeftButton);
        Release(point);
    }

    void Drag(TPoint from, TPoint to) {
        Press(from);
        MoveTo({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        Release(to);
    }

private:
    void Push(QEvent::Type type, TPoint point, Qt::MouseButton button) {
        MoveTo(point);
        Held_.setFlag(button);
        Send(type, point, button);
    }

    void Send(QEvent::Type type, TPoint point, Qt::MouseButton button) {
        QCoreApplication::processEvents();
        Position_ = point;
        const QPoint local = Surface_.ToViewport(point);
        QMouseEvent event(type, local, Surface_.viewport()->mapToGlobal(local), button, Held_, Modifiers);
        QCoreApplication::sendEvent(Surface_.viewport(), &event);
        QCoreApplication::processEvents();
    }

    TCustomDrawSurface& Surface_;
    Qt::MouseButtons Held_;
    TPoint Position_;
};

/// What the surface shows.
inline QImage Screenshot(TCustomDrawSurface& surface) {
    QCoreApplication::processEvents();
    return surface.viewport()->grab().toImage();
}

inline TColor ColorAt(TCustomDrawSurface& surface, TPoint point) {
    return FromQColor(Screenshot(surface).pixelColor(surface.ToViewport(point)));
}

/// The picture of the drawing, placed where the surface shows the drawing, on white of the size of the surface.
inline QImage PictureAsShown(TCustomDrawSurface& surface, PictureKind kind) {
    QImage placed = Screenshot(surface);
    placed.fill(Qt::white);
    QPainter painter(&placed);
    PainterCanvas canvas(painter);
    const QPoint origin = surface.ToViewport({});
    CreatePicture(surface, kind).Draw(canvas, DrawingExtent(surface).Moved({origin.x(), origin.y()}));
    return placed;
}

/// Smoothed edges may differ a little; where a stroke, a fill or a word is missing or shifted, they differ a lot.
inline int PixelsFarApart(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const auto farApart = [&](int (*channel)(QRgb)) {
                return std::abs(channel(a.pixel(x, y)) - channel(b.pixel(x, y))) > 200;
            };
            count += farApart(qRed) || farApart(qGreen) || farApart(qBlue) ? 1 : 0;
        }
    return count;
}

class SurfaceFixture : public testing::Test {
protected:
    SurfaceFixture() {
        RegisterDrawingClasses();
        Surface.resize(600, 400);
        Surface.show();
        Surface.Activate();
    }

    /// Puts a new object on top of the drawing.
    template <class Object = TDrawObject>
    Object& Add(const TRect& bounds) {
        Object& object = Surface.AddObject(std::make_unique<Object>());
        object.Bounds = bounds;
        return object;
    }

    void Undo() { Surface.UndoRedo(UndoDirection::Undo); }
    void Redo() { Surface.UndoRedo(UndoDirection::Redo); }

    ScriptedPrompts User;
    TDrawSurface Surface;
    TestMouse Mouse{Surface};
};

} // namespace korvitan
