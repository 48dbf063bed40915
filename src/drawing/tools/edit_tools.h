// The buttons that edit the target surface's drawing at once.
#pragma once

#include "drawing/tools/tool.h"

namespace korvitan {

// Like its siblings below, it keeps no state and differs from them only in the name it hands to
// TNullTool and in what DoToolClick does.
class TBringToFront : public TNullTool {
    Q_OBJECT

public:
    // The name repeats the class name, so renaming the class means looking at this string too.
    explicit TBringToFront(QWidget* parent = nullptr) : TNullTool("TBringToFront", parent) {}

private:
    // Private, since the call comes through the base class; the surface is a reference, so an
    // override needs no check for null.
    void DoToolClick(TCustomDrawSurface& surface) override;
};

class TSendToBack : public TNullTool {
    Q_OBJECT

public:
    explicit TSendToBack(QWidget* parent = nullptr) : TNullTool("TSendToBack", parent) {}

private:
    void DoToolClick(TCustomDrawSurface& surface) override;
};

class TUndo : public TNullTool {
    Q_OBJECT

public:
    explicit TUndo(QWidget* parent = nullptr) : TNullTool("TUndo", parent) {}

private:
    // Shares its surface call with TRedo, so a change to that call concerns both classes.
    void DoToolClick(TCustomDrawSurface& surface) override;
};

class TRedo : public TNullTool {
    Q_OBJECT

public:
    explicit TRedo(QWidget* parent = nullptr) : TNullTool("TRedo", parent) {}

private:
    void DoToolClick(TCustomDrawSurface& surface) override;
};

class TCut : public TNullTool {
    Q_OBJECT

public:
    explicit TCut(QWidget* parent = nullptr) : TNullTool("TCut", parent) {}

private:
    void DoToolClick(TCustomDrawSurface& surface) override;
};

class TCopy : public TNullTool {
    Q_OBJECT

public:
    explicit TCopy(QWidget* parent = nullptr) : TNullTool("TCopy", parent) {}

private:
    void DoToolClick(TCustomDrawSurface& surface) override;
};

class TPaste : public TNullTool {
    Q_OBJECT

public:
    explicit TPaste(QWidget* parent = nullptr) : TNullTool("TPaste", parent) {}

private:
    void DoToolClick(TCustomDrawSurface& surface) override;
};

} // namespace korvitan
