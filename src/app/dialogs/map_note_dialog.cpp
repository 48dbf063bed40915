/*
 * Edits a map's note fields and its free notes, and can copy them into a box drawn with the map.
 * The table kNoteFields drives the form: the constructor makes one edit for each entry, and
 * loading and storing walk table and Edits_ by the same index. InitMapNoteDialog must run before
 * OK, which writes through Map_. Only after the map holds the new texts is the box rebuilt from
 * it.
 */
#include "app/dialogs/map_note_dialog.h"

#include "app/dialogs/form_parts.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/objects/map_bone.h"
#include "mapmodel/objects/memo_object.h"
#include "platform/stored_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>

#include <array>

namespace korvitan {
namespace {

// Used only when a box has to be created. One that is still on a surface just gets new text.
constexpr TRect kNotesBoxBounds{20, 250, 350, 450};

struct NoteField {
    const char* ObjectName;
    const char* Label;
    // A pointer to member, so that one loop can read or write whichever string of the map the
    // entry names.
    std::string TMapBone::*Text;
    size_t MaxLength;
};

// The order here is the order on the form and the index into Edits_.
constexpr std::array<NoteField, 6> kNoteFields{{
    {"Edit1", "Made by", &TMapBone::NoteMadeBy, TMapBone::kMaxNoteMadeBy},
    {"Edit2", "Date", &TMapBone::NoteDate, TMapBone::kMaxNoteField},
    {"Edit3", "Storage location", &TMapBone::NoteStorage, TMapBone::kMaxNoteStorage},
    {"Edit4", "Clone number", &TMapBone::NoteCloneNumber, TMapBone::kMaxNoteField},
    {"Edit5", "Host strain", &TMapBone::NoteHostStrain, TMapBone::kMaxNoteField},
    {"Edit6", "Vector name", &TMapBone::NoteVector, TMapBone::kMaxNoteField},
}};

std::string NotesBoxText(const TMapBone& map) {
    const std::pair<const char*, std::string> lines[] = {
        {"Clone Name: ", map.MapName},
        {"Clone size: ", std::to_string(map.MapSize) + " bp"},
        {"Clone ID: ", map.NoteCloneNumber},
        {"Creator: ", map.NoteMadeBy},
        {"Date: ", map.NoteDate},
        {"Storage: ", map.NoteStorage},
        {"Vector: ", map.NoteVector},
        {"Host: ", map.NoteHostStrain},
        {"Notes: ", ""},
    };
    std::string text;
    for (const auto& [label, value] : lines)
        text += label + value + '\n';
    // The notes begin on a line of their own, below the label "Notes: ".
    return text + map.Notes;
}

void UpdateNotesBox(TMapBone& map) {
    // A box that was deleted lives on for undo, on no surface.
    if (!map.NotesBox || !map.NotesBox->Surface())
        AddMemo(*map.Surface(), kNotesBoxBounds, &map);
    // The result of AddMemo is not used: this line relies on it having put the new box into
    // map.NotesBox.
    map.NotesBox->SetText(NotesBoxText(map));
}

} // namespace

TMapNoteDlg::TMapNoteDlg(QWidget* parent)
    : Dialog("Map note", parent), CloneName_(PlainLabel("Label2")), CloneSize_(PlainLabel("Label9")),
      Notes_(Named<QPlainTextEdit>("Memo1")), ShowNotes_(Named<QCheckBox>("CheckBox1", "Show notes in map window")) {
    constexpr QSize kNotesSize(440, 150);
    constexpr int kNotesPointSize = 11;

    QFormLayout* fields = Fields({{"Clone Name:", CloneName_}, {"Clone size:", CloneSize_}});
    for (const NoteField& field : kNoteFields)
        fields->addRow(field.Label, Edits_.emplace_back(TextEdit(field.ObjectName, field.MaxLength)));
    Notes_->setFont(QFont("Times New Roman", kNotesPointSize));
    Notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of going into the text.
    Notes_->setTabChangesFocus(true);
    Notes_->setMinimumSize(kNotesSize);
    SetContent(*this, {fields, new QLabel("Notes"), Notes_, ShowNotes_, CreateButtons("Mapnote")});
}

void TMapNoteDlg::InitMapNoteDialog(TMapBone& map) {
    Map_ = &map;
    CloneName_->setText(QString::fromStdString(map.MapName));
    CloneSize_->setText(QString::number(map.MapSize));
    for (size_t index = 0; index < kNoteFields.size(); ++index)
        Edits_[index]->setText(QString::fromStdString(map.*kNoteFields[index].Text));
    Notes_->setPlainText(QString::fromStdString(map.Notes));
    ShowNotes_->setChecked(map.ShowNotes);
    Edits_.front()->setFocus();
}

bool TMapNoteDlg::OKBtnClick() {
    TMapBone& map = *Map_;
    for (size_t index = 0; index < kNoteFields.size(); ++index) {
        const NoteField& field = kNoteFields[index];
        // The edit counts characters, but toStdString yields UTF-8, where "ä" takes two bytes. A
        // text that fits the edit can thus exceed the limit in bytes, and the limit is applied
        // again.
        map.*field.Text = FitStoredText(Edits_[index]->text().toStdString(), field.MaxLength);
    }
    // The edit returns '\n' between lines, whatever it was given, so "a\nb" is stored as "a\r\nb".
    map.Notes = Notes_->toPlainText().replace('\n', "\r\n").toStdString();
    map.ShowNotes = ShowNotes_->isChecked();
    if (map.ShowNotes)
        UpdateNotesBox(map);
    map.Surface()->Modified = true;
    return true;
}

} // namespace korvitan
