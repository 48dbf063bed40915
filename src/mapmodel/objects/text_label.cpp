/*
 * Measures and draws a one-line caption at a fixed offset inside its bounds. Measuring and drawing
 * both take the font through SizeAsPixels, so that they agree. The bounds change only in Layout,
 * which has to run after Caption or LabelFont is set directly.
 */
#include "mapmodel/objects/text_label.h"

#include "platform/archive.h"
#include "platform/canvas.h"
#include "platform/stored_text.h"

namespace korvitan {

void TTextLabel::Transfer(Archive& tail) {
    TDrawObject::Transfer(tail);
    tail.Byte(Role);
    tail.Int16(LinkKey);
    tail.FixedString(Caption, kMaxCaption);
    tail.Font(LabelFont);
}

void TTextLabel::Layout() {
    // The top left corner stays put: a caption 40 wide in a font of 12 pixels gets bounds of 47 by
    // 22.
    Bounds = TRect::At(Bounds.TopLeft(), CaptionWidth() + kLabelExtraWidth,
                       SizeAsPixels(LabelFont).Size + kLabelExtraHeight);
}

TRect TTextLabel::GetInvalidRect() const {
    return UnionRect(TDrawObject::GetInvalidRect(), TextExtent(Bounds, LabelFont));
}

void TTextLabel::SetCaption(std::string_view text) {
    // Cut before it is measured, so the bounds fit the text that is kept.
    Caption = FitStoredText(text, kMaxCaption);
    Layout();
}

int TTextLabel::CaptionWidth() const {
    return TextWidth(SizeAsPixels(LabelFont), Caption);
}

TRect TTextLabel::Letters() const {
    return TRect::At(Bounds.TopLeft() + TPoint{kLabelTextOffsetX, kLabelTextOffsetY}, CaptionWidth(),
                     TextHeight(SizeAsPixels(LabelFont)));
}

void TTextLabel::Draw(Canvas& canvas) const {
    canvas.Font = SizeAsPixels(LabelFont);
    canvas.TextOut(Bounds.TopLeft() + TPoint{kLabelTextOffsetX, kLabelTextOffsetY}, Caption);
}

TRect TextExtent(const TRect& bounds, const TFont& font) {
    return TRect::At(bounds.TopLeft(), bounds.Width(), kLabelTextOffsetY + TextHeight(SizeAsPixels(font)));
}

} // namespace korvitan
