/*
 * Follows scenes from hand-over to destruction through two observers and a check after each frame.
 * handed() counts hand-overs and enters new scenes in _live, destroyed() removes them, and
 * afterFrame() times those no longer on show. The maps are keyed by raw pointers, so the destroy
 * observer must stay installed while scenes come and go: a stale key would be dereferenced in
 * afterFrame() or mistaken for a new scene at the same address.
 */
#include "tests/monkey/SceneWatch.h"

#include <cstdio>

#include "platform/android/SceneName.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"

using namespace engine;

namespace {

std::string at(double t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", t);
    return buffer;
}

double directorTime() { return Director::getInstance()->getTotalTime(); }

}  // namespace

// Both observers capture this object, so uninstall() has to run before it goes away.
void SceneWatch::install() {
    Director::getInstance()->setSceneObserver([this](Scene* scene) { handed(scene); });
    Scene::setDestroyObserver([this](Scene* scene) { destroyed(scene); });
}

void SceneWatch::uninstall() {
    Director::getInstance()->setSceneObserver({});
    Scene::setDestroyObserver({});
}

void SceneWatch::fault(const std::string& text) { _faults.push_back("t=" + at(directorTime()) + " s: " + text); }

void SceneWatch::handed(Scene* scene) {
    Director* director = Director::getInstance();
    ++_handOvers;
    // Whom this hand-over leaves: while a transition runs, its outgoing scene
    // is still the screen being left (input is dropped meanwhile, so only a
    // timer or an action of a screen can ask).
    Scene* from = director->getRunningScene();
    if (TransitionScene* running = director->getRunningTransition()) from = running->getOutScene();
    Scene* screen = scene;
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        if (transition->getInScene()) screen = transition->getInScene();
    }
    const std::string toName = SceneName::of(scene);
    const std::string fromName = from ? SceneName::of(from) : "";
    if (from) {
        if (++_replacesFrom[from] > 1)
            fault(fromName + " handed over " + std::to_string(_replacesFrom[from]) + " times (now to " + toName + ")");
    }
    // Counted on the inner screen, so the same screen wrapped in a second transition still shows
    // as a repeat.
    if (++_handedCount[screen] > 1) fault("a " + toName + " scene handed to the director again");
    // Serials from here on belong to this hand-over: with _serial at 4, a new transition and its
    // new screen get 5 and 6, and _lastHandOver is 5.
    _lastHandOver = _serial + 1;
    for (Scene* s : {scene, screen}) {
        auto found = _live.find(s);
        if (found == _live.end()) _live[s] = Live{SceneName::of(s) + (s == scene && s != screen ? " (transition)" : ""),
                                                  ++_serial};
    }
    if (onHandOver) onHandOver(toName, fromName);
}

void SceneWatch::destroyed(Scene* scene) {
    _live.erase(scene);
    _handedCount.erase(scene);
    _replacesFrom.erase(scene);
}

bool SceneWatch::shown(Scene* scene) const {
    Director* director = Director::getInstance();
    if (scene == director->getRunningScene()) return true;
    TransitionScene* transition = director->getRunningTransition();
    if (!transition) return false;
    return scene == transition || scene == transition->getInScene() || scene == transition->getOutScene();
}

void SceneWatch::afterFrame() {
    Director* director = Director::getInstance();
    if (director->isEnded()) return;
    const double now = directorTime();
    for (auto& [scene, live] : _live) {
        // A scene that comes back on show gets a fresh leaving time when it is left again.
        if (shown(scene)) {
            live.left = false;
            continue;
        }
        // A replace asked for and not yet started is not left yet.
        if (!live.left && director->hasPendingReplace() && live.serial >= _lastHandOver) continue;
        // Only scenes of the latest hand-over wait here unmarked; older ones that are off screen
        // go on to be marked.
        if (!live.left) {
            live.left = true;
            live.leftAt = now;
        } else if (!live.reported && now - live.leftAt > kLeftSceneLifetime) {
            // One fault per scene, not one per frame: a scene left at 12.0 s is reported on the
            // first frame after 17.0 s.
            live.reported = true;
            fault(live.name + " left at " + at(live.leftAt) + " s and still not destroyed (" +
                  std::to_string(scene->getReferenceCount()) + " references)");
        }
    }
}
