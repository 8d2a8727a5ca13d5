#pragma once
// The results screen after the obstacle run and the picture quiz: one to
// five stars pop up with a sound each, then the praising word, the turning
// glows and the Home and Replay buttons. Home leads to the main menu, Replay
// starts the game that has just ended again.
#include <vector>

#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class Menu;
class Scene;
class Sprite;
}  // namespace engine

class SceneResult : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneResult() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void playOpening();
    void afterOpening();
    void showFinal();
    void sStar();
    void sStarAll();
    void playClosing();
    void afterClosing();

    int closingMode = 0;  // 0 main menu, 1 the obstacle run, 3 the picture quiz

    // --- nodes -------------------------------------------------------------------
    engine::Sprite* background = nullptr;
    engine::Sprite* glow1 = nullptr;
    engine::Sprite* glow2 = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* resultWord = nullptr;
    std::vector<engine::Sprite*> stars;  // star 1..5
    engine::Sprite* buttonHome = nullptr;
    engine::Sprite* buttonReplay = nullptr;
    engine::Menu* menu = nullptr;

private:
    friend struct SceneResultTestAccess;

    // A press on a grown button: its feedback, then the way out.
    void press(engine::Sprite* button, int mode);
    void sound(const char* name);

    HandOver _handOver;
    bool _pressPending = false;  // a press's feedback runs: it decides
};
