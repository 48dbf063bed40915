#include "app/commands/enzyme_commands.h"

#include "mapmodel/objects/map_bone.h"
#include "mapmodel/sites.h"

namespace korvitan {

void FilterMenuClick(TMapBone& map, const TEnzymeFilter& filter) {
    map.MapFilter = filter;
    ShowEnzymeSites(map, true);
}

} // namespace korvitan
