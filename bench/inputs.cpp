#include "inputs.h"

#include "sequence/enzyme_library.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace korvitan {

const EnzymeTable& DefaultEnzymes() {
    static const EnzymeTable enzymes = [] {
        std::ifstream file(KORVITAN_SOURCE_DIR "/resources/QXenz");
        if (!file)
            throw std::runtime_error("The default enzyme library is missing from the source tree.");
        return LoadEnzymeLibrary(std::string(std::istreambuf_iterator<char>(file), {})).Enzymes;
    }();
    return enzymes;
}

std::string RandomSequence(std::size_t length) {
    std::mt19937 random(1);
    std::string sequence(length, ' ');
    for (char& base : sequence)
        base = "ACGT"[random() % 4];
    return sequence;
}

} // namespace korvitan
