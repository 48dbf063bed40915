#pragma once

#include "mapmodel/objects/text_label.h"

namespace korvitan {

class TMapBone;

/// One of a map's two title labels: its name or its size.
class TMapLabel : public TTextLabel {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TMapLabel";

    int LabelMapId = 0;
    QPointer<TMapBone> LabelMap;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
};

} // namespace korvitan
