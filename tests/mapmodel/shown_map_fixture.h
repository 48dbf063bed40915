#pragma once

#include "drawing/surface_fixture.h"
#include "mapmodel/map_fixture.h"

#include <QTest>

namespace korvitan {

/// A map window that is on the screen and has the keyboard, and the user's mouse.
class ShownMapTest : public MapTest {
protected:
    ShownMapTest() {
        Window.resize(700, 600);
        Surface.resize(Window.size());
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
        Surface.OnMouseDown = Surface.OnMouseMove = [this](const MouseEvent& event) {
            Shared.MouseDelta = event.Point - std::exchange(LastPoint_, event.Point);
        };
    }

    bool IsDark(TPoint point) { return ToQColor(ColorAt(Surface, point)).lightness() < 128; }

    TestMouse Mouse{Surface};

private:
    TPoint LastPoint_;
};

} // namespace korvitan
