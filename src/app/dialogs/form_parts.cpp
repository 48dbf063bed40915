/*
 * Builds dialog forms from nested rows, columns, field lists and groups, whose parts are widgets
 * or layouts. Parts are created without a parent and gain an owner when the layout that holds them
 * is installed, at the latest by SetContent. SetContent also sets the tab order, following the
 * order in which the parts were given.
 */
#include "app/dialogs/form_parts.h"

#include "mapmodel/objects/map_bone.h"
#include "platform/dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace korvitan {
namespace {

// Works for the row and the column box alike; a part that is not a widget has to be a layout, or
// std::get throws.
template <class Box>
Box* Filled(std::initializer_list<FormPart> parts) {
    auto* box = new Box;
    for (const FormPart& part : parts) {
        if (QWidget* const* widget = std::get_if<QWidget*>(&part))
            box->addWidget(*widget);
        else
            box->addLayout(std::get<QLayout*>(part));
    }
    return box;
}

/// Chains the controls of the layout behind `previous`, which ends as the last of them.
void ChainTabOrder(const QLayout& layout, QWidget*& previous) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem& item = *layout.itemAt(index);
        QWidget* widget = item.widget();
        // A button box is not chained as a single control: the branch below enters its layout, so
        // that its buttons follow one by one.
        if (widget && widget->focusPolicy() & Qt::TabFocus && !dynamic_cast<QDialogButtonBox*>(widget)) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            // Passed by reference, so the chain goes on across nested layouts: after a group's
            // last box comes the next control outside the group.
            previous = widget;
        } else if (const QLayout* inner = widget ? widget->layout() : item.layout()) {
            ChainTabOrder(*inner, previous);
        }
    }
}

} // namespace

QHBoxLayout* Row(std::initializer_list<FormPart> parts) {
    auto* row = Filled<QHBoxLayout>(parts);
    // Collects spare width at the right end, so that the parts stay together on the left.
    row->addStretch(0);
    return row;
}

QVBoxLayout* Column(std::initializer_list<FormPart> parts) {
    return Filled<QVBoxLayout>(parts);
}

QFormLayout* Fields(std::initializer_list<std::pair<QString, FormPart>> fields) {
    auto* form = new QFormLayout;
    for (const auto& field : fields)
        std::visit([&](auto* part) { form->addRow(field.first, part); }, field.second);
    return form;
}

QGroupBox* Group(const QString& caption, QLayout* content) {
    auto* group = new QGroupBox(caption);
    group->setLayout(content);
    return group;
}

QLabel* PlainLabel(const char* objectName, const QString& text) {
    auto* label = Named<QLabel>(objectName, text);
    // Otherwise Qt guesses the format, and a text that looks like rich text would lose its tags.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Heading(const char* objectName, const QString& text) {
    QLabel* label = PlainLabel(objectName, text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString MapSummary(const TMapBone& map) {
    // The name is joined on outside arg(), so a name that contains %1 is not filled in: "p%1" with
    // size 3000 gives "p%1: 3000 bp."
    return QString::fromStdString(map.MapName) + QString(": %1 bp.").arg(map.MapSize);
}

QLineEdit* TextEdit(const char* objectName, size_t maxLength) {
    constexpr int kWidthInDigits = 28;

    auto* edit = Named<QLineEdit>(objectName);
    edit->setMaxLength(static_cast<int>(maxLength));
    // This is only a minimum, so the field can widen with its form, unlike that of NumberEdit.
    edit->setMinimumWidth(kWidthInDigits * edit->fontMetrics().horizontalAdvance('0'));
    return edit;
}

QLineEdit* NumberEdit(const char* objectName, const QString& text) {
    constexpr int kDigits = 12;

    auto* edit = Named<QLineEdit>(objectName, text);
    edit->setFixedWidth(kDigits * edit->fontMetrics().horizontalAdvance('0'));
    return edit;
}

QPushButton* CommandButton(const char* objectName, const QString& caption, const std::function<void()>& click) {
    auto* button = Named<QPushButton>(objectName, caption);
    // Keeps Enter for the dialog's own default button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, click);
    return button;
}

void SetContent(QDialog& dialog, std::initializer_list<FormPart> parts) {
    constexpr int kSpacing = 10;

    QVBoxLayout* content = Column(parts);
    content->setSpacing(kSpacing);
    // Holds the dialog at its size hint; a dialog that is to be resizable must change the
    // constraint after this call.
    content->setSizeConstraint(QLayout::SetFixedSize);
    // Must come before the chaining: it moves the widgets into the dialog, and setTabOrder needs
    // both of its widgets in one window.
    dialog.setLayout(content);

    QWidget* previous = nullptr;
    ChainTabOrder(*content, previous);
}

} // namespace korvitan
