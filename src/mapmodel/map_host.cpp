/*
 * Finds the window that hosts a surface and records which map is current, for the program and for
 * that window.
 */
#include "mapmodel/map_host.h"

#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_context.h"
#include "mapmodel/objects/map_bone.h"

#include <stdexcept>

namespace korvitan {

int MapHost::CurrentMapId() const {
    return WindowMap ? WindowMap->MapId : 0;
}

MapHost& HostOf(const TCustomDrawSurface& surface) {
    for (QWidget* widget = surface.parentWidget(); widget; widget = widget->parentWidget())
        if (auto* host = dynamic_cast<MapHost*>(widget))
            return *host;
    throw std::logic_error("The drawing is not in a map window");
}

void MakeCurrent(TMapBone& map) {
    Context().CurrentMap = &map;
    MapHost& host = HostOf(*map.Surface());
    // CurrentMap is set before this return, since a map of another window may have been current.
    // CurrentMapChanged is called only when this window's own map changes.
    if (host.WindowMap == &map)
        return;
    host.WindowMap = &map;
    host.CurrentMapChanged();
}

} // namespace korvitan
