#pragma once

#include "drawing/surface/document_file.h"
#include "drawing/surface/draw_surface.h"
#include "mapmodel/map_context.h"
#include "mapmodel/map_document.h"
#include "mapmodel/map_factory.h"
#include "mapmodel/map_host.h"
#include "mapmodel/objects/map_bone.h"

namespace korvitan {

/// The least that a surface with maps needs around it. What it reads counts as placed unless the surface was empty.
class BareMapWindow : public QWidget, public MapHost {
    Q_OBJECT

public:
    TDrawSurface Surface{this};
    bool Pane = false;

    BareMapWindow() {
        Surface.OnObjectsRead = [this](const Refs<TDrawObject>& read, bool) {
            Pane = AdoptMapObjects(Surface, read, read.size() == Surface.ObjectList().size());
        };
    }

    bool PaneShown() const override { return Pane; }
    void CurrentMapChanged() override {}

    /// A circle in (100, 70, 300, 270), or a line of 500 pixels from (50, 250).
    TMapBone& NewMap(MapShape shape, int size, std::string_view name = "pTest") {
        TNewMapParams& params = Context().NewMapParams;
        params.Shape = shape;
        params.Size = size;
        params.Rect = shape == MapShape::Circular ? TRect{100, 70, 300, 270} : TRect{50, 250, 550, 550};
        EnsureDocInfo(Surface);
        return NewMapBone(Surface, name);
    }

    /// It has not been searched yet.
    TMapBone& NewMapOf(MapShape shape, std::string sequence, std::string_view name = "pTest") {
        TMapBone& map = NewMap(shape, static_cast<int>(sequence.size()), name);
        map.Sequence = std::move(sequence);
        return map;
    }
};

} // namespace korvitan
