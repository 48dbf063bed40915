/*
 * Builds the main window, keeps the list of its child windows and decides which commands are
 * available. Windows enter through AddChild, become active through ChildActivated and leave
 * through ChildClosed, which keep Children_ and ActiveChild_ in step with the window area. Menu
 * items and buttons are registered with the Needs they have; Situation works out which of these
 * are met now, and UpdateMenuItems compares the two. Whatever changes the active window, the
 * current map, the pane or the library has to be followed by UpdateMenuItems.
 */
#include "app/main_form.h"

#include "app/commands/enzyme_commands.h"
#include "app/draw_child.h"
#include "app/main_tools.h"
#include "app/text_map_form.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/map_bone.h"
#include "platform/artwork.h"
#include "platform/dialog.h"
#include "platform/error.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace korvitan {
namespace {

constexpr QSize kPreferredSize(1000, 760);
constexpr int kStatusLineWidth = 320;
constexpr int kMouseInfoWidth = 158;

/// A name from a file as a menu caption, in which "&" would mark an access key.
QString Literal(QString caption) {
    // "A&B" becomes "A&&B", which Qt shows as "A&B".
    return caption.replace('&', "&&");
}

std::optional<Qt::CursorShape> CursorOf(MouseMode mode) {
    if (mode == MouseMode::mmNormal)
        return std::nullopt;
    return mode == MouseMode::mmPlaceNote ? Qt::IBeamCursor : Qt::CrossCursor;
}

} // namespace

TMainForm::TMainForm() : MdiArea_(new QMdiArea) {
    setWindowTitle("Korvitan");
    setWindowIcon(LoadIcon("korvitan"));
    // Each side is limited by itself: an available area of 1366 by 728 gives 1000 by 728.
    resize(kPreferredSize.boundedTo(screen()->availableSize()));

    SetPreferences(LoadPreferences());
    // Both files are loaded before the menus are made: BuildFilterMenu lists the filters, and the
    // last UpdateMenuItems asks whether the library can be used.
    Enzymes.LoadLibrary();
    Enzymes.LoadEnzymeFilters();

    for (const auto menu : {FileMenu, EditMenu, MapMenu, SequenceMenu, FormatMenu, WindowMenu, HelpMenu})
        AddMenuItem(*menuBar(), menu());
    // Item finds actions by the names that AddMenuItem gave them, so it works only after the loop
    // above.
    Item("ShowSequenceWithMap1").setCheckable(true);
    BuildFilterMenu();
    connect(Item("Window1").menu(), &QMenu::aboutToShow, this, [this] { ListChildrenInWindowMenu(); });

    Tools_ = std::make_unique<MainTools>(*this);
    setCentralWidget(Tools_->DockAround(*MdiArea_));
    BuildStatusBar();

    // Closing a window goes back to the one that was active before it, not to the next one made.
    MdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // The area reports none while a dialog is in front, which is no change of the active child.
    connect(MdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window)
            ChildActivated(static_cast<ChildWindow*>(window));
    });
    UpdateMenuItems();
}

TMainForm::~TMainForm() {
    // The windows go first: their drawings refer to the context and the templates.
    MdiArea_->disconnect(this);
    // The lists are emptied before the widgets they refer to are deleted, so that nothing that
    // runs during the deletion meets an entry for a widget that is gone.
    ButtonNeeds_.clear();
    Children_.clear();
    ActiveChild_ = nullptr;
    delete takeCentralWidget();
}

void TMainForm::SetPreferences(const Preferences& preferences) {
    Preferences_ = preferences;
    // Hiding the sites is passed on as a cut-off of 0, while Preferences_ keeps the user's number.
    // With a cut-off of 5 and the sites hidden, the context gets 0, and 5 applies again once they
    // are shown.
    Context_.SiteCutOff = preferences.ShowSites ? preferences.SiteCutOff : 0;
}

TDrawChild& TMainForm::CreateMapWindow(const QString& caption) {
    auto* window = new TDrawChild(*this, caption);
    AddChild(*window);
    window->showMaximized();
    return *window;
}

TTextMapForm& TMainForm::CreateTextWindow(const QString& caption) {
    auto* window = new TTextMapForm(*this, caption);
    AddChild(*window);
    return *window;
}

void TMainForm::AddChild(ChildWindow& window) {
    // The window is listed before it is activated, because the menu update that follows looks at
    // Children_.
    Children_.emplace_back(window);
    MdiArea_->addSubWindow(&window);
    window.show();
    Activate(window);
}

Refs<TDrawChild> TMainForm::MapWindows() const {
    Refs<TDrawChild> windows;
    for (ChildWindow& child : Children_)
        if (auto* window = dynamic_cast<TDrawChild*>(&child))
            windows.emplace_back(*window);
    return windows;
}

TDrawChild* TMainForm::ActiveMapWindow() const {
    return dynamic_cast<TDrawChild*>(ActiveChild_);
}

TTextMapForm* TMainForm::ActiveTextWindow() const {
    return dynamic_cast<TTextMapForm*>(ActiveChild_);
}

void TMainForm::Activate(ChildWindow& window) {
    if (window.isMinimized())
        window.showNormal();
    MdiArea_->setActiveSubWindow(&window);
    window.widget()->setFocus();
    // Called directly, so that the change does not depend on the signal of the area. If the signal
    // has already led to ChildActivated, this second call finds the same window and returns.
    ChildActivated(&window);
}

void TMainForm::ChildActivated(ChildWindow* window) {
    if (window == ActiveChild_)
        return;
    // Set before FormActivate, so that a menu update caused by the window already sees it as the
    // active one.
    ActiveChild_ = window;
    ShowMousePosition({});
    ShowSelection({});
    if (window)
        window->FormActivate();
    UpdateMenuItems();
}

void TMainForm::ChildClosed(ChildWindow& window) {
    // The window leaves the list first, so that Activate below cannot pick the one that is
    // closing.
    std::erase_if(Children_, [&](const ChildWindow& child) { return &child == &window; });

    // The window is freed only later, and its maps with it.
    if (const TMapBone* map = Context_.CurrentMap; map && window.isAncestorOf(map->Surface()))
        Context_.CurrentMap = nullptr;

    // Without any window left, ChildActivated clears the panels and the active child. If an
    // inactive window closes, neither branch runs, and only the update below accounts for the
    // change.
    if (Children_.empty())
        ChildActivated(nullptr);
    else if (ActiveChild_ == &window)
        Activate(Children_.back());
    UpdateMenuItems();
}

void TMainForm::AddMenuItem(QWidget& menu, const MenuItem& item) {
    QAction* action = nullptr;
    // An item with inner items becomes a submenu, filled by recursion, and its menu action is then
    // named and registered like any other. An empty caption makes a separator.
    if (item.Items.empty()) {
        action = new QAction(this);
    } else {
        auto* submenu = new QMenu(this);
        for (const MenuItem& inner : item.Items)
            AddMenuItem(*submenu, inner);
        action = submenu->menuAction();
    }
    action->setObjectName(item.Name);
    action->setText(item.Caption);
    action->setSeparator(action->text().isEmpty());
    action->setShortcut(QKeySequence(item.Shortcut));
    action->setStatusTip(item.Hint);
    // The handler is copied into the lambda, so that the action does not depend on the MenuItem
    // living on.
    if (item.Click)
        connect(action, &QAction::triggered, this, [this, click = item.Click] { Guarded([&] { click(*this); }); });
    if (item.Enabled)
        ItemNeeds_.emplace_back(action, item.Enabled);
    menu.addAction(action);
}

QAction& TMainForm::Item(const char* name) const {
    auto* action = findChild<QAction*>(name);
    // A misspelt name fails here with the name in the message, instead of as a null pointer in the
    // caller.
    if (!action)
        throw std::logic_error(std::string("There is no menu item ") + name);
    return *action;
}

void TMainForm::EnableBy(QWidget& button, Needs needs) {
    ButtonNeeds_.emplace_back(&button, needs);
}

Needs TMainForm::Situation() const {
    const TDrawChild* mapWindow = ActiveMapWindow();
    const TTextMapForm* textWindow = ActiveTextWindow();
    const TMapBone* map = Context_.CurrentMap;
    return Needs()
        .setFlag(Need::Child, !Children_.empty())
        .setFlag(Need::MapWindow, mapWindow)
        .setFlag(Need::TextWindow, textWindow)
        .setFlag(Need::EditableText, textWindow && textWindow->Mode() != ViewMode::vmReport)
        .setFlag(Need::Pane, mapWindow && mapWindow->PaneShown())
        .setFlag(Need::Map, map)
        .setFlag(Need::Sequence, map && map->HasSequence())
        .setFlag(Need::Library, !Enzymes.EnzLibUnusable())
        .setFlag(Need::CopiedFeatures, CopiedFeatures_);
}

void TMainForm::UpdateMenuItems() {
    // Without an active map window the note of copied features is dropped, and going back to a map
    // window does not restore it; only OfferPaste does. This has to come before Situation reads
    // the flag.
    if (!ActiveMapWindow())
        CopiedFeatures_ = false;

    const Needs situation = Situation();
    // Every need must be met, not just one. An item that needs Map and Sequence is disabled for a
    // map without a sequence, since the masked value holds Map alone and so differs from its
    // needs.
    for (const auto& [item, needs] : ItemNeeds_)
        item->setEnabled((situation & needs) == needs);
    for (const auto& [button, needs] : ButtonNeeds_)
        button->setEnabled((situation & needs) == needs);

    Item("ShowSequenceWithMap1").setChecked(situation.testFlag(Need::Pane));
    if (const TMapBone* map = Context_.CurrentMap)
        Item("Circularize2").setText(map->IsCircular() ? "Linearize..." : "Circularize");
}

void TMainForm::OfferPaste(bool mapObjects) {
    CopiedFeatures_ = mapObjects;
    // Exactly one of the two paste commands is enabled from here on, until UpdateMenuItems next
    // applies the registered needs.
    Item("Paste2").setEnabled(!mapObjects);
    Item("PasteAt1").setEnabled(mapObjects);
}

void TMainForm::BuildFilterMenu() {
    QMenu& menu = *Item("EnzymeFilters1").menu();
    // QMenu::clear deletes the actions the menu owns, so the filter items can be built again
    // whenever the list has changed.
    menu.clear();
    for (const TEnzymeFilter& filter : Enzymes.EnzymeFilterList) {
        QAction* item = menu.addAction(Literal(QString::fromStdString(filter.Name)));
        item->setCheckable(true);
        // The filter is captured by value, so a click does not depend on the list, which may be
        // replaced while the item exists.
        connect(item, &QAction::triggered, this, [&menu, item, filter](bool checked) {
            if (!Context().CurrentMap) {
                // Qt has already switched the check mark when this runs. Without a map no filter
                // is applied, so the mark goes back to what it was.
                item->setChecked(!checked);
                return;
            }
            // A click on the item that is already checked would uncheck it. Setting every mark
            // anew keeps just the clicked one checked.
            for (QAction* other : menu.actions())
                other->setChecked(other == item);
            Guarded([&] { FilterMenuClick(*Context().CurrentMap, filter); });
        });
    }
    // A submenu that was pointed at while empty popped up without a size, and Qt keeps a window without one off the
    // screen, also once it has items.
    menu.setAttribute(Qt::WA_OutsideWSRange, false);
}

void TMainForm::ListChildrenInWindowMenu() {
    constexpr const char* kListName = "ChildList";
    QMenu& menu = *Item("Window1").menu();
    // The list is built anew each time the menu opens. Deleting the group deletes the actions it
    // made, which also takes them out of the menu; on the first opening the pointer is null and
    // nothing happens.
    delete menu.findChild<QActionGroup*>(kListName);

    auto* list = Named<QActionGroup>(kListName, &menu);
    list->addAction(QString())->setSeparator(true);
    int number = 0;
    for (ChildWindow& child : Children_) {
        // The first nine windows get their digit as access key: number 9 gives "&9 name", number
        // 10 gives "10 name". The title goes in last, so that a "%1" in it is not taken for a
        // placeholder.
        const char* form = ++number < 10 ? "&%1 %2" : "%1 %2";
        QAction* item = list->addAction(QString(form).arg(number).arg(Literal(child.windowTitle())));
        item->setCheckable(true);
        item->setChecked(&child == ActiveChild_);
        // With the child as the context object, Qt drops the connection when the window is
        // destroyed, so the reference is not used after that.
        connect(item, &QAction::triggered, &child, [this, &child] { Activate(child); });
    }
    menu.addActions(list->actions());
}

void TMainForm::BuildStatusBar() {
    const auto addPanel = [this](const char* name, int width) {
        auto* panel = Named<QLabel>(name);
        panel->setTextFormat(Qt::PlainText);
        panel->setMinimumWidth(width);
        // A panel given width 0 gets the stretch and takes the space the others leave.
        statusBar()->addPermanentWidget(panel, width > 0 ? 0 : 1);
        return panel;
    };
    StatusLine_ = addPanel("StatusLine", kStatusLineWidth);
    SelectionPanel_ = addPanel("SelectionPanel", 0);
    addPanel("MouseInfoPanel", kMouseInfoWidth);
}

void TMainForm::SetMouseMode(MouseMode mode) {
    MouseMode_ = mode;
    // All map windows get the cursor, not just the active one, since the mouse may go on to any of
    // them.
    for (TDrawChild& window : MapWindows())
        window.DrawSurface().SetModeCursor(CursorOf(mode));
}

void TMainForm::ShowMousePosition(const QString& text) {
    StatusLine_->setText(text);
}

void TMainForm::ShowSelection(const QString& text) {
    SelectionPanel_->setText(text);
}

bool TMainForm::event(QEvent* event) {
    // Menu hints go to the same label as the mouse position. Returning true keeps QMainWindow from
    // also showing them as a message of the status bar.
    if (event->type() == QEvent::StatusTip) {
        StatusLine_->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        UpdateMenuItems();
    return QMainWindow::event(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Each window asks whether to save its changes; a Cancel keeps it and every window after it.
    for (ChildWindow& child : Children()) {
        if (!child.close()) {
            event->ignore();
            return;
        }
    }
    // Reached only when every window has agreed to close, so a cancelled exit writes no
    // preferences.
    Guarded([this] { SavePreferences(Preferences_); });
    event->accept();
}

} // namespace korvitan
