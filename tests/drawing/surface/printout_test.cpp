#include "drawing/objects/rectangle.h"
#include "drawing/surface/printout.h"
#include "drawing/surface_fixture.h"
#include "support/failure.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>

namespace korvitan {
namespace {

/// A printer with a page of 8 by 10 inches, which notes where on it something is filled.
class MeasuringPrinter : public QPrinter {
public:
    explicit MeasuringPrinter(int resolution) : Engine_(resolution) { setEngines(&Engine_, &Engine_); }

    /// In pixels of 1/96 inch.
    TRect Filled() const {
        const QRectF area = Engine_.Filled;
        const auto pixels = [this](double dots) { return Round(dots * 96 / resolution()); };
        return {pixels(area.left()), pixels(area.top()), pixels(area.right()), pixels(area.bottom())};
    }

private:
    struct Engine : QPaintEngine, QPrintEngine {
        int Resolution;
        QRectF Filled;

        explicit Engine(int resolution) : QPaintEngine(AllFeatures), Resolution(resolution) {}

        void drawPath(const QPainterPath& path) override { Filled |= state->transform().map(path).boundingRect(); }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            if (metric == PdmWidth || metric == PdmHeight)
                return (metric == PdmWidth ? 8 : 10) * Resolution;
            if (metric == PdmDevicePixelRatioScaled)
                return static_cast<int>(devicePixelRatioFScale());
            return metric == PdmDevicePixelRatio ? 1 : Resolution;
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            return key == PPK_Resolution ? Resolution : QVariant();
        }

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }
        void setProperty(PrintEnginePropertyKey, const QVariant&) override {}
        bool newPage() override { return false; }
        bool abort() override { return true; }
        PrinterState printerState() const override { return Idle; }
    };

    Engine Engine_;
};

using Printout = SurfaceFixture;

TEST_F(Printout, KeepsSizeAndPlaceUnlessTheDrawingWouldLeaveThePage) {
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
        box.DrawPen.Style = TPenStyle::psClear;
        box.DrawBrush = {TColor::clRed};
        Surface.Select(box);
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
