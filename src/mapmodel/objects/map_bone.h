#pragma once

#include "drawing/objects/line_object.h"
#include "sequence/cut_table.h"
#include "sequence/enzyme_filter.h"
#include "sequence/map_shape.h"

#include <unordered_map>

namespace korvitan {

class TGeneSeg;
class TMapLabel;
class TMapSite;
class TMemoObject;
struct TNewMapParams;

/// The stretch between the sites or regions that were clicked last; 0 where there is none.
struct FragmentRange {
    int From = 0;
    int To = 0;

    /// The first and the last base that the dialogs propose for a stretch, or `fallback` where there is no end.
    int FirstBaseOr(int fallback) const { return From > 0 ? From : fallback; }
    int LastBaseOr(int fallback) const { return To > 0 ? To - 1 : fallback; }
};

/// A map: the circle or line that stands for a molecule, with its sequence and notes. Its sites, regions and labels are
/// separate objects of the same surface, which name it by its MapId.
class TMapBone : public TLineObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TMapBone";

    /// The room for the stored texts.
    static constexpr size_t kMaxName = 255;
    static constexpr size_t kMaxNoteMadeBy = 50;
    static constexpr size_t kMaxNoteStorage = 30;
    static constexpr size_t kMaxNoteField = 20;

    int MapId = 0;
    std::string MapName;
    int MapSize = 1; ///< Base pairs; the length of the sequence, when there is one.
    MapShape Shape = MapShape::Circular;
    TRect CircleRect; ///< The map as a circle: of a circular map, a square of even width.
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

    /// After a move or stretch, has the map's parts follow and makes the map current. A part that was itself moved
    /// between the two calls is not moved again.
    void Changed(bool after) override;
    int GetHandleAt(TPoint point) const override;
    /// A dragged edge stops where the map would be wider or higher than a document stores.
    TRect ApplyDrag(TRect rect, TPoint delta, int handle) const override;
    /// With the parts, which move with the map.
    TRect StoredArea() const override;

    /// Turns a clone of the template into the map that the parameters describe.
    void InitMapBone(const TNewMapParams& params);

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

private:
    /// The state of a new map, stored fields included.
    void ResetMapState();
    /// The state that is not stored, as a new map has it.
    void ResetUnstoredState();

    void TransferGeometry(Archive& tail);
    void TransferSequenceBlock(Archive& tail);
    void TransferPartSummary(Archive& tail);
    void TransferNotes(Archive& tail);

    /// Derives the map's rectangles from Bounds, and returns the bounds for which the parts were laid out.
    TRect AdoptBounds();
    void Relayout();
    void FinishChange();
    void MoveParts(TPoint delta);

    TRect LastBounds_;

    /// Where the parts stood when the present move or stretch began.
    std::unordered_map<const TDrawObject*, TPoint> PartCorners_;

    // Stored only.
    std::array<uint8_t, kMaxEnzymes> EnzymeFlags_{};
    int NameLabelIndex_ = 0;
    int SizeLabelIndex_ = 0;

    /// Stored fields without a meaning, as a new map has them.
    struct {
        std::array<uint8_t, 6> AfterScale{};
        std::array<uint8_t, 358> InSequenceBlock{};
        std::array<uint8_t, 107> AfterSequenceBlock{};
        int Flag = 0;
        std::array<int, 2> Marks{-1, -1};
        int AfterMarks = 0;
        int BeforeSequence = 0;
        int AfterNotes = -1;
    } Reserved_;
};

/// The fields that a map stores, and its sites and regions store copies of. Refuses impossible ones.
void TransferMapGeometry(Archive& tail, TRect& circleRect, TRect& lineRect, int& size, MapShape& shape);

/// The id of the map that the object is, or is a site, region, region label or title label of; none for other objects.
std::optional<int> MapIdOf(const TDrawObject& object);

/// The field that holds that id.
int* MapIdField(TDrawObject& object);

/// The first map of the surface with that id, or none.
TMapBone* FindMapById(const TCustomDrawSurface& surface, int mapId);

} // namespace korvitan
