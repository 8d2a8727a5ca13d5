#pragma once
// Mini-game 2, the memory card game: six levels of 4 to 32 cards, each
// opening with a preview of all pictures; two cards are turned at a time, a
// pair stays open, a wrong pair turns back. After level 6 the screen
// celebrates and offers Home and Replay. No score, no results screen.
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class CallFuncN;
class LayerColor;
class Menu;
class MenuItemSprite;
class ScaleTo;
class Scene;
class Sprite;
}  // namespace engine

class SceneBermain2 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneBermain2() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    virtual void ButtonHomeCallback(engine::Ref* sender);
    virtual void ButtonReplayCallback(engine::Ref* sender);

    void playOpening();
    void afterOpening();
    void start();
    void resetPlay();
    void randomGambar();
    bool isBeda(int i);
    void randomPosisi();
    void bukaSemua();
    void pasangGambarWithParam(engine::Node* card);
    void cekKartu();
    bool cekMenang();
    void hapusGambar1();
    void hapusGambar2();
    void bKartuFinish();
    void result();
    void sKartuOpen();
    void sKartuBack();
    void sKartuWrong();
    void sBenar();
    void sTitle_Quest();
    void playClosing();
    void afterClosing();
    void unfreeze();

    static constexpr int kMaxPictures = 16;
    static constexpr int kMaxCards = 32;
    static constexpr int kCardTag = 212;  // card k has tag 212 + k

    // --- state -----------------------------------------------------------------
    bool freeze = false;
    bool canTouch = false;
    int closingMode = 0;  // 1 main menu, 2 this game again
    int level = 0;        // 1..6; 0 once level 6 is cleared
    int pictureCount = kMaxPictures;
    const char* objectPicture[kMaxPictures] = {};
    int pictureOrder[kMaxPictures] = {};
    int cardCount = 0;
    engine::Vec2 cardPosition[kMaxCards];
    int cardPicture[kMaxCards] = {};
    int cardState[kMaxCards] = {};  // 0 closed, 1 open and not judged, 2 matched
    int firstCard = 0;
    int secondCard = 0;
    int openCount = 0;
    float cardScale = 0.f;
    float pictureScale = 0.f;

    // --- nodes -------------------------------------------------------------------
    engine::LayerColor* backdrop = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* glow = nullptr;
    engine::Sprite* mascot = nullptr;
    engine::LayerColor* dimLayer = nullptr;
    engine::MenuItemSprite* buttonHome = nullptr;
    engine::MenuItemSprite* buttonReplay = nullptr;
    engine::Menu* menu = nullptr;

private:
    friend struct SceneBermain2TestAccess;

    void buildNodes();
    void buildButtons();
    // The card with index k, or null.
    engine::Node* card(int k) const;
    // Half a turn: the card narrows to width 0, or widens back to `cardScale`.
    engine::ScaleTo* narrow() const;
    engine::ScaleTo* widen() const;
    // A call step that hands the card it runs on to pasangGambarWithParam.
    engine::CallFuncN* flip();
    void turnCard(int k, bool second);
    void removeFace(int k);
    void jumpPicture(int k);
    void snow();
    // The first press of Home or Replay decides where the screen goes.
    void pressed(engine::MenuItemSprite* button, int mode);
    bool left() const { return _handOver.isLeft(); }

    HandOver _handOver;
};
