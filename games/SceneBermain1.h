#pragma once
// Mini-game 1, the obstacle run: the child steers a kite between rows of
// stars and obstacles that scroll down ever faster. Stars add 10 points; an
// obstacle ends the run with a crash, otherwise the 120-second countdown
// does. The score becomes one to five stars on the results screen; Home
// leads back to the main menu at any time.
#include "platform/engine/base/Ref.h"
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

class SceneBermain1 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneBermain1() override;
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
    void updateGame(float dt);
    void cekWaktu(float dt);
    void randomBintangObstacle();
    int getLimit();
    void cekCollision();
    void cekKanan();
    void cekKiri();
    void sNubruk();
    void sStar();
    void sTitle_Quest();
    void playClosing();
    void afterClosing();
    void unfreeze();

    // --- game state ------------------------------------------------------------
    bool freeze = false;
    bool rightHeld = false;
    bool leftHeld = false;
    int closingMode = 0;  // 0 main menu, 1 this game again, 2 results
    int rowCount = 0;
    int rowsSinceObstacle = 0;
    int nextTag = 1;  // 1..19
    int distance = 0;
    int timeLeft = 120;
    int score = 0;
    float scrollSpeed = 2.0f;

    // --- nodes -------------------------------------------------------------------
    engine::LayerColor* backdrop = nullptr;
    engine::Sprite* background1 = nullptr;
    engine::Sprite* background2 = nullptr;
    engine::Sprite* background3 = nullptr;
    engine::Sprite* kite = nullptr;
    engine::Sprite* marker = nullptr;  // child of the kite: the crash rectangle
    engine::Sprite* panelNilai = nullptr;
    engine::Sprite* panelWaktu = nullptr;
    engine::Label* labelWaktu = nullptr;
    engine::Label* labelNilai = nullptr;
    engine::Sprite* buttonRight = nullptr;
    engine::Sprite* buttonLeft = nullptr;
    engine::MenuItemSprite* buttonHome = nullptr;
    engine::MenuItemSprite* buttonReplay = nullptr;
    engine::Menu* menu = nullptr;
    // Built and never shown.
    engine::Sprite* resultGlow = nullptr;
    engine::Sprite* niloResult = nullptr;
    engine::LayerColor* shade = nullptr;

private:
    friend struct SceneBermain1TestAccess;

    void buildWorld();
    void buildPanels();
    void buildControls();
    void buildUnused();
    engine::Sprite* addRowPicture(const char* file, float scale, float x, float y);
    // The crash and the countdown's end both stop the world first.
    void stopWorld();
    void crash();
    // The run's own way out (crash or time-out): leaves unless the screen
    // has already decided where to go.
    void closeAfterRun();
    void startSteering(engine::Sprite* button, int tag, float dx);
    void sound(const char* name);

    HandOver _handOver;
    bool _closed = false;   // playClosing has run: no more sounds from here
    bool _crashed = false;  // the run ended on an obstacle
};
