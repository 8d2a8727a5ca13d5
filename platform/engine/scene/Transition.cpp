/*
 * Holds the state of a scene change: both scenes, retained, and the time elapsed. The factories
 * set their extras, then initWithDuration takes the incoming scene; setOutScene supplies the
 * outgoing one later. Each advance adds time, from which getProgress and isFinished are derived.
 */
#include "platform/engine/scene/Transition.h"

#include <algorithm>

#include "platform/engine/base/Log.h"

namespace engine {

TransitionScene::~TransitionScene() {
    if (_inScene) _inScene->release();
    if (_outScene) _outScene->release();
}

bool TransitionScene::initWithDuration(Kind kind, float duration, Scene* inScene) {
    if (!inScene) {
        log("Transition: null incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    _kind = kind;
    _duration = std::max(0.f, duration);
    inScene->retain();
    _inScene = inScene;
    return true;
}

float TransitionScene::getProgress() const {
    // Avoids dividing by zero: progress jumps from 0 to 1 at the first advance.
    if (_duration <= 0.f) return _elapsed > 0.0 ? 1.f : 0.f;
    // Elapsed 3 of 2 seconds would give 1.5; the cap holds it at 1.
    return static_cast<float>(std::min(1.0, _elapsed / _duration));
}

void TransitionScene::setOutScene(Scene* outScene) {
    // Retaining first keeps the scene alive when the same one is set again.
    if (outScene) outScene->retain();
    if (_outScene) _outScene->release();
    _outScene = outScene;
}

// A transition with no duration still lasts one advance, so the incoming
// scene is shown entered before the outgoing one exits.
void TransitionScene::advance(float dt) {
    _elapsed += std::max(0.f, dt);
    // Even a dt of 0 leaves elapsed above 0, which isFinished() requires.
    if (_duration <= 0.f) _elapsed = std::max(_elapsed, 1e-6);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    t->_fadeColor = color;
    return autoreleasedIfInit(t, t->initWithDuration(Kind::FADE, duration, scene));
}

TransitionFadeUp* TransitionFadeUp::create(float duration, Scene* scene) {
    auto* t = new TransitionFadeUp();
    return autoreleasedIfInit(t, t->initWithDuration(Kind::FADE_UP, duration, scene));
}

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards) {
    auto* t = new TransitionPageTurn();
    t->_backwards = backwards;
    return autoreleasedIfInit(t, t->initWithDuration(Kind::PAGE_TURN, duration, scene));
}

}  // namespace engine
