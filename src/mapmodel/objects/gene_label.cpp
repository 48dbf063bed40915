/*
 * Adds the map id after a text label's stored fields.
 */
#include "mapmodel/objects/gene_label.h"

#include "platform/archive.h"

namespace korvitan {

void TGeneLabel::Transfer(Archive& tail) {
    TTextLabel::Transfer(tail);
    tail.Int16(LabelMapId);
}

} // namespace korvitan
