#pragma once

#include "sequence/enzyme_table.h"

namespace korvitan {

/// The recognition sites of an enzyme table on both strands, hashed by their first six letters. It keeps no reference
/// to the table, and has to be built anew when the table changes.
class SiteIndex {
public:
    /// An index in which nothing is found.
    SiteIndex();
    explicit SiteIndex(const EnzymeTable& enzymes);
};

} // namespace korvitan
