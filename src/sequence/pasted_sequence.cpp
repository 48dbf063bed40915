#include "sequence/pasted_sequence.h"

#include "sequence/bases.h"

#include <algorithm>

namespace korvitan {

PastedSequence ReadPastedSequence(std::string_view text, std::size_t maxBytes) {
    PastedSequence pasted;
    bool inFirstRecord = true;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (line.starts_with('>')) {
            // The header of the first record may stand in front of its bases; any other header begins a record.
            const bool firstHeader = pasted.RecordCount == 0 && pasted.Bases.empty();
            inFirstRecord = inFirstRecord && firstHeader;
            ++pasted.RecordCount;
        } else if (inFirstRecord) {
            pasted.Bases += KeepLegalBases(line.substr(0, maxBytes - std::min(start, maxBytes)));
            pasted.CutShort = pasted.CutShort || end > maxBytes;
            if (pasted.RecordCount == 0 && !pasted.Bases.empty())
                pasted.RecordCount = 1;
        }
        start = end + 1;
    }
    return pasted;
}

} // namespace korvitan
