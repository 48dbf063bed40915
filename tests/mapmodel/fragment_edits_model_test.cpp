// Random edits held against a map in which every base keeps its identity.
#include "mapmodel/base_walk.h"
#include "mapmodel/fragment_edits.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"
#include "sequence/ranges.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace korvitan {
namespace {

/// The bases of a map, each with an identity that it keeps, and the sites and regions as the identities they stand on.
struct BaseModel {
    // Keeps the bases themselves instead of two end numbers, so that after an edit it can be told
    // which of them were lost or parted.
    struct Region {
        std::vector<int> Walk; ///< From its start to its end.
        RegionDirection Direction;
    };

    std::vector<int> Ids; ///< Of base 1, 2, ...
    // By identity. The letters of deleted bases stay in here, since Ids alone decides what is
    // still on the map.
    std::map<int, char> Letters;
    std::map<std::string, int> Sites;
    std::map<std::string, Region> Regions;

    int Size() const { return static_cast<int>(Ids.size()); }

    /// 0 for an identity that is gone.
    int NumberOf(int id) const {
        const auto found = std::ranges::find(Ids, id);
        return found == Ids.end() ? 0 : static_cast<int>(found - Ids.begin()) + 1;
    }

    // The number is wrapped, so base 0 is the last one and Size() + 1 the first. RandomEdit relies
    // on that when it asks for the neighbours of a cut at either end of the map.
    int IdAt(int base) const { return Ids.at(WrapPosition(base, Size()) - 1); }

    std::vector<int> Walk(int start, int end, RegionDirection direction) const {
        return WalkBases(Ids, start, end, direction);
    }

    std::string Sequence() const {
        std::string sequence;
        for (const int id : Ids)
            sequence += Letters.at(id);
        return sequence;
    }
};

// Drops the hyphens that a cut adds, so "r7-" and "-r7" both lead back to "r7". This works because
// the names given here, a letter and a number, hold no hyphen of their own.
std::string BaseName(std::string name) {
    std::erase(name, '-');
    return name;
}

// Accepts the two neighbours in either order, since the walk of a counterclockwise region meets
// them the other way round.
bool HasPair(const std::vector<int>& walk, int first, int second) {
    for (size_t i = 0; i + 1 < walk.size(); ++i)
        if ((walk[i] == first && walk[i + 1] == second) || (walk[i] == second && walk[i + 1] == first))
            return true;
    return false;
}

/// What an edit did, as far as the check needs it.
struct EditFacts {
    std::set<int> AllowedExtras;      ///< Identities that a cut end may take in, at the joint.
    // Identities count up from 0, so the default pair of -1 matches nothing in a walk and stands
    // for an edit without a seam.
    std::pair<int, int> Seam{-1, -1}; ///< Two identities, once neighbours, between which the edit cut.
    // Counted in the numbering after the deletion. Empty for the other edits, which must not leave
    // such a site.
    std::optional<int> JointSite;     ///< Where the deletion joint site must stand.
};

class FragmentModel : public MapTest {
protected:
    // A fixed seed makes a failing round come back in the next run.
    std::mt19937 Random{20'261'230};
    // Counts on over all rounds, so no identity is given out twice.
    int NextId = 0;
    // Shared by the names of sites, regions, fragments and joints, so that no two of them are
    // alike.
    int Counter = 0;

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(Random); }
    char Letter() { return "ACGT"[Uniform(0, 3)]; }

    // Expects an empty model and fills it from the same draws as the map. Sites may share a base
    // and regions may overlap, as nothing keeps the draws apart.
    TMapBone& RandomMap(MapShape shape, BaseModel& model) {
        const int size = Uniform(6, 30);
        std::string sequence;
        for (int i = 0; i < size; ++i) {
            const int id = NextId++;
            model.Ids.push_back(id);
            model.Letters[id] = Letter();
            sequence += model.Letters[id];
        }
        TMapBone& map = Window.NewMapOf(shape, sequence);
        for (int i = Uniform(0, 4); i > 0; --i) {
            const std::string name = "s" + std::to_string(Counter++);
            const int base = Uniform(1, size);
            AddSite(map, name, base);
            model.Sites[name] = model.IdAt(base);
        }
        for (int i = Uniform(0, 4); i > 0; --i) {
            const int start = Uniform(1, size);
            // Draws an end that differs from the start, each with the same chance. With size 10
            // and start 4, a draw of 3 stays 3, a draw of 4 becomes 5 and a draw of 9 becomes 10.
            int end = Uniform(1, size - 1);
            end += end >= start ? 1 : 0;
            const auto direction = Uniform(0, 1) ? RegionDirection::Clockwise : RegionDirection::CounterClockwise;
            const TGeneSeg& region = AddRegion(map, "r" + std::to_string(Counter++), {start, end, direction});
            // The direction is read back from the region and not taken from the draw, so the model
            // follows the map should the two differ.
            model.Regions[region.RegionName] = {model.Walk(start, end, region.Direction), region.Direction};
        }
        Surface.UpdateLayout();
        return map;
    }

    /// Makes a random edit of the map and of the model, and returns what the check needs to know of it.
    EditFacts RandomEdit(TMapBone& map, BaseModel& model) {
        const int size = model.Size();
        // Only a circular map can draw the third kind, the move of the origin.
        const int kind = Uniform(0, map.IsCircular() ? 2 : 1);
        EditFacts facts;
        if (kind == 0) { // Insert
            TFragmentParams params{.MarkInsertion = Uniform(0, 1) == 1,
                                   .KeepScale = Uniform(0, 1) == 1,
                                   .Position = Uniform(0, size),
                                   .InsertLength = Uniform(1, 5),
                                   .Source = Uniform(0, 1) ? FragmentSource::Clipboard : FragmentSource::UnknownBases,
                                   .FragmentName = "i" + std::to_string(Counter++)};
            // Holds at least as many letters as are asked for and often more; the surplus must
            // stay out of the map. With unknown bases as the source, none of these letters may go
            // in.
            for (int i = Uniform(params.InsertLength, 8); i > 0; --i)
                params.ClipboardBases += Letter();
            // Positions 0 and 1 both mean in front of the first base.
            const int before = std::max(params.Position, 1);
            // Has to be read before the new identities go in, which part these two. For an
            // insertion in front of base 1 they are the last and the first base, so a region
            // across the origin counts as cut.
            facts.Seam = {model.IdAt(before - 1), model.IdAt(before)};
            std::vector<int> inserted;
            for (int i = 0; i < params.InsertLength; ++i) {
                const int id = NextId++;
                inserted.push_back(id);
                facts.AllowedExtras.insert(id);
                model.Letters[id] =
                    params.Source == FragmentSource::Clipboard ? params.ClipboardBases[static_cast<size_t>(i)] : 'N';
            }
            model.Ids.insert(model.Ids.begin() + before - 1, inserted.begin(), inserted.end());
            EXPECT_TRUE(ApplyFragmentEdit(map, params));
            // The marked region ends on the base behind the fragment: 4 bases put in at 3 give
            // 3..7. It doesn't contain the seam, so Check wants it back with its name and bases
            // unchanged.
            if (params.MarkInsertion)
                model.Regions[params.FragmentName] = {
                    model.Walk(before, before + params.InsertLength, RegionDirection::Clockwise),
                    RegionDirection::Clockwise};
        } else if (kind == 1) { // Delete
            const int from = Uniform(1, size);
            const int to = Uniform(1, size);
            // A range with its end in front of its start runs over the origin. In a map of 10, 8
            // to 2 covers 8, 9, 10, 1 and 2: 10 - 8 + 2 + 1 = 5.
            const int length = to >= from ? to - from + 1 : size - from + to + 1;
            // At least two bases must be left. Nothing has been changed yet, so another edit can
            // simply be drawn.
            if (length >= size - 1)
                return RandomEdit(map, model);
            const bool reachesEnd = to == size || to < from;
            // The base behind the gap must be looked up while the old numbers still hold.
            const int behind = model.IdAt(to + 1);
            facts.AllowedExtras.insert(behind);
            std::vector<int> deleted;
            for (int base = from; deleted.size() < static_cast<size_t>(length); ++base)
                deleted.push_back(model.IdAt(base));
            for (const int id : deleted)
                std::erase(model.Ids, id);
            // The joint stands on the base behind the gap, unless the range reaches the origin.
            // That base is then the first of the map, and the joint stands on the last one
            // instead.
            facts.JointSite = reachesEnd ? model.Size() : model.NumberOf(behind);
            EXPECT_TRUE(ApplyFragmentEdit(map, {.DeleteFirst = true,
                                                .RangeInOrder = to >= from,
                                                .KeepScale = Uniform(0, 1) == 1,
                                                .RangeFrom = from,
                                                .RangeTo = to,
                                                .DeleteLength = length}));
        } else { // Linearize
            // The cut lies behind this base, so base cut + 1 becomes the first. Both 0 and size
            // leave the order as it is.
            const int cut = Uniform(0, size);
            facts.Seam = {model.IdAt(cut), model.IdAt(cut + 1)};
            std::ranges::rotate(model.Ids, model.Ids.begin() + cut);
            // A cut of 0 makes LinearizeMap ask for the residue; the answer 1 keeps the origin in
            // place, as the rotation by 0 did in the model.
            if (cut == 0)
                User.Lines.emplace_back("1");
            EXPECT_TRUE(LinearizeMap(map, cut, true));
        }
        Surface.UpdateLayout();
        return facts;
    }

    /// Compares the map with the model after the edit, and brings the model and the names up to date.
    void Check(TMapBone& map, const BaseModel& before, BaseModel& after, const EditFacts& facts) {
        const int size = after.Size();
        // Stops here on a wrong size, since the numbers compared below would mean different bases
        // in map and model.
        ASSERT_EQ(map.MapSize, size);
        EXPECT_EQ(map.Sequence, after.Sequence());

        std::map<std::string, int> sites;
        std::string joint;
        for (TMapSite& site : map.Sites()) {
            EXPECT_TRUE(Between(site.Position, 1, size)) << site.SiteName << " at " << site.Position;
            if (site.SiteName == kDeletionJointName) {
                EXPECT_EQ(facts.JointSite, site.Position);
                // Takes a name of its own, so that the joint of a later deletion isn't mistaken
                // for this one.
                site.SiteName = joint = "j" + std::to_string(Counter++);
            }
            sites[site.SiteName] = site.Position;
        }
        std::map<std::string, int> expectedSites;
        // A site goes with its base: one whose identity has no number any more is not expected.
        for (const auto& [name, id] : before.Sites)
            if (const int base = after.NumberOf(id))
                expectedSites[name] = base;
        EXPECT_EQ(facts.JointSite.has_value(), !joint.empty());
        // Its position was held against the facts above, so it is taken over to let the two maps
        // be compared whole.
        if (!joint.empty())
            expectedSites[joint] = sites[joint];
        EXPECT_EQ(sites, expectedSites);
        // Filled again from the map, which brings in the joint and drops the deleted sites before
        // the next edit.
        after.Sites.clear();
        for (const auto& [name, position] : sites)
            after.Sites[name] = after.IdAt(position);

        std::map<std::string, std::vector<TGeneSeg*>> pieces;
        for (TGeneSeg& region : map.Regions()) {
            EXPECT_TRUE(Between(region.StartPos, 1, size) && Between(region.EndPos, 1, size))
                << region.RegionName << " " << region.StartPos << ".." << region.EndPos;
            ASSERT_TRUE(region.NameLabel);
            EXPECT_EQ(region.NameLabel->Caption, region.RegionName);
            pieces[BaseName(region.RegionName)].push_back(&region);
        }
        // Counts the labels on the surface that belong to this map, so a label left behind by a
        // dropped region shows up.
        size_t labels = 0;
        for (const TGeneLabel& label : Surface.Objects<TGeneLabel>())
            labels += label.LabelMapId == map.MapId ? 1 : 0;
        EXPECT_EQ(labels, map.Regions().size());

        // Empties the model's regions while the old ones are gone through, as the pieces are
        // entered below under their new names.
        const std::map<std::string, BaseModel::Region> regions = std::exchange(after.Regions, {});
        for (const auto& [name, region] : regions) {
            SCOPED_TRACE(name);
            std::vector<int> survivors;
            for (const int id : region.Walk)
                if (after.NumberOf(id))
                    survivors.push_back(id);
            // Cut if it lost a base or if the edit went in between two of its neighbours.
            // Otherwise the region must keep its name and exactly its bases.
            const bool touched =
                survivors.size() != region.Walk.size() || HasPair(region.Walk, facts.Seam.first, facts.Seam.second);

            std::set<int> covered;
            int index = 0;
            for (TGeneSeg* piece : pieces[name]) {
                const std::vector<int> walk = after.Walk(piece->StartPos, piece->EndPos, piece->Direction);
                EXPECT_EQ(piece->Direction, region.Direction);
                if (!touched) {
                    EXPECT_EQ(piece->RegionName, name);
                    EXPECT_EQ(walk, survivors);
                }
                std::vector<int> own;
                for (size_t i = 0; i < walk.size(); ++i) {
                    const bool ownBase = std::ranges::find(survivors, walk[i]) != survivors.end();
                    if (ownBase) {
                        own.push_back(walk[i]);
                        continue;
                    }
                    // A foreign base may only stand at an end of the piece and must come from the
                    // edit's own joint.
                    EXPECT_TRUE(facts.AllowedExtras.contains(walk[i]) && (i == 0 || i + 1 == walk.size()))
                        << "takes in base " << after.NumberOf(walk[i]);
                }
                EXPECT_LE(walk.size() - own.size(), 1U);
                const auto first = std::ranges::find(survivors, own.empty() ? -1 : own.front());
                EXPECT_TRUE(first != survivors.end() && std::equal(own.begin(), own.end(), first))
                    << "is no stretch of the region";
                // Together with the count after the loop, this shows that each surviving base lies
                // in exactly one piece.
                for (const int id : own)
                    EXPECT_TRUE(covered.insert(id).second) << "covers a base twice";

                // The first piece gets the old name back and a second one a new name. With the
                // hyphens left on, both would be pooled as one region in the next check.
                const std::string newName = index++ == 0 ? name : "q" + std::to_string(Counter++);
                piece->Rename(newName);
                // The walk includes a base taken in at the joint, which counts as the region's own
                // from here on.
                after.Regions[newName] = {walk, piece->Direction};
            }
            EXPECT_EQ(covered.size(), survivors.size()) << "loses bases";
            EXPECT_LE(pieces[name].size(), 2U);
        }
    }

    void ExpectSameAfterReopening(const TMapBone& map) {
        BareMapWindow reopened;
        LoadFromStream(reopened.Surface, SaveToStream(Surface));
        const TMapBone* copy = FindMapById(reopened.Surface, map.MapId);
        ASSERT_TRUE(copy);
        EXPECT_EQ(std::tuple(copy->MapSize, copy->Sequence), std::tuple(map.MapSize, map.Sequence));
        // Sites and regions go into one list, sites with 0 and a fixed direction as fillers. The
        // order of the parts has to survive saving too.
        const auto describe = [](const TMapBone& one) {
            std::vector<std::tuple<std::string, int, int, RegionDirection>> parts;
            for (const TMapSite& site : one.Sites())
                parts.emplace_back(site.SiteName, site.Position, 0, RegionDirection::Clockwise);
            for (const TGeneSeg& region : one.Regions())
                parts.emplace_back(region.RegionName, region.StartPos, region.EndPos, region.Direction);
            return parts;
        };
        EXPECT_EQ(describe(*copy), describe(map));
    }
};

TEST_F(FragmentModel, RandomEditsKeepEverySiteAndRegionOnItsBases) {
    for (int round = 0; round < 120; ++round) {
        const MapShape shape = round % 2 ? MapShape::Linear : MapShape::Circular;
        BaseModel model;
        TMapBone& map = RandomMap(shape, model);
        // An ASSERT within Check leaves only Check, so the loop looks for a failure itself and
        // stops before editing a map that no longer agrees with the model.
        for (int step = 0; step < 8 && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
            // RandomEdit changes the model in place, and Check still needs the sites as they
            // stood.
            BaseModel before = model;
            const EditFacts facts = RandomEdit(map, model);
            Check(map, before, model, facts);
        }
        ExpectSameAfterReopening(map);
        ASSERT_FALSE(HasFailure()) << "round " << round;
        Surface.ClearDocument();
    }
}

} // namespace
} // namespace korvitan
