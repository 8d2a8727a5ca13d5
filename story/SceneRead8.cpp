#include "story/SceneRead8.h"

#include "platform/engine/render/Animation.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/render/TextureCache.h"
#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead7.h"
#include "story/SceneTamat.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead8;

const StoryFrame::Layout kLayout{8, "sfx/Shared/BS01"};

const char* const kDogSheet = "SceneRead8/Anjing.png";
const Rect kDogLeft(0, 0, 120, 121);  // the resting pose
const Rect kDogRight(120, 0, 120, 121);
const Vec2 kDogHome(841, 301);

// In the order they are added to the page (each draws above the ones before):
// the dog stands between the two background layers.
const std::vector<StoryPicture<P>> kPictures = {
    {&P::BGScene1A, "SceneRead8/BGScene1A.jpg", {512, 384}},
    {&P::Anjing, kDogSheet, kDogHome, {0.5f, 0.5f}, kDogLeft},
    {&P::BGScene1B, "SceneRead8/BGScene1B.png", {512, 384}},
    {&P::BebekEkor, "SceneRead8/BebekEkor.png", {776, 210}, {0, 0}},
    {&P::BebekBadan, "SceneRead8/BebekBadan.png", {756, 211}},
    {&P::BebekKepala, "SceneRead8/BebekKepala.png", {729, 214}, {0.5f, 0}},
    {&P::KakakBadan, "SceneRead8/KakakBadan.png", {459, 205}},
    {&P::KakakKepala, "SceneRead8/KakakKepala.png", {436, 284}, {0.5f, 0}},
    {&P::KakakTangan, "SceneRead8/KakakTangan.png", {472, 251}, {0, 0}},
    {&P::TitoTanganKiri, "SceneRead8/TitoTanganKiri.png", {627, 213}, {0, 0}},
    {&P::TitoBadan, "SceneRead8/TitoBadan.png", {629, 177}},
    {&P::TitoBenang, "SceneRead8/TitoBenang.png", {623, 191}},
    {&P::TitoKaleng, "SceneRead8/TitoKaleng.png", {565, 146}},
    {&P::TitoKepala, "SceneRead8/TitoKepala.png", {602, 223}, {0.5f, 0}},
    {&P::TitoLayangan, "SceneRead8/TitoLayangan.png", {673, 257}, {0, 0}},
    {&P::TitoTanganKanan, "SceneRead8/TitoTanganKanan.png", {607, 223}, {1, 1}},
    {&P::Tupai, "SceneRead8/Tupai.png", {312, 472}},
    {&P::Foreground, "SceneRead8/Forefround.png", {104, 123}},
    {&P::BunglonBadan, "SceneRead8/BunglonBadan.png", {144, 180}},
    {&P::BunglonWarna, "SceneRead8/BunglonBadan.png", {144, 180}},
    {&P::BunglonLidah, "SceneRead8/BunglonLidah.png", {187, 156}},
    {&P::BunglonMata, "SceneRead8/BunglonMata.png", {170, 177}},
};

// Sentence 3 ends with a blank: sentences 3 and 4 are one split over two lines.
const std::vector<const char*> kSentences = {
    "Sore harinya, Tito bermain layang-layang bersama Kakak.",
    "Ia merasa bangga pada layang-layang yang dibuatnya sendiri.",
    "Nah Teman-teman dirumah ",
    "juga bisa lho membuat layang-layang sendiri! Selamat berkreasi...",
};

// Hotspots in test order; the last column is the auto-play successor.
enum { kKakak, kTito, kBebek, kAnjing, kTupai, kBunglon };
const std::vector<StoryHotspot<P>> kHotspots = {
    {{370, 93, 150, 400}, &P::playAnimKakak, kTito},
    {{547, 127, 140, 230}, &P::playAnimTito, kBebek},
    {{697, 151, 100, 160}, &P::playAnimBebek, kAnjing},
    {{794, 233, 100, 150}, &P::playAnimAnjing, kTupai},
    {{259, 426, 100, 100}, &P::playAnimTupai, kBunglon},
    {{62, 123, 150, 100}, &P::playAnimBungklon, kKakak},
};

// closingMode 0 Home, 1 Prev, 2 Next. Prev turns the page forwards, as Next
// does elsewhere; the ending page opens through a fade with the depth test
// left on.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead7::scene, StoryFrame::Turn::FORWARD, true, "SceneRead7"},
    {&SceneTamat::scene, StoryFrame::Turn::FADE, true, "SceneTamat"},
};

}  // namespace

Scene* SceneRead8::scene() { return ScreenScene::wrap(new SceneRead8(), "SceneRead8"); }

SceneRead8::~SceneRead8() = default;

bool SceneRead8::init() {
    if (!Layer::init()) return false;
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    // The colour overlay waits invisible until the chameleon's animation.
    BunglonWarna->setOpacity(0);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

void SceneRead8::playOpening() {
    frame.open([this] { sVoice(); });
    // The dog bobs for as long as the page lives.
    Anjing->runAction(callN(this, &P::animasi1));
}

void SceneRead8::sVoice() {
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {4.1f, [this] { sVoice2(); }},
                   {4.1f, [this] { sVoice3(); }},
                   {2.0f, [this] { sVoice4(); }},
                   {5.3f, [this] { cekOtomatis(); }}});
}

void SceneRead8::sVoice1() { frame.voiceStep(1); }
void SceneRead8::sVoice2() { frame.voiceStep(2); }
void SceneRead8::sVoice3() { frame.voiceStep(3); }
void SceneRead8::sVoice4() { frame.voiceStep(4); }
void SceneRead8::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

void SceneRead8::defaultButtonCallback(Ref* sender) {
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

void SceneRead8::afterClosing() { frame.leave(); }

bool SceneRead8::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
void SceneRead8::onTouchMoved(Touch*, Event*) {}
void SceneRead8::onTouchEnded(Touch*, Event*) {}

void SceneRead8::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

// The dog's bob: 2 down and back up every 0.6 s, for ever.
void SceneRead8::animasi1(Node* node) {
    node->runAction(RepeatForever::create(moves(0.3f, {{0, -2}, {0, 2}})));
}

// The duck's hop, run beside each part's own sequence: 50 to the left and
// back in two hops. Only the tail's hop ends with the finish step, so the
// animation finishes once, not once per part.
void SceneRead8::animasi2(Node* node) {
    node->runAction(seq({JumpBy::create(0.6f, {-50, 0}, 20, 1), delay(1.0f), JumpBy::create(1.0f, {50, 0}, 20, 2),
                         node == BebekEkor ? call(this, &P::bBebekFinish) : nullptr}));
}

// The chameleon's hop: 10 to the right, a wait while it changes colour, and
// back with the glue sound (once per part, four at the same moment).
void SceneRead8::animasi3(Node* node) {
    node->runAction(seq({JumpBy::create(0.4f, {10, 0}, 15, 1), delay(2.8f), call(this, &P::sBunglon2),
                         JumpBy::create(0.4f, {-10, 0}, 15, 1)}));
}

void SceneRead8::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }
void SceneRead8::playClosing() {}
void SceneRead8::afterOpening() { frame.freeze = false; }
void SceneRead8::unfreeze() { frame.freeze = false; }

// --- objects ---------------------------------------------------------------------

void SceneRead8::playAnimKakak() {
    frame.startAnim(kKakak);
    KakakKepala->runAction(seq({call(this, &P::sKakak), RotateBy::create(0.4f, 5), delay(0.6f),
                                RotateBy::create(0.4f, -5), call(this, &P::bKakakFinish)}));
    KakakTangan->runAction(rotations(0.35f, {-7, 7, -7, 7}));
}
void SceneRead8::sKakak() { frame.sound("sfx/Shared/07Kakak"); }
void SceneRead8::bKakakFinish() { frame.finish(kKakak); }

void SceneRead8::playAnimTito() {
    frame.startAnim(kTito);
    TitoKepala->runAction(seq({call(this, &P::sTito), RotateBy::create(0.4f, 7), delay(0.8f),
                               RotateBy::create(0.4f, -7), call(this, &P::bTitoFinish)}));
    TitoTanganKiri->runAction(rotations(0.4f, {7, -7, 7, -7}));
    TitoBenang->runAction(rotations(0.4f, {6, -6, 6, -6}));
    auto sway = [](float angle, Vec2 offset) {
        return Spawn::create(RotateBy::create(0.4f, angle), MoveBy::create(0.4f, offset));
    };
    TitoLayangan->runAction(seq({sway(-5, {6, -8}), sway(5, {-6, 8}), sway(-5, {6, -8}), sway(5, {-6, 8})}));
    TitoTanganKanan->runAction(rotations(0.4f, {-15, 15, -15, 15}));
    TitoKaleng->runAction(seq({sway(7, {-4, 0}), sway(-7, {4, 0}), sway(7, {-4, 0}), sway(-7, {4, 0})}));
}
void SceneRead8::sTito() { frame.sound("sfx/Shared/03Tito"); }
void SceneRead8::bTitoFinish() { frame.finish(kTito); }

// The duck hops off and back while its tail wags (quacking at 0 and 1.2 s)
// and its head nods.
void SceneRead8::playAnimBebek() {
    frame.startAnim(kBebek);
    BebekEkor->runAction(seq({call(this, &P::sBebek1), callN(this, &P::animasi2),
                              rotations(0.2f, {-10, 10, -10, 10, -10, 10}), call(this, &P::sBebek1),
                              rotations(0.2f, {-10, 10})}));
    BebekBadan->runAction(callN(this, &P::animasi2));
    BebekKepala->runAction(seq({callN(this, &P::animasi2), rotations(0.4f, {5, -5, 5, -5})}));
}
void SceneRead8::sBebek1() { frame.sound("sfx/Shared/08Bebek"); }
void SceneRead8::sBebek2() { frame.sound("sfx/Shared/08Bebek2"); }
void SceneRead8::bBebekFinish() { frame.finish(kBebek); }

FiniteTimeAction* SceneRead8::dogPose() const {
    Texture2D* sheet = TextureCache::getInstance()->addImage(std::string("gfx/") + kDogSheet);
    // Without the sheet the poses are only their time, so the timeline holds.
    if (!sheet) return delay(0.4f);
    SpriteFrame* right = SpriteFrame::createWithTexture(sheet, kDogRight);
    SpriteFrame* left = SpriteFrame::createWithTexture(sheet, kDogLeft);
    return Animate::create(Animation::createWithSpriteFrames({right, right, right, left}, 0.1f));
}

// The dog leaps up to the left, drops below its place, jumps back 40 to the
// right and climbs back, barking three times; it ends one unit below its
// place, and the next animation's first move brings it back.
void SceneRead8::playAnimAnjing() {
    frame.startAnim(kAnjing);
    Anjing->stopAllActions();
    // Back to its place beside the moves below. Taken as the offset from here,
    // so that it adds up with them (a plain move-to would set the position
    // outright and swallow their first 0.2 s).
    Anjing->runAction(MoveBy::create(0.2f, kDogHome - Anjing->getPosition()));
    Anjing->runAction(seq({call(this, &P::sGukguk1), EaseIn::create(MoveBy::create(0.5f, {-20, 27}), 0.3f),
                           delay(0.3f), call(this, &P::sGukguk2), MoveBy::create(0.5f, {-20, -83}),
                           MoveBy::create(0.f, {40, 0}), delay(0.5f), call(this, &P::sGukguk3),
                           MoveBy::create(1.0f, {0, 55}), callN(this, &P::animasi1), call(this, &P::bAnjingFinish)}));
    Anjing->runAction(seq({delay(0.3f), dogPose(), delay(0.2f), dogPose(), delay(1.0f), dogPose()}));
}
void SceneRead8::sGukguk1() { frame.sound("sfx/Shared/08Gukguk1"); }
void SceneRead8::sGukguk2() { frame.sound("sfx/Shared/08Gukguk2"); }
void SceneRead8::sGukguk3() { frame.sound("sfx/Shared/08Gukguk3"); }
void SceneRead8::bAnjingFinish() { frame.finish(kAnjing); }

void SceneRead8::playAnimTupai() {
    frame.startAnim(kTupai);
    Tupai->runAction(seq({call(this, &P::sTupai), JumpBy::create(0.4f, {0, 0}, 25, 1), delay(0.2f),
                          JumpBy::create(0.3f, {0, 0}, 10, 1), call(this, &P::bTupaiFinish)}));
}
void SceneRead8::sTupai() { frame.sound("sfx/Shared/08Tupai"); }
void SceneRead8::bTupaiFinish() { frame.finish(kTupai); }

// The chameleon hops aside and its body seems to turn brown, cyan, red, green
// and yellow: the overlay fades in tinted, changes tint with a sound each
// time, and fades out again (it keeps the yellow tint, invisible).
void SceneRead8::playAnimBungklon() {
    frame.startAnim(kBunglon);
    auto tint = [](float seconds, uint8_t r, uint8_t g, uint8_t b) { return TintTo::create(seconds, r, g, b); };
    BunglonWarna->runAction(seq({call(this, &P::sBunglon1), callN(this, &P::animasi3), delay(0.4f),
                                 call(this, &P::sBunglonSinar),
                                 Spawn::create(FadeTo::create(0.3f, 200), tint(0.6f, 153, 102, 51)),
                                 call(this, &P::sBunglonSinar), tint(0.3f, 5, 250, 220), delay(0.3f),
                                 call(this, &P::sBunglonSinar), tint(0.3f, 255, 5, 15), delay(0.3f),
                                 call(this, &P::sBunglonSinar), tint(0.3f, 50, 250, 5), delay(0.3f),
                                 call(this, &P::sBunglonSinar), tint(0.2f, 220, 255, 5), delay(0.2f),
                                 Spawn::create(FadeTo::create(0.4f, 0), delay(0.4f)),
                                 call(this, &P::bBungklonFinish)}));
    BunglonBadan->runAction(callN(this, &P::animasi3));
    BunglonLidah->runAction(callN(this, &P::animasi3));
    BunglonMata->runAction(callN(this, &P::animasi3));
}
void SceneRead8::sBunglon1() { frame.sound("sfx/Shared/03Lem1"); }
void SceneRead8::sBunglon2() { frame.sound("sfx/Shared/07Lem1"); }
void SceneRead8::sBunglonSinar() { frame.sound("sfx/Shared/05Panah"); }
void SceneRead8::bBungklonFinish() { frame.finish(kBunglon); }
