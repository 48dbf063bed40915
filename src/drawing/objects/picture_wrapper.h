#pragma once

#include "drawing/objects/draw_object.h"
#include "platform/picture.h"

namespace korvitan {

/// A bitmap, metafile or icon in a drawing, stretched to the object's bounds. The object's pen and brush play no part.
class TPictureWrapper : public TDrawObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TPictureWrapper";

    std::optional<TPicture> Picture;

    /// The file's picture at its natural size, with its top-left corner at (0, 0). Throws what TPicture::LoadFromFile
    /// throws.
    static std::unique_ptr<TPictureWrapper> CreateFromFile(const QString& fileName);

    /// Both give the picture in its own format, and do nothing when there is none.
    void SavePictureToFile(const QString& fileName) const;
    void CopyPictureToClipboard() const;

    std::string_view ClassName() const override { return kClassName; }
    void DefineProperties(Properties& properties) override;

protected:
    void Draw(Canvas& canvas) const override;

private:
    void ReadPicture(QByteArrayView block);
    QByteArray WritePicture() const;
};

} // namespace korvitan
