#pragma once

#include "sequence/enzyme_library.h"
#include "support/project_files.h"

#include <fstream>
#include <iterator>

namespace korvitan {

/// The library that the program comes with.
inline const EnzymeLibrary& DefaultLibrary() {
    static const EnzymeLibrary library = [] {
        std::ifstream file(ProjectFile("resources/QXenz"));
        return LoadEnzymeLibrary(std::string(std::istreambuf_iterator<char>(file), {}));
    }();
    return library;
}

} // namespace korvitan
