/*
 * Passes ownership of a raw layer on according to what its init() answers.
 */
#include "services/ScreenScene.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"

using namespace engine;

Scene* ScreenScene::wrap(Layer* layer, const char* screen, int tag) {
    Scene* scene = Scene::create();
    if (!layer->init()) {
        // Still unowned here, so a plain delete is right; after autorelease() the pool would
        // release it a second time.
        delete layer;
        log("%s: set-up failed; the scene stays empty", screen);
        return scene;
    }
    layer->autorelease();
    layer->setTag(tag);
    scene->addChild(layer);
    return scene;
}
