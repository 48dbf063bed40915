/*
 * Moves a node as a unit and stores it in a fixed layout.
 */
#include "drawing/objects/draw_point.h"

#include "platform/archive.h"

namespace korvitan {

void TDrawPoint::Move(TPoint delta) {
    Point += delta;
    Control1 += delta;
    Control2 += delta;
}

void TDrawPoint::Transfer(Archive& archive) {
    // Two bytes, three points of four bytes and four flags make up kStoredBytes, 18.
    archive.Int16(Reserved, Control1, Control2, Point);
    archive.Byte(CurveBefore, CurveAfter, SameLength, SameAngle);
}

} // namespace korvitan
