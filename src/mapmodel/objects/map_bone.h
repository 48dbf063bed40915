#pragma once

#include "drawing/objects/line_object.h"
#include "sequence/cut_table.h"
#include "sequence/enzyme_filter.h"
#include "sequence/map_shape.h"

namespace korvitan {

class TGeneSeg;
class TMapLabel;
class TMapSite;
class TMemoObject;

/// The stretch between the sites or regions that were clicked last; 0 where there is none.
struct FragmentRange {
    int From = 0;
    int To = 0;
};

/// A map: the circle or line that stands for a molecule, with its sequence and notes. Its sites, regions and labels are
/// separate objects of the same surface, which name it by its MapId.
class TMapBone : public TLineObject {
public:
    static constexpr std::string_view kClassName = "TMapBone";

    int MapId = 0;
    std::string MapName;
    int MapSize = 1; ///< Base pairs; the length of the sequence, when there is one.
    MapShape Shape = MapShape::Circular;
    TRect CircleRect; ///< The map as a circle: a square of even width.
    TRect LineRect;   ///< The map as a line, 2 pixels high.
    int Radius = 0;
    int TickLength = 0;

    std::string Sequence;  ///< Empty for a map without sequence.
    std::string SeqHeader; ///< The header text of the file it was read from.

    CutTable Cuts;           ///< Of the last site search. Only the counts are stored.
    TEnzymeFilter MapFilter; ///< Which enzymes' sites are shown. Not stored.
    FragmentRange FragmentSelection;

    std::string Notes;
    std::string NoteMadeBy;
    std::string NoteStorage;
    std::string NoteDate;
    std::string NoteCloneNumber;
    std::string NoteHostStrain;
    std::string NoteVector;
    bool ShowNotes = false;

    QPointer<TMapLabel> NameLabel;
    QPointer<TMapLabel> SizeLabel;
    QPointer<TMemoObject> NotesBox;

    /// Set by a command that changes Bounds, MapSize, Shape or positions: the next Layout() lays out the map's sites
    /// and regions again and stacks their labels.
    bool NeedsRelayout = false;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
    void Layout() override;
    void Changed(bool after) override;
    int GetHandleAt(TPoint point) const override;

    bool HasSequence() const { return !Sequence.empty(); }
    bool IsCircular() const { return Shape == MapShape::Circular; }

    /// Base pairs to a pixel along the circle or line.
    double Scale() const;

    /// The position that a point of the drawing stands for. Beside a linear map it lies outside 0..MapSize.
    int PositionAt(TPoint point) const;

    /// In painting order; none while the map is on no surface.
    Refs<TMapSite> Sites() const;
    Refs<TGeneSeg> Regions() const;

    /// The map's sites, regions, region labels and title labels.
    Refs<TDrawObject> Parts() const;

    /// The area that the map and its parts cover, with a margin.
    TRect ExtentRect() const;

protected:
    void Draw(Canvas& canvas) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;
};

/// The id of the map that the object is, or is a site, region, region label or title label of; none for other objects.
std::optional<int> MapIdOf(const TDrawObject& object);

/// The first map of the surface with that id, or none.
TMapBone* FindMapById(const TCustomDrawSurface& surface, int mapId);

} // namespace korvitan
