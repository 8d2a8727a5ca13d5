/*
 * Runs a game in which a kite is steered left and right while rows of stars and obstacles scroll
 * down past it. init builds the children and starts the opening, whose timed actions schedule
 * updateGame and, five seconds later, cekWaktu; updateGame scrolls, adds rows and tests for hits.
 * A crash or the end of the time stops the run and closes after a pause, while Home closes after
 * its press effect. These ways out meet in playClosing: _handOver lets one of them through, and
 * closingMode picks the next screen.
 */
#include "games/SceneBermain1.h"

#include <algorithm>
#include <cstdlib>

#include "bridge/TavioAnalytics.h"
#include "games/SceneResult.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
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
const char* const kFont = "fonts/Dimbo.ttf";
// Preloaded at the opening, unloaded at the closing.
const char* const kRunSounds[] = {"sfx/star", "sfx/Applause", "sfx/Nubruk"};

// --- rows ----------------------------------------------------------------------
const float kLaneX[] = {236, 419, 607, 790};  // left to right
constexpr float kStarRowY = 868;
constexpr float kObstacleRowY = 828;
// A tag's last holder must be gone before the tag comes round again, or two children would share
// it and a lookup would reach just one. Four pictures make a row, rows lie at least 500 units
// apart and a picture lives for about 930 (868 down to -60), so 19 tags are plenty.
constexpr int kLastRowTag = 19;  // row pictures carry tags 1..19
constexpr int kLastStopTag = 49;  // the run's end stops every child tagged 0..49

// A row picture's kind is its scale. Set and compared through these same
// float constants, so a comparison never meets a double's rounding.
constexpr float kStarScale = 0.99f;
// Matches neither branch in cekCollision, so a star scores once although it still overlaps the
// kite as it flies off.
constexpr float kCollectedScale = 0.98f;
constexpr float kObstacleScale = 1.0f;

const char* const kStarPicture = "SceneBermain1/HalangBintang.png";
const char* const kObstaclePictures[] = {"SceneBermain1/HalangRintangan1.png", "SceneBermain2/Benda10.png",
                                         "SceneBermain1/HalangRintangan3.png"};

// Rows per obstacle row, by the number of rows so far; 1 after the table.
struct LimitStep {
    int upToRow;
    int limit;
};
const LimitStep kLimits[] = {{19, 4}, {29, 3}, {49, 2}};
constexpr int kLastLimit = 1;

// Stars won, by the lowest score that earns them; 1 below the table.
struct StarStep {
    int fromScore;
    int stars;
};
// The first match wins, so the scores must fall down the table. A score of 250 passes 200 and
// earns 3 stars; 40 passes none and earns 1.
const StarStep kStars[] = {{800, 5}, {400, 4}, {200, 3}, {50, 2}};

// --- scrolling -------------------------------------------------------------------
constexpr float kStepInterval = 1.0f / 60.0f;
constexpr float kStartSpeed = 2.0f;
constexpr float kSpeedStep = 0.0015f;
constexpr int kRowDistance = 499;  // a row comes once `distance` exceeds this
constexpr float kRemoveBelowY = -60;
constexpr float kRecycleBelowY = -1152;
constexpr float kRecycleBy = 2304;  // three background heights
constexpr int kTimeStart = 120;
constexpr int kTickFrom = 9;

// --- the kite ----------------------------------------------------------------------
const Vec2 kKitePosition(418, 187);
const Vec2 kMarkerPosition(44, 65.5f);
constexpr int kRightAction = 1;
constexpr int kLeftAction = 2;
constexpr float kSteerStep = 5;
constexpr float kSteerTime = 0.03f;
constexpr float kRightBound = 812;
constexpr float kLeftBound = 212;
constexpr float kHeldScale = 0.8f;

// Boxes of stand-in pictures (no picture, size zero) never meet anything.
bool meets(const Rect& a, const Rect& b) {
    return a.size.width > 0.f && a.size.height > 0.f && b.size.width > 0.f && b.size.height > 0.f &&
           a.intersectsRect(b);
}

int starsFor(int score) {
    for (const StarStep& s : kStars)
        if (score >= s.fromScore) return s.stars;
    return 1;
}

Sprite* placed(const char* file, float x, float y) {
    Sprite* s = StandIn::picture(file, false);
    s->setPosition(x, y);
    return s;
}

Label* numberLabel(const char* text, float x, float y) {
    Label* label = StandIn::label(
        TavioRes::createLabelTTF(text, kFont, 60, Size(170, 72), TextHAlignment::CENTER, TextVAlignment::CENTER));
    label->setString(text);  // a stand-in for a missing font keeps the text too
    label->setTextColor(Color4B::BLACK);
    label->setPosition(x, y);
    return label;
}

}  // namespace

Scene* SceneBermain1::scene() { return ScreenScene::wrap(new SceneBermain1(), "SceneBermain1"); }

SceneBermain1::~SceneBermain1() = default;

bool SceneBermain1::init() {
    if (!Layer::init()) return false;
    buildWorld();
    buildPanels();
    buildControls();
    buildUnused();
    listenForTouches(true);
    listenForKeys();
    TavioAnalytics::logScreen("SceneGameHalangRintang");
    // Reset before playOpening, which sets freeze to true again; in the other order touches would
    // already steer during the opening.
    freeze = false;
    closingMode = 0;
    rightHeld = false;
    leftHeld = false;
    playOpening();
    return true;
}

// --- building ----------------------------------------------------------------------

void SceneBermain1::buildWorld() {
    backdrop = LayerColor::create(Color4B(0, 0, 0, 255));
    addChild(backdrop, 0);
    background1 = placed("SceneBermain1/HalangBG.jpg", 512, 1152);
    background2 = placed("SceneBermain1/HalangBG.jpg", 512, 384);
    background3 = placed("SceneBermain1/HalangBG.jpg", 512, -384);
    // Backgrounds, kite and rows share one depth, so the order of adding decides: the backgrounds
    // lie under the kite, and the rows, added during the run, lie over it.
    for (Sprite* bg : {background1, background2, background3}) addChild(bg, 0);

    kite = placed("SceneBermain2/Benda9.png", kKitePosition.x, kKitePosition.y);
    // Invisible: only its box is used, by cekCollision. As a child of the kite it moves along with
    // it.
    marker = placed("SceneBermain2/Benda9.png", kMarkerPosition.x, kMarkerPosition.y);
    marker->setTag(1);
    marker->setOpacity(0);
    kite->addChild(marker);
    addChild(kite, 0);
}

void SceneBermain1::buildPanels() {
    panelNilai = placed("SceneBermain2/panelNilai.png", 653, 712);
    panelWaktu = placed("SceneBermain2/PanelWaktu.png", 374, 712);
    labelWaktu = numberLabel("00:00", 410, 715);
    labelNilai = numberLabel("0000", 615, 713);
    addChild(panelNilai, 2);
    addChild(panelWaktu, 2);
    addChild(labelWaktu, 2);
    addChild(labelNilai, 2);
}

void SceneBermain1::buildControls() {
    buttonRight = placed("SceneBermain1/ButtonNext.png", 960, 384);
    buttonLeft = placed("SceneBermain1/ButtonPrevious.png", 65, 384);
    addChild(buttonRight, 1);
    addChild(buttonLeft, 1);

    const TavioRes::ButtonCallback home = [this](Ref* sender) { ButtonHomeCallback(sender); };
    const TavioRes::ButtonCallback replay = [this](Ref* sender) { ButtonReplayCallback(sender); };
    buttonHome = StandIn::button(TavioRes::createButton("ButtonHome.png", home, 0, false), home);
    buttonHome->setPosition(61, 705);
    buttonReplay = StandIn::button(TavioRes::createButton("ButtonReplay.png", replay, 0, false), replay);
    buttonReplay->setPosition(650, 150);
    buttonReplay->setVisible(false);
    menu = Menu::create(buttonHome, buttonReplay);
    menu->setPosition(0, 0);
    addChild(menu, 51);
}

void SceneBermain1::buildUnused() {
    resultGlow = placed("SceneBermain2/ResultGlow.png", 494, 400);
    resultGlow->setOpacity(0);
    niloResult = placed("SceneBermain2/NiloResult.png", 494, 1000);
    shade = LayerColor::create(Color4B(0, 0, 0, 150));
    shade->setOpacity(0);
    addChild(resultGlow, 3);
    addChild(niloResult, 3);
    addChild(shade, 2);
}

// --- opening -------------------------------------------------------------------------

void SceneBermain1::playOpening() {
    Director::getInstance()->setDepthTest(false);
    sound("sfx/title_bermain1");
    TavioAudio::playGameTheme();
    sNubruk();
    distance = 0;
    rowCount = 0;
    rowsSinceObstacle = 0;
    score = 0;
    nextTag = 1;
    timeLeft = kTimeStart;
    scrollSpeed = kStartSpeed;
    freeze = true;
    for (const char* name : kRunSounds) TavioAudio::preloadEffect(name, false);
    // Scrolling and touches start after 1.5 seconds, the countdown 5 seconds later. The sequence
    // runs on the layer, so the stopAllActions in stopWorld and afterClosing also cancels a part
    // still waiting; otherwise the countdown could start on a screen that is closing.
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { sTitle_Quest(); }),
                               CallFunc::create([this] { afterOpening(); }), DelayTime::create(5.0f),
                               CallFunc::create([this] { Sceduler(); })));
}

void SceneBermain1::afterOpening() {
    freeze = false;
    // stopWorld and playClosing unschedule by this key and the one in Sceduler, so a renamed key
    // must change there too.
    schedule([this](float dt) { updateGame(dt); }, kStepInterval, "updateGame");
}

void SceneBermain1::Sceduler() {
    schedule([this](float dt) { cekWaktu(dt); }, 1.0f, "cekWaktu");
}

void SceneBermain1::unfreeze() { freeze = false; }

// --- the per-frame step ------------------------------------------------------------------

void SceneBermain1::updateGame(float) {
    for (Sprite* bg : {background1, background2, background3}) bg->setPositionY(bg->getPositionY() - scrollSpeed);
    // Going by tag, not over the child list, lets a picture be removed in mid-loop.
    for (int tag = 0; tag <= kLastRowTag; ++tag) {
        Node* child = getChildByTag(tag);
        if (!child) continue;
        child->setPositionY(child->getPositionY() - scrollSpeed);
        if (child->getPositionY() <= kRemoveBelowY) removeChild(child, true);
    }
    // The pictures start 768 apart, so at most one is due in a step and the loop can end there.
    // Adding the shift, rather than setting a position, keeps the overshoot: -1153.5 becomes
    // 1150.5 and no gap opens.
    for (Sprite* bg : {background1, background2, background3}) {
        if (bg->getPositionY() > kRecycleBelowY) continue;
        bg->setPositionY(bg->getPositionY() + kRecycleBy);
        break;
    }
    // Only whole units count: the sum is truncated.
    distance = static_cast<int>(static_cast<float>(distance) + scrollSpeed);
    if (distance > kRowDistance) {
        distance = 0;
        randomBintangObstacle();
    }
    cekCollision();
    // At 60 steps a second this adds 0.09 a second, with no cap but the length of the run: about
    // 11 after two minutes.
    scrollSpeed += kSpeedStep;
}

// The new row is already counted in rowCount, and the table must rise, as the first match wins.
// With a limit of 4, obstacles come in rows 4, 8, 12 and 16. Row 20 is the fourth since then and
// meets a limit of 3, so it is the next, and from row 50 on every row has one.
int SceneBermain1::getLimit() {
    for (const LimitStep& step : kLimits)
        if (rowCount <= step.upToRow) return step.limit;
    return kLastLimit;
}

void SceneBermain1::randomBintangObstacle() {
    ++rowCount;
    ++rowsSinceObstacle;
    if (rowsSinceObstacle < getLimit()) {
        for (float x : kLaneX) addRowPicture(kStarPicture, kStarScale, x, kStarRowY);
        return;
    }
    rowsSinceObstacle = 0;
    const int lane = std::rand() % 4;
    const int type = std::rand() % 3;
    for (int i = 0; i < 4; ++i) {
        if (i == lane) {
            addRowPicture(kObstaclePictures[type], kObstacleScale, kLaneX[i], kObstacleRowY);
        } else {
            addRowPicture(kStarPicture, kStarScale, kLaneX[i], kObstacleRowY);
        }
    }
}

Sprite* SceneBermain1::addRowPicture(const char* file, float scale, float x, float y) {
    Sprite* picture = StandIn::picture(file, false);
    picture->setScale(scale);
    picture->setPosition(x, y);
    picture->setTag(nextTag);
    nextTag = nextTag >= kLastRowTag ? 1 : nextTag + 1;
    addChild(picture, 0);
    return picture;
}

// --- stars and obstacles ---------------------------------------------------------------

void SceneBermain1::cekCollision() {
    const Rect kiteBox = kite->getBoundingBox();
    // The marker's box centre in the kite's own space moves the rectangle
    // into the kite's upper right part; it keeps the marker's size.
    const Rect mark = marker->getBoundingBox();
    const Rect crashBox(kiteBox.getMinX() + mark.getMidX(), kiteBox.getMinY() + mark.getMidY(), mark.size.width,
                        mark.size.height);
    // A star needs to meet the kite's whole box, an obstacle both that and crashBox, so one that
    // only grazes the kite's left or lower edge does no harm.
    for (int tag = 0; tag <= kLastRowTag; ++tag) {
        Node* child = getChildByTag(tag);
        if (!child || !meets(child->getBoundingBox(), kiteBox)) continue;
        const float scale = child->getScale();
        if (scale == kStarScale) {
            child->setScale(kCollectedScale);
            score += 10;
            GlobalVar::setLabelWithValue(labelNilai, score, 4);
            // The sound comes before the star takes itself away.
            child->runAction(Sequence::create(MoveTo::create(0.3f, panelNilai->getPosition()),
                                              CallFunc::create([this] { sStar(); }), RemoveSelf::create(true)));
        } else if (scale == kObstacleScale && !_crashed && meets(child->getBoundingBox(), crashBox)) {
            crash();
        }
    }
}

// Halts the run but leaves the screen standing. Callers must start their closing action after this
// call: one started before would be stopped with the rest, be it on the kite, as in crash, or on
// the layer, as in cekWaktu.
void SceneBermain1::stopWorld() {
    for (Sprite* bg : {background1, background2, background3}) bg->stopAllActions();
    stopAllActions();
    for (int tag = 0; tag <= kLastStopTag; ++tag)
        if (Node* child = getChildByTag(tag)) child->stopAllActions();
    unschedule("updateGame");
    unschedule("cekWaktu");
    kite->stopAllActions();
}

void SceneBermain1::crash() {
    // Once the screen has decided to leave (Home), the run's end has
    // nothing left to decide.
    if (_handOver.isLeft()) return;
    // The loop in cekCollision goes on after this call, so the flag keeps a second obstacle met in
    // the same step from starting a second closing.
    _crashed = true;
    stopWorld();
    closingMode = 2;
    kite->runAction(Sequence::create(JumpBy::create(0.6f, Vec2(0, 0), 50, 1),
                                     CallFunc::create([this] { sNubruk(); }), DelayTime::create(1.0f),
                                     CallFunc::create([this] { closeAfterRun(); })));
}

// The hand-over is claimed only after the pause, so Home pressed meanwhile still wins: it sets
// closingMode from 2 to 0, and the claim here then fails.
void SceneBermain1::closeAfterRun() {
    if (_handOver.claim()) playClosing();
}

// --- the countdown -----------------------------------------------------------------------

void SceneBermain1::cekWaktu(float) {
    // The first call comes 7.5 seconds after the opening began and leaves 119.
    timeLeft = std::max(0, timeLeft - 1);
    if (timeLeft <= kTickFrom) sound("sfx/timetick");
    GlobalVar::setLabelTimer(labelWaktu, timeLeft);
    // Once Home is pressed, reaching zero must not set closingMode to 2 while the press effect is
    // still running.
    if (timeLeft > 0 || _handOver.isLeft()) return;
    sound("sfx/timering");
    stopWorld();
    closingMode = 2;
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { closeAfterRun(); })));
}

// --- steering --------------------------------------------------------------------------------

void SceneBermain1::startSteering(Sprite* button, int tag, float dx) {
    button->setScale(kHeldScale);
    // A second finger on a held button replaces its run rather than adding
    // one that no lifted finger would stop.
    kite->stopAllActionsByTag(tag);
    auto check = tag == kRightAction ? CallFunc::create([this] { cekKanan(); })
                                     : CallFunc::create([this] { cekKiri(); });
    Action* run = RepeatForever::create(Sequence::create(MoveBy::create(kSteerTime, Vec2(dx, 0)), check));
    run->setTag(tag);
    kite->runAction(run);
}

bool SceneBermain1::onTouchBegan(Touch* touch, Event*) {
    if (freeze) return false;
    const Vec2 point = touch->getLocation();
    if (HitTest::contains(buttonRight, point)) {
        rightHeld = true;
        startSteering(buttonRight, kRightAction, kSteerStep);
    }
    if (HitTest::contains(buttonLeft, point)) {
        leftHeld = true;
        startSteering(buttonLeft, kLeftAction, -kSteerStep);
    }
    return true;
}

void SceneBermain1::onTouchMoved(Touch* touch, Event*) {
    const Vec2 point = touch->getLocation();
    // Sliding off stops the kite but keeps the held flag. Sliding back on shrinks the button again
    // without restarting the kite; that takes a new touch.
    auto follow = [this, &point](Sprite* button, int tag) {
        if (HitTest::contains(button, point)) {
            button->setScale(kHeldScale);
        } else {
            kite->stopAllActionsByTag(tag);
            button->setScale(1.0f);
        }
    };
    if (rightHeld) {
        follow(buttonRight, kRightAction);
    } else if (leftHeld) {
        follow(buttonLeft, kLeftAction);
    }
}

// The touch is not looked at: any lifted finger lets go of both buttons.
void SceneBermain1::onTouchEnded(Touch*, Event*) {
    if (rightHeld) {
        rightHeld = false;
        kite->stopAllActionsByTag(kRightAction);
        buttonRight->setScale(1.0f);
    }
    if (leftHeld) {
        leftHeld = false;
        kite->stopAllActionsByTag(kLeftAction);
        buttonLeft->setScale(1.0f);
    }
}

// Runs after each finished step, so the kite may pass the bound by less than one step before it is
// put back: from the start, 79 steps to the right give 813, which becomes 812. The run ends there
// too, so holding on does nothing more.
void SceneBermain1::cekKanan() {
    if (kite->getPositionX() <= kRightBound) return;
    kite->setPositionX(kRightBound);
    kite->stopAllActionsByTag(kRightAction);
}

void SceneBermain1::cekKiri() {
    if (kite->getPositionX() >= kLeftBound) return;
    kite->setPositionX(kLeftBound);
    kite->stopAllActionsByTag(kLeftAction);
}

// --- sounds ------------------------------------------------------------------------------------

void SceneBermain1::sound(const char* name) {
    if (!_closed) TavioAudio::playEffect(name, 1.0f, false, false);
}

void SceneBermain1::sNubruk() { sound("sfx/Nubruk"); }
void SceneBermain1::sStar() { sound("sfx/star"); }
void SceneBermain1::sTitle_Quest() { sound("sfx/quest_bermain_halang_rintang"); }

// --- buttons and the back key ----------------------------------------------------------------

void SceneBermain1::ButtonHomeCallback(Ref*) {
    // Claiming first means that a second press, or one after another way out was taken, has
    // neither sound nor effect.
    if (!_handOver.claim()) return;
    sound(kTouch);
    closingMode = 0;
    ButtonFeedback::press(buttonHome, [this] { playClosing(); });
}

void SceneBermain1::ButtonReplayCallback(Ref*) {
    if (!_handOver.claim()) return;
    sound(kTouch);
    closingMode = 1;
    ButtonFeedback::press(buttonReplay, [this] { playClosing(); });
}

void SceneBermain1::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK || _handOver.isLeft()) return;
    sound(kTouch);
    ButtonHomeCallback(buttonHome);
}

// --- closing -------------------------------------------------------------------------------------

void SceneBermain1::playClosing() {
    if (_closed) return;
    freeze = true;
    _closed = true;
    // Nothing of the run goes on through the fade.
    unschedule("updateGame");
    unschedule("cekWaktu");
    for (const char* name : kRunSounds) TavioAudio::unloadEffect(name, false);
    afterClosing();
}

void SceneBermain1::afterClosing() {
    stopAllActions();
    TavioAudio::stopAllEffects();
    TavioAudio::stopBackgroundMusic();
    Director* director = Director::getInstance();
    // 0 is Home, 1 a replay, 2 the end of the run. Another value would leave this screen standing
    // with touches frozen.
    switch (closingMode) {
        case 0:
            director->replaceScene(TransitionFade::create(1.0f, SceneMenu::scene()));
            break;
        case 1:
            director->setDepthTest(true);
            director->replaceScene(TransitionPageTurn::create(1.0f, SceneBermain1::scene(), false));
            break;
        case 2:
            // Played directly because sound() is mute by now, and after stopAllEffects, which
            // would have cut it off.
            TavioAudio::playEffect("sfx/timering", 1.0f, false, false);
            // Both values are set before SceneResult::scene() is called, so they are in place
            // while that screen is made.
            GlobalVar::resultsGame = 1;
            GlobalVar::resultsStar = starsFor(score);
            director->replaceScene(TransitionFadeUp::create(1.0f, SceneResult::scene()));
            break;
        default:
            break;
    }
}
