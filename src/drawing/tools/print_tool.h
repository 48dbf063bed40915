#pragma once

#include "drawing/tools/tool.h"

class QPrinter;

namespace korvitan {

/// Prints the target surface's drawing on the printer that the user chooses.
class TPrint : public TNullTool {
    Q_OBJECT

public:
    explicit TPrint(QWidget* parent = nullptr);
    ~TPrint() override;

    /// Keeps the user's choices from one job to the next. It is made at its first use, because finding the system's
    /// printers can take seconds.
    QPrinter& Printer();

    /// Shows the printer set-up dialog.
    void SetUpPrinter();

private:
    void DoToolClick(TCustomDrawSurface& surface) override;

    std::unique_ptr<QPrinter> Printer_;
};

} // namespace korvitan
