// Turning a circular map into a linear one and back.
#pragma once

namespace korvitan {

class TMapBone;

/// A circular map asks where to open the circle (LinearizeMap) and becomes a line as long as the circle was round; a
/// linear one becomes the circle of that circumference. Its sites and regions follow, its enzyme sites are searched
/// again, and the surface is marked modified. A shape that would reach beyond what a document holds is refused with a
/// message before anything changes. False when the question was cancelled or the shape refused.
bool ToggleMapShape(TMapBone& map);

} // namespace korvitan
