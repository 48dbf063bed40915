#include "drawing/objects/super_line_undo.h"

#include "drawing/objects/super_line.h"

namespace korvitan {
namespace {

/// None when the record's line is no longer in the drawing.
TSuperLine* LineOf(const TUndoObject& record, const TCustomDrawSurface& surface) {
    auto* line = dynamic_cast<TSuperLine*>(record.Target.data());
    return line && line->Surface() == &surface ? line : nullptr;
}

} // namespace

TUndoDrawPointChange::TUndoDrawPointChange(TSuperLine& line, int nodeIndex, const TDrawPoint& earlier)
    : TUndoObject(&line), NodeIndex_(nodeIndex), NodeCopy_(earlier) {}

void TUndoDrawPointChange::Apply(TCustomDrawSurface& surface, UndoDirection /*direction*/) {
    TSuperLine* line = LineOf(*this, surface);
    TDrawPoint* node = line ? line->GetPoint(NodeIndex_) : nullptr;
    if (!node)
        return;
    NodeCopy_.Move(node->Point - NodeCopy_.Point); // The node may have moved since; only its type is exchanged.
    std::swap(*node, NodeCopy_);
    line->NodesChanged();
}

UndoClosePath::UndoClosePath(TSuperLine& line) : TUndoObject(&line), Points_(line.Points), Closed_(line.Closed) {}

void UndoClosePath::Apply(TCustomDrawSurface& surface, UndoDirection /*direction*/) {
    TSuperLine* line = LineOf(*this, surface);
    if (!line)
        return;
    std::swap(line->Points, Points_);
    std::swap(line->Closed, Closed_);
    line->NodesChanged();
}

} // namespace korvitan
