// Working a dialog's controls as the user does. A control is found by its object name.
#pragma once

#include <QModelIndex>
#include <QWidget>

#include <stdexcept>

class QAbstractItemView;

namespace korvitan {

/// Throws, and so fails the test, when there is no such control.
template <class Control>
Control& Find(const QObject& parent, const char* objectName) {
    auto* control = dynamic_cast<Control*>(parent.findChild<QObject*>(objectName));
    if (!control)
        throw std::logic_error(std::string("No such control: ") + objectName);
    return *control;
}

/// Replaces the text of a line edit, key by key.
void Type(const QWidget& parent, const char* objectName, const QString& text);

/// Clicks a button, check box or radio button.
void Click(const QWidget& parent, const char* objectName);

/// Clicks the item of a list or table, scrolled into view first.
void ClickItem(QAbstractItemView& view, const QModelIndex& index);

/// The text of a line edit, label or button.
QString TextOf(const QWidget& parent, const char* objectName);

} // namespace korvitan
