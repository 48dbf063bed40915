#pragma once

namespace korvitan {

/// Makes every class of the drawing layer readable from documents and the clipboard, and so clonable.
void RegisterDrawingClasses();

} // namespace korvitan
