/*
 * Checks which encoding a text is stored in, where it is cut to fit its field, and what is read
 * back from it.
 */
#include "platform/stored_text.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(StoredText, KeepsAsMuchAsTheFieldCanHold) {
    const struct {
        const char* Why;
        std::string Text;
        size_t MaxBytes;
        std::string Stored;
        std::string ReadBack;
    } cases[] = {
        {"Windows-1252 is not Latin-1", "5’ 37°€", 20, "5\x92 37\xB0\x80", "5’ 37°€"},
        {"Greek needs UTF-8", "µ lacZα", 20, "\xC2\xB5 lacZ\xCE\xB1", "µ lacZα"},
        {"no half character", "αβγ", 5, "\xCE\xB1\xCE\xB2", "αβ"},
        {"what is cut off does not choose the encoding", "éééα", 4, "\xE9\xE9\xE9", "ééé"},
        {"Windows-1252 that would read as UTF-8", "Ã©", 20, "\xC3\x83\xC2\xA9", "Ã©"},
        {"8-bit text from a file stays as it is", "caf\xE9", 20, "caf\xE9", "café"},
    };
    // Five bytes hold two Greek letters of two bytes, and the odd byte stays unused. The
    // Windows-1252 bytes C3 A9 would be read back as "é", so that text is stored as UTF-8 instead.
    for (const auto& row : cases) {
        EXPECT_EQ(EncodeStoredText(row.Text, row.MaxBytes), row.Stored) << row.Why;
        EXPECT_EQ(FitStoredText(row.Text, row.MaxBytes), row.ReadBack) << row.Why;
    }
}

TEST(StoredText, EveryByteSurvivesReadingAndWriting) {
    std::string bytes;
    for (int byte = 0; byte <= 255; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(EncodeStoredText(DecodeStoredText(bytes)), bytes);
}

} // namespace
} // namespace korvitan
