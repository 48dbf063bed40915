#pragma once

#include "drawing/objects/draw_object.h"
#include "platform/picture.h"

namespace korvitan {

/// A bitmap at its natural size. It has no handles, and the bitmap itself follows the mouse while it is dragged.
class TSpritelet : public TDrawObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TSpritelet";

    /// None when it is empty.
    const std::optional<TPicture>& GetImage() const { return Image_; }
    void SetImage(const QImage& image);

    bool AutoCreate() const { return AutoCreate_; }

    /// Either value empties the image. Reading the stored value does not.
    void SetAutoCreate(bool autoCreate);

    std::string_view ClassName() const override { return kClassName; }
    void PublishProperties(Properties& properties) override;
    TRect GetInvalidRect() const override;
    int GetHandleAt(TPoint point) const override;

protected:
    void Draw(Canvas& canvas) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;
    void DrawHandles(Canvas& canvas, const TRect& rect) const override;

private:
    /// A 32-bit size and a bitmap file of that size.
    void TransferImage(Archive& block);
    void DrawImageAt(Canvas& canvas, TPoint topLeft) const;

    std::optional<TPicture> Image_;
    bool AutoCreate_ = true;
};

} // namespace korvitan
