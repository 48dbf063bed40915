/*
 * Tools enter a common list when they are constructed and leave it when they are destroyed; a
 * press finds the rest of its group there, and the static lookups search it for the newest match.
 * The button's clicked signal runs Click() inside Guarded(), and Click() first presses the tool,
 * then calls OnClick, and last lets a tool without a template act on the target surface.
 */
#include "drawing/tools/tool.h"

#include "drawing/objects/templates.h"
#include "drawing/surface/draw_surface.h"
#include "platform/artwork.h"
#include "platform/error.h"

#include <algorithm>

namespace korvitan {
namespace {

constexpr int kNoGroup = 0;
constexpr int kDrawingGroup = 1;

std::vector<TTool*>& ToolList() {
    static std::vector<TTool*> list;
    return list;
}

// The constructor appends, so the search from the back meets the tool that was made last first.
TTool* NewestTool(bool (*test)(const TTool*)) {
    const auto found = std::find_if(ToolList().rbegin(), ToolList().rend(), test);
    return found == ToolList().rend() ? nullptr : *found;
}

} // namespace

TTool::TTool(QWidget* parent) : TTool("TTool", parent) {}

TTool::TTool(const char* className, QWidget* parent) : QToolButton(parent), ClassName_(className) {
    SetGroupIndex(kDrawingGroup);
    LoadGlyph(className);
    connect(this, &QToolButton::clicked, this, [this] { Guarded([this] { Click(); }); });
    ToolList().push_back(this);
}

TTool::~TTool() {
    std::erase(ToolList(), this);
}

void TTool::SetGroupIndex(int group) {
    GroupIndex_ = group;
    setCheckable(group != kNoGroup);
}

void TTool::SetDrawObject(TDrawObject* object) {
    DrawObject_ = object;
    if (!object) {
        LoadGlyph(ClassName_);
        setToolTip({});
        return;
    }
    RegisterTemplate(*object);
    const QString className = QString::fromUtf8(object->ClassName());
    LoadGlyph(className);
    // A class name of TGeneSeg gives the hint GeneSeg.
    setToolTip(className.startsWith('T') ? className.mid(1) : className);
    ToolCursor_ = LoadCursor(className).value_or(Qt::CrossCursor);
}

void TTool::LoadGlyph(const QString& className) {
    const QIcon glyph = LoadIcon(className);
    setIcon(glyph.isNull() ? LoadIcon("TDrawObject") : glyph);
}

void TTool::Click() {
    // As nextCheckState() does nothing, the button would not go down without this call.
    if (GroupIndex_ != kNoGroup)
        Press();
    if (OnClick)
        OnClick();

    // Looked up after OnClick has run, so that surfaces which the handler opened or closed are
    // taken into account.
    if (TCustomDrawSurface* surface = TargetSurface(); surface && !DrawObject_)
        DoToolClick(*surface);
}

void TTool::Press() {
    // setChecked() does not emit clicked, so raising the other tools does not run their Click().
    for (TTool* tool : ToolList())
        if (tool->GroupIndex_ == GroupIndex_ && (EffectDistant || tool->parent() == parent()))
            tool->setChecked(tool == this);
    if (InformClick)
        for (TCustomDrawSurface* surface : TCustomDrawSurface::SurfaceList())
            surface->SetCurrentTool(this);
}

void TTool::DoToolClick(TCustomDrawSurface& surface) {
    if (OnToolClick)
        OnToolClick(surface, *this);
}

TCustomDrawSurface* TTool::TargetSurface() {
    const auto& surfaces = TCustomDrawSurface::SurfaceList();
    return surfaces.empty() ? nullptr : surfaces.back();
}

TTool* TTool::PressedTool() {
    TTool* pressed = NewestTool([](const TTool* tool) { return tool->isChecked(); });
    return pressed ? pressed : PointerTool();
}

TTool* TTool::PointerTool() {
    return NewestTool([](const TTool* tool) { return dynamic_cast<const TPointerTool*>(tool) != nullptr; });
}

TNullTool::TNullTool(QWidget* parent) : TNullTool("TNullTool", parent) {}

TNullTool::TNullTool(const char* className, QWidget* parent) : TTool(className, parent) {
    SetGroupIndex(kNoGroup);
}

TPointerTool::TPointerTool(QWidget* parent) : TNullTool("TPointerTool", parent) {
    // The base constructor has just set group 0, which made the button uncheckable; this lets it
    // stay down again.
    SetGroupIndex(kDrawingGroup);
}

} // namespace korvitan
