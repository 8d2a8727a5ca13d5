// The memory card game's cards: the six levels, the deal, the preview,
// turning and judging, and the celebration after the last level.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "games/SceneBermain2.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Touch.h"
#include "services/GlobalVar.h"
#include "services/HitTest.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"

using namespace engine;

namespace {

// Cards stand row by row from the top left: card k at column k % columns of
// row k / columns.
struct LevelLayout {
    // Must be even, because cards are dealt in pairs, at most 32, and no more than columns times
    // rows, or the position lookup would run past the vectors.
    int cards;
    std::vector<float> columns;  // x of each column
    std::vector<float> rows;     // y of each row, top first
    float cardScale;
    float pictureScale;
};

// Each grid is filled completely: 2 x 2, 3 x 2, 4 x 3, 6 x 3, 7 x 4 and 8 x 4. Level n uses entry
// n - 1.
const LevelLayout kLevels[] = {
    {4, {377, 627}, {514, 234}, 1.0f, 1.0f},
    {6, {262, 502, 742}, {534, 234}, 0.9f, 0.9f},
    {12, {202, 402, 602, 802}, {570, 379, 188}, 0.7f, 0.8f},
    {18, {127, 277, 427, 577, 727, 877}, {564, 384, 204}, 0.6f, 0.7f},
    {28, {142, 262, 382, 502, 622, 742, 862}, {601, 455, 309, 163}, 0.5f, 0.6f},
    {32, {131, 237, 343, 449, 555, 661, 767, 873}, {601, 455, 313, 167}, 0.48f, 0.8f},
};
// Has to match the number of entries in kLevels: it bounds the index in resetPlay and tells
// cekKartu when the last level is cleared.
constexpr int kLevelCount = 6;

const char* const kClosedCard = "SceneBermain2/TebakKartuTutup.png";
const char* const kOpenFace = "SceneBermain2/TebakKartuBuka.png";
const char* const kSnowTexture = "gfx/SceneBermain2/PartikelResult.png";
// Tags of a card's two children. They let removeFace delete both parts and jumpPicture move the
// picture without the face behind it.
constexpr int kFaceTag = 0;
constexpr int kPictureTag = 1;
constexpr float kHalfTurn = 0.2f;

// Gives 0 to count - 1. A count of 0 would divide by zero, so callers need at least one picture or
// card.
int randomIndex(int count) { return std::abs(std::rand()) % count; }

}  // namespace

// Null for an index out of range and also when no such card is on the layer, so callers test the
// result before use.
Node* SceneBermain2::card(int k) const {
    if (k < 0 || k >= kMaxCards) return nullptr;
    return getChildByTag(kCardTag + k);
}

ScaleTo* SceneBermain2::narrow() const { return ScaleTo::create(kHalfTurn, 0.f, cardScale); }

ScaleTo* SceneBermain2::widen() const { return ScaleTo::create(kHalfTurn, cardScale, cardScale); }

CallFuncN* SceneBermain2::flip() {
    return CallFuncN::create([this](Node* turned) { pasangGambarWithParam(turned); });
}

// --- building a level ------------------------------------------------------------------

void SceneBermain2::resetPlay() {
    if (left()) return;
    // level is 0 before start() and after the last level; without this test the table would be
    // read at index -1.
    if (level < 1 || level > kLevelCount) {
        log("SceneBermain2: no level %d to deal", level);
        return;
    }
    const LevelLayout& layout = kLevels[level - 1];
    cardCount = layout.cards;
    const size_t columns = layout.columns.size();
    // Example from level 2 with three columns: card 4 gets column 4 % 3 = 1 and row 4 / 3 = 1,
    // which is x 502, y 234.
    for (int k = 0; k < cardCount; ++k)
        cardPosition[k] = Vec2(layout.columns[k % columns], layout.rows[k / columns]);
    cardScale = layout.cardScale;
    pictureScale = layout.pictureScale;
    // The order matters: randomPosisi hands out the pictures that randomGambar has just shuffled,
    // and the preview below shows what randomPosisi placed.
    randomGambar();
    randomPosisi();

    // Goes through all 32 possible tags, not just cardCount, so the old cards vanish whatever the
    // size of the previous deal.
    for (int k = 0; k < kMaxCards; ++k) removeChildByTag(kCardTag + k, true);
    for (int k = 0; k < cardCount; ++k) {
        Sprite* c = StandIn::picture(kClosedCard, false);
        c->setTag(kCardTag + k);
        c->setPosition(cardPosition[k]);
        c->setScale(cardScale);
        addChild(c, 0);
        cardState[k] = 0;
    }
    openCount = 0;
    bukaSemua();
}

void SceneBermain2::randomGambar() {
    // Clears the previous shuffle. Otherwise isBeda would compare new draws with leftovers in
    // slots not yet filled.
    for (int i = 0; i < kMaxPictures; ++i) pictureOrder[i] = -1;
    for (int i = 0; i < kMaxPictures; ++i) {
        // Draws again until the number is not used in another slot. This ends only if pictureCount
        // is at least kMaxPictures; with fewer pictures the last slots could never be filled.
        do {
            pictureOrder[i] = randomIndex(pictureCount);
        } while (isBeda(i));
    }
}

// True when another slot already holds the picture of slot i. Unfilled slots hold -1 and never
// match a drawn number.
bool SceneBermain2::isBeda(int i) {
    for (int j = 0; j < kMaxPictures; ++j)
        if (j != i && pictureOrder[j] == pictureOrder[i]) return true;
    return false;
}

void SceneBermain2::randomPosisi() {
    for (int k = 0; k < cardCount; ++k) cardPicture[k] = -1;
    // Takes the first cardCount / 2 shuffled pictures and puts each on two random free cards.
    // Level 1 uses two pictures for four cards. As the count is even, a free card is left for
    // every copy and the inner loop can end.
    for (int k = 0; k < cardCount / 2; ++k) {
        for (int copy = 0; copy < 2; ++copy) {
            int c;
            do {
                c = randomIndex(cardCount);
            } while (cardPicture[c] != -1);
            cardPicture[c] = pictureOrder[k];
        }
    }
}

void SceneBermain2::bukaSemua() {
    canTouch = false;
    for (int k = 0; k < cardCount; ++k) {
        Node* c = card(k);
        if (!c) continue;
        // Staggers the cards in a wave that starts within one second at any size: steps of 0.25
        // seconds with 4 cards, 1/32 second with 32.
        const float wait = static_cast<float>(k) / static_cast<float>(cardCount);
        // flip() appears twice on purpose: the first adds the face, the second finds it there and
        // removes it. Both run at width 0, where the swap can't be seen.
        c->runAction(Sequence::create(
            {DelayTime::create(wait), narrow(), CallFunc::create([this] { sKartuOpen(); }), flip(), widen(),
             DelayTime::create(2.0f), narrow(), CallFunc::create([this] { sKartuOpen(); }), flip(), widen()}));
    }
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { bKartuFinish(); })));
}

// --- a card's face -------------------------------------------------------------------------

void SceneBermain2::pasangGambarWithParam(Node* c) {
    if (!c) return;
    // Works as a toggle: a card with children is open and gets closed, a card without any is
    // opened.
    if (c->getChildrenCount() > 0) {
        c->removeAllChildren();
        return;
    }
    const int k = c->getTag() - kCardTag;
    const Vec2 centre(c->getContentSize().width / 2.f, c->getContentSize().height / 2.f);
    Sprite* face = StandIn::picture(kOpenFace, false);
    face->setPosition(centre);
    c->addChild(face, 0, kFaceTag);
    if (k < 0 || k >= cardCount || cardPicture[k] < 0 || cardPicture[k] >= pictureCount) return;
    Sprite* picture = StandIn::direct(objectPicture[cardPicture[k]]);
    picture->setPosition(centre);
    // The picture is a child of the card, so both scales multiply: on level 6 it appears at 0.48 x
    // 0.8 = 0.384.
    picture->setScale(pictureScale);
    c->addChild(picture, 0, kPictureTag);
}

// Unlike pasangGambarWithParam this only ever closes, so calling it on a card without a face
// changes nothing.
void SceneBermain2::removeFace(int k) {
    Node* c = card(k);
    if (!c) return;
    for (int tag : {kFaceTag, kPictureTag})
        if (Node* part = c->getChildByTag(tag)) part->removeFromParent();
}

void SceneBermain2::hapusGambar1() { removeFace(firstCard); }

void SceneBermain2::hapusGambar2() { removeFace(secondCard); }

// --- turning ---------------------------------------------------------------------------------

bool SceneBermain2::onTouchBegan(Touch* touch, Event*) {
    if (freeze || left()) return false;
    // The touch is accepted but has no effect during the preview, while a pair is being judged and
    // after the last level.
    if (!canTouch || openCount > 1) return true;
    const Vec2 point = touch->getLocation();
    // Only cards in state 0 are considered, so an open or matched card can't be picked and
    // firstCard and secondCard are always different.
    int k = 0;
    while (k < cardCount && !(cardState[k] == 0 && HitTest::contains(card(k), point))) ++k;
    if (k == cardCount) return true;  // no closed card there
    cardState[k] = 1;
    if (openCount == 0) {
        firstCard = k;
        openCount = 1;
        turnCard(k, false);
    } else {
        secondCard = k;
        // Closed at once, before the turn begins, so a third card can't be opened or the two
        // indices overwritten until bKartuFinish allows touches again.
        canTouch = false;
        openCount = 2;
        turnCard(k, true);
    }
    return true;
}

void SceneBermain2::turnCard(int k, bool second) {
    Node* c = card(k);
    if (!c) return;
    std::vector<FiniteTimeAction*> steps{CallFunc::create([this] { sKartuOpen(); }),
                                         narrow(), flip(),
                                         widen()};
    // Only the second card triggers the judgement, 0.2 + 0.2 + 0.3 = 0.7 seconds after the touch,
    // which leaves a moment to see both pictures.
    if (second) {
        steps.push_back(DelayTime::create(0.3f));
        steps.push_back(CallFunc::create([this] { cekKartu(); }));
    }
    c->runAction(Sequence::create(steps));
}

void SceneBermain2::onTouchMoved(Touch*, Event*) {}

void SceneBermain2::onTouchEnded(Touch*, Event*) {}

// --- judging ---------------------------------------------------------------------------------

void SceneBermain2::cekKartu() {
    if (left()) return;
    openCount = 0;
    if (cardPicture[firstCard] != cardPicture[secondCard]) {
        cardState[firstCard] = 0;
        cardState[secondCard] = 0;
        if (Node* c = card(firstCard))
            c->runAction(Sequence::create({CallFunc::create([this] { sKartuBack(); }),
                                           narrow(),
                                           CallFunc::create([this] { hapusGambar1(); }),
                                           widen()}));
        // Both cards need the same 0.4 seconds to turn back, so it is enough for this one to end
        // with bKartuFinish. The faces are removed halfway, through firstCard and secondCard,
        // which therefore must not change before then.
        if (Node* c = card(secondCard))
            c->runAction(Sequence::create({narrow(),
                                           CallFunc::create([this] { hapusGambar2(); }),
                                           widen(),
                                           CallFunc::create([this] { bKartuFinish(); })}));
        return;
    }
    jumpPicture(firstCard);
    jumpPicture(secondCard);
    cardState[firstCard] = 2;
    cardState[secondCard] = 2;
    // Has to come after both states are set to 2, or the last pair would not count as a win.
    if (!cekMenang()) {
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { sBenar(); }),
                                   CallFunc::create([this] { bKartuFinish(); })));
        return;
    }
    ++level;
    char praise[16];
    std::snprintf(praise, sizeof praise, "sfx/true%d", GlobalVar::getRandom(1, 4));
    TavioAudio::playEffect(praise, 1.0f, false, false);
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { sBenar(); })));
    // Clearing level 5 gives 6, which is dealt after one second. Clearing level 6 gives 7, so
    // level returns to 0 and the celebration follows. canTouch stays false in both cases until a
    // new preview opens it.
    if (level > kLevelCount) {
        level = 0;
        runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([this] { result(); })));
    } else {
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { resetPlay(); })));
    }
}

void SceneBermain2::jumpPicture(int k) {
    Node* c = card(k);
    Node* picture = c ? c->getChildByTag(kPictureTag) : nullptr;
    // A jump with no displacement, so the picture lands where it started. The height is in the
    // card's own units: 40 x 0.48 = 19.2 on level 6.
    if (picture) picture->runAction(JumpBy::create(1.0f, Vec2(0, 0), 40.f, 1));
}

bool SceneBermain2::cekMenang() {
    for (int k = 0; k < cardCount; ++k)
        if (cardState[k] != 2) return false;
    return true;
}

void SceneBermain2::bKartuFinish() {
    // Reached through delayed steps; without the test one of them could lift the freeze that
    // playClosing has set.
    if (left()) return;
    freeze = false;
    canTouch = true;
}

// --- celebration -------------------------------------------------------------------------------

void SceneBermain2::result() {
    if (left()) return;
    TavioAudio::playEffect("sfx/applause", 1.0f, false, false);
    // At order 2 the dim layer covers the cards but stays below the snow at 5 and the raised glow
    // and mascot.
    dimLayer->runAction(FadeTo::create(0.5f, 150));
    glow->setLocalZOrder(51);
    glow->runAction(RepeatForever::create(RotateBy::create(3.0f, 360.f)));
    glow->runAction(FadeIn::create(1.0f));
    mascot->setLocalZOrder(51);
    mascot->runAction(JumpTo::create(0.5f, Vec2(494, 400), 150.f, 1));
    buttonReplay->runAction(Sequence::create(DelayTime::create(1.5f), Show::create()));
    // Hidden while it moves from its corner to the spot beside Replay; both buttons then appear
    // together after 1.5 seconds.
    buttonHome->setVisible(false);
    buttonHome->setPosition(360, 150);
    buttonHome->runAction(Sequence::create(DelayTime::create(1.5f), Show::create()));
    snow();
}

void SceneBermain2::snow() {
    ParticleSnow* snow = ParticleSnow::createWithTotalParticles(80);
    if (!snow) return;
    snow->setPosition(400, 1000);
    // If the picture can't be loaded, the snow keeps the texture it already has.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(kSnowTexture)) snow->setTexture(texture);
    snow->setLife(10.f);
    snow->setSpeed(300.f);
    snow->setStartSize(100.f);
    snow->setStartSizeVar(50.f);
    snow->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    // The emission has no end, so the snow falls until the layer itself goes away.
    snow->setDuration(ParticleSystem::DURATION_INFINITY);
    snow->setBlendAdditive(true);
    snow->setAutoRemoveOnFinish(true);
    addChild(snow, 5);
    snow->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(3.0f, -5.f), DelayTime::create(4.0f), RotateTo::create(3.0f, 5.f))));
}
