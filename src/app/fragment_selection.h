#pragma once

#include <QString>

#include <optional>
#include <string>

namespace korvitan {

class TCustomDrawSurface;
class TMapBone;

/// What the selected objects of a drawing say about its maps.
struct SelectedFragment {
    /// A position, and the site or region that lies there.
    struct End {
        int Position = 0;
        std::string Name;
    };

    /// The first selected map, or else the map of the first selected site, region or label.
    TMapBone* Map = nullptr;
    bool MapItself = false;

    /// The lowest and the highest position among that map's selected sites and regions.
    std::optional<End> Lowest;
    std::optional<End> Highest;

    bool IsRange() const { return Lowest && Highest->Position != Lowest->Position; }

    /// "1200(A)" for one position, "300(A) -> 900(B) => 600" for a range, nothing without a position.
    QString SelectionText() const;
};

SelectedFragment FragmentOfSelection(const TCustomDrawSurface& surface);

} // namespace korvitan
