#include "sequence/genetic_code.h"

#include <gtest/gtest.h>

#include <map>

namespace korvitan {
namespace {

TEST(GeneticCode, IsTheStandardCode) {
    const std::map<char, std::string_view> names = {
        {'A', "Ala"}, {'C', "Cys"}, {'D', "Asp"}, {'E', "Glu"}, {'F', "Phe"}, {'G', "Gly"}, {'H', "His"},
        {'I', "Ile"}, {'K', "Lys"}, {'L', "Leu"}, {'M', "Met"}, {'N', "Asn"}, {'P', "Pro"}, {'Q', "Gln"},
        {'R', "Arg"}, {'S', "Ser"}, {'T', "Thr"}, {'V', "Val"}, {'W', "Trp"}, {'Y', "Tyr"}, {'.', " . "},
    };
    std::string residues;
    for (const char first : {'T', 'C', 'A', 'G'}) {
        for (const char second : {'t', 'c', 'a', 'g'}) {
            for (const char third : {'T', 'C', 'A', 'G'}) {
                const TCodonEntry entry = GeneticCode(std::string{first, second, third});
                EXPECT_EQ(entry.ThreeLetters, names.at(entry.OneLetter));
                residues += entry.OneLetter;
            }
        }
    }
    EXPECT_EQ(residues, "FFLLSSSSYY..CC.WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG");
}

TEST(GeneticCode, NeverGuessesAResidue) {
    for (const char* codon : {"NTG", "AuG", "GC-", "AT"}) {
        EXPECT_EQ(GeneticCode(codon).OneLetter, 'X') << codon;
        EXPECT_EQ(GeneticCode(codon).ThreeLetters, "Xaa") << codon;
    }
}

} // namespace
} // namespace korvitan
