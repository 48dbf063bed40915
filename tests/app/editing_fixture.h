// The main window, with short ways to put things on a map and to select them.
#pragma once

#include "app/app_fixture.h"
#include "mapmodel/objects/gene_label.h"
#include "mapmodel/objects/map_site.h"
#include "mapmodel/objects/memo_object.h"
#include "mapmodel/regions.h"
#include "mapmodel/sites.h"

namespace korvitan {

class EditingTest : public AppTest {
protected:
    /// Makes the objects the selection, in this order.
    void Select(const Refs<TDrawObject>& objects) {
        Surface().DeselectAll();
        for (TDrawObject& object : objects)
            Surface().Select(object);
        Settle();
    }

    /// Drags with the tool of that name, and returns what it drew.
    template <class Shape>
    Shape& Draw(const char* toolName, TPoint from, TPoint to) {
        Click(*Form, toolName);
        TestMouse(Surface()).Drag(from, to);
        Click(*Form, "PointerTool1");
        return Surface().Objects<Shape>().back();
    }

    template <class Object>
    size_t Count() const {
        return Surface().Objects<Object>().size();
    }
};

} // namespace korvitan
