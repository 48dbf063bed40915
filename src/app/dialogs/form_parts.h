// The pieces from which the dialogs are put together, so that they look alike and read like their layout.
#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <initializer_list>
#include <variant>

class QPushButton;

namespace korvitan {

class TMapBone;

using FormPart = std::variant<QWidget*, QLayout*>;

/// Side by side from the left, and one below the other.
QHBoxLayout* Row(std::initializer_list<FormPart> parts);
QVBoxLayout* Column(std::initializer_list<FormPart> parts);

/// Labelled fields, one to a line.
QFormLayout* Fields(std::initializer_list<std::pair<QString, FormPart>> fields);

QGroupBox* Group(const QString& caption, QLayout* content);

/// A label that shows its text as it stands, whatever a name from a file has put into it.
QLabel* PlainLabel(const char* objectName, const QString& text = {});

/// The bold line at the top of a dialog.
QLabel* Heading(const char* objectName, const QString& text = {});

/// The line by which a dialog says which map it is about: "pUC19: 2686 bp."
QString MapSummary(const TMapBone& map);

/// An edit for a stored text of at most so many characters.
QLineEdit* TextEdit(const char* objectName, size_t maxLength);

/// An edit as wide as a position needs.
QLineEdit* NumberEdit(const char* objectName, const QString& text = {});

/// A button that does something within the dialog. Enter does not press it, but stays with OK.
QPushButton* CommandButton(const char* objectName, const QString& caption, const std::function<void()>& click);

/// Gives the dialog its parts, one below the other, and the fixed size that they need. The Tab key visits the controls
/// in the order in which they are laid out.
void SetContent(QDialog& dialog, std::initializer_list<FormPart> parts);

} // namespace korvitan
