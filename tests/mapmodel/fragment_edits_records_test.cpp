// Random sequences of edits over real records, each step held against the cloning result: the bases that the edits
// make, and every annotated base that is still there annotated by the same region as before.
//
// The example record is always edited. KORVITAN_EDITED_RECORDS adds records (paths apart by ":"), and
// KORVITAN_EDIT_SEQUENCES sets how many sequences of edits each record gets.
#include "mapmodel/base_walk.h"
#include "mapmodel/feature_import.h"
#include "mapmodel/fragment_edits.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/map_shape.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/regions.h"
#include "sequence/ranges.h"
#include "sequence/sequence_file.h"
#include "support/project_files.h"

#include <QString>

#include <cstdlib>
#include <map>
#include <random>
#include <unordered_set>

namespace korvitan {
namespace {

struct Record {
    std::string Path;
    std::string Sequence;
    std::vector<SequenceFeature> Features;
};

Record ReadRecord(const std::string& path) {
    const SequenceEntry entry = ReadSequenceFile(path);
    const int size = static_cast<int>(entry.Sequence.size());
    // A record without a readable feature table gets an empty list here, which the test then
    // refuses.
    return {path, entry.Sequence, ReadFeatureTable(path, entry.Format, size).value_or(std::vector<SequenceFeature>{})};
}

std::vector<std::string> RecordPaths() {
    std::vector<std::string> paths{ProjectFile("examples/pBAD30.seq")};
    // Empty parts are skipped, so a stray ":" adds no empty path.
    if (const char* more = std::getenv("KORVITAN_EDITED_RECORDS"))
        for (const QString& path : QString(more).split(':', Qt::SkipEmptyParts))
            paths.push_back(path.toStdString());
    return paths;
}

int SequencesPerRecord() {
    const char* count = std::getenv("KORVITAN_EDIT_SEQUENCES");
    // Text that is no number reads as 0, and then no sequence of edits is run.
    return count ? QByteArray(count).toInt() : 50;
}

/// The map as the cloning makes it: each base with an identity that it keeps through every edit, and for each region,
/// by name, the identities that it annotates.
struct Clone {
    // One flag for each identity rather than a list, so that asking whether a base belongs to the
    // region takes no search in a long record.
    struct Annotation {
        std::vector<char> Bases; ///< By identity: whether the region annotates that base.
        RegionDirection Direction;
    };

    std::vector<int> Ids;      ///< Of base 1, 2, ...
    // Only grows: a deleted base leaves Ids but keeps its letter, so the index stays valid as an
    // identity.
    std::vector<char> Letters; ///< By identity.
    std::map<std::string, Annotation> Regions;

    int Size() const { return static_cast<int>(Ids.size()); }
    int IdAt(int base) const { return Ids.at(static_cast<size_t>(WrapPosition(base, Size()) - 1)); }

    // Makes the identity, which is the index of its letter, but doesn't place it; the caller puts
    // it into Ids.
    int NewBase(char letter) {
        Letters.push_back(letter);
        return static_cast<int>(Letters.size()) - 1;
    }

    void Annotate(const std::string& name, const std::vector<int>& walk, RegionDirection direction) {
        // The flags reach as far as the identities that exist now, so the bases of the walk must
        // have been made before. An earlier annotation of the same name is replaced.
        Annotation& annotation = Regions[name] = {std::vector<char>(Letters.size()), direction};
        for (const int id : walk)
            annotation.Bases[static_cast<size_t>(id)] = 1;
    }

    std::vector<int> Walk(int start, int end, RegionDirection direction) const {
        return WalkBases(Ids, start, end, direction);
    }

    std::string Sequence() const {
        std::string sequence;
        for (const int id : Ids)
            sequence += Letters[static_cast<size_t>(id)];
        return sequence;
    }
};

/// The name of the region of which a piece is, without the marks of the cuts.
std::string RegionOf(std::string name) {
    std::erase(name, '-');
    return name;
}

class RecordEdits : public MapTest {
protected:
    // The fixed seed makes a failing sequence come back in the next run, as long as the records
    // and the number of sequences are the same.
    std::mt19937 Random{20'261'230};
    int Counter = 0;

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(Random); }
    bool OneIn(int n) { return Uniform(1, n) == 1; }

    // Gives the bases identities 0, 1, 2, ... in the order of the record, then lets the clone copy
    // the regions from the map as imported. The import itself is thus the starting point and isn't
    // checked here.
    TMapBone& Import(const Record& record, MapShape shape, Clone& clone) {
        for (const char letter : record.Sequence)
            clone.Ids.push_back(clone.NewBase(letter));
        TMapBone& map = Window.NewMapOf(shape, record.Sequence, "record");
        ImportSequenceFeatures(map, record.Features);
        for (TGeneSeg& region : map.Regions()) {
            // The clone finds regions by name, so each needs one that no other has, whatever the
            // record calls it.
            region.Rename("f" + std::to_string(Counter++)); // Names without the marks of a cut.
            clone.Annotate(region.RegionName, clone.Walk(region.StartPos, region.EndPos, region.Direction),
                           region.Direction);
        }
        Surface.UpdateLayout();
        return map;
    }

    /// A base near an end of a region half of the time, else anywhere.
    int AimedBase(const TMapBone& map, int size) {
        const Refs<TGeneSeg> regions = map.Regions();
        if (regions.empty() || OneIn(2))
            return Uniform(1, size);
        const TGeneSeg& region = regions[static_cast<size_t>(Uniform(0, static_cast<int>(regions.size()) - 1))];
        const int end = OneIn(2) ? region.StartPos : region.EndPos;
        // Lands in front of the end, on it or behind it, where a cut that is off by one would
        // show. Past the edges of the map it is held at 1 or size.
        return std::clamp(end + Uniform(-1, 1), 1, size);
    }

    /// One random edit of the map, made in the clone too. Returns the identities that a region's cut end may take in.
    std::unordered_set<int> Edit(TMapBone& map, Clone& clone) {
        const int size = clone.Size();
        // Two draws in five insert and one deletes. A 3 moves the origin of a circle, while on a
        // line it changes the shape just as a 4 does.
        const int kind = Uniform(0, 4);
        if (kind <= 1) { // Insert unknown bases or the clipboard's
            const bool fromClipboard = kind == 1;
            TFragmentParams params{.MarkInsertion = OneIn(2),
                                   .KeepScale = false,
                                   .Position = OneIn(20) ? 0 : AimedBase(map, size),
                                   .InsertLength = OneIn(10) ? Uniform(50, 400) : Uniform(1, 12),
                                   .Source = fromClipboard ? FragmentSource::Clipboard : FragmentSource::UnknownBases,
                                   .FragmentName = "i" + std::to_string(Counter++)};
            // The clipboard is a stretch of the map itself, up to 5 bases longer than asked for
            // but no longer than the map.
            const int copied = std::min(params.InsertLength + Uniform(0, 5), size);
            params.ClipboardBases =
                clone.Sequence().substr(static_cast<size_t>(Uniform(0, size - copied)), static_cast<size_t>(copied));
            // An insertion longer than its clipboard would be refused. On a map of 300 bases, a
            // draw of 400 copies 300 and inserts 300.
            if (copied < params.InsertLength)
                params.InsertLength = copied;
            // Position 0 means in front of the first base, just as 1 does.
            const int before = std::max(params.Position, 1);
            std::vector<int> inserted;
            inserted.reserve(static_cast<size_t>(params.InsertLength));
            for (int i = 0; i < params.InsertLength; ++i)
                inserted.push_back(clone.NewBase(fromClipboard ? params.ClipboardBases[static_cast<size_t>(i)] : 'N'));
            clone.Ids.insert(clone.Ids.begin() + before - 1, inserted.begin(), inserted.end());
            EXPECT_TRUE(ApplyFragmentEdit(map, params));
            if (params.MarkInsertion) {
                // Comes after the insertion into Ids, since the walk goes by the new numbers. It
                // ends on the base behind the fragment: 10 bases put in at 50 are marked as
                // 50..60.
                clone.Annotate(params.FragmentName,
                               clone.Walk(before, before + params.InsertLength, RegionDirection::Clockwise),
                               RegionDirection::Clockwise);
            }
            return {inserted.begin(), inserted.end()};
        }
        if (kind == 2) { // Delete
            const int from = AimedBase(map, size);
            // No more than a quarter of the map goes at once, so a long draw on a short record
            // can't ask for the whole map.
            const int length = std::min(OneIn(10) ? Uniform(20, 300) : Uniform(1, 12), size / 4);
            const int last = from + length - 1;
            // A line has no bases behind its end. Nothing has been changed yet, so another edit is
            // drawn.
            if (last > size && !map.IsCircular())
                return Edit(map, clone);
            // On a circle the range runs on over the origin: in a map of 1000, 10 bases from 995
            // end at 1004, which is base 4.
            const int to = WrapPosition(last, size);
            // The neighbours on both sides of the gap, looked up before the deletion changes their
            // numbers.
            std::unordered_set<int> joint{clone.IdAt(from - 1), clone.IdAt(to + 1)};
            const std::vector<int> walk = clone.Walk(from, to, RegionDirection::Clockwise);
            const std::unordered_set<int> deleted(walk.begin(), walk.end());
            std::erase_if(clone.Ids, [&](int id) { return deleted.contains(id); });
            EXPECT_TRUE(ApplyFragmentEdit(map, {.DeleteFirst = true,
                                                .RangeInOrder = to >= from,
                                                .KeepScale = false,
                                                .RangeFrom = from,
                                                .RangeTo = to,
                                                .DeleteLength = length}));
            return joint;
        }
        if (kind == 3 && map.IsCircular()) {  // Move the origin
            const int cut = Uniform(1, size); // 0 would ask for the residue.
            // The cut lies behind this base, so base cut + 1 becomes the first.
            std::ranges::rotate(clone.Ids, clone.Ids.begin() + cut);
            EXPECT_TRUE(LinearizeMap(map, cut, true));
            return {};
        }
        // Linearize, asked for the residue, or circularize
        if (map.IsCircular()) {
            // Only the way from circle to line asks for a residue, and that residue becomes base
            // 1, hence the turn by one less. From line to circle the bases keep their order and no
            // answer may be left waiting.
            const int residue = AimedBase(map, size);
            std::ranges::rotate(clone.Ids, clone.Ids.begin() + residue - 1);
            User.Lines.emplace_back(QString::number(residue));
        }
        EXPECT_TRUE(ToggleMapShape(map));
        return {};
    }

    /// Holds the map against the clone after an edit, and names the pieces of each region after it again.
    void Check(TMapBone& map, Clone& clone, const std::unordered_set<int>& takenIn) {
        const int size = clone.Size();
        // Size and sequence end the check at once if wrong, since the walks below read the map's
        // numbers in the clone.
        ASSERT_EQ(map.MapSize, size);
        ASSERT_EQ(map.Sequence, clone.Sequence());

        // The reverse of Ids, made once, so that the loops below need no search for each base.
        std::vector<int> baseOf(clone.Letters.size(), 0); // By identity; 0 for one that is gone.
        for (int base = 1; base <= size; ++base)
            baseOf[static_cast<size_t>(clone.IdAt(base))] = base;

        std::map<std::string, std::vector<TGeneSeg*>> pieces;
        for (TGeneSeg& region : map.Regions()) {
            ASSERT_TRUE(Between(region.StartPos, 1, size) && Between(region.EndPos, 1, size))
                << region.RegionName << " " << region.StartPos << ".." << region.EndPos;
            ASSERT_TRUE(region.NameLabel) << region.RegionName;
            pieces[RegionOf(region.RegionName)].push_back(&region);
        }
        // The loop over the clone's regions would never come to a piece with an unknown name, so
        // such pieces are caught here.
        for (const auto& [name, piecesOfOne] : pieces)
            ASSERT_TRUE(clone.Regions.contains(name)) << "a region came from nowhere: " << name;

        for (auto& [name, annotation] : clone.Regions) {
            SCOPED_TRACE(name);
            // Bases inserted since the last check get no flag: they don't belong to the region
            // yet.
            annotation.Bases.resize(clone.Letters.size());
            std::vector<char> annotated(clone.Letters.size());
            const auto found = pieces.find(name);
            // A region whose bases were all deleted has no pieces left. The loop is then skipped,
            // and the search for lost bases below finds none that is still on the map.
            for (TGeneSeg* piece : found == pieces.end() ? std::vector<TGeneSeg*>() : found->second) {
                EXPECT_EQ(piece->Direction, annotation.Direction);
                const std::vector<int> walk = clone.Walk(piece->StartPos, piece->EndPos, piece->Direction);
                for (size_t i = 0; i < walk.size(); ++i) {
                    const auto id = static_cast<size_t>(walk[i]);
                    const bool own = annotation.Bases[id];
                    const bool atAnEnd = i == 0 || i + 1 == walk.size();
                    // A foreign base needs both: it comes from the joint of this edit, and it
                    // stands at an end of the piece. After a move of the origin the set is empty,
                    // so none passes.
                    if (!own && (!takenIn.contains(walk[i]) || !atAnEnd))
                        ADD_FAILURE() << piece->StartPos << ".." << piece->EndPos << " takes in base " << baseOf[id];
                    annotated[id] = 1;
                }
                // All pieces share the one name again, so the next check pools them even if one of
                // them is cut once more.
                piece->Rename(name);
            }
            // Lost means that the region had the base, the map still has it, and no piece covers
            // it.
            for (size_t id = 0; id < annotated.size(); ++id)
                if (annotation.Bases[id] && baseOf[id] > 0 && !annotated[id])
                    ADD_FAILURE() << "loses base " << baseOf[id];
            // What the pieces cover now is the measure for the next step, bases taken in at a
            // joint included.
            annotation.Bases = std::move(annotated);
        }
        // Regions without a piece go only after they were searched for lost bases, so one dropped
        // too early has been reported.
        std::erase_if(clone.Regions, [&](const auto& named) { return !pieces.contains(named.first); });
    }
};

TEST_F(RecordEdits, EveryAnnotatedBaseStaysInItsRegionThroughRandomEdits) {
    const int sequences = SequencesPerRecord();
    for (const std::string& path : RecordPaths()) {
        const Record record = ReadRecord(path);
        // A record without bases or features would let the test pass without checking anything.
        ASSERT_FALSE(record.Sequence.empty() || record.Features.empty()) << path;
        for (int sequence = 0; sequence < sequences; ++sequence) {
            Surface.ClearDocument();
            Clone clone;
            TMapBone& map = Import(record, sequence % 2 ? MapShape::Linear : MapShape::Circular, clone);
            for (int step = 0; step < 6; ++step) {
                SCOPED_TRACE(testing::Message() << path << ", sequence " << sequence << ", step " << step);
                // Edit changes map and clone together and must come first; the set it returns
                // holds for this one step only.
                const std::unordered_set<int> takenIn = Edit(map, clone);
                Check(map, clone, takenIn);
                // An ASSERT in Check returns only from Check. Stopping here keeps one fault from
                // being reported again in the steps that follow.
                ASSERT_FALSE(HasFailure());
            }
        }
    }
}

} // namespace
} // namespace korvitan
