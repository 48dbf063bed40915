#pragma once

#include "platform/geometry.h"

#include <optional>

namespace korvitan {

/// The step that an arrow key stands for: one unit left, right, up or down (y pointing down). None for other keys.
std::optional<TPoint> ArrowStep(int key);

} // namespace korvitan
