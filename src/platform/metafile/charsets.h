// A metafile's text is bytes in the character set of the font that draws it.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace korvitan {

inline constexpr uint8_t kWesternCharset = 0;
inline constexpr uint8_t kSymbolCharset = 2;

/// A stretch of text that one character set can hold.
struct CharsetRun {
    uint8_t Charset = kWesternCharset;
    QString Text;
    QByteArray Bytes;
};

/// Every character goes to the Western set if it can, else to the first other that has it, else becomes "?".
std::vector<CharsetRun> SplitByCharset(const QString& text);

/// An unknown character set is taken for the Western one.
QString DecodeInCharset(QByteArrayView bytes, uint8_t charset);

} // namespace korvitan
