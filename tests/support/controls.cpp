/*
 * Drives widgets found by object name through key and mouse events, a button's own click and the
 * text property.
 */
#include "support/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace korvitan {

void Type(const QWidget& parent, const char* objectName, const QString& text) {
    auto& edit = Find<QLineEdit>(parent, objectName);
    edit.setFocus();
    // The first key replaces the selection; an empty text sends no key, so Delete has to clear it.
    edit.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void Click(const QWidget& parent, const char* objectName) {
    Find<QAbstractButton>(parent, objectName).click();
}

void ClickItem(QAbstractItemView& view, const QModelIndex& index) {
    // An item out of view has no place in the viewport to click.
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

QString TextOf(const QWidget& parent, const char* objectName) {
    return Find<QWidget>(parent, objectName).property("text").toString();
}

} // namespace korvitan
