#pragma once

#include "mapmodel/objects/map_feature.h"
#include "platform/font.h"

#include <array>

namespace korvitan {

class Occupancy;

/// Which lines join a site's label to the map. A new site has Default, which looks like Connected.
enum class SiteConnection : int16_t { Default = 0, Connected = 1, TickOnly = 4, None = 5 };

enum class SiteOrigin : int16_t { Entered = 1, SiteSearch = 2 };

/// The quarters of a circular map, clockwise from twelve o'clock. Each includes the position at which it ends.
enum class Quadrant { UpperRight, LowerRight, LowerLeft, UpperLeft };

/// How far above the line of a map the top of a site's label stands until it is stacked.
inline constexpr int kLinearLabelRise = 45;

/// One position of a map: a tick, a label, and a line between them. Bounds is the label.
class TMapSite : public MapFeature {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "TMapSite";

    std::string SiteName;
    int Position = 0; ///< Base pairs, counted from 1.
    SiteConnection ConnectStyle = SiteConnection::Default;
    bool ShowLocation = true; ///< The label shows the position after the name.
    TFont SiteFont;           ///< Its size is a height in pixels.
    SiteOrigin Origin = SiteOrigin::Entered;
    bool Keep = true; ///< The site stays when the enzyme sites are replaced.

    TPoint TickStart;
    TPoint TickEnd;
    TPoint TickAnchor; ///< Where the label begins on a circular map.

    /// On a linear map: the texts of all its site labels, behind which an upright connector passes. Not stored.
    std::shared_ptr<const Occupancy> LabelTexts;

    std::string SiteText; ///< Stored only.

    /// Stored fields without a meaning, as a new site has them.
    struct {
        int BeforeName = 0;
        TRect Rect;
        std::array<uint8_t, 4> BeforeStyle{};
        std::array<uint8_t, 6> AfterStyle{0, 0, 0, 0, 1, 0};
        std::array<uint8_t, 8> BeforeTick{0, 0x80};
        std::array<uint8_t, 9> AfterTick{};
        int AfterOrigin = 0;
    } Reserved;

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;

    /// Fits the label's width to its text, where it stands.
    void Layout() override;
    TRect GetInvalidRect() const override;
    void MapMoved(TPoint delta) override;

    std::string LabelText() const;

    /// The part of the label that its text takes, with a margin as far as the text of a label stacked on it.
    TRect TextArea() const;

    /// The line from the tick to the label, as a site on a circular map draws it: the tick's two ends and the label's
    /// corner.
    std::array<TPoint, 3> ConnectorPath() const;

    Quadrant MapQuadrant() const;

    /// Takes the font, and gives the label the size for it. On a circular map the corner nearest to the tick stays.
    void SetLabelFont(const TFont& font);

protected:
    void Draw(Canvas& canvas) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;

private:
    void DrawConnected(Canvas& canvas, TPoint end) const;
};

/// Puts the tick and the label where the site's position and its copy of the map's geometry say.
void LayoutSite(TMapSite& site);

/// The same for the tick alone.
void LayoutSitePoints(TMapSite& site);

void CopySiteAttributes(const TMapSite& source, TMapSite& dest);

} // namespace korvitan
