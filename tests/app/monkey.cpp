/*
 * Plays a random user of the main form, doing one thing per Step call and answering the prompts
 * and dialogs that its actions bring up. Step weighs the kinds of action against each other and
 * hands over to a helper. The overrides further down are called back while such an action is still
 * running, so they draw their answers in the middle of a step. Every choice comes from the one
 * seeded generator, so a draw added or removed anywhere changes the rest of a run with the same
 * seed.
 */
#include "app/monkey.h"

#include "app/draw_child.h"
#include "app/main_form.h"
#include "drawing/surface_fixture.h"
#include "mapmodel/objects/map_bone.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace korvitan {
namespace {

// Not a hard cap: a step that finds a fifth window open closes one before it does anything else.
constexpr size_t kMaxWindows = 4;
constexpr size_t kMaxObjects = 600;

// Walks submenus depth first. A disabled submenu is skipped with everything in it.
void CollectCommands(const QWidget& menu, std::vector<QAction*>& commands) {
    for (QAction* action : menu.actions()) {
        // The exit command is left out because it would end the run while steps are still to come.
        if (!action->isEnabled() || action->isSeparator() || action->objectName() == "FileExitItem")
            continue;
        if (action->menu())
            CollectCommands(*action->menu(), commands);
        else
            commands.push_back(action);
    }
}

// The search covers nested children too. isVisible is false for a control whose parent is hidden,
// so whatever lies on a hidden page is not offered.
template <class Control>
std::vector<Control*> UsableControls(const QWidget& parent) {
    std::vector<Control*> controls;
    for (Control* control : parent.findChildren<Control*>())
        if (control->isEnabled() && control->isVisible())
            controls.push_back(control);
    return controls;
}

} // namespace

Monkey::Monkey(TMainForm& form, const QString& folder, unsigned seed) : Form_(form), Folder_(folder), Random_(seed) {}

QString Monkey::Step() {
    // An open menu comes first, since a real user could reach nothing else until it is gone.
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return ChooseFrom(*popup);

    const Refs<ChildWindow> children = Form_.Children();
    TDrawChild* mapWindow = Form_.ActiveMapWindow();
    if (mapWindow && mapWindow->DrawSurface().ObjectList().size() > kMaxObjects && OneIn(10)) {
        mapWindow->close();
        return "close a crowded window";
    }
    // The check for an empty list also guards AnyOf, which takes a remainder by the list's size
    // and so must never be given an empty one.
    if (children.size() > kMaxWindows || (!children.empty() && OneIn(40))) {
        AnyOf(children).get().close();
        return "close a window";
    }

    // One draw is compared with rising limits, and a branch whose condition fails passes its share
    // on to the next that fits. With no window open, a choice of 20 falls through to the clipboard
    // branch, so that branch then takes 56 steps in 100 instead of 2.
    const int choice = Below(100);
    if (choice < 40 && mapWindow && !mapWindow->isMinimized())
        return Gesture(mapWindow->DrawSurface());
    if (choice < 48 && !children.empty() && QApplication::focusWidget()) {
        PressKey(*QApplication::focusWidget());
        return "press a key";
    }
    if (choice < 54 && !children.empty()) {
        Form_.Activate(AnyOf(children));
        return "activate a window";
    }
    if (choice < 56) {
        QApplication::clipboard()->setText(AnyText());
        return "copy text elsewhere";
    }
    return choice < 66 ? ClickButton() : RunCommand();
}

// The list holds QPointers, which turn null when their surface is destroyed, so a later surface at
// the same address is not mistaken for the old one.
bool Monkey::ButtonDown(const TCustomDrawSurface& surface) const {
    return std::ranges::find(ButtonDownOn_, &surface) != ButtonDownOn_.end();
}

QString Monkey::RunCommand() {
    std::vector<QAction*> commands;
    CollectCommands(*Form_.menuBar(), commands);
    QAction* command = AnyOf(commands);
    // Copied before the trigger, so that nothing is read from the action once its command has run.
    QString caption = command->text();
    SCOPED_TRACE(caption.toStdString());
    command->trigger();
    return caption;
}

QString Monkey::ChooseFrom(QMenu& popup) {
    const QList<QAction*> items = popup.actions();
    // Closing the popup may delete its actions. The QPointer then turns null and the trigger below
    // is skipped. One time in five nothing is chosen and the menu is just dismissed.
    const QPointer<QAction> item = items.isEmpty() || OneIn(5) ? nullptr : AnyOf(items);
    QString caption = item ? item->text() : "dismiss the popup menu";
    // As on the screen, the menu is gone before its command runs.
    popup.close();
    SCOPED_TRACE(caption.toStdString());
    if (item)
        item->trigger();
    return caption;
}

QString Monkey::ClickButton() {
    std::vector<QToolButton*> buttons = UsableControls<QToolButton>(Form_);
    QToolButton* button = AnyOf(buttons);
    QString hint = button->toolTip();
    SCOPED_TRACE(hint.toStdString());
    button->click();
    return hint;
}

QString Monkey::Gesture(TCustomDrawSurface& surface) {
    const TRect box = AnyOf(surface.Objects()).get().Bounds;
    // Five of the six spots lie on or near a chosen object, because a point drawn from the whole
    // area would mostly hit nothing.
    const TPoint spots[] = {box.TopLeft(),
                            box.BottomRight(),
                            box.Center(),
                            box.Center() + TPoint{4, 1},
                            TPoint{box.Right, box.Center().Y},
                            TPoint{Below(700), Below(500)}};
    const TPoint from = AnyOf(spots);
    const int reach = OneIn(10) ? 600 : 60;
    // With a reach of 60 each offset runs from -60 to 59; one gesture in ten uses 600 and can end
    // far outside the window.
    const TPoint to = from + TPoint{Below(2 * reach) - reach, Below(2 * reach) - reach};

    TestMouse mouse(surface);
    // Only the unfinished drag below puts the surface back, so each is listed once at most and
    // ButtonDown tells of its latest gesture. Entries of destroyed surfaces go too.
    std::erase_if(ButtonDownOn_, [&](const auto& pressed) { return !pressed || pressed == &surface; });
    // Values 5 to 7 share the default, which makes a finished drag three times as likely as any
    // other gesture.
    switch (Below(8)) {
    case 0:
        mouse.ShiftClick(from);
        return "shift-click";
    case 1:
        mouse.DoubleClick(from);
        return "double-click";
    case 2: {
        // As on the screen, the menu is asked for while the button is down.
        mouse.Press(from, Qt::RightButton);
        const QPoint local = surface.ToViewport(from);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, local, surface.viewport()->mapToGlobal(local));
        QCoreApplication::sendEvent(surface.viewport(), &menuEvent);
        mouse.Release(from, Qt::RightButton);
        return "right-click";
    }
    case 3:
        mouse.Press(from);
        mouse.MoveTo(to);
        ButtonDownOn_.emplace_back(&surface);
        return "drag and keep the button down";
    case 4:
        mouse.Click(from);
        return "click";
    default:
        mouse.Drag(from, to);
        return "drag";
    }
}

void Monkey::PressKey(QWidget& widget) {
    static constexpr Qt::Key kKeys[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete,
                                        Qt::Key_Space, Qt::Key_Tab,   Qt::Key_A,  Qt::Key_1,    Qt::Key_Backspace};
    QTest::keyClick(&widget, AnyOf(kKeys));
}

QString Monkey::AnyText() {
    // Edge cases for number and name fields: 2147483647 is the largest 32-bit int, 99999999999 is
    // beyond it, and the Greek letter does not fit Latin-1.
    static const QString kOddTexts[] = {
        "",      "-",          "0",           "1",   "-1",    "2", "ATG",    "GAATTC",         "a,b",
        "lacZα", "2147483647", "99999999999", "0.5", "64000", "x", "ggnncc", QString(300, 'T')};
    if (OneIn(3))
        return AnyOf(kOddTexts);
    const int mapSize = Context().CurrentMap ? Context().CurrentMap->MapSize : 1000;
    // For a map of 10,000 this gives exactly 10,000 one time in five, and otherwise, with even
    // chances, 0 to 9,999 or 0 to 299. The size itself is worth trying as the last position a map
    // allows.
    return QString::number(OneIn(5) ? mapSize : Below(OneIn(2) ? mapSize : 300));
}

// The line edit and button cases must come before the general one, which would only click and
// press a key on them.
void Monkey::WorkControl(QWidget& control) {
    if (auto* edit = dynamic_cast<QLineEdit*>(&control)) {
        edit->selectAll();
        if (!edit->isReadOnly())
            edit->insert(AnyText());
    } else if (auto* button = dynamic_cast<QAbstractButton*>(&control)) {
        // An action of the button's menu is triggered directly, without the menu being opened.
        if (const auto* menu = button->findChild<QMenu*>())
            AnyOf(menu->actions())->trigger();
        else
            button->click();
    } else {
        // A scroll area takes mouse events on its viewport but keys on itself, hence the two
        // targets.
        const auto* view = dynamic_cast<QAbstractScrollArea*>(&control);
        QWidget& target = view ? *view->viewport() : control;
        QTest::mouseClick(&target, Qt::LeftButton, {}, {Below(target.width()), Below(target.height())});
        PressKey(control);
    }
}

// Queues the script that will work the dialog, then lets the base class run it.
bool Monkey::Execute(QDialog& dialog) {
    Dialogs.emplace_back([this](QDialog& shown) {
        // Makes up to six moves, and stops early if one of them closes the dialog. The controls
        // are collected afresh each time, since a move may show, hide or disable others.
        for (int moves = Below(7); moves > 0 && shown.isVisible(); --moves) {
            std::vector<QWidget*> controls = UsableControls<QWidget>(shown);
            std::erase_if(controls, [](const QWidget* control) { return control->focusPolicy() == Qt::NoFocus; });
            WorkControl(*AnyOf(controls));
            QCoreApplication::processEvents();
        }
        if (shown.isVisible() && !OneIn(8))
            shown.accept();
    });
    return ScriptedPrompts::Execute(dialog);
}

void Monkey::Inform(const QString& /*text*/) {}

void Monkey::ShowError(const QString& text) {
    // Input out of range, a command with nothing to act on, features pasted where the map is too short for them, a file
    // of the wrong kind, or one damaged by being edited as a text.
    static const QRegularExpression kExpected(
        "is not a valid|Cannot open file|icon|nothing to|is empty|too large|do not fit|Invalid stream format|"
        "Class .* not found|Property does not exist|Invalid property value|Stream read error|image is not valid|"
        "Metafile is not valid");
    // The pattern may match anywhere in the text, but case counts. A mismatch fails the test
    // without stopping the step.
    EXPECT_TRUE(text.contains(kExpected)) << text.toStdString();
}

Answer Monkey::Ask(const Question& question) {
    // Relies on the order of the Answer values: the first two must suit every question, and the
    // third only one that offers to cancel.
    return static_cast<Answer>(Below(question.OffersCancel ? 3 : 2));
}

std::optional<QString> Monkey::InputLine(const QString& /*title*/, const QString& /*label*/,
                                         const QString& /*preset*/) {
    return AnyText();
}

std::optional<QString> Monkey::ChooseFileToOpen(const FileDialog& dialog) {
    // The filter reads as a caption, a bar and a pattern, so "Maps|*.kvx" yields "*.kvx".
    const QStringList offered = Folder_.entryList({dialog.Filter.section('|', 1, 1)}, QDir::Files);
    // One time in five, or when nothing matches, any file will do, which is how files of the wrong
    // kind get opened.
    return Folder_.filePath(AnyOf(offered.empty() || OneIn(5) ? Folder_.entryList(QDir::Files) : offered));
}

std::optional<QString> Monkey::ChooseFileToSave(const FileDialog& dialog) {
    // Few names, so that later saves overwrite earlier files and later opens find them. One has no
    // extension and one has it in capitals.
    static const QString kNames[] = {"a.kvx", "b", "c.KVX", "d.wmf", "e.bmp", "f.ico"};
    if (OneIn(8))
        return std::nullopt;
    return Folder_.filePath(dialog.Filter.startsWith("Text") ? "g.txt" : AnyOf(kNames));
}

std::optional<TFont> Monkey::ChooseFont(const TFont& /*initial*/) {
    return TFont{.Name = OneIn(2) ? "Arial" : "No such face", .Size = 1 + Below(40), .Bold = OneIn(2)};
}

std::optional<TColor> Monkey::ChooseColor(TColor /*initial*/) {
    // Covers the 24-bit values, 0 to 16,777,215.
    return static_cast<TColor>(Below(1 << 24));
}

bool Monkey::ChoosePrinter(QPrinter& printer) {
    // The answer has to be queued before the base class is called: a file one time in four, else a
    // cancelled choice.
    PdfFiles.push_back(OneIn(4) ? std::optional(Folder_.filePath("printout.pdf")) : kCancel);
    return ScriptedPrompts::ChoosePrinter(printer);
}

bool Monkey::SetUpPrinter(QPrinter& /*printer*/) {
    // Confirming would change nothing that the monkey could see.
    return false;
}

} // namespace korvitan
