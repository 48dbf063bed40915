// What the targets that reach Qt need around them: an application without a screen or a user, away from the user's
// settings, and the map model's shared state with the default enzyme library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvitan {

/// Made on the first call and kept for the run.
void EnsureFuzzEnvironment();

/// The input as the text or bytes that a reader takes.
inline std::string_view InputText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace korvitan
