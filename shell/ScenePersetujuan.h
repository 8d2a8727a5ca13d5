#pragma once
// The parental gate in front of the settings panel: three word pictures name
// three objects; picking them in that order among five pictures shows an
// Open button. Close and the back key return to the main menu.
#include <array>

#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class ScenePersetujuan : public engine::Layer {
public:
    static engine::Scene* scene();

    ~ScenePersetujuan() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    void ButtonChooseACallback();
    void ButtonChooseBCallback();
    void ButtonChooseCCallback();
    void ButtonChooseDCallback();
    void ButtonChooseECallback();
    void ButtonUndoCallback();
    void ButtonOpenCallback();
    void ButtonCloseCallback();
    void cek();

    std::array<int, 3> target{};
    std::array<int, 3> picked{-1, -1, -1};
    int pickCount = 0;
    bool canPick = true;
    std::array<bool, 5> choiceReady{true, true, true, true, true};
    bool freeze = true;
    int closingMode = 0;

    engine::Sprite* title = nullptr;
    std::array<engine::Sprite*, 3> slots{};
    std::array<engine::Sprite*, 3> words{};
    engine::Sprite* buttonClose = nullptr;
    engine::Sprite* buttonUndo = nullptr;
    engine::Sprite* buttonOpen = nullptr;
    std::array<engine::Sprite*, 5> choices{};

private:
    void drawTarget();
    void buildPictures();
    // A pick of object `id` (1..5).
    void choose(int id);
    void pressClose();
    HandOver _handOver;
};
