#pragma once

#include "sequence/cut_table.h"
#include "sequence/enzyme_table.h"
#include "sequence/map_shape.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvitan {

/// A site that is drawn on the map.
struct ReportSite {
    std::string Name;
    int Position = 0;
    bool FromSiteSearch = false; ///< It shows an entry of the cut table.
};

/// A region of the map. It crosses the origin when its ends are in the order opposite to its direction.
struct ReportRegion {
    std::string Name;
    int StartPos = 0;
    int EndPos = 0;
    bool Reverse = false; ///< It runs counter-clockwise.
};

/// A view of the map that a report describes; it must not outlive the map or the enzyme table. Every report is one
/// UTF-8 text in which each line ends with "\n".
struct ReportSubject {
    std::string_view Name;
    std::string_view Sequence;
    MapShape Shape;
    const CutTable& Cuts;
    const EnzymeTable& Enzymes;        ///< The table that Cuts was searched with.
    std::vector<ReportSite> Sites;     ///< In the order of the object list. Only SitesAndSequenceReport reads them,
    std::vector<ReportRegion> Regions; ///< and these.
};

} // namespace korvitan
