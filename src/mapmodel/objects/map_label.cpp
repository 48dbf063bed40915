/*
 * Stores the fields of the text label first, then the map's id.
 */
#include "mapmodel/objects/map_label.h"

#include "platform/archive.h"

namespace korvitan {

void TMapLabel::Transfer(Archive& tail) {
    TTextLabel::Transfer(tail);
    tail.Int16(LabelMapId);
}

} // namespace korvitan
