/*
 * Turns a font description into a resolved Qt font with whole-number metrics, and text into placed
 * glyph runs, keeping both for reuse. Typeface::Of searches one list shared by the whole program,
 * and Shape searches the map of lines that belongs to the typeface found. Both hand out references
 * into these caches, so a caller finishes with one before asking for the next.
 */
#include "platform/typeface.h"

#include "platform/font.h"
#include "platform/geometry.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <list>

namespace korvitan {
namespace {

constexpr size_t kMaxTypefaces = 24;
constexpr size_t kMaxCachedBytes = 4 << 20;

/// Roughly what a shaped line takes up.
constexpr size_t kBytesPerLine = 400;
constexpr size_t kBytesPerCharacter = 24;

/// Most recently used first.
using TypefaceCache = std::list<std::pair<TFont, Typeface>>;

TypefaceCache& Cache() {
    static TypefaceCache cache = [] {
        // This inner call runs at application shutdown, long after the static is built, so it does
        // not re-enter the initialisation.
        qAddPostRoutine([] { Cache().clear(); }); // Qt's fonts must not outlive the application.
        return TypefaceCache();
    }();
    return cache;
}

Typeface::Line ShapeLine(const QFont& font, std::string_view text) {
    QString characters = QString::fromUtf8(text.data(), std::ssize(text));
    // One blank replaces each control character or line separator, so a label cannot break into a
    // second line or jump to a tab stop.
    for (QChar& character : characters)
        if (character < u' ' || character == QChar::LineSeparator)
            character = u' ';

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setUseDesignMetrics(true);

    QTextLayout layout(characters, font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(static_cast<int>(characters.size()));
    // Lifts the line by its ascent so that y = 0 is the baseline: with an ascent of 12 its top
    // lies at -12.
    line.setPosition({0, -line.ascent()});
    layout.endLayout();
    return {Round(line.naturalTextWidth()), layout.glyphRuns()};
}

} // namespace

Typeface& Typeface::Of(const TFont& font) {
    const auto sameButForColor = [&font](const TypefaceCache::value_type& entry) {
        const TFont& other = entry.first;
        return font.Size == other.Size && font.Bold == other.Bold && font.Italic == other.Italic &&
               font.Underline == other.Underline && font.StrikeOut == other.StrikeOut && font.Name == other.Name;
    };
    TypefaceCache& cache = Cache();
    if (const auto found = std::find_if(cache.begin(), cache.end(), sameButForColor); found != cache.end())
        cache.splice(cache.begin(), cache, found);
    else
        cache.emplace_front(font, Typeface(font));
    // Only a new entry can bring the list to 25, and the one dropped is at the back, never the one
    // returned.
    if (cache.size() > kMaxTypefaces)
        cache.pop_back();
    return cache.front().second;
}

Typeface::Typeface(const TFont& font) : Font_(ToQFont(font)) {
    const QFontMetricsF metrics(Font_);
    Ascent_ = Round(metrics.ascent());
    // Rounding the descent up keeps the lowest parts of letters inside the height: 3.1 counts as
    // 4.
    Height_ = Ascent_ + static_cast<int>(std::ceil(metrics.descent()));

    const int thickness = std::max(Round(metrics.lineWidth()), 1);
    if (font.Underline)
        Rules_.push_back({std::max(Round(metrics.underlinePos()), 1), thickness});
    if (font.StrikeOut)
        Rules_.push_back({-Round(metrics.strikeOutPos()), thickness});
    // Rules_ now holds these lines; left in the font, they would come with the glyphs as well.
    Font_.setUnderline(false);
    Font_.setStrikeOut(false);
}

const Typeface::Line& Typeface::Shape(std::string_view text) {
    std::string key(text);
    if (const auto found = Lines_.find(key); found != Lines_.end())
        return found->second;
    // Adding a line leaves the references to other lines valid, but this clearing ends them all.
    if (CachedBytes_ > kMaxCachedBytes) {
        Lines_.clear();
        CachedBytes_ = 0;
    }
    CachedBytes_ += kBytesPerLine + kBytesPerCharacter * text.size();
    return Lines_.emplace(std::move(key), ShapeLine(Font_, text)).first->second;
}

} // namespace korvitan
