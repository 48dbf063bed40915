// The commands by which the user edits a map's options, sites, regions and notes.
#pragma once

namespace korvitan {

class TDrawObject;
class TMainForm;
class TMapBone;

/// Asks for the map's name, shape and size on the screen; its size in base pairs stays.
void MapOptions2Click(TMainForm& form, TMapBone& map);
void MapNotes1Click(TMainForm& form, TMapBone& map);
void AddASite1Click(TMainForm& form, TMapBone& map);
void AddAGene1Click(TMainForm& form, TMapBone& map);
void SiteList2Click(TMainForm& form, TMapBone& map);
void GeneList2Click(TMainForm& form, TMapBone& map);

/// The list of a site's map, or of a region's or region label's, opened at the object's row if it has one.
void ShowListOf(TMainForm& form, TMapBone& map, const TDrawObject& object);

} // namespace korvitan
