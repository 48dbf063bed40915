/*
 * Registers the drawing layer's classes by type, which has to happen before a document with such
 * objects is read; a new class needs an entry in one of the two lists to be readable and clonable
 * as well.
 */
#include "drawing/drawing_classes.h"

#include "drawing/objects/bezier.h"
#include "drawing/objects/draw_objects.h"
#include "drawing/objects/ellipse.h"
#include "drawing/objects/picture_wrapper.h"
#include "drawing/objects/poly_line.h"
#include "drawing/objects/rectangle.h"
#include "drawing/objects/round_rect.h"
#include "drawing/objects/spritelet.h"
#include "drawing/objects/super_line.h"
#include "platform/component_image.h"

namespace korvitan {

void RegisterDrawingClasses() {
    RegisterClasses<TDrawObject, TMultiPartObject, TDrawObjects, TPictureWrapper>();
    RegisterClasses<TLineObject, TEllipse, TFreeLine, TBezier, TLine, TPolyLine, TRectangle, TRoundRect, TSuperLine,
                    TSpritelet>();
}

} // namespace korvitan
