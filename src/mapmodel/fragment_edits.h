// Editing a map at the level of its bases: deleting a range, inserting a fragment, and moving the origin. Sites and
// regions stay on the bases that they stand for; the sequence, when there is one, is edited with them.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace korvitan {

class TMapBone;

enum class FragmentSource : uint8_t { None = 0, Clipboard = 1, UnknownBases = 2 };

/// One edit: a range to delete, a fragment to insert, or the one after the other.
struct TFragmentParams {
    bool DeleteFirst = false;   ///< Delete RangeFrom..RangeTo before inserting.
    bool MarkInsertion = false; ///< Add a region named FragmentName over what was inserted.
    bool RangeInOrder = true;   ///< RangeTo >= RangeFrom; when false, the range runs across the origin.
    bool KeepScale = true;      ///< The drawn map grows or shrinks with the sequence, so that bp per pixel stay.

    int RangeFrom = 0; ///< The first and the last base to delete, counted from 1.
    int RangeTo = 0;
    int DeleteLength = 0; ///< How many bases that range holds.

    int Position = 0; ///< The base in front of which the fragment goes; 0 counts as 1.
    int InsertLength = 0;
    FragmentSource Source = FragmentSource::None;
    std::string FragmentName;

    /// For a clipboard source on a map with a sequence: the bases that the caller read from it, of which the first
    /// InsertLength go in.
    std::string ClipboardBases;
};

/// The name of the site that marks where a deleted range was.
inline constexpr const char* kDeletionJointName = "Deletion joint";

/// Why the map cannot take the edit: a sequence longer than a map holds, the whole map deleted, no source or fewer
/// bases than asked for. Empty when it can.
QString FragmentEditRefusal(const TMapBone& map, const TFragmentParams& params);

/// Performs the edit on the map and its sites and regions, and marks the map for relayout. An edit that the map
/// cannot take is refused with a message before anything changes; false then.
///
/// A region that the edit cuts keeps every base that remains, be it a single one, and its cut end lies at the joint: on
/// the first base behind it, or on the end of the map when the joint is the origin. A "-" before or after its name says
/// that it was cut.
bool ApplyFragmentEdit(TMapBone& map, const TFragmentParams& params);

/// Moves the origin of the map in front of base `position` + 1; for a position of 0 or less, asks for the base. Regions
/// that then run across the origin are split there into two. With `withSequence`, the sequence turns too and is
/// searched again. False only when the question is cancelled; a base that is not on the map changes nothing.
bool LinearizeMap(TMapBone& map, int position, bool withSequence);

} // namespace korvitan
