/*
 * Makes sure that user actions can't push an object out of the area that a document is able to
 * store. Gestures are run one after another on the same surface, each from a restored starting
 * state, and after each the drawing must still save and its objects must fit. A value written past
 * the gestures has to make the save fail with an error that names the object.
 */
#include "drawing/document_fixture.h"
#include "drawing/objects/picture_wrapper.h"
#include "drawing/objects/super_line.h"
#include "drawing/surface/document_file.h"
#include "drawing/surface/object_clipboard.h"
#include "platform/error.h"

namespace korvitan {
namespace {

using testing::HasSubstr;

/// A drawing whose one object, a rectangle, lies at the edge of what a document holds.
class DocumentArea : public DocumentFixture {
protected:
    // Bound once to the object that the base fixture supplies, so the clean-up between steps must
    // spare it.
    TDrawObject& Edge = Surface.Objects().front();
};

TEST_F(DocumentArea, NoGestureTakesAnObjectBeyondWhatADocumentHolds) {
    const struct {
        const char* Fault;
        std::function<void()> Gesture;
    } cases[] = {
        {"drag or nudge past the right and bottom edges",
         [this] {
             Surface.Select(Edge);
             Surface.MoveSelection({40'000, 40'000});
         }},
        {"drag or nudge past the left and top edges",
         [this] {
             Surface.Select(Edge);
             Surface.MoveSelection({-40'000, -40'000});
         }},
        {"stretch past the edge",
         [this] {
             Edge.DragBy({40'000, 40'000}, kBottomRightHandle);
         }},
        {"drag a node and a control point of a line past the edge",
         [this] {
             auto& line = Add<TSuperLine>({});
             line.Points = {TDrawPoint::CreateAt({10, 10}), TDrawPoint::CreateAt({30, 10})};
             // The second node is dragged right and then the first node's control point up, both
             // far past the limit. They go through Reshape directly, without the mouse.
             line.Reshape({40'000, 0}, NodeHandle{2, DragPart::Node}.Number());
             line.Reshape({0, -40'000}, NodeHandle{1, DragPart::Control1}.Number());
         }},
        {"paste beyond the edge",
         [this] {
             // Its right edge is 7 short of 32,767, so a copy that is pasted with an offset no
             // longer fits.
             Edge.Bounds = {32'000, 0, 32'760, 10};
             Surface.Select(Edge);
             CopyToClipboard(Surface);
             PasteFromClipboard(Surface);
         }},
        {"place a picture larger than a document holds",
         [this] {
             auto picture = std::make_unique<TPictureWrapper>();
             picture->Bounds = {0, 0, 6'291'360, 200};
             Surface.BeginPlacing(std::move(picture));
             Mouse.Click({100, 100});
         }},
    };
    for (const auto& step : cases) {
        for (TDrawObject& object : Surface.Objects())
            if (&object != &Edge)
                Surface.DeleteObject(object);
        Surface.DeselectAll();
        // Undoes what the previous step did to the rectangle, so that the steps don't depend on
        // each other.
        Edge.Bounds = {10, 20, 110, 70};

        step.Gesture();

        EXPECT_NO_THROW(SaveToStream(Surface)) << step.Fault;
        for (const TDrawObject& object : Surface.Objects())
            EXPECT_TRUE(FitsDocument(object.StoredArea())) << step.Fault;
    }
    // Of all the steps only the paste is refused with a message. The others are silently held
    // within the area.
    ASSERT_EQ(User.Messages.size(), 1);
    EXPECT_TRUE(User.Messages[0].startsWith("Nothing was pasted")) << User.Messages[0].toStdString();
}

TEST_F(DocumentArea, PictureTooLargeForTheDrawingIsPlacedSmallerInProportion) {
    auto picture = std::make_unique<TPictureWrapper>();
    // About twice as wide as high, and far larger than the drawing in both directions.
    picture->Bounds = {0, 0, 65'535 * 96, 32'767 * 96};
    Surface.BeginPlacing(std::move(picture));
    Mouse.Click({100, 100});

    const TRect& placed = Surface.Objects().back().get().Bounds;
    EXPECT_EQ(placed.TopLeft(), (TPoint{100, 100}));
    // Placed at x = 100, the picture is shrunk until its right edge meets the limit, which makes
    // it 32,667 wide. The height follows in proportion, and doubling it may be off by a rounded
    // pixel or two.
    EXPECT_EQ(placed.Right, 32'767);
    EXPECT_NEAR(2.0 * placed.Height(), placed.Width(), 2);
}

TEST_F(DocumentArea, SaveThatMeetsAValueBeyondItsFieldNamesTheObject) {
    Edge.Name = "Rectangle7";
    // Set directly, since a gesture would have kept the edge within the limit.
    Edge.Bounds.Right = 40'000;

    EXPECT_THAT([&] { SaveToStream(Surface); },
                testing::ThrowsMessage<Error>(
                    testing::AllOf(HasSubstr("40000"), HasSubstr("TRectangle"), HasSubstr("Rectangle7"))));
}

} // namespace
} // namespace korvitan
