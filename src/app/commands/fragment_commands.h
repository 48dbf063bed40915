// The Map commands that edit a map's bases: Insert Fragment, Delete Fragment and Circularize / Linearize.
#pragma once

namespace korvitan {

class TDrawChild;
class TMainForm;
class TMapBone;
struct TFragmentParams;

void Insert1Click(TMainForm& form, TMapBone& map);
void Delete2Click(TMainForm& form, TMapBone& map);

/// Circularize or Linearize the current map of the window.
void Circularize2Click(TMainForm& form, TMapBone& map);

/// Performs an insertion, and brings the enzyme sites up to date with the new sequence.
void ApplyInsertFragment(TMapBone& map, const TFragmentParams& params);

/// The same for a deletion.
void ApplyDeleteFragment(TMapBone& map, const TFragmentParams& params);

} // namespace korvitan
