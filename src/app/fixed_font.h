#pragma once

#include <QFont>

namespace korvitan {

/// The font of reports and sequences, in which columns line up.
inline QFont FixedFont(int points) {
    QFont font("Courier New", points);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace korvitan
