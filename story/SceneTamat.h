#pragma once
// The ending page after page 8: the story's moral between a hopping mascot
// and a swaying grandmother who speak when touched, the one-shot ending tune,
// and Close back to the menu. Auto-play leaves by itself after 10.5 s;
// read-by-myself then plays the theme and lets the two speak in turn.
#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class Label;
class Scene;
class Sprite;
}  // namespace engine

class SceneTamat : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneTamat() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void playOpening();
    void afterOpening();
    void playAnimCeri();
    void playAnimNenek();
    void bCeriFinish();
    void bNenekFinish();
    // Leaves for the menu; only the first call does.
    void closeScene();

    bool ceriReady = false;
    bool nenekReady = false;
    // The ending tune was started and the theme has not replaced it yet.
    bool endingTunePlaying = false;

    // Children of the layer, in the order they are added.
    engine::Sprite* background = nullptr;
    engine::Label* moral = nullptr;
    engine::Label* heading = nullptr;
    engine::Sprite* nenek = nullptr;  // the grandmother
    engine::Sprite* ceri = nullptr;   // the mascot
    engine::Sprite* closeButton = nullptr;

private:
    friend struct SceneTamatTestAccess;

    // The menu's factory (null: not in this build, and the page stays).
    static engine::Scene* (*_menuScene)();

    void buildCharacters();
    void buildLabels();
    // A line of one character, refused for 1.2 s after its previous one.
    void speak(bool& ready, const char* line, engine::Sprite* who, void (SceneTamat::*finish)());
    // Close's press feedback, then closeScene after `extraWait`.
    void pressClose(float extraWait);
    bool isLeft() const { return handOver.isLeft(); }

    HandOver handOver;
};
