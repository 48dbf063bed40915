#pragma once

#include "sequence/enzyme.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace korvitan {

/// The enzymes of the library in the order of its file, numbered from 1. Cut tables, the picks of filters and the site
/// index all name an enzyme by that number.
class EnzymeTable {
public:
    /// Appends the enzyme. False, and nothing changes, when the table holds kMaxEnzymes already.
    bool Add(TEnzymeRec enzyme);

    int EnzymeCount() const { return static_cast<int>(Enzymes_.size()); }

    /// Throws std::out_of_range for a number outside 1..EnzymeCount().
    const TEnzymeRec& operator[](int number) const { return Enzymes_.at(static_cast<std::size_t>(number) - 1); }

    /// The number of the first enzyme of exactly this name.
    std::optional<int> Find(std::string_view name) const;

    auto begin() const { return Enzymes_.begin(); }
    auto end() const { return Enzymes_.end(); }

private:
    std::vector<TEnzymeRec> Enzymes_;
};

} // namespace korvitan
