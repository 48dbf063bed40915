// The text of the enzyme library file: one enzyme to a line, as in "EcoRI,GAATTC,1,5". Empty lines, and lines that
// begin with a blank or ";", are comments.
#pragma once

#include "sequence/enzyme_table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvitan {

struct EnzymeLibrary {
    EnzymeTable Enzymes;
    int SkippedLines = 0;     ///< Malformed lines and enzymes beyond kMaxEnzymes; comments do not count.
    int FirstSkippedLine = 0; ///< Counted from 1 over all lines of the file; 0 when none was skipped.
};

/// Reads a library from its UTF-8 text, with any kind of line end. Names are cut to kMaxEnzymeNameLength characters.
EnzymeLibrary LoadEnzymeLibrary(std::string_view text);

/// The four fields of a library line, as they stand.
struct EnzymeFields {
    std::string Name;
    std::string Site;
    std::string Cut5;
    std::string Cut3;
};

/// The first three fields each end at the next comma and the fourth is the rest; missing ones are empty.
EnzymeFields SplitEnzymeLine(std::string_view line);

/// The library line of the enzyme, without a line end.
std::string EnzymeLine(const TEnzymeRec& enzyme);

/// Why LoadEnzymeLibrary would make no enzyme of the line, as a sentence for the user; none for a sound line.
std::optional<std::string_view> EnzymeLineFault(std::string_view line);

/// The text of a library file: three comment lines, which name the application and the count, and then the lines.
std::string EnzymeLibraryText(std::string_view applicationTitle, std::span<const std::string> lines);

} // namespace korvitan
