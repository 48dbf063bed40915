/*
 * Stores the document record, taking the map counter and pane flag from the window just before
 * writing if it lies on a surface.
 */
#include "mapmodel/objects/doc_info.h"

#include "mapmodel/map_host.h"
#include "platform/archive.h"

#include <algorithm>

namespace korvitan {
namespace {

constexpr int kMaxTagLength = 6;
constexpr int kStoredTagLetters = 5;

/// The field has the tag's whole length, but no room for its last letter.
void TransferTag(Archive& tail, std::string& tag) {
    // Taken before the cut: a six-letter tag is written as length 6 with five letters, and is read
    // back with a zero as its sixth character.
    auto length = static_cast<int>(tag.size());
    std::string letters = tag;
    letters.resize(kStoredTagLetters);
    tail.Byte(length);
    tail.Chars(letters, kStoredTagLetters);
    if (tail.IsReading()) {
        tag = letters;
        tag.resize(std::min(length, kMaxTagLength));
    }
}

} // namespace

TDocInfo::TDocInfo() {
    Bounds = TRect::At({-1, -1});
    Selectable = false;
}

void TDocInfo::Transfer(Archive& tail) {
    TDrawObject::Transfer(tail);
    if (tail.IsReading()) {
        // Set again after the base class has read its fields.
        Selectable = false;
    } else if (Surface()) {
        const MapHost& host = HostOf(*Surface());
        MapIdCounter = host.NextMapId;
        ShowSequencePane = host.PaneShown();
    }
    TransferTag(tail, DocTag);
    tail.Int16(DocVersion, MapIdCounter);
    tail.Byte(ShowSequencePane);
}

} // namespace korvitan
