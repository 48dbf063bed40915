/*
 * A click prints only if the user goes through with the choice of a printer; that choice and the
 * set-up dialog work on the same QPrinter, made on demand.
 */
#include "drawing/tools/print_tool.h"

#include "drawing/surface/printout.h"
#include "platform/prompts.h"

#include <QPrinter>

namespace korvitan {

TPrint::TPrint(QWidget* parent) : TNullTool("TPrint", parent) {}

// Defined here, where QPrinter is a complete type, because unique_ptr cannot delete one that is
// only declared.
TPrint::~TPrint() = default;

QPrinter& TPrint::Printer() {
    if (!Printer_)
        Printer_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    return *Printer_;
}

void TPrint::SetUpPrinter() {
    Prompt().SetUpPrinter(Printer());
}

void TPrint::DoToolClick(TCustomDrawSurface& surface) {
    if (Prompt().ChoosePrinter(Printer()))
        Print(surface, Printer());
}

} // namespace korvitan
