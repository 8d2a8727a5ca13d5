#pragma once
// The settings panel for grown-ups behind the parental gate: store rating,
// the maker's other applications, mail, the social page and the sticker
// shop. Close and the back key return to the main menu.
#include "platform/engine/scene/Layer.h"
#include "services/HandOver.h"

namespace engine {
class MenuItemSprite;
class Ref;
class Scene;
class Sprite;
}  // namespace engine

class SceneSetting : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneSetting() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    virtual void ButtonCloseCallback(engine::Ref* sender);
    virtual void ButtonRateCallback(engine::Ref* sender);
    virtual void ButtonMoreCallback(engine::Ref* sender);
    virtual void ButtonMailCallback(engine::Ref* sender);
    virtual void ButtonFacebookCallback(engine::Ref* sender);
    virtual void ButtonGetStickerCallback(engine::Ref* sender);

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    void rate();
    void more();
    void mail();
    void fb();
    void getsticker();

    bool freeze = false;
    int closingMode = 0;

    engine::Sprite* buttonStrip = nullptr;
    engine::MenuItemSprite* buttonClose = nullptr;
    engine::MenuItemSprite* buttonRate = nullptr;
    engine::MenuItemSprite* buttonMore = nullptr;
    engine::MenuItemSprite* buttonMail = nullptr;
    engine::MenuItemSprite* buttonFacebook = nullptr;
    engine::MenuItemSprite* buttonSticker = nullptr;

private:
    void buildButtons();
    void addBadge(engine::MenuItemSprite* button, bool topRight);
    // Touch sound, the press feedback on `button`, then `call`.
    void press(engine::Ref* sender, void (SceneSetting::*call)());
    HandOver _handOver;
};
