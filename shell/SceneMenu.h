#pragma once
// The main menu: the hub of the application. The main panel (title,
// character, Play, Story, music switch, parents and more-apps buttons) and
// three overlays that slide down over it: the game chooser, the page chooser
// and the exit dialog that the back key opens.
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class Action;
class Menu;
class MenuItemToggle;
class Scene;
class Sprite;
}  // namespace engine

class SceneMenu : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneMenu() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    virtual void ButtonMusikCallback(engine::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void aniTitle();
    void bTitleEnd();
    void playAnimCharaA();
    void bCharaAFinish();
    void changeBtnAktif(int panel);
    void showForParents();
    void showRate();
    void showExit();
    void sTitle();
    void sTitleSub();
    void swapMoreIcon(const char* file);
    // Choosers and the hand-over.
    void changeStory(int page);
    void playGames();
    void playStory();

    // --- state -----------------------------------------------------------------
    int btnAktif = 1;  // 1 main panel, 2 game chooser, 3 page chooser, 4 exit dialog
    bool freeze = true;
    bool touchPending = false;
    bool titleReady = true;
    bool charaReady = true;
    engine::RefPtr<engine::Action> titleAction;  // the pending bTitleEnd, retained
    int burstPlace = 1;
    engine::Vec2 lastTouch;
    int chosenStory = 0;
    int chosenGame = 0;
    int closingMode = 0;  // 0 the chosen game, 1 the chosen story page

    // --- main panel --------------------------------------------------------------
    engine::Sprite* buttonMore = nullptr;
    engine::Sprite* iconMore = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* chara = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* buttonBermain = nullptr;
    engine::Sprite* buttonCerita = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Menu* musicMenu = nullptr;
    engine::MenuItemToggle* musicToggle = nullptr;
    engine::Sprite* buttonParents = nullptr;

    // --- game chooser --------------------------------------------------------------
    engine::Sprite* panelGames = nullptr;
    engine::Sprite* gamesTitle = nullptr;
    std::vector<engine::Sprite*> gameButtons;
    engine::Sprite* gamesClose = nullptr;

    // --- page chooser --------------------------------------------------------------
    engine::Sprite* panelStory = nullptr;
    engine::Sprite* storyTitle = nullptr;
    engine::Sprite* storyClose = nullptr;
    engine::Sprite* glow1 = nullptr;
    engine::Sprite* glow2 = nullptr;
    engine::Sprite* buttonOtomatis = nullptr;
    engine::Sprite* buttonBacaSendiri = nullptr;
    std::vector<engine::Sprite*> previews;

    // --- exit dialog ---------------------------------------------------------------
    engine::Sprite* panelExit = nullptr;
    engine::Sprite* exitStrip = nullptr;
    engine::Sprite* exitClose = nullptr;
    engine::Sprite* buttonReview = nullptr;
    engine::Sprite* buttonKeluar = nullptr;

private:
    friend struct SceneMenuTestAccess;

    void buildMoreApps();
    void buildMainPanel();
    void buildExitDialog();
    void buildGameChooser();
    void buildStoryChooser();
    void addNodes();
    engine::Sprite* makePanel();
    void stopTitleAction();
    void pressFeedback(engine::Node* button);
    void touchSound();
    void burst();
    // Main panel, chooser and dialog branches of the touch handlers.
    void mainPanelBegan(const engine::Vec2& point);
    void mainPanelEnded(const engine::Vec2& point);
    void gamesBegan(const engine::Vec2& point);
    void gamesEnded(const engine::Vec2& point);
    void storyBegan(const engine::Vec2& point);
    void storyEnded(const engine::Vec2& point);
    void exitBegan(const engine::Vec2& point);
    void exitEnded(const engine::Vec2& point);
    void openGameChooser();
    void openStoryChooser();
    void pressMoreApps();
    void slideUp(engine::Node* panel);
    // A chosen game or page leaves 0.5 s after its press.
    void leaveAfterPress(engine::Node* carrier);
    // Hands the director `next` through a fade, once.
    void handOver(engine::Scene* (*target)(), float fade, const char* name);
    void musicToStored();

    HandOver _handOver;
};
