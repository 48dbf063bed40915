#pragma once

#include <string>

namespace korvitan {

/// Enzymes are named everywhere by their number in the table, from 1 to at most this.
inline constexpr int kMaxEnzymes = 500;
inline constexpr int kMaxEnzymeNameLength = 20;
inline constexpr int kMaxSiteLength = 20;

/// The kind of end that an enzyme leaves.
enum class CutEnd { Overhang3 = 1, Overhang5 = 2, Blunt = 3 };

/// One restriction enzyme. Both cuts count the site's bases in front of the cut along the top strand, and lie outside
/// 0..SiteLength() for an enzyme that cuts beside its site.
struct TEnzymeRec {
    std::string Name;
    std::string Site; ///< 1 to kMaxSiteLength IUPAC letters in upper case.
    int Cut5 = 0;     ///< The cut of the top strand.
    int Cut3 = 0;     ///< The cut of the bottom strand.

    int SiteLength() const { return static_cast<int>(Site.size()); }
    CutEnd EndKind() const;

    /// True when the site differs from its reverse complement, and so has to be looked for on both strands.
    bool NotPalindromic() const;

    friend bool operator==(const TEnzymeRec&, const TEnzymeRec&) = default;
};

/// What FormatEnzymeSite shows, and the widths up to which it pads the two parts with blanks.
struct EnzymeFormat {
    bool ShowName = true;
    bool ShowSite = true;
    bool ShowCuts = true;
    int NameWidth = 0;
    int SiteWidth = 0;
};

/// The name followed by the site with its cuts: "G`AATT,C", "CCC|GGG", or "GACGC 10/15" for cuts beside the site.
std::string FormatEnzymeSite(const TEnzymeRec& enzyme, const EnzymeFormat& format);

} // namespace korvitan
