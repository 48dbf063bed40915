// The maps of real records, opened and changed as a user does, measured by what a reader sees of their labels.
#include "app/app_fixture.h"
#include "mapmodel/label_geometry.h"
#include "support/printers.h"

#include <QAbstractButton>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace korvitan {
namespace {

using label_geometry::CoveringTexts;
using label_geometry::kAdrift;
using label_geometry::LabelsAwayFromTheirRegions;
using label_geometry::LabelsAwayWithAPlaceByTheirOwn;
using label_geometry::LabelsFartherThanAPlaceByTheirOwn;
using label_geometry::RegionLabelsOnSites;
using label_geometry::RoomyLabelsAway;
using label_geometry::SiteLabelsAdrift;
using label_geometry::TangledConnectors;
using label_geometry::TextsUnderRegions;

/// The example, and the records that KORVITAN_MAPPED_RECORDS names, separated by colons.
std::vector<QString> RecordPaths() {
    std::vector<QString> paths{QString::fromStdString(ProjectFile("examples/pBAD30.seq"))};
    if (const char* more = std::getenv("KORVITAN_MAPPED_RECORDS"))
        for (const QString& path : QString(more).split(':', Qt::SkipEmptyParts))
            paths.push_back(path);
    return paths;
}

/// On a circle, the features that lie within so many pixels of a feature of another name or of a site's connector may
/// leave some labels without a place by their own; every other label stands by its feature.
constexpr double kRoomForALabel = 20;

/// A label not plainly by its feature may stand so many pixels farther from it than a free place by it: the layout and
/// the measure try places on grids of their own.
constexpr double kSlack = 16;

/// What the ring of a region on the map's line takes on either side of the titles inside a circle.
constexpr int kRingRoom = 12;

/// The texts that a region runs through, but for a title inside a circle too small to hold it clear of the rings.
std::vector<std::string> TextsUnderRegionsWhereTheyFit(const TMapBone& map) {
    std::vector<std::string> struck = TextsUnderRegions(map);
    if (map.IsCircular())
        for (const TMapLabel* title : {map.NameLabel.data(), map.SizeLabel.data()})
            if (title && map.Bounds.Width() < title->Letters().Width() + 2 * kRingRoom)
                std::erase_if(struck, [&](const std::string& text) { return text.ends_with(" / " + title->Caption); });
    return struck;
}

class RecordMaps : public AppTest {
protected:
    TMapBone& Open(const QString& path, MapShape shape, int cutOff) {
        Preferences preferences = Form->Pref();
        preferences.OnOpenSequence = shape == MapShape::Linear ? OpenSequenceAs::Linear : OpenSequenceAs::Circular;
        preferences.SiteCutOff = cutOff;
        Form->SetPreferences(preferences);
        const QString name = QFileInfo(path).fileName();
        WriteFile(Folder.filePath(name), ReadFile(path));
        RunWithFile("ImportSequence1", name);
        return Map();
    }

    /// Drags the map's first handle: the top left corner of a circle, the left end of a line.
    void Resize(TMapBone& map, TPoint by) {
        Surface().Select(map);
        const TPoint handle = map.Bounds.TopLeft();
        TestMouse(Surface()).Drag(handle, handle + by);
    }

    void Fragment(const char* item, int first, int second) {
        Run(item, [=](QDialog& dialog) {
            Type(dialog, "Edit1", QString::number(first));
            Type(dialog, "Edit2", QString::number(second));
            Click(dialog, "OKBtn");
        });
    }

    /// No label text on another or under a region, none of a region on a site's label or connector, every region label
    /// by its own feature (on a circle, wherever there is room for it there), every site label by its map, and no
    /// connector across another or through a site label.
    static void ExpectLegible(const TMapBone& map, const std::string& which) {
        if (map.IsCircular()) {
            EXPECT_THAT(RoomyLabelsAway(map, kRoomForALabel), testing::IsEmpty()) << which;
            EXPECT_THAT(LabelsAwayWithAPlaceByTheirOwn(map), testing::IsEmpty()) << which;
            EXPECT_THAT(LabelsFartherThanAPlaceByTheirOwn(map, kSlack), testing::IsEmpty()) << which;
        } else
            EXPECT_THAT(LabelsAwayFromTheirRegions(map), testing::IsEmpty()) << which;
        EXPECT_THAT(CoveringTexts(map), testing::IsEmpty()) << which;
        EXPECT_THAT(TextsUnderRegionsWhereTheyFit(map), testing::IsEmpty()) << which;
        EXPECT_THAT(RegionLabelsOnSites(map), testing::IsEmpty()) << which;
        EXPECT_THAT(SiteLabelsAdrift(map, kAdrift), testing::IsEmpty()) << which;
        EXPECT_THAT(TangledConnectors(map), testing::IsEmpty()) << which;
    }

    void ScreenLength(int length) {
        Run("MapOptions2", [=](QDialog& dialog) {
            Type(dialog, "EditScreen", QString::number(length));
            Click(dialog, "OKBtn");
        });
    }

    /// Find ORFs of at least so many codons, in the frames of the boxes given by their numbers.
    void FindFrames(int codons, std::initializer_list<int> boxes) {
        Run("FindORFs1", [=](QDialog& dialog) {
            Type(dialog, "Edit1", QString::number(codons));
            for (int box = 1; box <= 6; ++box)
                Find<QAbstractButton>(dialog, ("CheckBox" + std::to_string(box)).c_str())
                    .setChecked(std::ranges::find(boxes, box) != boxes.end());
            Click(dialog, "OKBtn");
        });
    }

    void ShowMatches(const char* pattern) {
        Run("FindSequence1", [=](QDialog& dialog) {
            Type(dialog, "Edit1", pattern);
            Click(dialog, "OKBtn");
        });
    }

    void AddSiteAt(int position) {
        Run("AddASite1", [=](QDialog& dialog) {
            Type(dialog, "Edit2", QString::number(position));
            Click(dialog, "OKBtn");
        });
    }
};

TEST_F(RecordMaps, EveryLabelIsLegibleAndByItsOwnFeatureAfterEveryChange) {
    struct Step {
        const char* Name;
        std::function<void(TMapBone&)> Change;
    };
    const Step steps[] = {
        {"opened", [](TMapBone&) {}},
        {"shrunk by the handle",
         [&](TMapBone& map) {
             Resize(map, map.IsCircular() ? TPoint{40, 40} : TPoint{200, 0});
         }},
        {"grown by Map Options", [&](TMapBone& map) { ScreenLength(map.IsCircular() ? 180 : 700); }},
        {"recalculated", [&](TMapBone&) { Run("ReCalcLabelPositions1"); }},
        {"inserted into", [&](TMapBone& map) { Fragment("Insert1", map.MapSize / 3, map.MapSize / 10); }},
        {"deleted from",
         [&](TMapBone& map) { Fragment("Delete2", map.MapSize / 2, map.MapSize / 2 + map.MapSize / 8); }},
        {"turned to the other shape",
         [&](TMapBone& map) {
             if (map.IsCircular())
                 User.Lines = {QString::number(map.MapSize / 4)};
             Run("Circularize2");
         }},
        {"given its reading frames",
         [&](TMapBone&) {
             Run("FindORFs1", [](QDialog& dialog) {
                 TickEveryFrame(dialog);
                 Click(dialog, "OKBtn");
             });
         }},
    };
    for (const QString& path : RecordPaths()) {
        for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
            for (const int cutOff : {1, 3}) {
                TMapBone& map = Open(path, shape, cutOff);
                for (const Step& step : steps) {
                    step.Change(map);
                    Settle();
                    const std::string which = QFileInfo(path).fileName().toStdString() +
                                              (map.IsCircular() ? " circle" : " line") + ", cut-off " +
                                              std::to_string(cutOff) + ", " + step.Name;
                    ExpectLegible(map, which);
                }
            }
        }
    }
}

TEST_F(RecordMaps, EveryLabelIsLegibleAndByItsOwnFeatureOnCirclesOfEverySize) {
    // The places that a label may take lie on grids of a few pixels, which meet the features otherwise at every size.
    struct Lengths {
        MapShape Opened; ///< A line is turned into a circle once it has its length.
        int First, Last, Step;
    };
    const Lengths lengths[] = {{MapShape::Circular, 100, 400, 6}, {MapShape::Linear, 250, 790, 20}};
    for (const QString& path : RecordPaths()) {
        for (const int cutOff : {1, 3}) {
            for (const auto& [opened, first, last, step] : lengths) {
                for (int length = first; length <= last; length += step) {
                    TMapBone& map = Open(path, opened, cutOff);
                    ScreenLength(length);
                    if (!map.IsCircular())
                        Run("Circularize2");
                    Settle();
                    ExpectLegible(map, QFileInfo(path).fileName().toStdString() + ", cut-off " +
                                           std::to_string(cutOff) + ", " + std::to_string(length) + " px" +
                                           (opened == MapShape::Linear ? " of line turned into a circle" : ""));
                }
            }
        }
    }
}

TEST_F(RecordMaps, ALabelWithoutAPlaceByItsFeatureTakesTheNearestFromWhichNoneIsNearerAmongTheNearestFreePlaces) {
    // Of the nearest free places, those from which no feature of another name is seen nearer count too. The promoter at
    // 2332 has no place plainly by it here, and its label stood nearer to another feature though such a place was free.
    TMapBone& map = Open(QString::fromStdString(ProjectFile("examples/pBAD30.seq")), MapShape::Circular, 1);
    ScreenLength(242);
    Fragment("Insert1", 209, 193);
    Run("ReCalcLabelPositions1");
    Settle();
    ExpectLegible(map, "pBAD30 at 242 px, inserted into at 209 and recalculated");
}

TEST_F(RecordMaps, LabelsStayLegibleAndByTheirOwnAsLaterRingsRegionsAndSitesComeAmongThem) {
    // The labels of a circle stand where earlier stacks left them; new rings and new sites push some of them on from
    // there, past labels that stay, and a new region may stand nearer to a label than the label's own.
    struct Case {
        const char* Name;
        int CutOff;
        std::function<void(TMapBone&)> Changes;
    };
    const Case cases[] = {
        {"frames found twice", 3,
         [&](TMapBone&) {
             FindFrames(259, {1, 2, 5, 6});
             FindFrames(193, {2, 3, 5});
         }},
        {"matches shown after frames", 1,
         [&](TMapBone&) {
             FindFrames(73, {1, 4, 5, 6});
             ShowMatches("GGATCC");
         }},
        {"a region added over half the features", 3,
         [&](TMapBone&) {
             Run("AddAGene1", [](QDialog& dialog) {
                 Type(dialog, "Edit2", "1681");
                 Type(dialog, "Edit3", "4114");
                 Click(dialog, "OKBtn");
             });
         }},
        {"a site added after frames", 3,
         [&](TMapBone&) {
             ScreenLength(278);
             AddSiteAt(4365);
             FindFrames(242, {3, 6});
             AddSiteAt(751);
         }},
    };
    for (const auto& [name, cutOff, changes] : cases) {
        TMapBone& map = Open(QString::fromStdString(ProjectFile("examples/pBAD30.seq")), MapShape::Circular, cutOff);
        changes(map);
        Settle();
        ExpectLegible(map, name);
    }
}

} // namespace
} // namespace korvitan
