#pragma once

#include "drawing/objects/draw_object.h"

#include <QToolButton>

namespace korvitan {

/// A tool button. With a template, it makes the next drag on a surface create a clone of it; without, it acts on the
/// target surface when it is clicked. Buttons with the same GroupIndex other than 0 stay down one at a time.
class TTool : public QToolButton {
public:
    bool InformClick = true;   ///< A click makes a tool with a template the current tool of every surface.
    bool EffectDistant = true; ///< A click raises the other tools of the group.

    /// Runs first at every click.
    std::function<void()> OnClick;

    /// What a tool without a template does.
    std::function<void(TCustomDrawSurface&, TTool&)> OnToolClick;

    explicit TTool(QWidget* parent = nullptr);
    ~TTool() override;

    int GroupIndex() const;
    void SetGroupIndex(int group);

    /// The template, which the tool does not own. Its class gives the button its glyph, hint and cursor.
    TDrawObject* DrawObject() const;
    void SetDrawObject(TDrawObject* object);

    /// Does what the user's click does, also when the button is hidden or disabled. Failures are thrown.
    virtual void Click();

    /// The surface that was active last; none when there is no surface.
    static TCustomDrawSurface* TargetSurface();

protected:
    virtual void DoToolClick(TCustomDrawSurface& surface);
};

/// A plain push button for a command.
class TNullTool : public TTool {
public:
    explicit TNullTool(QWidget* parent = nullptr);
};

/// The selection tool, in the group of the drawing tools.
class TPointerTool : public TNullTool {
public:
    explicit TPointerTool(QWidget* parent = nullptr);
};

} // namespace korvitan
