// The picture quiz's questions, answers and countdown.
#include <cstdio>

#include "games/SceneBermain3.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Touch.h"
#include "services/GlobalVar.h"
#include "services/HitTest.h"
#include "services/TavioAudio.h"

using namespace engine;

namespace {

void playSound(const char* name) { TavioAudio::playEffect(name, 1.0f, false, false); }

// The feedback of a touched picture: a short swell.
FiniteTimeAction* swell() { return Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.3f, 1.0f)); }

}  // namespace

// --- questions -------------------------------------------------------------------------

void SceneBermain3::generateSoal() {
    if (left()) return;
    const int last = objectCount - 1;
    const int a = _draw(0, last);
    // Repeats are drawn again until all three differ: 4, 4, 9 redraws the second until it is not
    // 4, then the third if it now matches either. With fewer than three objects these loops would
    // never end.
    int b = _draw(0, last);
    int c = _draw(0, last);
    while (b == a) b = _draw(0, last);
    while (c == b || c == a) c = _draw(0, last);
    const int shown[3] = {a, b, c};
    answer = shown[_draw(0, 2)];
    answered = false;

    playSound("sfx/yang_manakah_gambar");
    // The name is spoken 1.8 s after the question's opening words begin. The key lets playClosing
    // cancel it.
    scheduleOnce([this](float dt) { sObject(dt); }, 1.8f, "sObject");
    for (int k = 0; k < 3; ++k) showPicture(k, shown[k]);

    char question[128];
    std::snprintf(question, sizeof question, "Yang manakah gambar %s ?", objectName[answer]);
    questionLabel->setString(question);
}

void SceneBermain3::showPicture(int k, int object) {
    Sprite* p = picture[k];
    p->setScale(0.f);
    if (!p->initWithFile(objectPicture[object])) {
        // No stale object may stand in for the missing one.
        log("HILANG %s", objectPicture[object]);
        p->setTexture(nullptr);
        p->setTextureRect(Rect::ZERO);
    }
    // judge compares this tag with answer. It is set even when the file failed to load, so the
    // question can still be answered.
    p->setTag(object);
    p->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(k + 1)),
                                  EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
}

void SceneBermain3::sObject(float) {
    if (left()) return;
    // A question answered right stays closed until the next one comes.
    if (!answered) freeze = false;
    if (answer >= 0 && answer < objectCount) playSound(objectVoice[answer]);
}

// --- answers -----------------------------------------------------------------------------

bool SceneBermain3::onTouchBegan(Touch* touch, Event*) {
    if (freeze || left()) return false;
    const Vec2 point = touch->getLocation();
    if (HitTest::contains(picture[0], point)) {
        judge(0);
    } else if (HitTest::contains(picture[1], point)) {
        judge(1);
    }
    if (HitTest::contains(picture[2], point)) judge(2);
    return true;
}

void SceneBermain3::judge(int k) {
    // Places count from 0 here but from 1 in showBenar and showSalah, which take the 1 off again
    // for the array.
    if (picture[k]->getTag() == answer) {
        showBenar(k + 1);
    } else {
        showSalah(k + 1);
    }
}

void SceneBermain3::showBenar(int k) {
    if (k < 1 || k > 3) return;
    freeze = true;
    answered = true;
    char praise[16];
    std::snprintf(praise, sizeof praise, "sfx/true%d", _draw(1, 4));
    playSound(praise);
    for (int i = 0; i < 3; ++i) {
        if (i == k - 1) {
            picture[i]->runAction(swell());
        } else {
            picture[i]->runAction(EaseBackIn::create(ScaleTo::create(0.5f, 0.f)));
        }
    }
    // The swell and the shrinking both take 0.5 s, so they are over when the next question resets
    // the sprites. As an action of the layer, this step is dropped by cekWaktu's stopAllActions if
    // time runs out first.
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { generateSoal(); })));
    score += 10;
    GlobalVar::setLabelWithValue(scoreLabel, score, 4);
}

void SceneBermain3::showSalah(int k) {
    if (k < 1 || k > 3) return;
    // Touches stay closed for 0.6 s, just longer than the 0.5 s animations below, so the pictures
    // are back at full size before the next try.
    freeze = true;
    // A right answer given meanwhile keeps the question closed.
    runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this] {
                                   if (!answered) unfreeze();
                               })));
    playSound("sfx/wrong");
    for (int i = 0; i < 3; ++i) {
        if (i == k - 1) {
            picture[i]->runAction(swell());
        } else {
            picture[i]->runAction(Sequence::create(ScaleTo::create(0.2f, 0.f), ScaleTo::create(0.3f, 1.0f)));
        }
    }
    score -= 10;
    // A wrong answer at 0 gives -10 and is put back to 0.
    if (score < 0) score = 0;
    GlobalVar::setLabelWithValue(scoreLabel, score, 4);
}

void SceneBermain3::unfreeze() { freeze = false; }

void SceneBermain3::onTouchMoved(Touch*, Event*) {}

void SceneBermain3::onTouchEnded(Touch*, Event*) {}

// --- countdown ---------------------------------------------------------------------------

void SceneBermain3::cekWaktu(float) {
    if (left()) return;
    --timeLeft;
    if (timeLeft < 0) timeLeft = 0;
    // Ticks at 9 down to 0, ten times in all.
    if (timeLeft <= 9) playSound("sfx/timetick");
    GlobalVar::setLabelTimer(timeLabel, timeLeft);
    if (timeLeft >= 1) return;
    unschedule("cekWaktu");
    // Drops a next question still waiting from showBenar. The closing step below must be started
    // after this call, or it would be dropped too; its 1.5 s leave time for a button press, which
    // then wins.
    stopAllActions();
    closingMode = 2;
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { closeAfterTimeOut(); })));
}
