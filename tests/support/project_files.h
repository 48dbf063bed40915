#pragma once

#include <string>
#include <string_view>

namespace korvitan {

/// The full path of a file of the source tree, such as "examples/pBAD30.seq".
std::string ProjectFile(std::string_view relativePath);

} // namespace korvitan
