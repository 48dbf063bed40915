#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

/// Holds draw objects as one component, which is how they travel on the clipboard.
class TDrawObjects : public TComponent {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TDrawObjects";

    /// No list at all is stored as an empty block.
    std::optional<DrawObjectList> Objects;

    std::string_view ClassName() const override { return kClassName; }
    void DefineProperties(Properties& properties) override;

private:
    /// Appends to the objects that are there.
    void ReadObjects(QByteArrayView block);
    QByteArray WriteObjects() const;
};

} // namespace korvitan
