/*
 * Classifies, matches and complements bases by looking each character up in tables that are filled
 * at compile time. A site letter's set of matches and a sequence letter are both held as bits, so
 * matching is a single AND. The functions on whole strings apply the single-letter ones to each
 * character in turn.
 */
#include "sequence/bases.h"

#include "sequence/char_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace korvitan {
namespace {

constexpr char UpperCase(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

/// The sequence letters that a site letter matches.
constexpr std::string_view MatchingLetters(char siteLetter) {
    constexpr std::pair<std::string_view, std::string_view> kSets[] = {
        {"A", "ANPR"},   {"C", "CNQY"}, {"G", "GNPR"}, {"T", "TNQY"}, {"RP", "AGNPR"},
        {"YQ", "CTNQY"}, {"M", "ACN"},  {"K", "GTN"},  {"S", "CGN"},  {"W", "ATN"},
        {"H", "ACTN"},   {"B", "CGTN"}, {"V", "ACGN"}, {"D", "AGTN"}, {"N", kLegalBases},
    };
    for (const auto& [siteLetters, sequenceLetters] : kSets)
        if (siteLetters.find(UpperCase(siteLetter)) != std::string_view::npos)
            return sequenceLetters;
    // A site letter outside the sets, such as U, matches nothing.
    return {};
}

/// One bit for each letter of the alphabet, whatever its case.
constexpr CharTable<uint32_t> kLetterBit([](char letter) {
    const char upper = UpperCase(letter);
    return upper >= 'A' && upper <= 'Z' ? 1U << (upper - 'A') : 0U;
});

// The set of R, for example, is the bits of A, G, N, P and R joined together.
constexpr CharTable<uint32_t> kMatchingBits([](char siteLetter) {
    uint32_t bits = 0;
    for (const char letter : MatchingLetters(siteLetter))
        bits |= kLetterBit[letter];
    return bits;
});

constexpr CharTable<char> kComplement([](char base) {
    constexpr std::string_view kPairs = "ATCGRYKMBVDHatcgrykmbvdh\r\n";
    const std::size_t place = kPairs.find(base);
    // Partners stand side by side from an even place on, so flipping the lowest bit finds the
    // other: G at place 3 gives C at place 2. S, W and N are their own complements and need no
    // pair.
    return place == std::string_view::npos ? base : kPairs[place ^ 1];
});

constexpr CharTable<uint8_t> kBaseIndex([](char base) {
    // For a letter not found, find gives the largest size_t, which min brings down to
    // kUnknownBase.
    return std::min<std::size_t>(std::string_view("ATCG").find(UpperCase(base)), kUnknownBase);
});

} // namespace

bool IsLegalBase(char letter) {
    return BaseMatches('N', letter);
}

std::string KeepLegalBases(std::string_view text) {
    std::string bases;
    std::ranges::copy_if(text, std::back_inserter(bases), IsLegalBase);
    return bases;
}

char UpCaseBase(char base) {
    return UpperCase(base);
}

std::string UpCaseBases(std::string_view bases) {
    std::string upper(bases);
    std::ranges::transform(upper, upper.begin(), UpCaseBase);
    return upper;
}

char ComplementBase(char base) {
    return kComplement[base];
}

std::string ReverseComplement(std::string_view bases) {
    // AACG is first turned round to GCAA and then complemented to CGTT.
    std::string strand(bases.rbegin(), bases.rend());
    std::ranges::transform(strand, strand.begin(), ComplementBase);
    return strand;
}

bool BaseMatches(char siteLetter, char sequenceLetter) {
    return (kMatchingBits[siteLetter] & kLetterBit[sequenceLetter]) != 0;
}

int BaseIndex(char base) {
    return kBaseIndex[base];
}

std::string RepeatAcrossOrigin(std::string_view sequence, std::size_t count) {
    std::string bases;
    bases.reserve(sequence.size() + count);
    bases = sequence;
    // Reading from the growing result lets count exceed the length: ACG with a count of 5 becomes
    // ACGACGAC.
    for (std::size_t i = 0; i < count; ++i)
        bases += bases[i];
    return bases;
}

} // namespace korvitan
