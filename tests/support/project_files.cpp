/*
 * Joins a relative path to the source folder fixed at compile time.
 */
#include "support/project_files.h"

namespace korvitan {

std::string ProjectFile(std::string_view relativePath) {
    return std::string(KORVITAN_SOURCE_DIR "/").append(relativePath);
}

} // namespace korvitan
