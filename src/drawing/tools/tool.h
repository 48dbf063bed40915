#pragma once

#include "drawing/objects/draw_object.h"

#include <QToolButton>

namespace korvitan {

/// A tool button. With a template, it makes the next drag on a surface create a clone of it; without, it acts on the
/// target surface when it is clicked. Buttons with the same GroupIndex other than 0 stay down one at a time.
class TTool : public QToolButton {
    Q_OBJECT

public:
    bool InformClick = true;   ///< A click makes a tool that stays down the current tool of every surface.
    bool EffectDistant = true; ///< A click raises the tools of the group in other windows too.

    /// Runs at every click, before the tool acts.
    std::function<void()> OnClick;

    /// What a tool without a template does.
    std::function<void(TCustomDrawSurface&, TTool&)> OnToolClick;

    explicit TTool(QWidget* parent = nullptr);
    ~TTool() override;

    int GroupIndex() const { return GroupIndex_; }
    void SetGroupIndex(int group);

    /// The template, which the tool registers but does not own. Its class gives the button its glyph, hint and cursor.
    TDrawObject* DrawObject() const { return DrawObject_; }
    void SetDrawObject(TDrawObject* object);

    /// Shown on a surface while the tool is current.
    const QCursor& GetCursor() const { return ToolCursor_; }

    /// Does what the user's click does, also when the button is hidden or disabled. Failures are thrown.
    virtual void Click();

    /// The surface that was activated last, else the oldest; none when there is no surface.
    static TCustomDrawSurface* TargetSurface();

    /// The newest tool that is down, else the pointer tool.
    static TTool* PressedTool();

    /// The newest TPointerTool; none when there is none.
    static TTool* PointerTool();

protected:
    /// The class name gives a tool without a template its glyph.
    TTool(const char* className, QWidget* parent);

    virtual void DoToolClick(TCustomDrawSurface& surface);

    /// Only Click() presses and raises tools.
    void nextCheckState() override {}

private:
    void LoadGlyph(const QString& className);
    void Press();

    const char* ClassName_;
    int GroupIndex_ = 0;
    QPointer<TDrawObject> DrawObject_;
    QCursor ToolCursor_;
};

/// A plain push button for a command.
class TNullTool : public TTool {
    Q_OBJECT

public:
    explicit TNullTool(QWidget* parent = nullptr);

protected:
    TNullTool(const char* className, QWidget* parent);
};

/// The selection tool, in the group of the drawing tools.
class TPointerTool : public TNullTool {
    Q_OBJECT

public:
    explicit TPointerTool(QWidget* parent = nullptr);

private:
    void DoToolClick(TCustomDrawSurface& /*surface*/) override {}
};

} // namespace korvitan
