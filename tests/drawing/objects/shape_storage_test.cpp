/*
 * Puts shapes through the ways they leave and enter a drawing: component images, saved documents,
 * the clipboard and picture exports. Most checks fill the surface with one drawing, take a
 * screenshot, send the drawing through one of these ways and compare what comes back. Others pin
 * the stored bytes themselves, so a change of property order, default or buffer layout shows up
 * here.
 */
#include "drawing/objects/bezier.h"
#include "drawing/objects/ellipse.h"
#include "drawing/objects/poly_line.h"
#include "drawing/objects/rectangle.h"
#include "drawing/objects/round_rect.h"
#include "drawing/objects/shapes_fixture.h"
#include "drawing/objects/spritelet.h"
#include "drawing/objects/super_line.h"
#include "drawing/surface/document_file.h"
#include "drawing/surface/object_clipboard.h"
#include "platform/archive.h"
#include "platform/component_image.h"
#include "platform/error.h"

namespace korvitan {
namespace {

// Supplies the drawing that the round trips share. A new stored property should be given a value
// other than its default here, or its loss would go unnoticed.
class ShapeStorage : public ShapesFixture {
protected:
    /// One object of every class, side by side, each with all that it can store.
    void AddEveryShape() {
        Add<TEllipse>({20, 20, 100, 80}).DrawBrush = {TColor::clBlue};
        Add<TRectangle>({120, 20, 200, 80}).DrawBrush = {TColor::clLime};
        auto& rounded = Add<TRoundRect>({220, 20, 300, 80});
        rounded.CornerWidth = 70;
        rounded.CornerHeight = 30;
        // The bounds are given by hand as the extremes of the nodes: x from 320 to 400 and y from
        // 20 to 80.
        AddLine<TFreeLine>({{320, 20}, {350, 80}, {400, 30}}).Bounds = {320, 20, 400, 80};
        AddLine<TLine>({{420, 20}, {450, 80}, {500, 30}});
        AddLine<TPolyLine>({{20, 120}, {50, 180}, {100, 130}}).PolyClosed = true;
        AddLine<TBezier>({{120, 180}, {120, 120}, {200, 180}, {200, 120}}).SetDepth(2);

        auto& curve = AddLine<TSuperLine>({{220, 180}, {260, 120}, {300, 180}});
        // In order: the node, the control point of the piece after it, the control point of the
        // piece before it, and the flags.
        curve.Points[1] = {{260, 120}, {300, 110}, {220, 130}, true, true, true, true};
        curve.Closed = true;
        curve.DrawBrush = {TColor::clYellow};
        curve.SetDepth(3);
        // Nodes and depth were changed after AddLine made its zero move, so the move is repeated.
        curve.Move({});

        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        Add<TSpritelet>({320, 120, 360, 150}).SetImage(image);
        // Comes last so that the wide pen reaches every object added above.
        for (TDrawObject& object : Surface.Objects())
            object.DrawPen.Width = 3;
    }

    void DeleteEverything() {
        Surface.DeleteObjects([](const TDrawObject&) { return true; });
    }
};

TEST_F(ShapeStorage, FreshTemplatesHaveTheImagesThatOtherProgramsRead) {
    // The name follows from the class: TRoundRect drops its T and becomes RoundRect1.
    const auto imageOf = [](TDrawObject&& shape) {
        shape.Name = std::string(shape.ClassName().substr(1)) + "1";
        QByteArray image;
        Archive archive = Archive::Writing(image);
        WriteComponent(archive, shape);
        return image.toHex(' ').toStdString();
    };
    // What is always stored, then a tail of bounds, reserved word, ordinal, closed flag and no nodes.
    const auto expected = [](const char* classAndName, const char* effectTool, const char* own) {
        // The octal escape before each name is its length: \012 is 10 for TRectangle, \015 is 13
        // for ChangeObjects. The tail holds zero bytes, at which a plain append would stop, so its
        // 38 bytes are counted out.
        return QByteArray("TPF0")
            .append(classAndName)
            .append("\010Selected\010")
            .append(effectTool)
            .append("\015ChangeObjects\010"
                    "\012Selectable\011"
                    "\017DrawBrush.Style\007\007bsClear")
            .append(own)
            .append("\021InternalDrawState\001\0\0"
                    "\0\0\0\0\0\0\0\0\001\0\0\0\0\0\0\0\0",
                    38)
            .toHex(' ')
            .toStdString();
    };
    EXPECT_EQ(imageOf(TRectangle()), expected("\012TRectangle\012Rectangle1", "\012EffectTool\011", ""));
    TRoundRect rounded;
    // Only the height differs from a fresh object, so CornerHeight is stored and CornerWidth is
    // not.
    rounded.CornerHeight = 8;
    EXPECT_EQ(imageOf(std::move(rounded)),
              expected("\012TRoundRect\012RoundRect1", "\012EffectTool\011", "\014CornerHeight\002\010"));
    EXPECT_EQ(imageOf(TLine()), expected("\005TLine\005Line1", "", ""));
}

TEST_F(ShapeStorage, EveryShapeIsSavedAndOpened) {
    AddEveryShape();
    const QImage shown = Screenshot(Surface);
    const QByteArray document = SaveToStream(Surface);
    DeleteEverything();
    LoadFromStream(Surface, document);
    EXPECT_EQ(Screenshot(Surface), shown);
    // Comparing the bytes too catches stored state that the screenshot can't show.
    EXPECT_EQ(SaveToStream(Surface), document);
}

TEST_F(ShapeStorage, EveryShapeIsCutAndPasted) {
    AddEveryShape();
    const QImage shown = Screenshot(Surface);
    const TPoint corner = Surface.ObjectsRect().TopLeft();
    Surface.SelectInRect({0, 0, 600, 400});
    CutToClipboard(Surface);
    ASSERT_TRUE(Surface.ObjectList().empty());
    PasteFromClipboard(Surface);
    // The pasted objects may land elsewhere, so they are moved until their common corner is back
    // where it was. This needs them still selected, while the screenshot needs them deselected,
    // hence the order.
    Surface.MoveSelection(corner - Surface.ObjectsRect().TopLeft());
    Surface.DeselectAll();
    EXPECT_EQ(Screenshot(Surface), shown);
}

TEST_F(ShapeStorage, EveryShapeLooksInBothExportsAsOnTheScreen) {
    AddEveryShape();
    const QImage shown = Screenshot(Surface);
    // Exports may differ slightly from the screen, so fewer than 20 clearly different pixels are
    // accepted.
    for (const PictureKind kind : {PictureKind::Bitmap, PictureKind::Metafile})
        EXPECT_LT(PixelsFarApart(shown, PictureAsShown(Surface, kind)), 20) << static_cast<int>(kind);
}

TEST_F(ShapeStorage, BezierStoresItsLastPieceBehindItsNodes) {
    AddLine<TBezier>({{0, 0}, {0, 16}, {32, 0}, {32, 16}}).SetDepth(1);
    const QByteArray document = SaveToStream(Surface);
    // The literal is split because D and e are hex digits and would otherwise be read as part of
    // the \x05 escape.
    EXPECT_TRUE(document.contains(QByteArray("\x05"
                                             "Depth\x02\x01")));
    // A two-byte count of 4, then a row of eighteen bytes for each node. The row with 10000c00
    // holds the low byte first, so it is (16, 12), the middle of the curve: x = (3 * 32 + 32) / 8
    // and y = (3 * 16 + 3 * 16) / 8.
    const QByteArray buffer = QByteArray::fromHex("0400"
                                                  "0000 00000000 00000000 00000000 00000000"
                                                  "0000 00000000 00000000 10000c00 00000000"
                                                  "0000 00000000 00000000 20000000 00000000"
                                                  "0000 00000000 00000000 00000000 00000000");
    EXPECT_EQ(document.right(buffer.size()).toHex(), buffer.toHex());
}

TEST_F(ShapeStorage, BezierBufferThatIsTooSmallIsRebuilt) {
    AddLine<TBezier>({{0, 0}, {0, 16}, {32, 0}, {32, 16}});
    const QByteArray document = SaveToStream(Surface);
    // Cuts off the count and the 66 buffered nodes of a curve at its initial depth, and puts a
    // count of zero in their place. Another initial depth would need another number than 66.
    const QByteArray withoutBuffer = document.chopped(2 + 66 * TDrawPoint::kStoredBytes) + QByteArray(2, '\0');
    DeleteEverything();
    LoadFromStream(Surface, withoutBuffer);
    EXPECT_EQ(SaveToStream(Surface), document);
}

TEST_F(ShapeStorage, DepthOutsideItsRangeIsDamage) {
    const auto expectRefused = [this](auto& curve) {
        // The curve dies in DeleteEverything below, so it must not be used after that.
        curve.SetDepth(kMaxDepth);
        const QByteArray document = SaveToStream(Surface);
        DeleteEverything();
        // Five letters and one byte 0x02 come before the value, hence 6. The search relies on
        // kMaxDepth being 10, which is 0x0a.
        const qsizetype depth = document.indexOf("Depth\x02\x0a") + 6;
        for (const char value : {'\0', '\x0b', '\xff'})
            EXPECT_THROW(LoadFromStream(Surface, QByteArray(document).replace(depth, 1, &value, 1)), Error);
        // A refused document must leave no half-read objects behind.
        EXPECT_TRUE(Surface.ObjectList().empty());
    };
    expectRefused(Add<TBezier>({}));
    expectRefused(Add<TSuperLine>({}));
}

} // namespace
} // namespace korvitan
