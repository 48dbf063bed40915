// An enzyme filter file from anywhere: what is sound of it loads, and writing that gives a file that loads the same.
#include "fuzz_environment.h"
#include "fuzz_target.h"
#include "sequence/filter_file.h"

#include <cstdlib>

using namespace korvitan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FilterFile file = ParseFilterFile(InputText(data, size));
    if (file.Filters.size() > kMaxEnzymeFilters)
        std::abort();
    const std::string written = FilterFileBytes(file.Filters);
    const FilterFile again = ParseFilterFile(written);
    if (!again.IsSound() || FilterFileBytes(again.Filters) != written)
        std::abort();
    return 0;
}
