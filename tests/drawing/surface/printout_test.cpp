/*
 * Checks where a drawing lands on paper and that a failed start is reported. Each case prints one
 * filled box through MeasuringPrinter and compares the area it covered.
 */
#include "drawing/objects/rectangle.h"
#include "drawing/surface/printout.h"
#include "drawing/surface_fixture.h"
#include "support/failure.h"
#include "support/measuring_printer.h"

#include <QPrinter>

namespace korvitan {
namespace {

using Printout = SurfaceFixture;

TEST_F(Printout, KeepsSizeAndPlaceUnlessTheDrawingWouldLeaveThePage) {
    // The page measures 768 by 960 in these units. A box beyond the corner is pushed back, 768 -
    // 200 = 568 and 960 - 100 = 860. One 1536 wide is halved, its top going from 100 to 50.
    const struct {
        const char* Name;
        TRect Drawn;
        TRect Printed;
    } cases[] = {
        {"fits", {96, 48, 288, 144}, {96, 48, 288, 144}},
        {"left of the page", {-50, 48, 150, 144}, {0, 48, 200, 144}},
        {"beyond the far corner", {700, 900, 900, 1000}, {568, 860, 768, 960}},
        {"too wide", {100, 100, 1636, 500}, {0, 50, 768, 250}},
    };
    for (const auto& test : cases) {
        Surface.DeleteSelection();
        TRectangle& box = Add<TRectangle>(test.Drawn);
        // Without an outline the red area is exactly the box.
        box.DrawPen.Style = TPenStyle::psClear;
        box.DrawBrush = {TColor::clRed};
        Surface.Select(box);
        // The same result is expected at both resolutions, so size and place must not depend on
        // the printer's dots.
        for (const int resolution : {72, 1200}) {
            MeasuringPrinter printer(resolution);
            Print(Surface, printer);
            EXPECT_EQ(printer.Filled(), test.Printed) << test.Name << " at " << resolution;
        }
    }
}

TEST_F(Printout, AJobThatCannotStartIsReported) {
    QPrinter printer;
    printer.setOutputFileName("/no/such/folder/a.pdf");
    EXPECT_EQ(FailureOf([&] { Print(Surface, printer); }), "Printing could not be started.");
}

} // namespace
} // namespace korvitan
