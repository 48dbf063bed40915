/*
 * Compares the bytes that map objects store with bytes spelled out by hand, and checks that bytes
 * which are read come back unchanged. TailBehind isolates what a class writes after its base
 * class, and ReadTailBehind puts a base tail in front of given bytes and reads the whole. Numbers
 * are stored with the low byte first, so 0a000000 is 10. Several tests address fields by their
 * offset in the tail of the map, so a change in the layout of that tail affects them together.
 */
#include "drawing/surface/document_file.h"
#include "mapmodel/map_fixture.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/map_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"
#include "mapmodel/stored_tail.h"
#include "platform/error.h"

namespace korvitan {
namespace {

class StoredTails : public MapTest {
protected:
    // A length byte and 31 characters for the name, then four bytes of color, the size 10 in two
    // bytes and a byte for the style.
    const QByteArray DefaultFont = Field("Times New Roman", 31) + Hex("00000000 0a00 00");

    /// A line of 500 pixels and 10 bases.
    TMapBone& Map = Window.NewMapOf(MapShape::Linear, "GAATTCacgt", "pX");
};

TEST_F(StoredTails, RecordHoldsTheCounterAndPaneFlagOfItsOwnWindow) {
    Window.NextMapId = 3;
    Window.Pane = true;
    // The second window makes a map of its own; a counter or flag shared between windows would
    // show in the record of the first, which must hold 3 and 01.
    BareMapWindow other;
    other.NewMap(MapShape::Circular, 100);

    EXPECT_EQ(TailBehind<TDrawObject>(Surface.Objects<TDocInfo>()[0].get()), "\6VGGVC" + Hex("3408 0300 01"));
}

TEST_F(StoredTails, TitleLabel) {
    Map.NameLabel->LabelFont = {.Name = "Arial", .Color = TColor::clRed, .Size = 12, .Bold = true, .Underline = true};

    // After the name the font stores red as ff000000, size 12 as 0c00 and the style as 05, which
    // stands for bold and underline together.
    EXPECT_EQ(TailBehind<TDrawObject>(*Map.NameLabel),
              Hex("02 0000") + Field("pX", 50) + Field("Arial", 31) + Hex("ff000000 0c00 05") + Hex("0100"));
}

TEST_F(StoredTails, Site) {
    // The line starts at x = 50 and has 50 pixels to a base, so position 2 puts the tick at 150,
    // which is 9600. It runs from y = 251, the middle of the line, up to 239.
    const QByteArray expected = Hex("0100 0000") + Field("EcoRI", 20) + Hex("02000000") + Zeros(8) +
                                Hex("3200 fa00 2602 2602  3200 fa00 2602 fc00  0a000000 0200") + // The map.
                                Hex("0000 0000  0000 01  0000 0000 0100  00800000 00000000") +
                                Hex("9600 fb00  9600 ef00  0000 0000") + // The tick.
                                Zeros(9) + Hex("01 0100 00000000") + DefaultFont + Hex("00000000");

    EXPECT_EQ(TailBehind<TLineObject>(AddSite(Map, "EcoRI", 2)), expected);
}

TEST_F(StoredTails, SiteKeepsReservedFieldsAndTextAsTheyWereRead) {
    // The fillers 11 to 15 differ from what a new site would write, so a field that is dropped or
    // reset on the way shows up in the comparison. The text at the end is preceded by its length,
    // 3.
    const QByteArray stored = Hex("0100 1111") + Field("x", 20) + Hex("02000000") + QByteArray(24, '\x12') +
                              Hex("0a000000 0100  13131313 0400 00") + QByteArray(35, '\x14') +
                              Hex("00 0200 15151515") + DefaultFont + Hex("03000000") + "abc";
    TMapSite site;
    ReadTailBehind<TLineObject>(site, stored);

    EXPECT_EQ(TailBehind<TLineObject>(site), stored);
}

TEST_F(StoredTails, MapWithSequence) {
    Map.SeqHeader = "head";
    Map.NoteHostStrain = "DH5";
    Map.ShowNotes = true;
    Map.Cuts.CutCounts[1] = 7;
    // These bounds fix the stored extent of 0, 150, 600 and 390: the line reaches from 50 to 550
    // across, the site up to 200 and the title down to 340, each widened by 50 pixels.
    AddSite(Map, "x", 5).Bounds = {60, 200, 90, 220};
    Map.SizeLabel->Bounds = {270, 320, 330, 340};
    // One set flag for each enzyme of the library, filled up with zeros to 500 places.
    const QByteArray flags = QByteArray(Shared.Enzymes().EnzymeCount(), '\1').leftJustified(500, '\0');

    const QByteArray expected =
        Hex("0100  3200 fa00 2602 2602  3200 fa00 2602 fc00  0a000000 0200 6400") + //
        Hex("7b 713d0ad723") + Zeros(6) +                                           // 0.02 bases to a pixel.
        Field("pX", 255) + Hex("0c00  3200 fa00 f401 0200  01") +                   //
        Hex("0a000000") + Zeros(8 + 350) + Hex("0700") + Zeros(998) + flags + Hex("04000000") +
        Zeros(43 + 10 + 8 + 36 + 2 + 4 + 4) + Hex("00 ffffffff ffffffff 00000000") +
        Hex("0000 9600 5802 8601  0100 0000  0200 0300  0000") + // Extent, counts, places of the titles.
        "\4SEQGAATTCacgthead" + Hex("17000000") + "Notes for Untitled Map:" + Zeros(51 + 31 + 21 + 21) +
        Field("DH5", 20) + Zeros(21) + Hex("01 ffff");

    // Compared as hex digits, so that a mismatch can be read in the message.
    EXPECT_EQ(TailBehind<TLineObject>(Map).toHex(), expected.toHex());
}

TEST_F(StoredTails, MapKeepsTheFieldsThatNothingReadsAsTheyWereRead) {
    // Offsets from the start of the tail: 305 bytes before the sequence block, 362 up to the cut
    // counts and 1000 for those, which makes 1667. The reserved flag follows after the 500 enzyme
    // flags, the header length and 107 more bytes, at 2278.
    constexpr int kEnzymeFlags = 305 + 362 + 1000;
    constexpr int kReservedFlag = kEnzymeFlags + 500 + 4 + 107;
    RunSiteSearch(Map); // As every opening does.
    QByteArray document = SaveToStream(Surface);
    // The tail is searched for in the saved document; indexOf gives -1 when it does not occur,
    // which the assertion below catches.
    const qsizetype tail = document.indexOf(TailBehind<TLineObject>(Map));
    ASSERT_GT(tail, 0);
    // Flags of a library with three enzymes, as a map saved before the library grew has them.
    document.replace(tail + kEnzymeFlags, 500, QByteArray(3, '\1').leftJustified(500, '\0'));
    document.replace(tail + kReservedFlag, 9, Hex("01 05000000 06000000"));

    BareMapWindow reopened;
    LoadFromStream(reopened.Surface, document);
    EXPECT_EQ(SaveToStream(reopened.Surface).toHex().toStdString(), document.toHex().toStdString());
}

TEST_F(StoredTails, MapWithoutSequenceStoresNoBlockAndShortNotesAreLost) {
    Map.Sequence.clear();
    Map.Notes = "ab";
    const QByteArray stored = TailBehind<TLineObject>(Map);
    TMapBone read;
    ReadTailBehind<TLineObject>(read, stored);

    // The 1862 bytes of the sequence block and the four of the header length are absent. The 4 in
    // the sum is the length of the notes, and no bytes for the two letters "ab" follow it.
    EXPECT_EQ(stored.size(), 305 + 120 + 18 + 4 + 166 + 3);
    EXPECT_FALSE(read.HasSequence());
    EXPECT_EQ(read.Notes, "");
}

TEST_F(StoredTails, ImpossibleMapIsRefused) {
    // The offsets count from the start of the tail of the map. The length of the sequence is set
    // to 9 while the map has 10 bases, and ffffff7f is 2147483647, far more than the bytes that
    // follow. In the last row, 14 covers four bytes of mark and the ten letters of the sequence.
    const struct {
        const char* Fault;
        int Offset;
        const char* Bytes;
    } cases[] = {
        {"size below 1", 18, "00000000"},
        {"unknown shape", 22, "0300"},
        {"sequence of another length than the map", 305, "09000000"},
        {"header longer than the bytes left", 305 + 1862, "ffffff7f"},
        {"notes longer than the bytes left", 305 + 1866 + 138 + 14, "ffffff7f"},
    };
    for (const auto& damage : cases) {
        const QByteArray bytes = Hex(damage.Bytes);
        // Each round writes a fresh tail and overwrites as many bytes as it inserts, so the faults
        // do not add up and the later fields keep their places.
        const QByteArray stored = TailBehind<TLineObject>(Map).replace(damage.Offset, bytes.size(), bytes);
        TMapBone read;
        EXPECT_THROW(ReadTailBehind<TLineObject>(read, stored), Error) << damage.Fault;
    }

    // Nothing is damaged here; the length of 64'000 letters alone has to lead to the refusal.
    TMapBone& tooLong = Window.NewMapOf(MapShape::Linear, std::string(64'000, 'A'));
    TMapBone read;
    EXPECT_THROW(ReadTailBehind<TLineObject>(read, TailBehind<TLineObject>(tooLong)), Error);
}

} // namespace
} // namespace korvitan
