#pragma once
// Mini-game 3, the timed picture quiz: three pictures of objects from the
// story, a spoken and written question naming one of them. A right answer
// scores 10 and brings the next question, a wrong one takes 10 away (never
// below 0). After 120 s the score becomes one to five stars on the results
// screen.
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Scene;
class Sprite;
}  // namespace engine

class SceneBermain3 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneBermain3() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    virtual void ButtonHomeCallback(engine::Ref* sender);
    virtual void ButtonReplayCallback(engine::Ref* sender);

    void playOpening();
    void afterOpening();
    void Sceduler();
    void generateSoal();
    void sObject(float unused);
    void showBenar(int k);
    void showSalah(int k);
    void cekWaktu(float unused);
    void unfreeze();
    void playClosing();
    void afterClosing();

    static constexpr int kObjects = 16;

    // --- state -----------------------------------------------------------------
    bool freeze = false;
    int closingMode = 0;  // 0 main menu, 1 this game again, 2 results screen
    int objectCount = kObjects;
    const char* objectPicture[kObjects] = {};
    const char* objectName[kObjects] = {};
    const char* objectVoice[kObjects] = {};
    engine::Vec2 panelPos[3];
    int answer = 0;     // object index of the right picture
    int timeLeft = 0;   // seconds
    int score = 0;
    // The current question has been answered right: its spoken name no longer
    // lets answers in, so it scores once.
    bool answered = false;

    // --- nodes -------------------------------------------------------------------
    engine::LayerColor* backdrop = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* picturePanel[3] = {};
    engine::Sprite* picture[3] = {};  // tag: the object shown
    engine::Sprite* questionPanel = nullptr;
    engine::Sprite* scorePanel = nullptr;
    engine::Sprite* timePanel = nullptr;
    engine::Label* timeLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* questionLabel = nullptr;
    engine::MenuItemSprite* buttonHome = nullptr;
    engine::MenuItemSprite* buttonReplay = nullptr;
    engine::Menu* menu = nullptr;

private:
    friend struct SceneBermain3TestAccess;

    void buildNodes();
    void buildLabels();
    void buildButtons();
    void buildUnused();
    void judge(int k);
    void showPicture(int k, int object);
    // The step 1.5 s after the countdown's end.
    void closeAfterTimeOut();
    void leaveFor(int mode, engine::MenuItemSprite* button);
    bool left() const { return _handOver.isLeft(); }

    // Where the quiz draws its numbers (GlobalVar::getRandom).
    static int (*_draw)(int min, int max);

    HandOver _handOver;
};
