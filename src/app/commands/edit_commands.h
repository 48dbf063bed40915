// The Edit commands of a map window. Maps and their title labels are never cut, copied or deleted.
#pragma once

namespace korvitan {

class TDrawChild;

/// A region and its label are cut and deleted together, but copied only as far as they are selected.
void CutMapObjects(TDrawChild& window);
void CopyMapObjects(TDrawChild& window);

/// A note that the user has typed into since selecting it stays, and stays selected.
void DeleteSelectedMapObjects(TDrawChild& window);

/// Of the pasted objects, those that are no part of a map become the selection.
void PasteMapObjects(TDrawChild& window);

/// Asks for a residue of the current map, and puts the clipboard's sites and regions there.
void PasteFeaturesAtResidue(TDrawChild& window);

} // namespace korvitan
