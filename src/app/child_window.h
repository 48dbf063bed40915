#pragma once

#include <QMdiSubWindow>

namespace korvitan {

class TMainForm;

/// A window inside the main window. It is freed when it closes.
class ChildWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    ChildWindow(TMainForm& mainForm, const QString& caption, const QString& iconName);

    TMainForm& MainForm() const { return MainForm_; }

    /// The window has taken over from another child window.
    virtual void FormActivate() {}

protected:
    /// False keeps the window open.
    virtual bool FormCloseQuery() { return true; }

    void closeEvent(QCloseEvent* event) override;

private:
    TMainForm& MainForm_;
};

} // namespace korvitan
