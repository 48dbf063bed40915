#pragma once

#include <cstdint>

namespace korvitan {

/// Whether a molecule, and so its map, is a ring or has two ends. The numbers are the stored ones.
enum class MapShape : int16_t { Circular = 1, Linear = 2 };

} // namespace korvitan
