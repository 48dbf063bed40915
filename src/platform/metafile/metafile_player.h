#pragma once

#include "platform/geometry.h"

namespace korvitan {

class Canvas;
struct Metafile;

/// Draws the metafile stretched to fill the rectangle, and nowhere outside it. Records that are unknown or damaged are
/// skipped, and so is the rest of a file that asks for more work than any real picture. The canvas keeps its style.
void PlayMetafile(const Metafile& metafile, Canvas& canvas, const TRect& target);

} // namespace korvitan
