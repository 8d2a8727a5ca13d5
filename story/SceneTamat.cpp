#include "story/SceneTamat.h"

#include <string>
#include <vector>

#include "bridge/TavioAds.h"
#include "bridge/TavioAnalytics.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/CustomVar.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "shell/SceneMenu.h"

using namespace engine;

namespace {

// A character's picture: a strip of two frames side by side, taken through
// the texture cache by its full name, and the order its frame animation
// shows them in, 0.2 s each.
struct Strip {
    const char* path;
    Rect frame1;  // shown at rest
    Rect frame2;
    std::vector<int> order;
};
const Strip kCeri{"gfx/TamatNilo.png", {0, 0, 196, 233}, {196, 0, 196, 233}, {1, 1, 1, 1, 1, 2}};
const Strip kNenek{"gfx/TamatNenek.png", {0, 0, 303, 345}, {303, 0, 303, 345}, {1, 1, 2, 1, 1, 1, 1, 1}};
constexpr float kFrameDelay = 0.2f;

const char* const kFont = "fonts/FREESCPT.ttf";
const char* const kHeading = "Nasehat dari cerita ini,adalah:";
const char* const kMoral = "\"Keterbatasan bukanlah hambatan, sebaliknya manfaatkanlah sebagai ide\"";

const char* const kTouch = "sfx/touch";
const char* const kCeriLine = "sfx/tamat_bye";
const char* const kNenekLine = "sfx/tamat_nenek";

constexpr float kOpening = 10.5f;    // the tune's time, not its length
constexpr float kSilence = 1.2f;     // a character's rest after its line
constexpr float kBackKeyWait = 0.5f; // the back key leaves 0.5 s after Close would
constexpr float kLeaveFade = 0.25f;

Sprite* makeCharacter(const Strip& strip, Texture2D* texture) {
    if (!texture) {
        log("HILANG %s", strip.path);
        return Sprite::create();
    }
    return StandIn::sprite(Sprite::createWithTexture(texture, strip.frame1));
}

// Forever, the frame animation and the motion together. A cycle lasts as
// long as the frame animation (the motion is shorter), so the two stay in
// phase; without the strip the cycle keeps its time.
void runIdle(Sprite* who, const Strip& strip, Texture2D* texture, FiniteTimeAction* motion) {
    const float cycle = kFrameDelay * static_cast<float>(strip.order.size());
    FiniteTimeAction* frames = DelayTime::create(cycle);
    if (texture) {
        SpriteFrame* one = SpriteFrame::createWithTexture(texture, strip.frame1);
        SpriteFrame* two = SpriteFrame::createWithTexture(texture, strip.frame2);
        std::vector<SpriteFrame*> shown;
        for (int f : strip.order) shown.push_back(f == 2 ? two : one);
        frames = Animate::create(Animation::createWithSpriteFrames(shown, kFrameDelay));
    }
    who->runAction(RepeatForever::create(Spawn::create(frames, motion)));
}

Label* makeLabel(const char* text, float size, const Size& box, const Vec2& position) {
    Label* label = StandIn::label(
        TavioRes::createLabelTTF(text, kFont, size, box, TextHAlignment::CENTER, TextVAlignment::TOP));
    label->setColor(Color3B(0, 0, 0));
    label->setPosition(position);
    return label;
}

// The node's current box (it follows the node's moves, turns and scale); a
// stand-in of size zero is never hit.
bool hits(const Node* node, const Vec2& point) {
    const Rect box = node->getBoundingBox();
    return box.size.width > 0.f && box.size.height > 0.f && box.containsPoint(point);
}

}  // namespace

Scene* (*SceneTamat::_menuScene)() = &SceneMenu::scene;

Scene* SceneTamat::scene() { return ScreenScene::wrap(new SceneTamat(), "SceneTamat"); }

SceneTamat::~SceneTamat() = default;

bool SceneTamat::init() {
    if (!Layer::init()) return false;
    TavioAnalytics::logScreen(CustomVar::autoPlay ? "SceneTamat - AutoPlay" : "SceneTamat - Manual");
    ceriReady = true;
    nenekReady = true;
    background = StandIn::picture("BackgroundTamat.jpg", false);
    background->setPosition(512.f, 384.f);
    closeButton = StandIn::picture("ButtonClose.png", false);
    closeButton->setPosition(970.f, 714.f);
    buildCharacters();
    buildLabels();
    for (Node* child : std::vector<Node*>{background, moral, heading, nenek, ceri, closeButton}) addChild(child, 0);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

void SceneTamat::buildCharacters() {
    Texture2D* ceriStrip = TextureCache::getInstance()->addImage(kCeri.path);
    ceri = makeCharacter(kCeri, ceriStrip);
    ceri->setPosition(100.f, 200.f);
    // The hop: up 30, down with a bounce, a rest.
    runIdle(ceri, kCeri, ceriStrip,
            Sequence::create(MoveBy::create(0.4f, Vec2(0, 30)),
                             EaseBounceOut::create(MoveBy::create(0.4f, Vec2(0, -30))), DelayTime::create(0.2f)));

    Texture2D* nenekStrip = TextureCache::getInstance()->addImage(kNenek.path);
    nenek = makeCharacter(kNenek, nenekStrip);
    nenek->setPosition(900.f, 143.f);
    nenek->setAnchorPoint(Vec2(0.5f, 0.2f));
    nenek->setRotation(7.f);
    // The sway: from 7 degrees to -7 and back, with a pause between.
    runIdle(nenek, kNenek, nenekStrip,
            Sequence::create(RotateBy::create(0.5f, -14.f), DelayTime::create(0.3f), RotateBy::create(0.5f, 14.f)));
}

void SceneTamat::buildLabels() {
    heading = makeLabel(kHeading, 66.f, Size(900, 400), Vec2(512, 530));
    moral = makeLabel(kMoral, 53.f, Size(700, 400), Vec2(512, 440));
}

void SceneTamat::playOpening() {
    endingTunePlaying = true;
    TavioAudio::playBackgroundMusic("sfx/tamat", false);
    runAction(Sequence::create(DelayTime::create(kOpening), CallFunc::create([this] { afterOpening(); })));
}

void SceneTamat::afterOpening() {
    if (isLeft()) return;
    if (CustomVar::autoPlay) {
        closeScene();
        return;
    }
    endingTunePlaying = false;
    if (TavioAudio::isMusicEnabled()) TavioAudio::playBackgroundMusic("sfx/theme", true);
    // The two take turns: the mascot at 2.0 s, the grandmother at 4.0 s of
    // every 6.5 s.
    background->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(2.0f), CallFunc::create([this] { playAnimCeri(); }), DelayTime::create(2.0f),
        CallFunc::create([this] { playAnimNenek(); }), DelayTime::create(2.5f))));
}

void SceneTamat::speak(bool& ready, const char* line, Sprite* who, void (SceneTamat::*finish)()) {
    if (!ready || isLeft()) return;
    TavioAudio::playEffect(line, 1.0f, false, false);
    ready = false;
    who->runAction(
        Sequence::create(DelayTime::create(kSilence), CallFunc::create([this, finish] { (this->*finish)(); })));
}

void SceneTamat::playAnimCeri() { speak(ceriReady, kCeriLine, ceri, &SceneTamat::bCeriFinish); }
void SceneTamat::playAnimNenek() { speak(nenekReady, kNenekLine, nenek, &SceneTamat::bNenekFinish); }
void SceneTamat::bCeriFinish() { ceriReady = true; }
void SceneTamat::bNenekFinish() { nenekReady = true; }

void SceneTamat::pressClose(float extraWait) {
    // A press while Close still runs an earlier feedback would only lead to
    // a second closeScene: it is ignored.
    if (closeButton->getNumberOfRunningActions() > 0) return;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    std::vector<FiniteTimeAction*> steps{
        static_cast<FiniteTimeAction*>(ButtonFeedback::sequence(ButtonFeedback::press()))};
    if (extraWait > 0.f) steps.push_back(DelayTime::create(extraWait));
    steps.push_back(CallFunc::create([this] { closeScene(); }));
    closeButton->runAction(Sequence::create(steps));
}

bool SceneTamat::onTouchBegan(Touch* touch, Event*) {
    // The page claims every touch.
    if (!touch || isLeft()) return true;
    const Vec2 point = touch->getLocation();
    if (hits(closeButton, point)) {
        pressClose(0.f);
    } else if (hits(ceri, point)) {
        playAnimCeri();
    } else if (hits(nenek, point)) {
        playAnimNenek();
    }
    return true;
}

void SceneTamat::onTouchMoved(Touch*, Event*) {}
void SceneTamat::onTouchEnded(Touch*, Event*) {}

void SceneTamat::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK || isLeft()) return;
    pressClose(kBackKeyWait);
}

void SceneTamat::closeScene() {
    if (isLeft()) return;
    if (!_menuScene) {
        log("SceneTamat: SceneMenu is not in this build; the page stays");
        return;
    }
    handOver.claim();
    TavioAds::showInterstitial(false);
    if (endingTunePlaying) {
        TavioAudio::stopBackgroundMusic();
        TavioAudio::playMainTheme();
    }
    stopAllActions();
    // The voice loop runs on the background; nothing of this page speaks
    // during the fade.
    background->stopAllActions();
    TavioAudio::stopAllEffects();
    Director::getInstance()->replaceScene(TransitionFade::create(kLeaveFade, _menuScene()));
}
