#pragma once

#include "platform/dialog.h"

#include <memory>

namespace korvitan {

class FeatureListModel;
class FeatureListView;
class TDrawObject;

/// What the Site List and the Region List share. Edits hold however the dialog is left, so it has no Cancel; only the
/// deletion of the features whose names were emptied waits for OK.
class FeatureListDialog : public Dialog {
    Q_OBJECT

public:
    /// Makes the object's row the current one; the first row when it has none.
    void OpenAt(const TDrawObject* object);

    void reject() override;

protected:
    FeatureListDialog(const QString& caption, const QString& helpTopic, std::unique_ptr<FeatureListModel> model,
                      QWidget* parent);

    bool OKBtnClick() override;

    /// OK has the focus at first; typing and the arrow keys pass from it to the table.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FeatureListModel* Model_;
    FeatureListView* Table_;
};

} // namespace korvitan
