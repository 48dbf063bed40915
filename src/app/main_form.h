#pragma once

#include "app/commands/menus.h"
#include "app/enzyme_files.h"
#include "app/preferences.h"
#include "drawing/objects/draw_object.h"
#include "mapmodel/map_context.h"

#include <QMainWindow>

#include <map>
#include <typeindex>

class QLabel;
class QMdiArea;

namespace korvitan {

class ChildWindow;
class MainTools;
class TTextMapForm;

/// What the next click on a map surface does.
enum class MouseMode { mmNormal, mmPlaceNewMap, mmPlaceNote, mmGelTool };

/// The frame window: menus, tool boxes and status line around the map and text windows. It owns what lives for the
/// whole run; what its commands do is in commands/.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    EnzymeFiles Enzymes;

    /// The position on the current map that was last under the mouse.
    int LastMousePosition = 0;

    /// Reads the preferences, the enzyme library and the enzyme filters.
    TMainForm();
    ~TMainForm() override;

    const Preferences& Pref() const { return Preferences_; }
    void SetPreferences(const Preferences& preferences);

    // Child windows

    /// A new map window that holds only its document record. It becomes the active one, so there is no current map.
    TDrawChild& CreateMapWindow(const QString& caption);
    TTextMapForm& CreateTextWindow(const QString& caption);

    /// In the order of their creation.
    Refs<ChildWindow> Children() const { return Children_; }
    Refs<TDrawChild> MapWindows() const;

    /// None when there is no child, or the active one is of the other kind.
    ChildWindow* ActiveChild() const { return ActiveChild_; }
    TDrawChild* ActiveMapWindow() const;
    TTextMapForm* ActiveTextWindow() const;

    /// Restores the window when it is minimised, and makes it the active one.
    void Activate(ChildWindow& window);
    void ChildClosed(ChildWindow& window);
    QMdiArea& MdiArea() const { return *MdiArea_; }

    // Commands

    /// The menu item of that object name.
    QAction& Item(const char* name) const;

    /// Has the enabling pass look after a button.
    void EnableBy(QWidget& button, Needs needs);

    /// The enabling pass.
    void UpdateMenuItems();

    /// After a cut or copy on a map: map objects are pasted by Paste Map Feature, anything else by Paste.
    void OfferPaste(bool mapObjects);

    /// Fills the Enzyme Filters submenu from the filter list.
    void BuildFilterMenu();

    MainTools& Tools() const { return *Tools_; }

    /// The one dialog of that class, which keeps its entries from one use to the next.
    template <class ReusedDialog>
    ReusedDialog& Reused() {
        QObject*& dialog = Dialogs_[typeid(ReusedDialog)];
        if (!dialog)
            dialog = new ReusedDialog(this);
        return static_cast<ReusedDialog&>(*dialog);
    }

    // The mouse and the status line

    MouseMode Mode() const { return MouseMode_; }
    void SetMouseMode(MouseMode mode);
    void ShowMousePosition(const QString& text);
    void ShowSelection(const QString& text);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddMenuItem(QWidget& menu, const MenuItem& item);
    void BuildStatusBar();
    void AddChild(ChildWindow& window);
    void ChildActivated(ChildWindow* window);
    void ListChildrenInWindowMenu();
    Needs Situation() const;

    MapContext Context_;
    Preferences Preferences_;
    std::unique_ptr<MainTools> Tools_;
    std::map<std::type_index, QObject*> Dialogs_;

    QMdiArea* MdiArea_ = nullptr;
    Refs<ChildWindow> Children_;
    ChildWindow* ActiveChild_ = nullptr;

    std::vector<std::pair<QAction*, Needs>> ItemNeeds_;
    std::vector<std::pair<QWidget*, Needs>> ButtonNeeds_;
    bool CopiedFeatures_ = false;

    MouseMode MouseMode_ = MouseMode::mmNormal;
    QLabel* StatusLine_ = nullptr;
    QLabel* SelectionPanel_ = nullptr;
};

} // namespace korvitan
