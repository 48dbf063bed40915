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

    /// The lowest and the highest position among a map's selected sites and regions.
    struct Span {
        End Lowest;
        End Highest;
    };

    /// The first selected map, or else the map of the first selected site, region or label.
    TMapBone* Map = nullptr;
    bool MapItself = false;

    /// Those of `Map`'s sites and regions; there are none without a map.
    std::optional<Span> Positions;

    bool IsRange() const { return Positions && Positions->Highest.Position != Positions->Lowest.Position; }

    /// "1200(A)" for one position, "300(A) -> 900(B) => 600" for a range, nothing without a position.
    QString SelectionText() const;
};

SelectedFragment FragmentOfSelection(const TCustomDrawSurface& surface);

} // namespace korvitan
