#pragma once

#include "platform/dialog.h"

#include <QPointer>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace korvitan {

class TMapBone;

/// Edits what is noted about a map's clone, and on demand writes it into the map's notes box.
class TMapNoteDlg : public Dialog {
    Q_OBJECT

public:
    explicit TMapNoteDlg(QWidget* parent);

    void InitMapNoteDialog(TMapBone& map);

protected:
    bool OKBtnClick() override;

private:
    QLabel* CloneName_;
    QLabel* CloneSize_;
    std::vector<QLineEdit*> Edits_; ///< One for each of the map's note fields.
    QPlainTextEdit* Notes_;
    QCheckBox* ShowNotes_;

    QPointer<TMapBone> Map_;
};

} // namespace korvitan
