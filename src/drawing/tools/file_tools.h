// The buttons that open and save documents.
#pragma once

#include "drawing/surface/document_file.h"
#include "drawing/tools/tool.h"

namespace korvitan {

class TFileTool : public TNullTool {
    Q_OBJECT

public:
    QString FileExtension = "kvx"; ///< Of the documents that the dialog offers.

protected:
    using TNullTool::TNullTool;

    /// The active child window, when the tool lies in an MDI frame.
    QWidget* ActiveForm() const;
};

/// Where a chosen file goes: the surface that reads it, and the window that is captioned with its name.
struct LoadTarget {
    TCustomDrawSurface* Surface = nullptr;
    QWidget* Form = nullptr;
};

/// May replace the target, which starts as the target surface and the active child window.
using TLoadEvent = std::function<void(const QString& fileName, LoadTarget& target, TOpenMode mode)>;

/// Opens, imports or places a file. It also works while there is no surface, if OnLoadObjects supplies one.
class TOpen : public TFileTool {
    Q_OBJECT

public:
    TOpenMode OpenMode = TOpenMode::omOpen;
    TLoadEvent OnLoadObjects;
    bool Cancelled = false; ///< The dialog of the last click was cancelled.

    explicit TOpen(QWidget* parent = nullptr) : TFileTool("TOpen", parent) {}

    void Click() override;
};

enum class TSaveType { stSaveAs, stSave };

/// Gives the window that is captioned with the saved document's name; none for the active child window.
using TGetFormEvent = std::function<QWidget*()>;

class TSave : public TFileTool {
    Q_OBJECT

public:
    TSaveType SaveType = TSaveType::stSaveAs;
    TGetFormEvent OnGetForm;

    explicit TSave(QWidget* parent = nullptr) : TFileTool("TSave", parent) {}

private:
    void DoToolClick(TCustomDrawSurface& surface) override;
};

} // namespace korvitan
