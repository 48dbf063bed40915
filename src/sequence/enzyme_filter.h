#pragma once

#include "sequence/cut_table.h"
#include "sequence/enzyme_table.h"

#include <bitset>
#include <cstdint>
#include <span>
#include <string>

namespace korvitan {

inline constexpr int kMaxFilterNameLength = 20;
inline constexpr int kMaxFilterDescriptionLength = 255;

// The numbers of these three are the stored ones. With any other value in one of them no enzyme passes.
enum class SizeComparison : int16_t { AtLeast = 1, Exactly = 2 };
enum class CountComparison : int16_t { AtMost = 1, Exactly = 2 };
enum class EndKindChoice : uint8_t { All, Overhang3, Overhang5, Blunt, NotBlunt, NotOverhang5, NotOverhang3 };

/// Decides which enzymes a map shows: those that meet both limits or are picked by hand, if they leave the chosen kind
/// of end.
struct TEnzymeFilter {
    std::string Name;
    std::string Description;
    int16_t CountLimit = 0; ///< For the number of cuts.
    int16_t SizeLimit = 4;  ///< For the length of the site.
    SizeComparison SizeTest = SizeComparison::AtLeast;
    CountComparison CountTest = CountComparison::AtMost;
    EndKindChoice EndKindTest = EndKindChoice::All;
    std::bitset<kMaxEnzymes + 1> Picks; ///< By enzyme number; place 0 is not used.

    friend bool operator==(const TEnzymeFilter&, const TEnzymeFilter&) = default;
};

bool EndTypeMatches(EndKindChoice choice, CutEnd kind);

/// Moves the picks along with their enzymes to the numbering of an edited library. `formerNumbers` holds, for each
/// enzyme of the edited library in its order, the number that it had before, or 0 for a new one. Picks of enzymes that
/// are gone are dropped.
void FollowRenumbering(TEnzymeFilter& filter, std::span<const int> formerNumbers);

/// Whether the filter shows the enzyme of this number. One that does not cut never passes, picked or not.
bool EnzymePassesFilter(int enzyme, const TEnzymeFilter& filter, const EnzymeTable& enzymes, const CutTable& cuts);

} // namespace korvitan
