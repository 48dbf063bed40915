// An enzyme library file from anywhere: it loads, its index is built, and its enzymes search a sequence.
#include "fuzz_environment.h"
#include "fuzz_target.h"
#include "sequence/enzyme_library.h"
#include "sequence/site_search.h"

#include <cstdlib>

using namespace korvitan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const EnzymeLibrary library = LoadEnzymeLibrary(InputText(data, size));
    if (library.Enzymes.EnzymeCount() > kMaxEnzymes)
        std::abort();
    // A line that the library writes of an enzyme it loaded loads again as that enzyme.
    for (const TEnzymeRec& enzyme : library.Enzymes)
        if (EnzymeLineFault(EnzymeLine(enzyme)))
            std::abort();

    const SiteIndex index(library.Enzymes);
    static const std::string sequence = "GAATTCNNRYACGTKMSWBDHVGGATCCAAGCTTnnacgtGCGGCCGCTTTAAATCTAGA";
    for (const MapShape shape : {MapShape::Circular, MapShape::Linear}) {
        const CutTable cuts = SearchSites(index, sequence, shape);
        for (const TCutEntry& cut : cuts.Entries)
            if (cut.Position < 1 || cut.Position > static_cast<int>(sequence.size()))
                std::abort();
    }
    return 0;
}
