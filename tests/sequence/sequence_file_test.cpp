#include "sequence/bases.h"
#include "sequence/sequence_file.h"
#include "support/project_files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace korvitan {
namespace {

using enum TSeqFormat;
using enum TReadSeqResult;

SequenceEntry Read(std::string_view text, std::string_view lineEnd = "\n") {
    std::stringstream file;
    for (const char& character : text)
        file << (character == '\n' ? lineEnd : std::string_view(&character, 1));
    return ReadSequenceFile(file, "file.seq");
}

struct Layout {
    const char* Text;
    TSeqFormat Format;
    const char* Identifier;
    const char* Header;
    const char* Sequence;
};

const Layout kLayouts[] = {
    {";one\n;two\n\npX\nacgt\nAC1\n;next\npY\ngg1\n", IntelliGenetics, "pX", ";one", "acgtAC"},
    {"LOCUS       pX 6 bp\nDEFINITION x\nORIGIN\n  1 acgt ac\n//\nLOCUS       pY\nORIGIN\n 1 gg\n//\n", GenBank,
     "pX 6 bp", "LOCUS       pX 6 bpDEFINITION xORIGIN", "acgtac"},
    {">DL;pX\na title\nacgt\nac*gg\n>DL;pY\n", Nbrf, "pX", ">DL;pXa title", "acgtac"},
    {">RC;pX\na title\nacgu\n>DL;pY\nnext\n", Nbrf, "pX", ">RC;pXa title", "acgu"},
    {"ID   pX\nXX\nSQ   6 BP;\n  acgt ac  6\n//\nID   pY\nSQ   2 BP;\n gg\n", Embl, "pX", "ID   pXXXSQ   6 BP;",
     "acgtac"},
    {"LOCUS x\npX Check: 1 ..\n\n 1 acgtacgt\n       9  ac\n", Gcg, "pX Check: 1 ..", "LOCUS xpX Check: 1 ..",
     "acgtacgtac"},
    {"; DNA Strider\n;pX\n; Check: ..\nacgt\nac\n//\ngg\n", DnaStrider, "pX", "; DNA Strider", "acgtac"},
    {"\nmail\n>pX circular\nac-gt\n\nN*?._\n>pY\ngg\n", Fasta, "pX circular", "mail", "ac-gtN*?._"},
    {"\xEF\xBB\xBF>pX\nacgt", Fasta, "pX", ">pX", "acgt"},
    {"(one\nNAME: pX\nacgt\n(two\ngg\n", Parenthesis, "pX", "(oneNAME: pX", "acgt"},
    {"1 ac/gt\n\n\n\n\n\n\n\n\n\n>aa\n", Unknown, "file.seq  [Unknown form]", "1 ac/gt", "acgtaa"},
    {"\n\n\n\n\n\n\n\n\n>tenth\naa\n", Fasta, "tenth", ">tenth", "aa"},
    {";one\n\npX\nacgt\nAC\n;two\npY\ngg1\n", IntelliGenetics, "pX", ";one", "acgtAC"},
};

TEST(SequenceFile, ReadsTheFirstEntryOfEveryLayoutWithEveryLineEnd) {
    for (const Layout& layout : kLayouts) {
        for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(layout.Text);
            const SequenceEntry entry = Read(layout.Text, lineEnd);
            EXPECT_EQ(entry.Result, rsOk);
            EXPECT_EQ(entry.Format, layout.Format);
            EXPECT_EQ(entry.Identifier, layout.Identifier);
            EXPECT_EQ(entry.Header, layout.Header);
            EXPECT_EQ(entry.Sequence, layout.Sequence);
        }
    }
}

TEST(SequenceFile, EveryNbrfTypeOfNucleicAcidHasATitle) {
    for (const char* type : {"DL", "DC", "RL", "RC", "N1", "N3", "D1"}) {
        const SequenceEntry entry = Read(std::string(">") + type + ";pX\r\na title\r\nacgt*\r\n");
        EXPECT_EQ(entry.Format, Nbrf) << type;
        EXPECT_EQ(entry.Sequence, "acgt") << type;
    }
    EXPECT_EQ(Read(">P1;pX\na title\nacgt*\n").Sequence, "atitleacgt*");
}

TEST(SequenceFile, AFileCutShortAnywhereIsStillRead) {
    for (const Layout& layout : kLayouts) {
        for (std::string text = layout.Text; !text.empty(); text.pop_back()) {
            const SequenceEntry entry = Read(text);
            EXPECT_TRUE(entry.Result == rsNoSequence || (entry.Result == rsOk && !entry.Sequence.empty())) << text;
        }
    }
}

TEST(SequenceFile, AnEntryWithoutABaseIsNoSequence) {
    for (const char* text : {"", "  \n \n", "12 34", ">pX\n>pY\nacgt\n", ">pX\n---\n",
                             "LOCUS       pX\nCONTIG x\n//\nLOCUS       pY\nORIGIN\n 1 acgt\n//\n"})
        EXPECT_EQ(Read(text).Result, rsNoSequence) << text;
}

TEST(SequenceFile, ALongTitleStaysATitleAndALongLineLosesNoBase) {
    const std::string bases(kMaxSequenceLength, 'a');
    const SequenceEntry entry = Read('>' + std::string(600, 't') + '\n' + bases);
    EXPECT_EQ(entry.Result, rsOk);
    EXPECT_EQ(entry.Identifier, std::string(255, 't'));
    EXPECT_EQ(entry.Sequence, bases);
}

TEST(SequenceFile, WhatDoesNotFitIsCutAndReported) {
    const std::string tooLong(kMaxSequenceLength + 1, 'a');
    const SequenceEntry longSequence = Read(">pX\n" + tooLong);
    EXPECT_EQ(longSequence.Result, rsSeqTooLong);
    EXPECT_EQ(longSequence.Sequence, tooLong.substr(1));

    const SequenceEntry longHeader = Read('>' + tooLong + "\nacgt");
    EXPECT_EQ(longHeader.Result, rsInfoTooLong);
    EXPECT_EQ(longHeader.Header.size(), 63'999U);
    EXPECT_EQ(longHeader.Sequence, "acgt");

    EXPECT_EQ(Read('>' + tooLong + '\n' + tooLong).Result, rsSeqTooLong);
}

TEST(SequenceFile, TheGcgDividerIsLookedForInTheFirst801Lines) {
    EXPECT_EQ(Read(std::string(800, '\n') + "Check: ..\nacgt", "\r\n").Format, Gcg);
    EXPECT_EQ(Read(std::string(801, '\n') + "Check: ..\nacgt").Format, Unknown);
}

TEST(SequenceFile, AFileWithANulByteNearItsStartIsNoText) {
    using namespace std::string_literals;
    const std::string png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0d\0\0\0Q\x08\x02"s;
    const std::string late = std::string(kTextTestBytes - 1, 'a') + '\0';
    const struct {
        const char* What;
        std::string Text;
        TReadSeqResult Result;
    } cases[] = {
        {"a picture", png, rsNotText},
        {"a NUL as the last byte looked at", late, rsNotText},
        {"a NUL beyond the bytes looked at", 'c' + late, rsOk},
        {"a FASTA record with a NUL", ">pX\nacgt\0acgt\n"s, rsNotText},
    };
    for (const auto& test : cases) {
        std::istringstream file(test.Text);
        EXPECT_EQ(ReadSequenceFile(file, "file").Result, test.Result) << test.What;
    }
    const std::string loose = "gaattc and more\n" + std::string(kTextTestBytes, 'g');
    EXPECT_EQ(Read(loose).Sequence, "gaattcandmore" + std::string(kTextTestBytes, 'g'));
}

TEST(SequenceFile, OnlyRegularFilesAreOpened) {
    EXPECT_EQ(ReadSequenceFile(ProjectFile("examples/pBAD30.seq")).Sequence.size(), 4923U);
    for (const std::string& path :
         {ProjectFile("examples/missing.seq"), ProjectFile("examples"), std::string("/dev/zero")})
        EXPECT_EQ(ReadSequenceFile(path).Result, rsCannotOpen) << path;
}

} // namespace
} // namespace korvitan
