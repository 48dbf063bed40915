/*
 * Builds crowded linear maps and checks that region bars, their labels, site labels and the two
 * titles stay clear of each other. Each case takes one path: create a map from listed features or
 * from the example file, stretch the line to a height, change its width, then read back the
 * rectangles that the layout settled on. The order matters, because each drag is measured from the
 * bounds that the step before it left. A further test renders regions that run across the origin
 * and examines the pixels as well as the rectangles.
 */
#include "mapmodel/feature_import.h"
#include "mapmodel/label_geometry.h"
#include "mapmodel/label_layout.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/gene_seg.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"
#include "support/project_files.h"

#include <QImage>
#include <QScrollBar>

#include <map>
#include <set>

namespace korvitan {
namespace {

// None leaves the width as created, ByHandle drags the right handle, and ByMapOptions sets the
// bounds directly and runs the layout itself. Both routes to a new width have to pass the same
// checks.
enum class Resizing { None, ByHandle, ByMapOptions };

/// A crowded linear map: the features of a file, and how its 500 pixels of line are then narrowed or widened.
struct CrowdedLine {
    const char* Name;
    // Bases of the new map. It is read only when Features is filled; the cases on the example file
    // pass 0 and take their size from the sequence.
    int Size;
    Resizing Resized;
    std::vector<SequenceFeature> Features; ///< None: those of the example file, with its enzyme sites.
    int Thickness = 2;                     ///< The height that the line is first stretched to by its bottom handle.
    int Length = 300;                      ///< Of the line once resized.
};

void PrintTo(const CrowdedLine& line, std::ostream* out) {
    *out << line.Name;
}

SequenceFeature Feature(int start, int end, const char* name = "misc_feature") {
    return {.Name = name, .StartPos = start, .EndPos = end};
}

/// The segments of a joined feature in the lane that the file gives it, as the reader of the feature table makes them.
std::vector<SequenceFeature> Joined(int lane, const std::vector<std::pair<int, int>>& segments) {
    std::vector<SequenceFeature> features;
    for (const auto& [start, end] : segments) {
        // The size is read before the push, so three segments are named "mRNA/1", "2" and "3".
        const std::string name = features.empty() ? "mRNA/1" : std::to_string(features.size() + 1);
        // Lanes count from 1 in the cases, because the test takes an offset of 0 for a feature
        // that is not joined.
        features.push_back({.Name = name, .StartPos = start, .EndPos = end, .Offset = kFeatureLaneWidth * lane});
    }
    // Needs at least one segment, since back() of an empty vector is undefined.
    features.back().Arrowhead = true;
    return features;
}

std::vector<SequenceFeature> Concat(std::initializer_list<std::vector<SequenceFeature>> parts) {
    std::vector<SequenceFeature> all;
    for (const std::vector<SequenceFeature>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The last site stands at first + (count - 1) * step: 40 sites from 2000 in steps of 10 end at
// 2390.
std::vector<SequenceFeature> SitesFrom(int first, int count, int step) {
    std::vector<SequenceFeature> sites;
    sites.reserve(count);
    for (int i = 0; i < count; ++i)
        sites.push_back({.Kind = FeatureKind::Site, .Name = "EcoRI", .StartPos = first + i * step});
    return sites;
}

const CrowdedLine kCrowdedLines[] = {
    {"ClusteredFeatures",
     10'000,
     Resizing::None,
     {Feature(1000, 1400), Feature(1100, 1300), Feature(1200, 1900), Feature(1250, 1260)}},
    {"FeaturesOnTheSameBases",
     10'000,
     Resizing::None,
     {Feature(500, 900, "CDS"), Feature(500, 900, "gene"), Feature(500, 900)}},
    {"InterleavedTranscripts", 40'000, Resizing::None,
     Concat({Joined(1, {{1000, 1200}, {3000, 3100}, {5000, 5150}, {7000, 7100}}),
             Joined(2, {{1050, 1200}, {3000, 3100}, {5200, 5300}}),
             Joined(3, {{2000, 2100}, {3000, 3100}, {3300, 3400}, {3600, 3700}, {3900, 4000}})})},
    {"ExonsCloserThanTheirLabels", 40'000, Resizing::None,
     Joined(1, {{1000, 1100}, {1300, 1400}, {1600, 1700}, {1900, 2000}})},
    {"ManySitesInAShortStretch", 10'000, Resizing::None,
     Concat({SitesFrom(2000, 40, 10), {Feature(1900, 2500)}, Joined(1, {{2000, 2100}, {2200, 2300}})})},
    {"NarrowedByTheHandle", 0, Resizing::ByHandle, {}},
    {"NarrowedByMapOptions", 0, Resizing::ByMapOptions, {}},
    // The titles keep to the middle of the line's height, which moves them among the rows below it.
    {"ThickLineNarrowedByTheHandle", 0, Resizing::ByHandle, {}, 90},
    {"ThickLineNarrowedByMapOptions", 0, Resizing::ByMapOptions, {}, 90},
    {"ThickLineWidenedByTheHandle", 0, Resizing::ByHandle, {}, 90, 700},
    {"TranscriptsNarrowedByTheHandle", 40'000, Resizing::ByHandle,
     Concat({Joined(1, {{1000, 1600}, {3000, 3400}, {6000, 6400}}), Joined(2, {{10'000, 10'600}, {12'000, 12'300}}),
             SitesFrom(20'000, 30, 40)})},
};

/// Where the letters of a label stand.
TRect TextOf(const TTextLabel& label) {
    return TRect::At({label.Bounds.Left + kLabelTextOffsetX, label.Bounds.Top + kLabelTextOffsetY},
                     label.CaptionWidth(), label.LabelFont.Size);
}

class RegionRows : public MapTest, public testing::WithParamInterface<CrowdedLine> {
protected:
    // Gives the map its features by one of two routes: listed features go straight into an empty
    // map of the given size, otherwise the example file supplies both the sequence and the feature
    // table.
    TMapBone& Open(const CrowdedLine& line) {
        if (!line.Features.empty()) {
            TMapBone& map = Window.NewMap(MapShape::Linear, line.Size);
            ImportSequenceFeatures(map, line.Features);
            ArrangeSiteLabels(map);
            return map;
        }
        const std::filesystem::path path = ProjectFile("examples/pBAD30.seq");
        const SequenceEntry entry = ReadSequenceFile(path);
        TMapBone& map = Window.NewMapOf(MapShape::Linear, entry.Sequence, "pBAD30");
        ImportSequenceFeatures(map, ReadFeatureTable(path, entry.Format, map.MapSize).value());
        // The search has to come before the sites are shown, because the filter below goes by how
        // often each enzyme cuts: at most three times.
        RunSiteSearch(map);
        map.MapFilter = {.CountLimit = 3, .CountTest = CountComparison::AtMost};
        ShowEnzymeSites(map, true);
        return map;
    }

    // Lays the map out first, since the distance to drag is the difference from the present
    // height: from 2 to 90 pixels the bottom handle moves down by 88.
    void Thicken(TMapBone& map, int thickness) {
        Surface.UpdateLayout();
        ChangeTogether({map}, [&] { map.DragBy({0, thickness - map.Bounds.Height()}, kBottomHandle); });
    }

    void Resize(TMapBone& map, Resizing resizing, int length) {
        Surface.UpdateLayout();
        // Keeps the top left corner and the height, so only the right edge differs. From 500 to
        // 300 pixels the right handle is dragged by -200.
        const TRect resized = TRect::At(map.Bounds.TopLeft(), length, map.Bounds.Height());
        if (resizing == Resizing::ByHandle) {
            ChangeTogether({map}, [&] { map.DragBy({resized.Right - map.Bounds.Right, 0}, kRightHandle); });
        } else if (resizing == Resizing::ByMapOptions) {
            // This route bypasses the drag, so the new bounds, the relayout flag, the titles and
            // the layout are each handled here, with the bounds first because the later steps
            // start from them.
            map.Bounds = resized;
            map.NeedsRelayout = true;
            PlaceTitleLabels(map);
            map.Layout();
        }
        Surface.UpdateLayout();
    }
};

TEST_P(RegionRows, EachJoinedFeatureKeepsOneRowAndNoTextCoversAnother) {
    const CrowdedLine& line = GetParam();
    TMapBone& map = Open(line);
    Thicken(map, line.Thickness);
    Resize(map, line.Resized, line.Length);
    ASSERT_EQ(map.Bounds.Width(), line.Resized == Resizing::None ? 500 : line.Length);

    std::map<int, std::set<int>> rowsOfLane; // The tops of the bars of each joined feature, by its lane in the file.
    std::map<int, std::vector<TRect>> rows;  // What the regions of each row cover, by the top of its bars.
    std::vector<std::pair<std::string, TRect>> texts{{"name", TextOf(*map.NameLabel)},
                                                     {"size", TextOf(*map.SizeLabel)}};
    // Sites are left out so that the index of a region on the map is also the index of its
    // feature, which relies on the import adding regions in the order of the list. For the example
    // file this stays empty and the lane check below has nothing to compare.
    std::vector<const SequenceFeature*> regionFeatures;
    for (const SequenceFeature& feature : line.Features)
        if (feature.Kind == FeatureKind::Region)
            regionFeatures.push_back(&feature);
    const Refs<TGeneSeg> regions = map.Regions();
    for (size_t i = 0; i < regions.size(); ++i) {
        const TGeneSeg& region = regions[i];
        if (i < regionFeatures.size() && regionFeatures[i]->Offset > 0)
            rowsOfLane[regionFeatures[i]->Offset].insert(region.Bounds.Top);
        // Bar and label count as one block, so a label that hangs into the next row is noticed
        // there too.
        rows[region.Bounds.Top].push_back(UnionRect(region.Bounds, region.NameLabel->Bounds));
        texts.emplace_back(region.RegionName, TextOf(*region.NameLabel));
    }
    for (const TMapSite& site : map.Sites())
        texts.emplace_back(site.LabelText(), site.TextArea());

    for (const auto& [lane, tops] : rowsOfLane)
        EXPECT_EQ(tops.size(), 1U) << "the joined feature of lane " << lane;
    EXPECT_THAT(label_geometry::LabelsAwayFromTheirRegions(map), testing::IsEmpty());
    EXPECT_THAT(label_geometry::TextsUnderRegions(map), testing::IsEmpty());
    // Compares each pair once, and names both texts when they meet.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(RectsIntersect(texts[i].second, texts[j].second))
                << "'" << texts[i].first << "' on '" << texts[j].first << "'";
    // The map is ordered by the top of the bars, so the rows come from the line downwards. Each
    // row must begin strictly below the lowest point of the one above: if that one reaches down to
    // 310, the next may start at 311 at the earliest.
    int bottomOfRowAbove = map.LineRect.Bottom;
    for (const auto& [top, covered] : rows) {
        EXPECT_GT(std::ranges::min(covered, {}, &TRect::Top).Top, bottomOfRowAbove) << "the row at " << top;
        bottomOfRowAbove = std::ranges::max(covered, {}, &TRect::Bottom).Bottom;
    }
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, RegionRows, testing::ValuesIn(kCrowdedLines),
                         [](const auto& line) { return line.param.Name; });

// Runs once and without a parameter, so GetParam must not be called here.
TEST_F(RegionRows, RegionAcrossTheOriginLiesOnItsOwnBasesAndLeavesTheMiddleFree) {
    struct Case {
        const char* Fault;
        RegionSpan Span;
        int End; ///< Where the head points.
    };
    // On 4923 bases, 4000 to 200 splits into 924 bases at the right end and 200 at the left. With
    // about a tenth of a pixel to a base, the head piece of 4000 to 2 is far narrower than a
    // pixel. From 4900 to 30 the pieces hold 24 and 30 bases, which puts the middle of the whole
    // region close to the origin.
    const Case cases[] = {
        {"pieces at each end", {4000, 200}, 200},
        {"counter-clockwise", {200, 4000, RegionDirection::CounterClockwise}, 4000},
        {"head piece shorter than a head", {4000, 2}, 2},
        {"label below a middle at the end", {4900, 30}, 30},
    };
    for (const Case& test : cases) {
        // A fresh window for each case leaves exactly two regions on the map, so front() and
        // back() below are the region across the origin and the middle one.
        BareMapWindow window;
        TMapBone& map = window.NewMap(MapShape::Linear, 4923);
        const SequenceFeature features[] = {
            {.Name = "CDS",
             .StartPos = test.Span.StartPos,
             .EndPos = test.Span.EndPos,
             .Reverse = test.Span.Direction == RegionDirection::CounterClockwise},
            Feature(2000, 2500),
        };
        ImportSequenceFeatures(map, features);
        window.Surface.UpdateLayout();
        const TGeneSeg& across = map.Regions().front();
        const TGeneSeg& middle = map.Regions().back();
        ASSERT_TRUE(across.Wraps()) << test.Fault;

        // The pieces follow the direction of the region, so back() is the one with the head: 1 to
        // 200 for the first case, 4000 to 4923 for the counter-clockwise one.
        const std::vector<TRect> pieces = across.PieceBounds();
        ASSERT_EQ(pieces.size(), 2U) << test.Fault;
        const TRect& line = map.LineRect;
        for (const TRect& piece : pieces)
            EXPECT_TRUE(piece.Left >= line.Left && piece.Right <= line.Right + 1) << test.Fault;
        // Leaves 100 pixels to the right of the line and below the region, so that anything drawn
        // too far still lands in the picture.
        QImage picture(line.Right + 100, across.Bounds.Bottom + 100, QImage::Format_RGB32);
        picture.fill(Qt::white);
        window.Surface.resize(picture.size());
        // Read from the drawing's origin: a view at the left end follows what reaches beyond it.
        window.Surface.horizontalScrollBar()->setValue(0);
        window.Surface.verticalScrollBar()->setValue(0);
        window.Surface.render(&picture);
        constexpr int kBeyondRight = 20; // Short of the scroll bar.
        int inkBeyond = 0;
        // Only the height of the region itself is scanned, and there any pixel that is not white
        // counts when it lies left or right of the line.
        for (int y = across.Bounds.Top; y < across.Bounds.Bottom; ++y)
            for (int x = 0; x < line.Right + kBeyondRight; ++x)
                inkBeyond += (x < line.Left || x > line.Right) && picture.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_EQ(inkBeyond, 0) << test.Fault << ": pixels drawn beyond the ends of the line";
        EXPECT_FALSE(RectsIntersect(pieces.front(), middle.Bounds)) << test.Fault;
        EXPECT_FALSE(RectsIntersect(pieces.back(), middle.Bounds)) << test.Fault;
        // Equal tops mean that both regions share one row, which is possible only if the gap
        // between the two pieces is not treated as covered.
        EXPECT_EQ(across.Bounds.Top, middle.Bounds.Top) << test.Fault << ": the middle is free for others";
        const int endX = across.XOf(test.End);
        // The tolerance is the length of the shortest head, since a piece like the one of 4000 to
        // 2 has no room for a head within its own bases.
        EXPECT_NEAR(across.Direction == RegionDirection::Clockwise ? pieces.back().Right : pieces.back().Left, endX,
                    kShortestHead)
            << test.Fault << ": the head points to the end";
        const TRect& label = across.NameLabel->Bounds;
        // Pieces of equal width count the first as the longer one.
        const TRect& longer = pieces.front().Width() >= pieces.back().Width() ? pieces.front() : pieces.back();
        EXPECT_TRUE(label.Left < longer.Right && label.Right > longer.Left) << test.Fault << ": below its longer piece";
        EXPECT_THAT(label_geometry::LabelsAwayFromTheirRegions(map), testing::IsEmpty()) << test.Fault;
    }
}

} // namespace
} // namespace korvitan
