/*
 * Turns the drawing into a metafile or bitmap and saves it. The objects are painted twice: once
 * onto a measuring canvas to find the extent, then into a picture of that size.
 */
#include "drawing/surface/picture_export.h"

#include "drawing/objects/picture_wrapper.h"
#include "drawing/surface/draw_surface.h"
#include "platform/bitmap_file.h"
#include "platform/error.h"
#include "platform/extent_canvas.h"
#include "platform/metafile/metafile_recorder.h"

#include <algorithm>

namespace korvitan {
namespace {

Error TooLarge(const char* format, const TRect& extent) {
    return Error(QString("The drawing is too large for a %1 (%2 by %3 pixels).")
                     .arg(format)
                     .arg(extent.Width())
                     .arg(extent.Height()));
}

TPicture CreateMetafile(const TCustomDrawSurface& surface, const TRect& extent) {
    // The limit holds for the longer side and is tested before recording; a bitmap that is too
    // large shows only afterwards, as a null image.
    if (std::max(extent.Width(), extent.Height()) > MetafileRecorder::kLongestSide)
        throw TooLarge("metafile", extent);
    MetafileRecorder recorder(extent);
    surface.PaintObjects(recorder);
    return {PictureKind::Metafile, recorder.FileBytes()};
}

TPicture CreateBitmap(const TCustomDrawSurface& surface, const TRect& extent) {
    const QImage image = PaintBitmap(extent, surface.Color, [&](Canvas& canvas) { surface.PaintObjects(canvas); });
    if (image.isNull())
        throw TooLarge("bitmap", extent);
    return TPicture::FromImage(image);
}

} // namespace

TRect DrawingExtent(TCustomDrawSurface& surface) {
    surface.UpdateLayout();
    ExtentCanvas canvas;
    surface.PaintObjects(canvas);
    // Both parts are needed: an object may draw outside its bounds, or draw less than they cover.
    // Bounds from 0 to 100 with a line reaching 120 give 0 to 120.
    return UnionRect(surface.ObjectsRect(), canvas.Extent());
}

TPicture CreatePicture(TCustomDrawSurface& surface, PictureKind kind) {
    if (kind == PictureKind::Icon)
        throw Error("A drawing cannot be saved as an icon.");
    // This also does the pending layout, which the two functions that paint the picture do not do
    // themselves.
    const TRect extent = DrawingExtent(surface);
    if (extent.IsEmpty())
        throw Error("The drawing is empty, so there is no picture to save.");
    return kind == PictureKind::Metafile ? CreateMetafile(surface, extent) : CreateBitmap(surface, extent);
}

void ExportPicture(TCustomDrawSurface& surface, const QString& fileName) {
    TPictureWrapper wrapper;
    // The picture is complete before saving starts, so a failure to create it leaves an existing
    // file alone.
    wrapper.Picture = CreatePicture(surface, RequirePictureKind(fileName));
    wrapper.SavePictureToFile(fileName);
}

} // namespace korvitan
