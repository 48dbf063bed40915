// How the project's values appear in a failed expectation.
#pragma once

#include "platform/geometry.h"

#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace korvitan {

inline void PrintTo(TPoint point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

inline void PrintTo(const TRect& rect, std::ostream* out) {
    *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}

} // namespace korvitan
