/*
 * Steps the director tick by tick and notes a change whenever the running scene differs from the
 * one after the previous tick; two replacements within one tick therefore show as one.
 */
#include "tests/games/SceneChangesFixture.h"

#include <cmath>

#include "platform/engine/scene/Director.h"

using namespace engine;

namespace gametest {

std::vector<SceneChange> stepWatching(const screentest::ScreenWorld& world, double seconds) {
    std::vector<SceneChange> changes;
    Director* director = Director::getInstance();
    Scene* last = director->getRunningScene();
    const long ticks = std::lround(seconds / screentest::kTick);
    for (long i = 0; i < ticks; ++i) {
        director->mainLoop(screentest::kTick);
        Scene* now = director->getRunningScene();
        if (now == last) continue;
        const TransitionScene* t = director->getRunningTransition();
        // Without a transition `kind` reads FADE and `duration` 0, so look at `transition` first.
        changes.push_back({world.now(), now, t != nullptr, t ? t->getKind() : TransitionScene::Kind::FADE,
                           t ? t->getDuration() : 0.f});
        last = now;
    }
    return changes;
}

}  // namespace gametest
