/*
 * Carries out the Format commands on the selection of a window's draw surface. Sites and regions
 * each have a template that is told by a member pointer which field to set, so that one loop
 * serves several commands. Fonts and places concern objects of different classes, which are told
 * apart by dynamic_cast. Commands that ask first change nothing when the dialog is cancelled, and
 * those that alter objects set Modified on the surface.
 */
#include "app/commands/format_commands.h"

#include "app/dialogs/region_thickness_dialog.h"
#include "app/draw_child.h"
#include "app/main_form.h"
#include "app/main_tools.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/doc_info.h"
#include "mapmodel/objects/fat_arrow.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/memo_object.h"
#include "platform/prompts.h"

namespace korvitan {
namespace {

// An edit needs both steps: without Modified the document would still count as unchanged, and
// without Invalidate the screen would keep the old picture.
void MarkChanged(TCustomDrawSurface& surface) {
    surface.Modified = true;
    surface.Invalidate();
}

template <class Value>
void SetOnSelectedSites(TCustomDrawSurface& surface, Value TMapSite::*field, Value value) {
    for (TMapSite& site : surface.Selection<TMapSite>()) {
        site.*field = value;
        // Marking inside the loop leaves the document unmarked when no site is selected. A site
        // that already had the value still counts as a change, unlike a region below.
        MarkChanged(surface);
    }
}

// A region without a label gives the origin, so the caller can subtract two corners without a
// test.
TPoint LabelCorner(const TGeneSeg& region) {
    return region.NameLabel ? region.NameLabel->Bounds.TopLeft() : TPoint{};
}

/// A region grows or shrinks about its centre line, and its label makes way for it. True when any region changed.
template <class Value>
bool SetOnSelectedRegions(TCustomDrawSurface& surface, Value TGeneSeg::*field, Value value) {
    // Brings the layout up to date first, since the label corners are measured below.
    surface.UpdateLayout();
    bool changed = false;
    for (TGeneSeg& region : surface.Selection<TGeneSeg>()) {
        if (region.*field == value)
            continue;
        const TPoint labelCorner = LabelCorner(region);
        // Placing the region once with its old value shows where its label would stand by default,
        // and so how far it stands from there. That distance is added again after the second
        // placing. A label at x 130 with a default of 100 is 30 off; if the new value makes the
        // default 104, the label ends at 134.
        PlaceRegion(region);
        const TPoint fromStandardPlace = labelCorner - LabelCorner(region);
        region.*field = value;
        PlaceRegion(region);
        if (region.NameLabel)
            region.NameLabel->Bounds.Move(fromStandardPlace);
        changed = true;
    }
    return changed;
}

/// The font as the user chooses it. A note stores a smaller size, and would shrink whenever that was confirmed.
std::optional<TFont> FontOf(const TDrawObject& object) {
    if (const auto* site = dynamic_cast<const TMapSite*>(&object))
        return site->SiteFont;
    if (const auto* label = dynamic_cast<const TTextLabel*>(&object))
        return label->LabelFont;
    const auto* note = dynamic_cast<const TMemoObject*>(&object);
    if (!note)
        return std::nullopt;
    TFont font = note->Font();
    // The cast keeps the fraction until Round. With 96 pixels and 72 points to the inch, a stored
    // size of 9 is offered as 12.
    font.Size = Round(static_cast<double>(font.Size) * kPixelsPerInch / kPointsPerInch);
    return font;
}

// The counterpart of FontOf: SizeAsPixels takes back the scaling done there for notes. An object
// of another class is left as it is.
void SetFontOf(TDrawObject& object, const TFont& font) {
    if (auto* site = dynamic_cast<TMapSite*>(&object))
        site->SetLabelFont(font);
    else if (auto* label = dynamic_cast<TTextLabel*>(&object))
        label->LabelFont = font;
    else if (auto* note = dynamic_cast<TMemoObject*>(&object))
        note->SetFont(SizeAsPixels(font));
}

/// Unlike a union of rectangles, it also holds level and upright lines.
TRect BoxAround(const Refs<TDrawObject>& objects) {
    // The list must not be empty. Starting from the first object's bounds, and not from an empty
    // rectangle, keeps the origin out of the box.
    TRect box = objects.front().get().Bounds;
    for (const TDrawObject& object : objects) {
        IncludePoint(box, object.Bounds.TopLeft());
        IncludePoint(box, object.Bounds.BottomRight());
    }
    return box;
}

/// How far the object with these bounds goes, when it is number `index`, counted from 0, of `count` in the box.
TPoint ShiftFor(Arrangement arrangement, const TRect& bounds, const TRect& box, int index, int count) {
    switch (arrangement) {
    case Arrangement::AlignLeft:
        return {box.Left - bounds.Left, 0};
    case Arrangement::AlignRight:
        return {box.Right - bounds.Right, 0};
    case Arrangement::AlignTop:
        return {0, box.Top - bounds.Top};
    case Arrangement::AlignBottom:
        return {0, box.Bottom - bounds.Bottom};
    case Arrangement::DistributeWidth:
        // Left edges are spread in equal steps, not the gaps between objects. With a box from 100
        // that is 300 wide and a count of 3, the step is 100 and the left edges go to 100, 200 and
        // 300.
        return {box.Left + index * (box.Width() / count) - bounds.Left, 0};
    case Arrangement::DistributeHeight:
        return {0, box.Top + index * (box.Height() / count) - bounds.Top};
    }
    return {};
}

} // namespace

void SetSiteStyle(SiteConnection connection, TDrawChild& window) {
    SetOnSelectedSites(window.DrawSurface(), &TMapSite::ConnectStyle, connection);
}

void SetSiteStyle(SiteLabelText text, TDrawChild& window) {
    SetOnSelectedSites(window.DrawSurface(), &TMapSite::ShowLocation, text == SiteLabelText::NameAndLocation);
}

void SetRegionArrowhead(Arrowhead arrowhead, TDrawChild& window) {
    if (SetOnSelectedRegions(window.DrawSurface(), &TGeneSeg::ArrowStyle, arrowhead))
        MarkChanged(window.DrawSurface());
}

void SetRegionThickness(TDrawChild& window) {
    TCustomDrawSurface& surface = window.DrawSurface();
    const Refs<TGeneSeg> regions = surface.Selection<TGeneSeg>();
    auto& dialog = window.MainForm().Reused<TGeneThickDlg>();
    // Only a single selected region shows its own thickness. With none or several the dialog
    // starts from the window's default.
    dialog.ShowThickness(regions.size() == 1 ? regions.front().get().Thickness : window.DefaultRegionThickness);
    if (!dialog.ShowModal())
        return;

    const int thickness = dialog.ChosenThickness();
    bool changed = SetOnSelectedRegions(surface, &TGeneSeg::Thickness, thickness);
    for (TFatArrow& arrow : surface.Selection<TFatArrow>()) {
        // Arrows that already have this thickness must not set the flag, because it decides below
        // whether the choice becomes the window's default.
        if (arrow.ArrowThickness != thickness) {
            arrow.SetThickness(thickness);
            changed = true;
        }
    }
    if (changed)
        MarkChanged(surface);
    else
        window.DefaultRegionThickness = thickness;
}

void ApplyLabelFont(TDrawChild& window) {
    TCustomDrawSurface& surface = window.DrawSurface();
    TFont initial = surface.Font;
    // The last selected object that has a font decides what the dialog starts with; objects
    // without one leave the value as it was.
    for (const TDrawObject& object : surface.Selection())
        initial = FontOf(object).value_or(initial);
    const std::optional<TFont> chosen = Prompt().ChooseFont(initial);
    if (!chosen)
        return;

    // With nothing selected no object is altered, so the surface is not marked as changed.
    if (surface.SelectionList().empty()) {
        surface.Font = *chosen;
        return;
    }
    for (TDrawObject& object : surface.Selection())
        SetFontOf(object, *chosen);
    MarkChanged(surface);
}

void AlignOrDistributeLabels(Arrangement arrangement, TDrawChild& window) {
    TCustomDrawSurface& surface = window.DrawSurface();
    Refs<TDrawObject> objects = surface.Selection();
    const auto count = static_cast<int>(objects.size());
    std::erase_if(objects, [](const TDrawObject& object) { return dynamic_cast<const TMapBone*>(&object); });
    // When only maps are selected the list is empty by now, and BoxAround would read the front of
    // an empty list.
    if (count < 2 || objects.empty())
        return;

    surface.UpdateLayout();
    // The box is measured once, before anything moves, so that all objects are placed against the
    // same edges.
    const TRect box = BoxAround(objects);
    int index = 0;
    for (TDrawObject& object : objects) {
        // An object that the spread would take beyond what a document holds stops at its edge, so that it can be saved.
        const TPoint shift = ShiftFor(arrangement, object.Bounds, box, index++, count);
        // The correction is worked out for the area as already shifted. A shift of 50 that would
        // end 20 beyond the right edge gets 20 taken off, and the object moves 30.
        object.Move(shift + DeltaInto(object.StoredArea().Moved(shift), kDocumentArea));
    }
    MarkChanged(surface);
}

void BringSelectionToFront(TDrawChild& window) {
    window.MainForm().Tools().BringToFront.Click();
    window.DrawSurface().Modified = true;
}

void SendSelectionToBack(TDrawChild& window) {
    window.MainForm().Tools().SendToBack.Click();
    // This has to follow the click, which has just sent the selection to the back: the TDocInfo
    // objects then go behind it again.
    window.DrawSurface().SendToBack([](const TDrawObject& object) { return dynamic_cast<const TDocInfo*>(&object); });
    window.DrawSurface().Modified = true;
}

} // namespace korvitan
