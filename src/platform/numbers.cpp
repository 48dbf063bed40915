/*
 * Parses trimmed text with Qt's conversions. Every whole-number function goes through
 * `TryStrToInt`, so they all accept the same text and differ only in how they report failure and
 * how wide the result is.
 */
#include "platform/numbers.h"

#include "platform/error.h"

#include <cmath>

namespace korvitan {

std::optional<int> TryStrToInt(const QString& text) {
    bool valid = false;
    const int value = text.trimmed().toInt(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

std::optional<double> TryStrToFloat(const QString& text) {
    bool valid = false;
    const double value = text.trimmed().toDouble(&valid);
    // Qt takes "inf" and "nan" as valid numbers, so a valid conversion alone is not enough.
    return valid && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int StrToInt(const QString& text) {
    if (const std::optional<int> value = TryStrToInt(text))
        return *value;
    throw Error(QString("'%1' is not a valid integer value").arg(text));
}

std::optional<int64_t> TryStrToPosition(const QString& text) {
    return TryStrToInt(text);
}

int64_t StrToPosition(const QString& text) {
    return StrToInt(text);
}

bool IsUnfinishedNumber(const QString& text) {
    const QString typed = text.trimmed();
    return typed.isEmpty() || typed == "-";
}

} // namespace korvitan
