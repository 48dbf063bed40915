// The system clipboard.
#pragma once

#include <QString>

#include <memory>

namespace korvitan {

class TComponent;
class TPicture;

/// Empty when the clipboard holds no text.
QString ClipboardText();

/// Replaces the clipboard's contents by the component's image, in the program's private format.
void SetClipboardComponent(TComponent& component);

/// None when the clipboard holds nothing in that format; throws what ReadComponent throws.
std::unique_ptr<TComponent> ClipboardComponent();

/// Offers the picture's file, and an image of it for programs that cannot read that.
void SetClipboardPicture(const TPicture& picture);

} // namespace korvitan
