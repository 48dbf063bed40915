#include "sequence/filter_file.h"

#include <gmock/gmock.h>

namespace korvitan {
namespace {

using testing::ElementsAre;

TEST(FilterFile, ARecordHasItsFixedLayout) {
    TEnzymeFilter filter{
        "Six", "caf\xE9", 0x0102, -2, SizeComparison::Exactly, CountComparison::AtMost, EndKindChoice::NotBlunt};
    filter.Picks.set(1).set(500);
    std::string record(786, '\0');
    record.replace(0, 4, "\3Six").replace(21, 5, "\4caf\xE9").replace(277, 10, "\2\1\xFE\xFF\2\0\1\0\4\1", 10);
    record.back() = 1;
    EXPECT_EQ(FilterFileBytes({&filter, 1}), record);

    record[10] = record[200] = '?';
    const FilterFile file = ParseFilterFile(record + record);
    EXPECT_THAT(file.Filters, ElementsAre(filter, filter));
    EXPECT_TRUE(file.IsSound());
}

TEST(FilterFile, OverlongTextsAreCutToTheirFields) {
    const TEnzymeFilter filter{std::string(30, 'n'), std::string(300, 'd')};
    EXPECT_THAT(ParseFilterFile(FilterFileBytes({&filter, 1})).Filters,
                ElementsAre(TEnzymeFilter{std::string(20, 'n'), std::string(255, 'd')}));
}

TEST(FilterFile, KeepsWhatIsSoundAndSaysWhatWasNot) {
    const TEnzymeFilter filters[] = {{"Damaged"}, {"Sound"}, {"Short"}};
    std::string bytes = FilterFileBytes(filters);
    bytes.front() = 21;
    bytes.pop_back();
    const FilterFile file = ParseFilterFile(bytes);
    EXPECT_THAT(file.Filters, ElementsAre(filters[1]));
    EXPECT_EQ(file.DamagedRecords, 1);
    EXPECT_TRUE(file.ShortLastRecord);

    for (const int count : {0, 100, 101}) {
        const FilterFile many = ParseFilterFile(FilterFileBytes(std::vector<TEnzymeFilter>(count)));
        EXPECT_EQ(std::ssize(many.Filters), std::min(count, 100));
        EXPECT_EQ(many.IsSound(), count <= 100);
    }
}

} // namespace
} // namespace korvitan
