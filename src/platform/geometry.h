// Points and rectangles in whole pixels, with y pointing down.
#pragma once

#include <cstdint>

namespace korvitan {

struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(TPoint, TPoint) = default;
    friend TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    TPoint operator-() const { return {-X, -Y}; }
    TPoint& operator+=(TPoint delta) { return *this = *this + delta; }
};

/// A rectangle that holds its left and top edges but not its right and bottom edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    /// The rectangle with the given top-left corner and size.
    static TRect At(TPoint corner, int width = 0, int height = 0) {
        return {corner.X, corner.Y, corner.X + width, corner.Y + height};
    }

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    TPoint TopLeft() const { return {Left, Top}; }
    TPoint BottomRight() const { return {Right, Bottom}; }
    TPoint Center() const { return {Left + Width() / 2, Top + Height() / 2}; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }

    /// Grown by the given amount on every side; a negative amount shrinks it.
    [[nodiscard]] TRect Grown(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    [[nodiscard]] TRect Grown(int amount) const { return Grown(amount, amount); }
    [[nodiscard]] TRect Moved(TPoint delta) const { return At(TopLeft() + delta, Width(), Height()); }
    void Move(TPoint delta) { *this = Moved(delta); }

    friend bool operator==(const TRect&, const TRect&) = default;
};

/// The coordinates that a document can store, as signed 16-bit values.
inline constexpr TRect kDocumentArea{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};

/// Whether both corners lie where a document can store them.
constexpr bool FitsDocument(const TRect& rect) {
    const auto fits = [](int value) { return value >= INT16_MIN && value <= INT16_MAX; };
    return fits(rect.Left) && fits(rect.Top) && fits(rect.Right) && fits(rect.Bottom);
}

/// The part of `delta` by which `rect` can move and still lie inside `room`, axis by axis; none along an axis on which
/// it already sticks out in that direction.
TPoint DeltaWithin(const TRect& rect, TPoint delta, const TRect& room);

/// The nearest point of `room`, edges included.
constexpr TPoint KeptInside(TPoint point, const TRect& room) {
    const auto kept = [](int value, int low, int high) { return value < low ? low : value > high ? high : value; };
    return {kept(point.X, room.Left, room.Right), kept(point.Y, room.Top, room.Bottom)};
}

/// The shortest move that brings `rect` inside `room`, axis by axis, as far as it is not larger than the room.
TPoint DeltaInto(const TRect& rect, const TRect& room);

/// The smallest rectangle that holds both. An empty rectangle contributes nothing.
TRect UnionRect(const TRect& a, const TRect& b);

/// The common area; (0, 0, 0, 0) when there is none.
TRect IntersectRect(const TRect& a, const TRect& b);

/// True when the two rectangles have a pixel in common.
bool RectsIntersect(const TRect& a, const TRect& b);

/// Orders the edges so that Left <= Right and Top <= Bottom. True when that changed the rectangle.
bool NormalizeRect(TRect& rect);

/// Pushes the edges out until the point lies on or inside them.
void IncludePoint(TRect& rect, TPoint point);

/// Moves the rectangle, keeping its size, so that its top-left corner is `corner`.
void MoveRectTo(TRect& rect, TPoint corner);

/// Moves the rectangle, keeping its size, so that its Center() is `center`.
void CenterRectOn(TRect& rect, TPoint center);

/// Rounds to the nearest integer, halves to the even neighbour. The result is held within +-2^28, so that a few
/// coordinates can be added without overflow; not-a-number gives 0.
int Round(double value);

} // namespace korvitan
