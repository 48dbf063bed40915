// The undo records of a super line. Each holds the state that the line is not in, and exchanges it for the line's.
#pragma once

#include "drawing/objects/draw_point.h"
#include "drawing/surface/undo_records.h"

namespace korvitan {

class TSuperLine;

/// The type of a node was changed.
class TUndoDrawPointChange : public TUndoObject {
public:
    /// `nodeIndex` counts from 1.
    TUndoDrawPointChange(TSuperLine& line, int nodeIndex, const TDrawPoint& earlier);
    void Apply(TCustomDrawSurface& surface, UndoDirection direction) override;

private:
    int NodeIndex_;
    TDrawPoint NodeCopy_;
};

/// The ends of a line are about to be joined, which takes a node away.
class UndoClosePath : public TUndoObject {
public:
    explicit UndoClosePath(TSuperLine& line);
    void Apply(TCustomDrawSurface& surface, UndoDirection direction) override;

private:
    std::vector<TDrawPoint> Points_;
    bool Closed_;
};

} // namespace korvitan
