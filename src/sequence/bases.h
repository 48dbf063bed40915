// The alphabet of bases and its IUPAC rules. Case carries no meaning for matching.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvitan {

/// The most bases that the sequence of a map can hold.
inline constexpr int kMaxSequenceLength = 63'999;

/// The characters that count as sequence letters.
inline constexpr std::string_view kLegalBases = "ABCDGHKMNRSTVWYabcdghkmnrstvwy";

/// What BaseIndex gives for every character other than A, C, G and T.
inline constexpr int kUnknownBase = 4;

bool IsLegalBase(char letter);

/// The legal bases of the text, in their order and case; everything else is dropped.
std::string KeepLegalBases(std::string_view text);

/// The letters a to z become A to Z; every other character is returned unchanged.
char UpCaseBase(char base);
std::string UpCaseBases(std::string_view bases);

/// The IUPAC complement in the same case. CR and LF are swapped, so that a CR LF survives the reversal of a text;
/// every other character (U among them) is returned unchanged.
char ComplementBase(char base);

/// The other strand, read from its own 5' end.
std::string ReverseComplement(std::string_view bases);

/// Whether the sequence letter is one that the site letter stands for. An N in the sequence matches every site letter;
/// on either side P is a purine and Q a pyrimidine, but the site letter N matches the legal bases only.
bool BaseMatches(char siteLetter, char sequenceLetter);

/// The digit of a base in either case: A 0, T 1, C 2, G 3, anything else kUnknownBase.
int BaseIndex(char base);

/// A circular sequence, not empty, followed by the `count` bases that come next around the ring.
std::string RepeatAcrossOrigin(std::string_view sequence, std::size_t count);

} // namespace korvitan
