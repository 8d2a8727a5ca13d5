#pragma once
// Reaches the ending page's way out, so tests can see the hand-over to the
// menu whether or not the menu is in the build.
#include "story/SceneTamat.h"

struct SceneTamatTestAccess {
    using Factory = engine::Scene* (*)();
    static Factory& menuScene() { return SceneTamat::_menuScene; }
};
