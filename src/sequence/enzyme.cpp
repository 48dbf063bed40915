/*
 * Works out what the site and the two cuts of an enzyme imply: the kind of end, whether the site
 * reads alike on both strands, and the text that shows them.
 */
#include "sequence/enzyme.h"

#include "sequence/bases.h"
#include "sequence/ranges.h"
#include "sequence/text.h"

namespace korvitan {
namespace {

std::string SiteWithCuts(const TEnzymeRec& enzyme) {
    std::string text;
    // Runs one place past the last base so that a cut right behind the site is marked too; substr
    // gives an empty string there.
    for (int place = 0; place <= enzyme.SiteLength(); ++place) {
        if (place == enzyme.Cut5)
            text += place == enzyme.Cut3 ? '|' : '`';
        else if (place == enzyme.Cut3)
            text += ',';
        text += enzyme.Site.substr(place, 1);
    }
    if (!Between(enzyme.Cut5, 0, enzyme.SiteLength()))
        text += ' ' + std::to_string(enzyme.Cut5);
    if (!Between(enzyme.Cut3, 0, enzyme.SiteLength()))
        text += '/' + std::to_string(enzyme.Cut3);
    return text;
}

} // namespace

CutEnd TEnzymeRec::EndKind() const {
    if (Cut5 == Cut3)
        return CutEnd::Blunt;
    // Cuts at 5 on top and 1 below leave the top strand longer at its 3' end.
    return Cut5 > Cut3 ? CutEnd::Overhang3 : CutEnd::Overhang5;
}

bool TEnzymeRec::NotPalindromic() const {
    return Site != ReverseComplement(Site);
}

std::string FormatEnzymeSite(const TEnzymeRec& enzyme, const EnzymeFormat& format) {
    std::string text;
    if (format.ShowName)
        text += PadRight(enzyme.Name, format.NameWidth);
    if (format.ShowSite)
        text += PadRight(format.ShowCuts ? SiteWithCuts(enzyme) : enzyme.Site, format.SiteWidth);
    return text;
}

} // namespace korvitan
