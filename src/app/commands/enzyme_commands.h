// The commands that decide which enzymes a map shows, and the one that edits the enzyme library.
#pragma once

namespace korvitan {

class TMainForm;
class TMapBone;
struct TEnzymeFilter;

/// Gives the map a copy of the filter and shows the sites that pass it.
void FilterMenuClick(TMapBone& map, const TEnzymeFilter& filter);

/// The enzyme selection dialog for the map, and on OK its choice.
void ChooseEnzymes1Click(TMainForm& form, TMapBone& map);

/// The library editor. After Done the library is loaded again, every filter's and every map's picks follow their
/// enzymes to their new numbers, and every map with a sequence is searched again.
void EditEnzymeLibrary1Click(TMainForm& form);

} // namespace korvitan
