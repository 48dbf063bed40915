#pragma once

#include "sequence/bases.h"
#include "sequence/genetic_code.h"
#include "sequence/reports/report_subject.h"

#include <string>

namespace korvitan {

struct SitesAndSequenceOptions {
    bool OneLetterCode = true;
    bool ComplementRow = true;
    bool TranslationRows = true;
    bool RegionRows = true;
    bool DrawnSitesOnly = false; ///< Only the sites drawn on the map, instead of those and every cut.
    bool AppendSummary = true;
    FrameChoice Frames{true, true, true};
    int RangeStart = 0;                ///< The number of bases in front of the first one shown; below 0 counts as 0.
    int RangeEnd = kMaxSequenceLength; ///< The last base shown; beyond the sequence counts as its end.
};

/// The sequence in blocks of 60 bases, with the names of the sites stacked above each block and the complement, the
/// translations and the regions below it.
std::string SitesAndSequenceReport(const ReportSubject& map, const SitesAndSequenceOptions& options);

} // namespace korvitan
