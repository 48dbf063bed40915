#include "drawing/drawing_classes.h"
#include "drawing/objects/object_list.h"
#include "drawing/objects/rectangle.h"
#include "drawing/objects/templates.h"
#include "drawing/surface/draw_surface.h"

#include <benchmark/benchmark.h>

namespace korvitan {
namespace {

/// Clones that many objects onto a surface, links them, selects them all with the band, deletes them, and undoes that.
void SelectAndDelete(benchmark::State& state) {
    RegisterDrawingClasses();
    TRectangle shape;
    RegisterTemplate(shape);
    TDrawSurface surface;
    for ([[maybe_unused]] auto iteration : state) {
        for (int i = 0; i < state.range(0); ++i)
            surface.AddObject(CloneObject(shape)).Bounds = TRect::At({i % 100 * 8, i / 100 * 8}, 20, 20);
        surface.RelinkObjects(surface.Objects());
        surface.SelectInRect(surface.ObjectsRect());
        surface.DeleteSelection();
        surface.UndoRedo(UndoDirection::Undo);
        surface.ClearDocument();
    }
}
BENCHMARK(SelectAndDelete)->Arg(500)->Arg(5'000);

} // namespace
} // namespace korvitan
