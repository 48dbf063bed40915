#pragma once

#include "drawing/objects/draw_object.h"
#include "drawing/tools/edit_tools.h"
#include "drawing/tools/print_tool.h"

namespace korvitan {

class TLineSpec;
class TMainForm;
class TtvToolBox;

/// The main window's tools: the two tool boxes with the templates of their shapes.
class MainTools {
public:
    /// Never shown. Print keeps the printer's settings from one job to the next.
    TPrint Print;
    TBringToFront BringToFront;
    TSendToBack SendToBack;

    /// The form has its menus already: the toolbar's buttons forward to them.
    explicit MainTools(TMainForm& form) : Form_(form) {}

    /// The form's central widget: the tool boxes in their strip above the client.
    QWidget* DockAround(QWidget& client);

    TLineSpec& LineSpec() const { return *LineSpec_; }

private:
    void FillDrawObjects(TtvToolBox& box);
    void FillToolbar(TtvToolBox& box);

    template <class Shape>
    Shape* NewTemplate(const char* name);

    TMainForm& Form_;
    DrawObjectList Templates_;
    TLineSpec* LineSpec_ = nullptr;
};

} // namespace korvitan
