#include "mapmodel/map_shape.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/fragment_edits.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_geometry.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/sites.h"
#include "platform/prompts.h"

#include <algorithm>
#include <numbers>

namespace korvitan {
namespace {

/// A new line lies this far above the bottom of the circle that it was; a new circle's bottom this far below the line.
constexpr int kLineRise = 20;
constexpr int kCircleDrop = 18;
constexpr int kLineHeight = 2;
constexpr int kLeftMargin = 2;

TRect LineFromCircle(const TRect& circle) {
    TRect line = TRect::At({0, circle.Bottom - kLineRise}, Round(circle.Width() * std::numbers::pi), kLineHeight);
    CenterRectOn(line, {circle.Center().X, line.Center().Y});
    if (line.Left <= 0)
        line.Move({-line.Left + kLeftMargin, 0});
    if (line.Right > kDocumentArea.Right) // Its right end comes back to where a document can hold it.
        line.Move({std::max(kDocumentArea.Right - line.Right, kLeftMargin - line.Left), 0});
    return line;
}

TRect CircleFromLine(const TRect& line) {
    const int diameter = Round(line.Width() / std::numbers::pi) / 2 * 2;
    TRect circle = TRect::At(line.TopLeft(), diameter, diameter);
    CenterRectOn(circle, {line.Center().X, line.Bottom - diameter / 2 + kCircleDrop});
    return circle;
}

} // namespace

bool ToggleMapShape(TMapBone& map) {
    const TRect bounds = map.IsCircular() ? LineFromCircle(map.CircleRect) : CircleFromLine(map.LineRect);
    if (const QString refusal = MapBoundsRefusal(bounds); !refusal.isEmpty()) {
        Prompt().Inform(refusal);
        return false;
    }
    if (map.IsCircular()) {
        if (!LinearizeMap(map, 0, true))
            return false;
        map.LineRect = bounds;
        map.Shape = MapShape::Linear;
    } else {
        map.CircleRect = bounds;
        map.Shape = MapShape::Circular;
    }
    map.Bounds = bounds;
    PlaceTitleLabels(map);    // First, so that the parts are laid out round the titles where they will stand.
    map.NeedsRelayout = true; // The parts follow to the new shape, and are placed and stacked afresh.
    map.Surface()->Modified = true;

    if (map.HasSequence()) {
        RunSiteSearch(map);
        ShowEnzymeSites(map, true);
    }
    map.Layout();
    return true;
}

} // namespace korvitan
