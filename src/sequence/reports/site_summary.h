// The restriction site summary and its four lists.
#pragma once

#include "sequence/reports/report_subject.h"

#include <string>

namespace korvitan {

/// The enzymes that cut once, by position.
std::string ListUniqueEnzymes(const ReportSubject& map);

std::string ListNonCutters(const ReportSubject& map);

/// The positions of each enzyme's cuts, in the order of the enzyme table.
std::string ListSitesByName(const ReportSubject& map);

/// Every enzyme with its site and its number of cuts.
std::string ListSiteUsage(const ReportSubject& map);

/// The four lists above, one after the other.
std::string SiteSummaryReport(const ReportSubject& map);

} // namespace korvitan
