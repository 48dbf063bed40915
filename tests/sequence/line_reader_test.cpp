#include "sequence/line_reader.h"

#include <gmock/gmock.h>

#include <sstream>

namespace korvitan {
namespace {

using testing::ElementsAre;

std::vector<std::size_t> LineLengths(const std::string& text) {
    std::istringstream file(text);
    std::vector<std::size_t> lengths;
    for (LineReader lines(file); !lines.AtEnd(); lines.Advance())
        lengths.push_back(lines.Line().size());
    return lengths;
}

TEST(LineReader, KnowsEveryLineEndAlsoAcrossItsBuffer) {
    EXPECT_THAT(LineLengths("a\r\nbb\n\rccc\r\r\nd"), ElementsAre(1, 2, 0, 3, 0, 1));
    EXPECT_THAT(LineLengths(std::string(16'383, 'a') + "\r\nb\n"), ElementsAre(16'383, 1));
}

TEST(LineReader, PassesOverTheRestOfAnEndlessLine) {
    EXPECT_THAT(LineLengths(std::string(2 * LineReader::kMaxLineLength, '\0') + "\nb"),
                ElementsAre(LineReader::kMaxLineLength, 1));
}

} // namespace
} // namespace korvitan
