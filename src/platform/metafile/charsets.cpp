/*
 * Converts between text and the bytes of a font's character set. SplitByCharset encodes one
 * character at a time and joins neighbours of the same set, while DecodeInCharset turns bytes back
 * into text. The encoder checks its own result with the decoder, so both rely on the one table of
 * code pages, whose first entry must stay the Western one.
 */
#include "platform/metafile/charsets.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace korvitan {
namespace {

struct CodePage {
    uint8_t Charset;
    const char* Encoding;
};

/// The Japanese set comes before the other East Asian ones because it also has primes, arrows and mathematical signs.
constexpr CodePage kCodePages[] = {
    {kWesternCharset, "windows-1252"},
    {161, "windows-1253"},
    {238, "windows-1250"},
    {204, "windows-1251"},
    {162, "windows-1254"},
    {186, "windows-1257"},
    {177, "windows-1255"},
    {178, "windows-1256"},
    {222, "windows-874"},
    {128, "windows-932"},
    {134, "windows-936"},
    {136, "windows-950"},
    {129, "windows-949"},
};

/// What the Symbol font shows for the bytes from 'A' to 'z', and from 0xA2 to 0xBB.
constexpr QStringView kSymbolLetters = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ[∴]⊥_‾αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
constexpr QStringView kSymbolSigns = u"′≤⁄∞ƒ♣♦♥♠↔←↑→↓°±″≥×∝∂•÷≠≡≈";
constexpr int kFirstSymbolSign = 0xA2;

// Latin-1 gives one character per byte, so each code is the byte itself: 'a' is 97, 97 - 65 = 32,
// and place 32 holds alpha. Bytes outside both ranges, such as digits, stay as they are.
QString DecodeSymbols(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        const int code = character.unicode();
        if (code >= 'A' && code - 'A' < kSymbolLetters.size())
            character = kSymbolLetters[code - 'A'];
        else if (code >= kFirstSymbolSign && code - kFirstSymbolSign < kSymbolSigns.size())
            character = kSymbolSigns[code - kFirstSymbolSign];
    }
    return text;
}

CharsetRun EncodeCharacter(const QString& character) {
    if (character.front() <= u'~')
        return {kWesternCharset, character, character.toLatin1()};
    for (const CodePage& page : kCodePages) {
        QStringEncoder encoder(page.Encoding);
        if (!encoder.isValid())
            continue;
        const QByteArray bytes = encoder.encode(character);
        // An encoder puts a substitute for what it cannot hold, so only a round trip shows that
        // the set has the character.
        if (DecodeInCharset(bytes, page.Charset) == character)
            return {page.Charset, character, bytes};
    }
    return {kWesternCharset, character, "?"};
}

} // namespace

std::vector<CharsetRun> SplitByCharset(const QString& text) {
    std::vector<CharsetRun> runs;
    for (const char32_t code : text.toUcs4()) {
        const CharsetRun character = EncodeCharacter(QString::fromUcs4(&code, 1));
        // "aЖb" gives three runs, in the sets 0, 204 and 0.
        if (runs.empty() || runs.back().Charset != character.Charset)
            runs.push_back({character.Charset});
        runs.back().Text += character.Text;
        runs.back().Bytes += character.Bytes;
    }
    return runs;
}

QString DecodeInCharset(QByteArrayView bytes, uint8_t charset) {
    if (charset == kSymbolCharset)
        return DecodeSymbols(bytes);
    const auto* page = std::find_if(std::begin(kCodePages), std::end(kCodePages),
                                    [charset](const CodePage& candidate) { return candidate.Charset == charset; });
    QStringDecoder decoder((page == std::end(kCodePages) ? kCodePages : page)->Encoding);
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes);
}

} // namespace korvitan
