/*
 * Checks the reverse complement, the matching of site letters against sequence letters, and the
 * cleaning of pasted text.
 */
#include "sequence/bases.h"

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(Bases, ComplementKeepsCaseAndLeavesOtherCharactersAlone) {
    EXPECT_EQ(ReverseComplement("ACGTRYKMBVDHSWN"), "NWSDHBVKMRYACGT");
    EXPECT_EQ(ReverseComplement("acgtrykmbvdhswn"), "nwsdhbvkmryacgt");
    // The literal is split because the 1 would otherwise be read as a further digit of the hex
    // escape.
    EXPECT_EQ(ReverseComplement("U-1\xE9\r\n"), "\r\n\xE9"
                                                "1-U");
}

TEST(Bases, EachSiteLetterMatchesExactlyItsSet) {
    const std::pair<char, std::string_view> cases[] = {
        {'A', "ANPR"},
        {'c', "CNQY"},
        {'G', "GNPR"},
        {'T', "NQTY"},
        {'R', "AGNPR"},
        {'P', "AGNPR"},
        {'y', "CNQTY"},
        {'Q', "CNQTY"},
        {'M', "ACN"},
        {'K', "GNT"},
        {'S', "CGN"},
        {'W', "ANT"},
        {'H', "ACNT"},
        {'B', "CGNT"},
        {'V', "ACGN"},
        {'D', "AGNT"},
        {'N', "ABCDGHKMNRSTVWY"},
        {'X', ""},
        {'\0', ""},
    };
    for (const auto& [siteLetter, set] : cases) {
        // Every byte value is tried, and the sequence letter is raised to upper case first, so
        // small letters must match like capitals.
        for (int code = 0; code < 256; ++code) {
            const char letter = static_cast<char>(code);
            EXPECT_EQ(BaseMatches(siteLetter, letter), set.find(UpCaseBase(letter)) != std::string_view::npos)
                << siteLetter << " against " << code;
        }
    }
}

TEST(Bases, PastedTextIsReducedToItsSequenceLetters) {
    // Besides digits, blanks and signs, the letters u, U and p are dropped, and the case of the
    // rest is kept.
    EXPECT_EQ(KeepLegalBases("1 gaattc 61\r\nAAGG-TT uUpé"), "gaattcAAGGTT");
}

} // namespace
} // namespace korvitan
