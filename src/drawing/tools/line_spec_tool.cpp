/*
 * The dialog's sample shape carries the attributes both ways: it is first given what the selected
 * line objects have in common, and once the dialog is accepted, its pen and brush are copied onto
 * each of them.
 */
#include "drawing/tools/line_spec_tool.h"

#include "drawing/dialogs/line_fill_dialog.h"
#include "drawing/objects/line_object.h"
#include "drawing/surface/draw_surface.h"

#include <algorithm>

namespace korvitan {
namespace {

/// Gives the sample each attribute on which all the objects agree.
void TakeSharedAttributes(TDrawObject& sample, const Refs<TLineObject>& objects) {
    // The last object serves as the measure below, so there must be one.
    if (objects.empty())
        return;
    const auto takeIfShared = [&](auto tool, auto attribute) {
        // Where the objects differ, the sample keeps the value that it came with.
        const auto value = objects.back().get().*tool.*attribute;
        if (std::ranges::all_of(objects, [&](const TLineObject& object) { return object.*tool.*attribute == value; }))
            sample.*tool.*attribute = value;
    };
    takeIfShared(&TDrawObject::DrawPen, &TPen::Color);
    takeIfShared(&TDrawObject::DrawPen, &TPen::Style);
    takeIfShared(&TDrawObject::DrawPen, &TPen::Width);
    takeIfShared(&TDrawObject::DrawBrush, &TBrush::Color);
    takeIfShared(&TDrawObject::DrawBrush, &TBrush::Style);
}

/// True when that changed the object.
bool GiveAttributes(TLineObject& object, const TDrawObject& sample) {
    TPen pen = sample.DrawPen;
    // The mode is not among the attributes that the sample takes over, so each object keeps its
    // own. Set before the comparison, it also keeps a mere difference in mode from counting as a
    // change.
    pen.Mode = object.DrawPen.Mode;
    if (object.DrawPen == pen && object.DrawBrush == sample.DrawBrush)
        return false;
    object.DrawPen = pen;
    object.DrawBrush = sample.DrawBrush;
    object.Invalidate();
    return true;
}

} // namespace

void TLineSpec::DoToolClick(TCustomDrawSurface& surface) {
    TLineFillDlg dialog(&surface);
    TakeSharedAttributes(dialog.SampleShape(), surface.Selection<TLineObject>());
    if (!dialog.ShowModal())
        return;
    for (TLineObject& object : surface.Selection<TLineObject>())
        if (GiveAttributes(object, dialog.SampleShape()))
            surface.Modified = true;
}

} // namespace korvitan
