// The commands that make a map.
#pragma once

#include "platform/geometry.h"

class QString;

namespace korvitan {

class TDrawChild;
class TMainForm;

/// Asks for the map's parameters and makes it in a new window. None when the user cancels.
TDrawChild* NewMapWithoutSequence(TMainForm& form);

/// Asks for the parameters of a further map, and makes it with its top-left corner at the point.
void PlaceNewMap(TDrawChild& window, TPoint corner);

/// Makes a map, in a new window, of the first entry of a sequence file, as the preferences say.
void NewMapFromSequence(TMainForm& form, const QString& fileName);

void PasteSequenceAsMap(TMainForm& form);

} // namespace korvitan
