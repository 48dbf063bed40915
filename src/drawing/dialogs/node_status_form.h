#pragma once

#include "drawing/objects/node_type.h"
#include "platform/dialog.h"

class QCheckBox;

namespace korvitan {

/// The sides on which a node has a piece: the ends of an open path have only one.
struct NodeSides {
    bool Before = true;
    bool After = true;
};

/// The "Node type" dialog of a super line.
class TNodeStatusForm : public Dialog {
    Q_OBJECT

public:
    TNodeStatusForm(const NodeType& type, NodeSides sides, QWidget* parent = nullptr);

    /// Puts the top-left corner at a point of the desktop, or as near as keeps the dialog on that screen.
    void MoveNear(QPoint pointer);

    NodeType Type() const;

private:
    void ShowType(const NodeType& type, NodeSides sides);
    void CurveCheckClick();
    void SameLengthCheckClick();

    QCheckBox* CurveBeforeCheck_;
    QCheckBox* CurveAfterCheck_;
    QCheckBox* SameLengthCheck_;
    QCheckBox* SameAngleCheck_;
};

} // namespace korvitan
