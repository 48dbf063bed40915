#pragma once

#include "mapmodel/objects/text_label.h"

namespace korvitan {

class TGeneSeg;

/// The name label of one region.
class TGeneLabel : public TTextLabel {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TGeneLabel";

    int LabelMapId = 0;
    QPointer<TGeneSeg> Region;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
};

} // namespace korvitan
