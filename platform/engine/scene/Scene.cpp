/*
 * Builds scenes sized to the director's window and reports each one's destruction to a single
 * process-wide observer.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/scene/Director.h"

namespace engine {

namespace {
std::function<void(Scene*)>& destroyObserver() {
    static std::function<void(Scene*)> observer;
    return observer;
}
}  // namespace

Scene::~Scene() {
    // Runs after any derived destructor, so a transition has already released its two scenes by
    // now.
    if (destroyObserver()) destroyObserver()(this);
}

void Scene::setDestroyObserver(std::function<void(Scene*)> observer) { destroyObserver() = std::move(observer); }

Scene* Scene::create() {
    Scene* scene = new Scene();
    return autoreleasedIfInit(scene, scene->init());
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
