/*
 * Builds a panel of buttons that slides in, then sends their taps to platform calls or back to the
 * menu. Most buttons pass through press, which plays the sound and feedback and then runs the
 * button's action while the screen stays open. Close takes its own path through playClosing and
 * afterClosing, where _handOver permits one scene change. freeze keeps buttons from acting during
 * the opening and again once closing has begun.
 */
#include "shell/SceneSetting.h"

#include <string>

#include "StickerShop.h"
#include "bridge/TavioAnalytics.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/GlobalVar.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenu.h"

using namespace engine;

namespace {

void touchSound() { TavioAudio::playEffect("sfx/touch", 1.0f, false, false); }

// rfind limited to position 0 is a prefix test. It is case-sensitive and looks at the scheme only,
// not at the rest of the address.
bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

Scene* SceneSetting::scene() { return ScreenScene::wrap(new SceneSetting(), "SceneSetting"); }

SceneSetting::~SceneSetting() = default;

bool SceneSetting::init() {
    if (!Layer::init()) return false;
    TavioAnalytics::logScreen("SceneSetting");
    freeze = false;
    closingMode = 0;
    auto add = [this](const char* file, float x, float y) {
        Sprite* s = StandIn::picture(file, false);
        s->setPosition(x, y);
        addChild(s, 0);
        return s;
    };
    add("BackgroundNotif.jpg", 512, 384);
    add("PanelDialog.png", 512, 380);
    add("SettingDapatkanSticker.png", 302, 375);
    // Starts beyond the left edge; playOpening moves it right by 512, from x -242 to 270.
    buttonStrip = add("PanelButtonSetting.png", -242, 710);
    buildButtons();
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

void SceneSetting::buildButtons() {
    auto button = [](const char* file, void (SceneSetting::*handler)(Ref*), SceneSetting* self, float x, float y) {
        // Binds one member function to this screen, so every button can share the same
        // construction code. The screen is held as a plain pointer.
        auto callback = [self, handler](Ref* sender) { (self->*handler)(sender); };
        MenuItemSprite* item = StandIn::button(TavioRes::createButton(file, callback, 0, false), callback);
        item->setPosition(x, y);
        return item;
    };
    buttonClose = button("ButtonClose.png", &SceneSetting::ButtonCloseCallback, this, 960, 710);
    // The row of four starts at y 810 and drops by 100 in playOpening, ending at 710 level with
    // the close button.
    buttonRate = button("ButtonRate.png", &SceneSetting::ButtonRateCallback, this, 100, 810);
    buttonMore = button("ButtonMore.png", &SceneSetting::ButtonMoreCallback, this, 230, 810);
    buttonMail = button("ButtonMail.png", &SceneSetting::ButtonMailCallback, this, 360, 810);
    buttonFacebook = button("ButtonFacebook.png", &SceneSetting::ButtonFacebookCallback, this, 490, 810);
    buttonSticker = button("SettingButtonUnduhSticker.png", &SceneSetting::ButtonGetStickerCallback, this, 302, 80);

    addBadge(buttonSticker, true);
    // Cascading passes the button's colour and opacity on to its badge. Without it the badge would
    // show at once while the button is still fading in.
    buttonSticker->setCascadeColorEnabled(true);
    buttonSticker->setCascadeOpacityEnabled(true);
    for (MenuItemSprite* b : {buttonRate, buttonMore, buttonMail, buttonFacebook}) addBadge(b, false);

    Menu* menu = Menu::create(buttonClose, buttonRate, buttonMore, buttonMail, buttonFacebook, buttonSticker);
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

// Each button gets a badge of its own, 5 units beyond its top-right (the
// sticker button) or top-left corner.
void SceneSetting::addBadge(MenuItemSprite* button, bool topRight) {
    Sprite* badge = StandIn::direct("internal/AdColor.png");
    badge->setScale(0.65f);
    // Both sizes are taken from bounding boxes after scaling, so the badge's 0.65 is already
    // included. With a button 100 wide and a badge 20 wide, dx is 50 - 10 + 5 = 45 on the right
    // and -45 on the left.
    const Size big = button->getBoundingBox().size;
    const Size small = badge->getBoundingBox().size;
    const float dx = topRight ? big.width / 2 - small.width / 2 + 5 : small.width / 2 - big.width / 2 - 5;
    const float dy = big.height / 2 - small.height / 2 + 5;
    if (topRight) badge->setLocalZOrder(100);
    GlobalVar::addChildNodeToButton(badge, button, false, dx, dy);
}

void SceneSetting::playOpening() {
    freeze = true;
    buttonClose->setScale(0.f);
    buttonClose->runAction(
        Sequence::create(DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
    buttonStrip->runAction(EaseSineOut::create(MoveBy::create(1.0f, Vec2(512, 0))));
    const float delays[] = {0.3f, 0.45f, 0.6f, 0.75f};
    MenuItemSprite* row[] = {buttonRate, buttonMore, buttonMail, buttonFacebook};
    // The buttons drop one after another, 0.15 s apart, and end with a small hop in place. The
    // last one finishes at 0.75 + 0.3 + 0.25 = 1.3 s.
    for (int i = 0; i < 4; ++i) {
        row[i]->runAction(Sequence::create(DelayTime::create(delays[i]), MoveBy::create(0.3f, Vec2(0, -100)),
                                           JumpBy::create(0.25f, Vec2(0, 0), 10, 1)));
    }
    buttonSticker->setOpacity(0);
    buttonSticker->setScale(0.f);
    // The three parts run together. Growth starts after 0.5 s, so the first half turn passes
    // unseen, and the full 360 degrees leave the button upright.
    buttonSticker->runAction(Spawn::create(RotateBy::create(1.0f, 360.f),
                                           Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.5f, 1.0f)),
                                           FadeIn::create(0.8f)));
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { afterOpening(); })));
}

void SceneSetting::afterOpening() { freeze = false; }
void SceneSetting::unfreeze() { freeze = false; }

void SceneSetting::press(Ref* sender, void (SceneSetting::*call)()) {
    // freeze and the hand-over are tested at the tap, and the hand-over again in the callback,
    // since the screen may have been left in between.
    if (freeze || _handOver.isLeft()) return;
    touchSound();
    ButtonFeedback::press(dynamic_cast<Node*>(sender), [this, call] {
        if (!_handOver.isLeft()) (this->*call)();
    });
}

void SceneSetting::ButtonRateCallback(Ref* sender) { press(sender, &SceneSetting::rate); }
void SceneSetting::ButtonMoreCallback(Ref* sender) { press(sender, &SceneSetting::more); }
void SceneSetting::ButtonMailCallback(Ref* sender) { press(sender, &SceneSetting::mail); }
void SceneSetting::ButtonFacebookCallback(Ref* sender) { press(sender, &SceneSetting::fb); }
void SceneSetting::ButtonGetStickerCallback(Ref* sender) { press(sender, &SceneSetting::getsticker); }

// The sender is ignored, so the back key can share this path. Close skips press because it has to
// freeze the screen and wait before leaving.
void SceneSetting::ButtonCloseCallback(Ref*) {
    if (freeze || _handOver.isLeft()) return;
    touchSound();
    closingMode = 0;
    playClosing();
    // The feedback plays during the 0.4 s that playClosing waits before the scene changes.
    ButtonFeedback::press(buttonClose);
}

void SceneSetting::rate() { GlobalVar::jniShowRate(); }
void SceneSetting::more() { GlobalVar::jniShowMore(); }
void SceneSetting::mail() { GlobalVar::jniShowMail(); }
void SceneSetting::fb() { GlobalVar::jniShowFB(); }

void SceneSetting::getsticker() {
    const std::string address = LK_STICKER_SHOP_URL;
    // An address without a web scheme is logged and dropped before it reaches the platform call;
    // the panel stays open.
    if (!isWebAddress(address)) {
        log("SceneSetting: the sticker shop's address is not a web address; nothing opened");
        return;
    }
    GlobalVar::jniShowUrl(address.c_str());
}

void SceneSetting::playClosing() {
    // Set before the wait, so a second close during those 0.4 s is ignored.
    freeze = true;
    runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] { afterClosing(); })));
}

void SceneSetting::afterClosing() {
    // claim comes last in the test, so a different mode returns without using up the hand-over.
    if (closingMode != 0 || !_handOver.claim()) return;
    stopAllActions();
    TavioAudio::stopAllEffects();
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, SceneMenu::scene()));
}

// Accepted touches do nothing in this layer; the buttons act through their menu callbacks.
bool SceneSetting::onTouchBegan(Touch*, Event*) { return !freeze && !_handOver.isLeft(); }
void SceneSetting::onTouchMoved(Touch*, Event*) {}
void SceneSetting::onTouchEnded(Touch*, Event*) {}

void SceneSetting::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // Goes through the same guards as a tap, so the back key has no effect during the opening or
    // after closing has begun.
    if (code == EventKeyboard::KeyCode::KEY_BACK) ButtonCloseCallback(buttonClose);
}
