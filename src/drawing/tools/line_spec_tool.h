#pragma once

#include "drawing/tools/tool.h"

namespace korvitan {

/// Lets the user choose one line and fill for all selected line objects. The change cannot be undone.
class TLineSpec : public TNullTool {
    Q_OBJECT

public:
    explicit TLineSpec(QWidget* parent = nullptr) : TNullTool("TLineSpec", parent) {}

protected:
    void DoToolClick(TCustomDrawSurface& surface) override;
};

} // namespace korvitan
