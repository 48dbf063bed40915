#pragma once

class QPrinter;

namespace korvitan {

class TCustomDrawSurface;

/// Prints the drawing on one page, at its size and place on the screen. What would fall outside the page is shifted
/// onto it, and shrunk only if it still does not fit. Throws when the job fails.
void Print(TCustomDrawSurface& surface, QPrinter& printer);

} // namespace korvitan
