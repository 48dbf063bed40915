#pragma once

#include "mapmodel/objects/map_feature.h"
#include "platform/font.h"

namespace korvitan {

/// Which lines join a site's label to the map. A new site has Default, which looks like Connected.
enum class SiteConnection : int16_t { Default = 0, Connected = 1, TickOnly = 4, None = 5 };

enum class SiteOrigin : int16_t { Entered = 1, SiteSearch = 2 };

/// One position of a map: a tick, a label, and a line between them. Bounds is the label.
class TMapSite : public MapFeature {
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

    std::string_view ClassName() const override { return kClassName; }
    void Transfer(Archive& tail) override;

    /// Fits the label's width to its text, where it stands.
    void Layout() override;
    TRect GetInvalidRect() const override;
    void MapMoved(TPoint delta) override;

    /// Takes the font, and gives the label the height for it, keeping the edge that is nearest to its tick.
    void SetLabelFont(const TFont& font);

protected:
    void Draw(Canvas& canvas) const override;
    void DrawOutline(Canvas& canvas, const TRect& dragged, const Drag& drag) const override;
};

/// Puts the tick and the label where the site's position and its copy of the map's geometry say.
void LayoutSite(TMapSite& site);

/// The same for the tick alone.
void LayoutSitePoints(TMapSite& site);

void CopySiteAttributes(const TMapSite& source, TMapSite& dest);

} // namespace korvitan
