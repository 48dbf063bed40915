#pragma once

#include "sequence/reports/report_subject.h"

#include <string>

namespace korvitan {

/// The row, without a line end, that shows a region under the block behind the first `before` bases of the map: "~" on
/// the bases of a forward region, "-" on those of a reverse one, "|" on its two ends, and its name where it spans the
/// block. Empty when the region does not reach into the block.
std::string RegionRow(const ReportSubject& map, const ReportRegion& region, int before);

} // namespace korvitan
