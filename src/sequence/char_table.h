#pragma once

#include <array>
#include <cstddef>

namespace korvitan {

/// A function of one 8-bit character, worked out once for all 256 of them.
template <typename Value>
class CharTable {
public:
    template <typename Function>
    constexpr explicit CharTable(Function function) {
        for (std::size_t code = 0; code < Values_.size(); ++code)
            Values_[code] = static_cast<Value>(function(static_cast<char>(code)));
    }

    constexpr Value operator[](char character) const { return Values_[static_cast<unsigned char>(character)]; }

private:
    std::array<Value, 256> Values_{};
};

} // namespace korvitan
