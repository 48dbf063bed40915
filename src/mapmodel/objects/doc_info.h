#pragma once

#include "drawing/objects/draw_object.h"

namespace korvitan {

/// The invisible record at the front of a map document. It is never selected. It stores the map counter and the pane
/// flag of the window that it lies in when it is written.
class TDocInfo : public TDrawObject {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TDocInfo";

    std::string DocTag = "VGGVCE";
    int DocVersion = 2100;
    int MapIdCounter = 0;
    bool ShowSequencePane = false;

    TDocInfo();

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;
};

} // namespace korvitan
