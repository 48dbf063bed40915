#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace korvitan {

struct TBrush;
struct TPen;

/// The named, tagged values of a component image. A component lists its properties once, and the list is run both to
/// write the records and to match the records that are read.
///
/// A property with a default is written only when it differs from it, and has it after reading an image without it.
class Properties {
public:
    struct IntegerRule {
        std::optional<int> Default;
        int Min = INT16_MIN; ///< A value outside Min..Max is an "Invalid property value".
        int Max = INT16_MAX;
    };

    virtual ~Properties() = default;

    virtual void Integer(std::string_view name, int& value, const IntegerRule& rule) = 0;
    virtual void Boolean(std::string_view name, bool& value, std::optional<bool> defaultValue) = 0;

    /// One record ("name.Color", "name.Mode", "name.Style", "name.Width") for each member that differs from TPen{}.
    virtual void Pen(std::string_view name, TPen& pen) = 0;

    /// "name.Color" and "name.Style" where they differ from TBrush{}. A clear brush has no colour to store, and reads
    /// back as kClearBrush.
    virtual void Brush(std::string_view name, TBrush& brush) = 0;

    /// The name and one byte, without a tag; always written.
    virtual void RawByte(std::string_view name, uint8_t& value) = 0;

    /// A binary block; always written.
    virtual void Binary(std::string_view name, const std::function<void(QByteArrayView)>& read,
                        const std::function<QByteArray()>& write) = 0;
};

} // namespace korvitan
