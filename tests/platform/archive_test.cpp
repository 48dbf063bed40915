/*
 * Checks the binary form of document fields by comparing exact bytes. Each field is a lambda over
 * an Archive, and the same lambda serves both directions: Written runs it on a writing archive and
 * returns the bytes as hex text, Read runs it on a reading one and fills the captured variables.
 * Tests that go both ways therefore overwrite those variables in between, so that a read which
 * stores nothing shows up.
 */
#include "platform/archive.h"
#include "platform/font.h"
#include "support/failure.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvitan {
namespace {

using Fields = std::function<void(Archive&)>;

std::string Written(const Fields& fields) {
    QByteArray bytes;
    Archive archive = Archive::Writing(bytes);
    fields(archive);
    return bytes.toHex(' ').toStdString();
}

// Besides running the fields, this checks that they consumed the whole input, so a field that
// reads too few bytes fails even when its value is right.
void Read(const std::string& hex, const Fields& fields) {
    const QByteArray bytes = QByteArray::fromHex(hex.c_str());
    Archive archive = Archive::Reading(bytes);
    fields(archive);
    EXPECT_EQ(archive.Remaining(), 0U);
}

TEST(Archive, IntegersAreLittleEndianAndKeepTheirSign) {
    // Low byte first: c8 is 200, 00 80 is -32768, fe ff is -2, ff 7f is 32767, and 90 ee fe ff is
    // 0xFFFEEE90, which is -70000.
    const std::string stored = "c8 00 80 fe ff ff 7f 90 ee fe ff";
    std::tuple values{200, -32768, TPoint{-2, 32767}, -70000};
    const auto fields = [&](Archive& archive) {
        archive.Byte(get<0>(values));
        archive.Int16(get<1>(values), get<2>(values));
        archive.Int32(get<3>(values));
    };
    EXPECT_EQ(Written(fields), stored);

    const auto expected = std::exchange(values, {});
    Read(stored, fields);
    EXPECT_EQ(values, expected);
}

TEST(Archive, ValueThatDoesNotFitItsFieldNeverWraps) {
    int wide = 32768;
    int negative = -1;
    // The largest six-byte real is about 1.7e38.
    double huge = 1e39;
    double notANumber = NAN;
    const Fields cases[] = {
        [&](Archive& archive) { archive.Int16(wide); },        [&](Archive& archive) { archive.Byte(negative); },
        [&](Archive& archive) { archive.Count(wide, 1); },     [&](Archive& archive) { archive.Real48(huge); },
        [&](Archive& archive) { archive.Real48(notANumber); },
    };
    for (const Fields& fields : cases)
        EXPECT_THAT(FailureOf([&] { Written(fields); }), testing::HasSubstr("beyond what a document can hold"));
}

TEST(Archive, SixByteReals) {
    // The first byte is the exponent plus 129, and the top bit of the last byte is the sign. 10 is
    // 1.25 * 2^3, hence 84 and a fraction of .25 in 20. 1e-40 is too small and becomes zero; 2 -
    // 1e-14 rounds up and carries into the exponent, giving exactly 2.
    const std::pair<double, std::string> cases[] = {
        {0, "00 00 00 00 00 00"},     {1, "81 00 00 00 00 00"},         {-1.5, "81 00 00 00 00 c0"},
        {10, "84 00 00 00 00 20"},    {0.1, "7d cd cc cc cc 4c"},       {M_PI, "82 21 a2 da 0f 49"},
        {1e-40, "00 00 00 00 00 00"}, {2 - 1e-14, "82 00 00 00 00 00"},
    };
    for (const auto& [original, stored] : cases) {
        double value = original;
        const auto field = [&](Archive& archive) { archive.Real48(value); };
        EXPECT_EQ(Written(field), stored);
        Read(stored, field);
        EXPECT_EQ(value, RoundToReal48(original));
        EXPECT_NEAR(value, original, 1e-11);
    }
}

TEST(Archive, TextFields) {
    std::string padded = "µg";
    std::string cut = "EcoRI";
    std::string dropped = "ab";
    std::string notes = "abc";
    const auto fields = [&](Archive& archive) {
        archive.FixedString(padded, 4);
        archive.FixedString(cut, 3);
        // Text shorter than the second argument leaves only its length behind: "ab" is stored as
        // 02 00 00 00 without characters and reads back empty, while "abc" just reaches the limit.
        archive.LongText(dropped, 3);
        archive.LongText(notes, 3);
    };
    const std::string stored = "02 b5 67 00 00 03 45 63 6f 02 00 00 00 03 00 00 00 61 62 63";
    EXPECT_EQ(Written(fields), stored);
    EXPECT_EQ(cut, "EcoRI") << "writing changed the object";

    padded = notes = "stale";
    Read(stored, fields);
    EXPECT_THAT((std::vector{padded, cut, dropped, notes}), testing::ElementsAre("µg", "Eco", "", "abc"));
}

TEST(Archive, FontTakesThirtyNineBytes) {
    TFont font{.Name = "Arial", .Color = TColor::clBlue, .Size = 12, .Italic = true, .StrikeOut = true};
    const std::string stored =
        "05 41 72 69 61 6c " + QByteArray("00 ").repeated(26).toStdString() + "00 00 ff 00 0c 00 0a";
    const auto field = [&](Archive& archive) { archive.Font(font); };
    EXPECT_EQ(Written(field), stored);

    // The replacement sets the two styles that the stored font lacks, so reading has to clear
    // flags as well as set them.
    const TFont expected = std::exchange(font, {.Bold = true, .Underline = true});
    Read(stored, field);
    EXPECT_EQ(font, expected);

    // Labels are laid out by their font's size: a negative one would turn them upside down.
    Read(stored.substr(0, stored.size() - 8) + "f4 ff 0a", field);
    // f4 ff is -12, which is read as 12.
    EXPECT_EQ(font, expected);
    // 00 80 is -32768, whose magnitude is one more than 16 bits can hold, so the size stops at
    // 32767.
    Read(stored.substr(0, stored.size() - 8) + "00 80 0a", field);
    EXPECT_EQ(font.Size, 32767);
}

TEST(Archive, LengthsAreCheckedBeforeTheyAreUsed) {
    std::string text;
    const auto longText = [&](Archive& archive) { archive.LongText(text); };
    const auto fixedString = [&](Archive& archive) { archive.FixedString(text, 2); };
    // A length of 2147483647 is only too long for the one byte that follows, whereas ff ff ff ff
    // is -1 and never a length.
    EXPECT_EQ(FailureOf([&] { Read("ff ff ff 7f 61", longText); }), "Stream read error");
    EXPECT_EQ(FailureOf([&] { Read("ff ff ff ff 61", longText); }), "Invalid stream format");
    EXPECT_EQ(FailureOf([&] { Read("03 61 62", fixedString); }), "Invalid stream format");
    // Two items of two bytes need four, but three are left, so the count itself is refused before
    // an item is read.
    EXPECT_EQ(FailureOf([] { Read("02 00 01 02 03", [](Archive& in) { in.Count(0, 2); }); }), "Stream read error");
    Read("ff ff", [](Archive& archive) { EXPECT_EQ(archive.Count(5, 2), 0U); });
}

} // namespace
} // namespace korvitan
