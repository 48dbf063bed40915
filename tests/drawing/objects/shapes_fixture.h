// Lines and curves on a real surface.
#pragma once

#include "drawing/objects/line_object.h"
#include "drawing/surface_fixture.h"

namespace korvitan {

inline std::vector<TPoint> PathOf(const TLineObject& line) {
    std::vector<TPoint> path;
    path.reserve(line.Points.size());
    for (const TDrawPoint& node : line.Points)
        path.push_back(node.Point);
    return path;
}

class ShapesFixture : public SurfaceFixture {
protected:
    /// Puts a line with plain nodes on top of the drawing.
    template <class Line>
    Line& AddLine(const std::vector<TPoint>& path) {
        Line& line = Add<Line>({});
        for (const TPoint point : path)
            line.Points.push_back(TDrawPoint::CreateAt(point));
        line.Move({});
        return line;
    }

    /// Whether anything is painted at the point or right beside it.
    bool IsInked(TPoint point) {
        const QImage around = Screenshot(Surface).copy(QRect(Surface.ToViewport(point - TPoint{1, 1}), QSize(3, 3)));
        QImage blank = around;
        blank.fill(ToQColor(Surface.Color));
        return around != blank;
    }
};

} // namespace korvitan
