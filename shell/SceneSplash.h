#pragma once
// The first scene: the maker's picture with its jingle for 4 s, then the
// product's splash (title, mascot, a filling bar and a star), and the main
// menu 10 s after the set-up. The set-up also sends the start reports.
#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
class Texture2D;
}  // namespace engine

class SceneSplash : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneSplash() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void sStar();

    bool freeze = false;
    engine::Texture2D* starTexture = nullptr;  // retained while the splash lives

    engine::Sprite* background = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* mascot = nullptr;
    engine::Sprite* barFrame = nullptr;
    engine::ProgressTimer* barFill = nullptr;
    engine::Sprite* star = nullptr;
    engine::Sprite* makerPicture = nullptr;

private:
    void buildPictures();
    HandOver _handOver;
};
