/*
 * Draws three target numbers, shows their word pictures and compares them with the player's picks.
 * A touch starts button feedback whose callback changes the picks, and cek then derives the
 * visible buttons from picked, pickCount and target. freeze holds back input during the opening
 * and while Undo, Open or Close is handled; canPick and choiceReady hold back picks alone. Both
 * exits set closingMode and go through afterClosing, where _handOver lets a single scene change
 * through.
 */
#include "shell/ScenePersetujuan.h"

#include <cstdio>
#include <string>

#include "bridge/TavioAnalytics.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/GlobalVar.h"
#include "services/HitTest.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenu.h"
#include "shell/SceneSetting.h"

using namespace engine;

namespace {

// Slots and words share these x positions, so each word stands directly above the place for its
// object.
const float kSlotX[] = {287, 512, 737};
constexpr float kSlotY = 405, kWordY = 550;
const float kChoiceX[] = {232, 372, 512, 652, 792};
constexpr float kChoiceY = 235;

std::string numbered(const char* pattern, int id) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, id);
    return name;
}

// Scale zero hides the node during its delay; the ease then carries it slightly past full size
// before it settles at 1.
void growIn(Node* node, float delay) {
    node->setScale(0.f);
    node->runAction(Sequence::create(DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
}

void touchSound() { TavioAudio::playEffect("sfx/touch", 1.0f, false, false); }

}  // namespace

Scene* ScenePersetujuan::scene() { return ScreenScene::wrap(new ScenePersetujuan(), "ScenePersetujuan"); }

ScenePersetujuan::~ScenePersetujuan() = default;

bool ScenePersetujuan::init() {
    if (!Layer::init()) return false;
    TavioAnalytics::logScreen("ScenePersetujuan");
    // -1 marks an empty place. Targets are drawn from 1 to 5, so an unfinished row cannot equal
    // them.
    picked = {-1, -1, -1};
    pickCount = 0;
    canPick = true;
    choiceReady = {true, true, true, true, true};
    freeze = true;
    closingMode = 0;
    drawTarget();
    buildPictures();
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// Only the first two are made to differ.
void ScenePersetujuan::drawTarget() {
    // A draw of {3, 3, 1} has its first number drawn again until it differs from 3, while {3, 1,
    // 3} stands. The same object may therefore be needed twice, so a picked choice has to stay
    // available.
    for (int& t : target) t = GlobalVar::getRandom(1, 5);
    while (target[0] == target[1]) target[0] = GlobalVar::getRandom(1, 5);
}

void ScenePersetujuan::buildPictures() {
    auto add = [this](const std::string& file, float x, float y) {
        Sprite* s = StandIn::picture(file, false);
        s->setPosition(x, y);
        addChild(s, 0);
        return s;
    };
    add("BackgroundNotif.jpg", 512, 384);
    add("PanelDialog.png", 512, 384);
    add("PersetujuanPanelGambar.png", 512, 405);
    title = add("PersetujuanTitle.png", 512, 795);
    for (int i = 0; i < 3; ++i) {
        // Slots start without a picture; choose loads one when an object is picked.
        slots[i] = Sprite::create();
        slots[i]->setPosition(kSlotX[i], kSlotY);
        addChild(slots[i], 0);
        // The word file depends on target[i], so drawTarget has to run before the pictures are
        // built.
        words[i] = add(numbered("PersetujuanTeks%d.png", target[i]), kSlotX[i], kWordY);
        words[i]->setScale(0.f);
    }
    buttonClose = add("ButtonClose.png", 970, 714);
    buttonUndo = add("PersetujuanButtonUndo.png", 870, 405);
    buttonUndo->setVisible(false);
    buttonUndo->setScale(0.f);
    buttonOpen = add("PersetujuanButtonBuka.png", 512, 225);
    buttonOpen->setVisible(false);
    buttonOpen->setScale(0.f);
    for (int k = 0; k < 5; ++k) choices[k] = add(numbered("PersetujuanPilihan%d.png", k + 1), kChoiceX[k], kChoiceY);
    Menu* empty = Menu::create();
    empty->setPosition(0, 0);
    addChild(empty, 1);
}

void ScenePersetujuan::playOpening() {
    TavioAudio::playMainTheme();
    freeze = true;
    for (int k = 0; k < 5; ++k) growIn(choices[k], 0.5f + 0.1f * static_cast<float>(k));
    growIn(buttonClose, 1.0f);
    for (int i = 0; i < 3; ++i) growIn(words[i], 1.2f + 0.2f * static_cast<float>(i));
    title->runAction(
        Sequence::create(DelayTime::create(0.5f), EaseBounceOut::create(MoveBy::create(1.0f, Vec2(0, -140)))));
    // Input opens at 0.7 s, before the entrance is over: the last word starts at 1.6 s and settles
    // at 2.1 s.
    runAction(Sequence::create(DelayTime::create(0.7f), CallFunc::create([this] { afterOpening(); })));
}

void ScenePersetujuan::afterOpening() { unfreeze(); }

// Nothing comes back to life once the gate is being left.
void ScenePersetujuan::unfreeze() {
    if (!_handOver.isLeft()) freeze = false;
}

bool ScenePersetujuan::onTouchBegan(Touch* touch, Event*) {
    // Returning false declines the touch, so its later move and end events do not reach this
    // layer.
    if (freeze || _handOver.isLeft()) return false;
    const Vec2 point = touch->getLocation();
    if (canPick) {
        for (int k = 0; k < 5; ++k) {
            if (!choiceReady[k] || !HitTest::contains(choices[k], point)) continue;
            choiceReady[k] = false;
            // Blocks further picks until choose runs from the feedback's callback, so two picks
            // cannot be in progress together.
            canPick = false;
            ButtonFeedback::run(choices[k], ButtonFeedback::pictureBounce(), [this, k] { choose(k + 1); });
            break;
        }
    }
    if (HitTest::contains(buttonClose, point)) {
        pressClose();
    } else if (buttonUndo->isVisible() && HitTest::contains(buttonUndo, point)) {
        // Frozen until the callback has updated the row, so no second press can start in between.
        // The visibility tests above and below keep hidden buttons from reacting.
        freeze = true;
        ButtonFeedback::run(buttonUndo, ButtonFeedback::undoBounce(), [this] {
            ButtonUndoCallback();
            unfreeze();
        });
    } else if (buttonOpen->isVisible() && HitTest::contains(buttonOpen, point)) {
        freeze = true;
        ButtonFeedback::run(buttonOpen, ButtonFeedback::pictureBounce(), [this] {
            ButtonOpenCallback();
            unfreeze();
        });
    }
    return true;
}

void ScenePersetujuan::onTouchMoved(Touch*, Event*) {}
void ScenePersetujuan::onTouchEnded(Touch*, Event*) {}

void ScenePersetujuan::pressClose() {
    freeze = true;
    ButtonFeedback::run(buttonClose, ButtonFeedback::pictureBounce(), [this] { ButtonCloseCallback(); });
}

// The back key locks the gate at once, so a second back or a later Open
// cannot hand over again.
void ScenePersetujuan::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK || freeze || _handOver.isLeft()) return;
    pressClose();
}

void ScenePersetujuan::choose(int id) {
    if (_handOver.isLeft()) return;
    // Ids count from 1 and the array from 0. The picture is released even when the row is full,
    // but that early return leaves canPick false.
    choiceReady[id - 1] = true;
    if (pickCount >= 3) return;  // a fourth pick has no place
    touchSound();
    canPick = true;
    // pickCount is both the number of picks and the index of the next free place: with one pick
    // made, the new one goes to index 1 and the count becomes 2.
    picked[pickCount] = id;
    Sprite* slot = slots[pickCount];
    ++pickCount;
    slot->setVisible(true);
    slot->initWithFile(numbered("gfx/PersetujuanObject%d.png", id));
    cek();
}

void ScenePersetujuan::ButtonChooseACallback() { choose(1); }
void ScenePersetujuan::ButtonChooseBCallback() { choose(2); }
void ScenePersetujuan::ButtonChooseCCallback() { choose(3); }
void ScenePersetujuan::ButtonChooseDCallback() { choose(4); }
void ScenePersetujuan::ButtonChooseECallback() { choose(5); }

void ScenePersetujuan::cek() {
    if (pickCount != 0) {
        buttonUndo->setVisible(true);
        buttonUndo->setScale(0.8f);
        // Overrides the true that choose has just set: the third pick closes picking, and an undo
        // back to two reopens it.
        canPick = pickCount != 3;
    } else {
        buttonUndo->setVisible(false);
    }
    // The comparison is by position. For target {2, 4, 1}, picks {2, 4, -1} and {4, 2, 1} both
    // fail, and only {2, 4, 1} shows the Open button.
    const bool right = picked == target;
    buttonOpen->setVisible(right);
    buttonOpen->setScale(right ? 1.0f : 0.f);
    // The choices vanish when the row is right, clearing the area where the Open button appears;
    // an undo brings them back.
    for (Sprite* choice : choices) choice->setScale(right ? 0.f : 1.0f);
}

void ScenePersetujuan::ButtonUndoCallback() {
    if (_handOver.isLeft() || pickCount <= 0) return;
    touchSound();
    // Lowered first, so pickCount becomes the index of the last pick: going from 3 to 2 clears
    // index 2.
    --pickCount;
    slots[pickCount]->setVisible(false);
    picked[pickCount] = -1;
    if (pickCount == 0) {
        buttonUndo->setVisible(false);
        buttonUndo->setScale(0.f);
    }
    cek();
}

void ScenePersetujuan::ButtonCloseCallback() {
    closingMode = 0;
    playClosing();
    touchSound();
}

void ScenePersetujuan::ButtonOpenCallback() {
    // Has to be set before playClosing, which calls afterClosing at once. 1 leads to the settings
    // and 0 to the menu.
    closingMode = 1;
    playClosing();
    touchSound();
}

void ScenePersetujuan::playClosing() {
    freeze = true;
    afterClosing();
}

void ScenePersetujuan::afterClosing() {
    // Tested before the claim, so an unknown mode does not use up the one hand-over.
    if (closingMode != 0 && closingMode != 1) return;
    if (!_handOver.claim()) return;
    stopAllActions();
    TavioAudio::stopAllEffects();
    Scene* next = closingMode == 0 ? SceneMenu::scene() : SceneSetting::scene();
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));
}
