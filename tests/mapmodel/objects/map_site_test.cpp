/*
 * Checks where a site's label stands and which of its lines get painted, by comparing coordinates
 * and by reading pixels from an off-screen image. The painting tests use a linear map that starts
 * at x = 50, so their sites fall at x = 100 and 120, inside the small image.
 */
#include "mapmodel/map_fixture.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/sites.h"
#include "platform/painter_canvas.h"
#include "support/printers.h"

#include <QImage>
#include <QPainter>

namespace korvitan {
namespace {

class MapSite : public MapTest {
protected:
    // Layout runs before painting, so changes made directly to a site's fields show in the image.
    // The image covers surface coordinates from (0, 0) to 200 by 300, and a white pixel means that
    // nothing was drawn there.
    QImage Painted() {
        QImage image(200, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        Surface.Invalidate();
        Surface.UpdateLayout();
        Surface.PaintObjects(canvas);
        return image;
    }
};

TEST_F(MapSite, LabelGrowsAwayFromTheCircleAndAQuarterBelongsToTheEarlierQuadrant) {
    TMapBone& map = Window.NewMap(MapShape::Circular, 1000);
    const struct {
        int Position;
        TPoint Tick;
        TPoint Anchor;
        // X and Y name the two edges that meet at the anchor and must stay there when a larger
        // font makes the label grow. Position 250 lies exactly between two quadrants and keeps its
        // bottom left corner, as labels before it do. At 875, 315 degrees round, the tick is at
        // 200 - 70.7 and 170 - 70.7, thus (129, 99).
        int TRect::*X;
        int TRect::*Y;
    } cases[] = {
        {250, {300, 170}, {324, 170}, &TRect::Left, &TRect::Bottom},
        {500, {200, 270}, {200, 294}, &TRect::Left, &TRect::Top},
        {750, {100, 170}, {76, 170}, &TRect::Right, &TRect::Top},
        {875, {129, 99}, {112, 82}, &TRect::Right, &TRect::Bottom},
    };
    for (const auto& expected : cases) {
        TMapSite& site = AddSite(map, "EcoRI", expected.Position);
        const int width = site.Bounds.Width();
        site.SetLabelFont({.Size = 20});

        EXPECT_EQ(site.TickStart, expected.Tick);
        EXPECT_EQ((TPoint{site.Bounds.*expected.X, site.Bounds.*expected.Y}), expected.Anchor);
        EXPECT_EQ(site.Bounds.Height(), 30);
        EXPECT_GT(site.Bounds.Width(), width);
    }
}

TEST_F(MapSite, ConnectStyleDecidesWhichLinesAreDrawn) {
    TMapSite& site = AddSite(Window.NewMap(MapShape::Linear, 1000), "EcoRI", 100);
    const std::tuple<SiteConnection, bool, bool> cases[] = {{SiteConnection::Default, true, true},
                                                            {SiteConnection::TickOnly, true, false},
                                                            {SiteConnection::None, false, false}};
    for (const auto& [style, tick, connector] : cases) {
        site.ConnectStyle = style;
        const QImage image = Painted();

        EXPECT_EQ(image.pixelColor(100, 245) != Qt::white, tick);
        EXPECT_EQ(image.pixelColor(100, 232) != Qt::white, connector);
    }
}

TEST_F(MapSite, NoConnectorStrikesThroughTheTextOfAnotherLabel) {
    TMapBone& map = Window.NewMap(MapShape::Linear, 500);
    const TRect text = AddSite(map, "EcoRI", 50).TextArea();
    const QRect area(text.Left, text.Top, text.Width(), text.Height());
    const QImage alone = Painted().copy(area);

    // Both labels are lifted above the first one, so their connectors have to pass its text on the
    // way down to the line.
    AddSite(map, "same place", 50).Bounds.Move({0, -100});
    AddSite(map, "further right", 70).Bounds.Move({0, -150});
    const QImage crowded = Painted();

    EXPECT_EQ(crowded.copy(area), alone);
    // The connector from x = 120 must still be painted right up to the text and again from the row
    // below it; leaving it out altogether would also keep the text clear.
    for (const int y : {80, 127, 128, text.Top - 1, text.Bottom, 245})
        EXPECT_NE(crowded.pixelColor(120, y), Qt::white) << y;
}

} // namespace
} // namespace korvitan
