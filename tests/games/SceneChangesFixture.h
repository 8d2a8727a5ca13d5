#pragma once
// Watching a screen hand over: every change of the running scene while the
// director is stepped, with the transition that brought it.
#include <vector>

#include "platform/engine/scene/Transition.h"
#include "tests/screens/ScreenWorld.h"

namespace gametest {

struct SceneChange {
    double at;
    engine::Scene* scene;    // the new running scene
    bool transition;         // arrived through a transition
    engine::TransitionScene::Kind kind;
    float duration;
};

// Steps `world` for about `seconds`, noting each new running scene.
std::vector<SceneChange> stepWatching(const screentest::ScreenWorld& world, double seconds);

// The layer with tag 1 of a scene, as T (null when it is something else).
template <class T>
T* screenOf(engine::Scene* scene) {
    return scene ? dynamic_cast<T*>(scene->getChildByTag(1)) : nullptr;
}

}  // namespace gametest
