// The Format commands: they change the look or the place of the selected objects of a map window.
#pragma once

#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_site.h"

namespace korvitan {

class TDrawChild;

enum class Arrangement { AlignLeft, AlignRight, AlignTop, AlignBottom, DistributeWidth, DistributeHeight };

enum class SiteLabelText { NameAndLocation, NameOnly };

void SetSiteStyle(SiteConnection connection, TDrawChild& window);
void SetSiteStyle(SiteLabelText text, TDrawChild& window);
void SetRegionArrowhead(Arrowhead arrowhead, TDrawChild& window);

/// Asks for the thickness of the selected regions and fat arrows. One that changes none of them becomes the thickness
/// of those made later in the window.
void SetRegionThickness(TDrawChild& window);

/// Asks for the font of the selected labels and notes or, with nothing selected, of those made later in the window.
void ApplyLabelFont(TDrawChild& window);

/// Moves the selected objects, other than maps, within the box around them. They are distributed in the order in which
/// they were selected.
void AlignOrDistributeLabels(Arrangement arrangement, TDrawChild& window);

void BringSelectionToFront(TDrawChild& window);
void SendSelectionToBack(TDrawChild& window);

} // namespace korvitan
