#pragma once

#include <QPointer>

#include <unordered_set>

namespace korvitan {

class TCustomDrawSurface;
class TMapBone;

/// What the map model needs of the window around a surface that holds maps.
class MapHost {
public:
    int NextMapId = 0;                ///< The id that was given to a map last.
    QPointer<TMapBone> WindowMap;     ///< The window's current map.
    int DefaultRegionThickness = 10;  ///< Of new regions and fat arrows.
    std::unordered_set<int> LinkKeys; ///< Of the regions that are on the surface, or that an undo may bring back.

    virtual ~MapHost() = default;

    /// The id of WindowMap; 0 without one.
    int CurrentMapId() const;

    virtual bool PaneShown() const = 0;

    /// Another map of the window became current, or the current map's sequence changed.
    virtual void CurrentMapChanged() = 0;
};

/// The nearest host among the surface's parent widgets. A surface that holds map objects has one.
MapHost& HostOf(const TCustomDrawSurface& surface);

/// Makes the map the current map of the program and of its window.
void MakeCurrent(TMapBone& map);

} // namespace korvitan
