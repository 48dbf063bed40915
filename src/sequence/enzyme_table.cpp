/*
 * Keeps the enzymes in a vector in which an enzyme's number is its place plus 1, so enzymes are
 * only appended and numbers stay valid as the table grows.
 */
#include "sequence/enzyme_table.h"

#include <algorithm>
#include <utility>

namespace korvitan {

bool EnzymeTable::Add(TEnzymeRec enzyme) {
    if (EnzymeCount() == kMaxEnzymes)
        return false;
    Enzymes_.push_back(std::move(enzyme));
    return true;
}

std::optional<int> EnzymeTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(Enzymes_, name, &TEnzymeRec::Name);
    if (found == Enzymes_.end())
        return std::nullopt;
    return static_cast<int>(found - Enzymes_.begin()) + 1;
}

} // namespace korvitan
