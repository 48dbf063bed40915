// Selecting the objects of a map window by what they are.
#pragma once

namespace korvitan {

class TDrawChild;

enum class ObjectKind {
    Any,
    MapObject, ///< Any of the kinds below.
    MapOrTitle,
    Site,
    Region,
    RegionLabel,
};

/// Adds to the selection: for Any, every object of the drawing; else those of the window's current map, if it has one.
void SelectMapObjects(ObjectKind kind, TDrawChild& window);

void DeselectByKind(ObjectKind kind, TDrawChild& window);

bool SelectionHasMapObjects(const TDrawChild& window);

/// Adds the label of every selected region, and the region of every selected label.
void SelectRegionPartners(TDrawChild& window);

} // namespace korvitan
