#pragma once

#include "mapmodel/bare_map_window.h"
#include "sequence/enzyme_fixture.h"
#include "support/scripted_prompts.h"

#include <gmock/gmock.h>

namespace korvitan {

/// The default enzyme library, a scripted user, and one empty map window.
class MapTest : public testing::Test {
protected:
    MapTest() { Shared.SetEnzymes(DefaultLibrary().Enzymes); }

    MapContext Shared;
    ScriptedPrompts User;
    BareMapWindow Window;
    TDrawSurface& Surface = Window.Surface;
};

} // namespace korvitan
