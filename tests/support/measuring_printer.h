// A printer that prints nowhere and tells what was put on its page.
#pragma once

#include "platform/geometry.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>

namespace korvitan {

/// A printer with a page of 8 by 10 inches, which notes where on it something is filled.
class MeasuringPrinter : public QPrinter {
public:
    // One object serves as both print engine and paint engine, so the metrics, the resolution and
    // the drawing all meet in it.
    explicit MeasuringPrinter(int resolution) : Engine_(resolution) { setEngines(&Engine_, &Engine_); }

    /// In pixels of 1/96 inch.
    TRect Filled() const {
        const QRectF area = Engine_.Filled;
        // At a resolution of 300, 600 dots become 600 * 96 / 300 = 192 pixels.
        const auto pixels = [this](double dots) { return Round(dots * 96 / resolution()); };
        return {pixels(area.left()), pixels(area.top()), pixels(area.right()), pixels(area.bottom())};
    }

private:
    struct Engine : QPaintEngine, QPrintEngine {
        int Resolution;
        QRectF Filled;

        explicit Engine(int resolution) : QPaintEngine(AllFeatures), Resolution(resolution) {}

        // The path comes in the painter's coordinates, so it is mapped to dots before its bounds
        // are joined to the area so far.
        void drawPath(const QPainterPath& path) override { Filled |= state->transform().map(path).boundingRect(); }
        int metric(QPaintDevice::PaintDeviceMetric metric) const override {
            // At a resolution of 300 the page is 2400 by 3000 dots.
            if (metric == PdmWidth || metric == PdmHeight)
                return (metric == PdmWidth ? 8 : 10) * Resolution;
            // Qt divides this metric by the same scale, which gives a ratio of 1.
            if (metric == PdmDevicePixelRatioScaled)
                return static_cast<int>(devicePixelRatioFScale());
            // The logical and physical dpi metrics end here.
            return metric == PdmDevicePixelRatio ? 1 : Resolution;
        }
        QVariant property(PrintEnginePropertyKey key) const override {
            // QPrinter::resolution() asks for this key, and Filled() relies on the answer.
            return key == PPK_Resolution ? Resolution : QVariant();
        }

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        // Nothing to keep, as drawPath reads the transform from the current state.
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

} // namespace korvitan
