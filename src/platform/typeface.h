#pragma once

#include <QFont>
#include <QGlyphRun>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvitan {

struct TFont;

/// A font as the system resolved it, with the lines of text lately set in it: shaping a label takes far longer than
/// painting it, and a map paints the same labels again and again.
class Typeface {
public:
    struct Line {
        int Width = 0;
        QList<QGlyphRun> Glyphs; ///< Placed relative to the start of the baseline.
    };

    /// An underline or a strike-out.
    struct Rule {
        int Offset = 0; ///< From the baseline down to its top edge.
        int Thickness = 1;
    };

    /// The typeface of a font, whatever its colour. The reference holds until the next call.
    static Typeface& Of(const TFont& font);

    explicit Typeface(const TFont& font);

    int Ascent() const { return Ascent_; }
    int Height() const { return Height_; }

    /// They are kept apart from the glyphs because Qt misplaces those of a glyph run on a scaled painter.
    const std::vector<Rule>& Rules() const { return Rules_; }

    /// The reference holds until the next call.
    const Line& Shape(std::string_view text);

private:
    QFont Font_;
    int Ascent_;
    int Height_;
    std::vector<Rule> Rules_;
    std::unordered_map<std::string, Line> Lines_;
    size_t CachedBytes_ = 0;
};

} // namespace korvitan
