/*
 * Presents the award for a finished game and leads on to the next scene. init builds the nodes and
 * starts playOpening, which reads GlobalVar::resultsStar, so that value must be set before the
 * scene is made. Each star runs its own timed sequence, and the last one calls showFinal for the
 * word, buttons and glows. A button press or the back key stores closingMode, from which
 * afterClosing picks the target. _pressPending blocks input during a press's feedback and
 * _handOver after the screen is left, so one decision counts.
 */
#include "games/SceneResult.h"

#include <algorithm>

#include "bridge/TavioAds.h"
#include "bridge/TavioAnalytics.h"
#include "games/GameTargets.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/GlobalVar.h"
#include "services/HitTest.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenu.h"

using namespace engine;

namespace {

const char* const kTouch = "sfx/touch";
// Preloaded at the opening, unloaded when the screen is left.
const char* const kSounds[] = {"sfx/star",    "sfx/starall", "sfx/result1", "sfx/result2",
                               "sfx/result3", "sfx/result4", "sfx/result5"};

struct StarPlace {
    const char* picture;
    Vec2 position;
};
// In order of appearance, from the outside in and changing sides: far left, far right, inner left,
// inner right, then the top one in the middle.
const StarPlace kStars[] = {{"SceneResult/ResultBintang1.png", {327, 509}},
                            {"SceneResult/ResultBintang2.png", {698, 509}},
                            {"SceneResult/ResultBintang3.png", {403, 539}},
                            {"SceneResult/ResultBintang4.png", {621, 540}},
                            {"SceneResult/ResultBintang5.png", {512, 553}}};
// Must equal the number of rows in both kStars and kWords, which are indexed by star number minus
// 1.
constexpr int kMaxStars = 5;

// Star k waits kFirstStar + kStarGap * (k - 1), then grows in kGrowTime.
constexpr float kFirstStar = 1.0f;
constexpr float kStarGap = 0.5f;
constexpr float kGrowTime = 0.5f;
constexpr float kGlowTurn = 3.0f;

// By star count; loaded by the engine from the path itself (no root).
struct Word {
    const char* picture;
    const char* voice;
};
const Word kWords[] = {{"gfx/SceneResult/Result1Semangat.png", "sfx/result1"},
                       {"gfx/SceneResult/Result2Bagus.png", "sfx/result2"},
                       {"gfx/SceneResult/Result3Hebat.png", "sfx/result3"},
                       {"gfx/SceneResult/Result4LuarBiasa.png", "sfx/result4"},
                       {"gfx/SceneResult/Result5Istimewa.png", "sfx/result5"}};

// A button answers only at its full size: not while hidden, growing or
// bouncing. Grown by ScaleTo, which ends on exactly this value.
constexpr float kFullScale = 1.0f;

// Guards the index n - 1 into kWords.
bool awardable(int n) { return n >= 1 && n <= kMaxStars; }

Sprite* placed(const char* file, float x, float y) {
    Sprite* s = StandIn::picture(file, false);
    s->setPosition(x, y);
    return s;
}

}  // namespace

Scene* SceneResult::scene() { return ScreenScene::wrap(new SceneResult(), "SceneResult"); }

SceneResult::~SceneResult() = default;

bool SceneResult::init() {
    if (!Layer::init()) return false;
    background = placed("BackgroundNotif.jpg", 512, 384);
    glow1 = placed("SceneResult/GlowResult1.png", 512, 384);
    glow2 = placed("SceneResult/GlowResult2.png", 512, 384);
    panel = placed("SceneResult/ResultPanelBintang.png", 512, 419);
    // Starts without a picture; showFinal loads the word that fits the star count.
    resultWord = Sprite::create();
    resultWord->setPosition(512, 384);
    for (const StarPlace& s : kStars) stars.push_back(placed(s.picture, s.position.x, s.position.y));
    // The buttons are plain sprites, not menu items, so onTouchBegan does the hit test and checks
    // their size itself.
    buttonHome = placed("ButtonHome.png", 440, 229);
    buttonReplay = placed("ButtonReplay.png", 570, 229);
    // At equal depth the order of adding is the drawing order: glows behind the panel, then the
    // word, with stars and buttons on top.
    for (Node* n : std::vector<Node*>{background, glow1, glow2, panel, resultWord}) addChild(n, 0);
    for (Sprite* star : stars) addChild(star, 0);
    addChild(buttonHome, 0);
    addChild(buttonReplay, 0);
    menu = Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 1);

    listenForTouches(true);
    listenForKeys();
    TavioAnalytics::logScreen("SceneResult");
    closingMode = 0;
    playOpening();
    return true;
}

// --- opening -----------------------------------------------------------------------

void SceneResult::playOpening() {
    TavioAudio::playEffect("sfx/applause", 1.0f, false, false);
    // Loaded now so that the first star, a second away, does not wait for its sound.
    for (const char* name : kSounds) TavioAudio::preloadEffect(name, false);
    for (Sprite* star : stars) star->setScale(0.f);
    buttonReplay->setScale(0.f);
    buttonHome->setScale(0.f);
    resultWord->setScale(0.f);

    const int n = GlobalVar::resultsStar;
    // Never more stars than there are places; a count the games do not
    // give (above 5, below 0) goes to the final step at once.
    const int shown = std::clamp(n, 0, kMaxStars);
    for (int k = 1; k <= shown; ++k) {
        std::vector<FiniteTimeAction*> steps{
            DelayTime::create(kFirstStar + kStarGap * static_cast<float>(k - 1)),
            CallFunc::create(k == kMaxStars ? std::function<void()>([this] { sStarAll(); })
                                            : std::function<void()>([this] { sStar(); })),
            EaseBackOut::create(ScaleTo::create(kGrowTime, 1.0f))};
        // Compares with n, not with shown: for n = 3 the third star brings the final step, while
        // for n = 7 five stars appear and none does, because the line after the loop has that
        // case. Either way showFinal runs once.
        if (k == n) steps.push_back(CallFunc::create([this] { showFinal(); }));
        stars[k - 1]->runAction(Sequence::create(steps));
    }
    if (n < 0 || n > kMaxStars) showFinal();
}

void SceneResult::afterOpening() {}

void SceneResult::showFinal() {
    const int n = GlobalVar::resultsStar;
    if (awardable(n)) {
        const Word& word = kWords[n - 1];
        sound(word.voice);
        resultWord->initWithFile(word.picture);
        resultWord->runAction(EaseBackOut::create(ScaleTo::create(kGrowTime, 1.0f)));
    }
    // The target must equal kFullScale, or the buttons would never answer.
    buttonReplay->runAction(ScaleTo::create(kGrowTime, 1.0f));
    buttonHome->runAction(ScaleTo::create(kGrowTime, 1.0f));
    // The glows turn against each other, one full turn in 3 s.
    glow1->runAction(RepeatForever::create(RotateBy::create(kGlowTurn, 360.f)));
    glow2->runAction(RepeatForever::create(RotateBy::create(kGlowTurn, -360.f)));
}

// --- sounds ----------------------------------------------------------------------

// Steps still due after the screen is left stay silent over the next one.
void SceneResult::sound(const char* name) {
    if (!_handOver.isLeft()) TavioAudio::playEffect(name, 1.0f, false, false);
}

void SceneResult::sStar() { sound("sfx/star"); }
void SceneResult::sStarAll() { sound("sfx/starall"); }

// --- input -------------------------------------------------------------------------

bool SceneResult::onTouchBegan(Touch* touch, Event*) {
    if (_handOver.isLeft() || _pressPending) return true;
    const Vec2 point = touch->getLocation();
    if (HitTest::contains(buttonReplay, point) && buttonReplay->getScale() == kFullScale) {
        press(buttonReplay, GlobalVar::resultsGame);
    } else if (HitTest::contains(buttonHome, point) && buttonHome->getScale() == kFullScale) {
        press(buttonHome, 0);
    }
    return true;
}

void SceneResult::onTouchMoved(Touch*, Event*) {}
void SceneResult::onTouchEnded(Touch*, Event*) {}

void SceneResult::press(Sprite* button, int mode) {
    // The first press decides; the other button and the back key wait for
    // its feedback to end and then find the screen left.
    _pressPending = true;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    // Stored before the feedback starts, because afterClosing reads it when the feedback ends. For
    // Replay it is the number of the game just played.
    closingMode = mode;
    ButtonFeedback::press(button, [this] { afterClosing(); });
}

void SceneResult::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK || _handOver.isLeft() || _pressPending) return;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    closingMode = 0;
    afterClosing();
}

// --- closing -------------------------------------------------------------------------

void SceneResult::playClosing() {}

void SceneResult::afterClosing() {
    // Cleared first, so that the buttons and the back key work again if the screen stays.
    _pressPending = false;
    if (_handOver.isLeft()) return;
    TavioAds::showInterstitial(false);
    for (const char* name : kSounds) TavioAudio::unloadEffect(name, false);
    // Holds the function, not a scene: the next scene is built in the last line, once it is
    // certain that this one is left.
    Scene* (*target)() = nullptr;
    if (closingMode == 0) {
        target = &SceneMenu::scene;
    } else if (closingMode == 1 || closingMode == 3) {
        target = GameTargets::game(closingMode);
        if (!target) {
            log("SceneResult: %s is not in this build; the screen stays", GameTargets::name(closingMode));
            return;
        }
    } else {
        return;  // no such way out: the screen stays
    }
    // Claimed after the checks above, since a claimed screen ignores all input and could not be
    // left any more.
    _handOver.claim();
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, target()));
}
