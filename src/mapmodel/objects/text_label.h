#pragma once

#include "drawing/objects/draw_object.h"
#include "platform/font.h"

namespace korvitan {

enum class LabelRole : uint8_t { Text = 0, MapName = 2, MapSize = 3 };

/// Where the text of a label stands inside its bounds.
inline constexpr int kLabelTextOffsetX = 3;
inline constexpr int kLabelTextOffsetY = 2;

/// By how much its bounds exceed the width of its text and the size of its font.
inline constexpr int kLabelExtraWidth = 7;
inline constexpr int kLabelExtraHeight = 10;

/// One line of text with its own font. Its bounds follow the text.
class TTextLabel : public TDrawObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TTextLabel";
    static constexpr size_t kMaxCaption = 50;

    LabelRole Role = LabelRole::Text;
    std::string Caption;
    int LinkKey = 0; ///< Of a region's label: the key of its region.
    TFont LabelFont; ///< Its size is a height in pixels.

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
    void Layout() override;
    TRect GetInvalidRect() const override;

    /// Takes as much of the text as can be stored, and fits the bounds to it.
    void SetCaption(std::string_view text);

    /// The width of the caption as it is drawn.
    int CaptionWidth() const;

    /// Where the letters of the caption stand.
    TRect Letters() const;

protected:
    void Draw(Canvas& canvas) const override;
};

/// An area that holds the text of a label with these bounds, which a large font overhangs.
TRect TextExtent(const TRect& bounds, const TFont& font);

} // namespace korvitan
