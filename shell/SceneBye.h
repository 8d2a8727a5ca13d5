#pragma once
// The last screen: the mascot grows in with a goodbye voice, and 2 s after
// the page opened the application ends (audio engine shut down, director
// ended). Nothing interrupts it: touches are claimed and dropped, keys
// ignored.
#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneBye : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneBye() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void playOpening();
    // Present for the scene protocol; empty and never called.
    void afterOpening();
    void playClosing();
    void afterClosing();
    void exitApp();

    engine::Sprite* background = nullptr;
    engine::Sprite* mascot = nullptr;

private:
    HandOver _handOver;
};
