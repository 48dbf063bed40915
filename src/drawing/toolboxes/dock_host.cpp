#include "drawing/toolboxes/dock_host.h"

#include "drawing/toolboxes/tool_box.h"

#include <algorithm>

namespace korvitan {
namespace {

/// Enough to keep every button in sight, with the tool boxes folded into several lines.
constexpr QSize kMinimumSize(320, 240);

/// Takes a band of the given thickness off one side of `area` and returns it.
QRect CutBand(QRect& area, TAutoDockOption side, int thickness) {
    const QRect band = EdgeZone(area, side, thickness);
    if (side == TAutoDockOption::adLeft)
        area.setLeft(area.left() + thickness);
    else if (side == TAutoDockOption::adRight)
        area.setRight(area.right() - thickness);
    else if (side == TAutoDockOption::adTop)
        area.setTop(area.top() + thickness);
    else
        area.setBottom(area.bottom() - thickness);
    return band;
}

} // namespace

DockHost::DockHost(QWidget& client, QWidget* parent) : QWidget(parent), Client_(client) {
    client.setParent(this);
    CreateDockingPanel(TAutoDockOption::adTop).DockOptions.erase(TDockingOption::doVanishOnEmpty);
}

TtvToolBox& DockHost::AddToolBox(const QString& floatCaption) {
    auto* box = new TtvToolBox(*this);
    box->FloatCaption = floatCaption;
    TopStrip().AddControl(*box);
    return *box;
}

TtvDockingPanel& DockHost::CreateDockingPanel(TAutoDockOption side) {
    auto* panel = new TtvDockingPanel(*this, side, PanelCounter_++);
    panel->DockOptions.insert(TDockingOption::doVanishOnEmpty);
    DockingPanels_.push_back(panel);
    Arrange();
    panel->show();
    return *panel;
}

void DockHost::DestroyDockingPanel(TtvDockingPanel& panel) {
    std::erase(DockingPanels_, &panel);
    panel.hide();
    panel.deleteLater(); // A mouse event of the box that has just left may still be under way.
    Arrange();
}

TtvDockingPanel* DockHost::FindDockingPanelAt(QPoint screenPoint) const {
    const auto found = std::ranges::find_if(DockingPanels_, [&](const TtvDockingPanel* panel) {
        return panel->DockOptions.contains(TDockingOption::doAllowDocking) &&
               panel->geometry().contains(mapFromGlobal(screenPoint));
    });
    return found == DockingPanels_.end() ? nullptr : *found;
}

TtvDockingPanel* DockHost::FindDockingPanel(int panelId) const {
    const auto found = std::ranges::find(DockingPanels_, panelId, &TtvDockingPanel::PanelId);
    return found == DockingPanels_.end() ? nullptr : *found;
}

void DockHost::Arrange() {
    QRect area = rect();
    // The top and bottom panels take the whole width; the others stand between them.
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (TtvDockingPanel* panel : DockingPanels_) {
            if (panel->Orientation() != orientation)
                continue;
            const int thickness = panel->ShrinkToFit(Oriented(area.size(), orientation).width());
            panel->setGeometry(CutBand(area, panel->Align, thickness));
        }
    }
    Client_.setGeometry(area);
}

QSize DockHost::minimumSizeHint() const {
    return kMinimumSize;
}

void DockHost::resizeEvent(QResizeEvent*) {
    Arrange();
}

} // namespace korvitan
