// Reads the feature table of the first entry of a GenBank, EMBL or GCG file.
#pragma once

#include "sequence/sequence_file.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace korvitan {

enum class FeatureKind { Site, Region };

/// A site or a region to be put on the map. Each segment of a joined location is a region of its own.
struct SequenceFeature {
    FeatureKind Kind = FeatureKind::Region;
    std::string Name;      ///< The file's own 8-bit text; it may be longer than a map can keep.
    int StartPos = 0;      ///< Counted from 1. A reverse region starts at its higher end.
    int EndPos = 0;        ///< Of a site, the same as StartPos.
    bool Reverse = false;  ///< The region runs counter-clockwise.
    bool Arrowhead = true; ///< Of a joined feature only the segment in which it ends has one.
    int Offset = 0;        ///< In pixels from the map line; every joined feature opens a new lane.

    friend bool operator==(const SequenceFeature&, const SequenceFeature&) = default;
};

/// Reading ends with this many features, which is far more than a map can show.
inline constexpr int kMaxFeatures = 10'000;

/// How much further out than the one before it each joined feature lies.
inline constexpr int kFeatureLaneWidth = 16;

bool HasFeatureTable(TSeqFormat format);

/// The features in the order of the file, all within 1..sequenceLength: one that begins beyond the sequence is left
/// out and one that only ends there is trimmed. Locations that are not plain numbers of this entry are skipped.
std::vector<SequenceFeature> ReadFeatureTable(std::istream& file, TSeqFormat format, int sequenceLength);

/// None when the file cannot be opened.
std::optional<std::vector<SequenceFeature>> ReadFeatureTable(const std::filesystem::path& path, TSeqFormat format,
                                                             int sequenceLength);

} // namespace korvitan
