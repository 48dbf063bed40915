// The commands that write about a map's sequence into a new text window.
#pragma once

#include <optional>

namespace korvitan {

class TMainForm;
class TMapBone;
struct SitesAndSequenceOptions;

void ShowFullSummary(TMainForm& form, TMapBone& map);

void ShowSitesAndSequence(TMainForm& form, TMapBone& map, const SitesAndSequenceOptions& options);

void ShowSequence(TMainForm& form, TMapBone& map);

/// One of the frames 1, 2, 3, -1, -2 and -3; all six when none is given.
void ShowTranslation(TMainForm& form, TMapBone& map, std::optional<int> frame);

} // namespace korvitan
