#include "story/SceneRead1.h"

#include "platform/engine/render/Animation.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/render/TextureCache.h"
#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead2.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead1;

const StoryFrame::Layout kLayout{1, "sfx/Shared/BS01"};

const char* const kBirdSheet = "SceneRead1/Burung.png";
const Rect kBirdLeft(0, 0, 75, 63);
const Rect kBirdRight(75, 0, 75, 63);

// In the order they are added to the page (each draws above the ones before).
const std::vector<StoryPicture<P>> kPictures = {
    {&P::BGScene1, "SceneRead1/BGScene1.jpg", {512, 384}},
    {&P::LayangRusak, "SceneRead1/LayangRusak.png", {476, 484}},
    {&P::Pohon, "SceneRead1/Pohon.png", {274, 477}},
    {&P::Mangga, "SceneRead1/Mangga.png", {347, 542}},
    {&P::AyamBadan, "SceneRead1/AyamBadan.png", {784, 226}},
    {&P::AyamSayap, "SceneRead1/AyamSayap.png", {788, 240}, {1, 1}},
    {&P::AyamKepala, "SceneRead1/AyamKepala.png", {794, 234}, {0.5f, 0}},
    {&P::BolinTanganKiri, "SceneRead1/BolinTanganKiri.png", {411, 208}, {0, 0}},
    {&P::BolinBadan, "SceneRead1/BolinBadan.png", {412, 175}},
    {&P::BolinBenang, "SceneRead1/BolinBenang.png", {398, 193}},
    {&P::BolinKepala, "SceneRead1/BolinKepala.png", {387, 217}, {0.5f, 0}},
    {&P::BolinLayangan, "SceneRead1/BolinLayangan.png", {459, 258}, {0, 0}},
    {&P::BolinTanganKanan, "SceneRead1/BolinTanganKanan.png", {371, 195}},
    {&P::Burung, kBirdSheet, {108, 399}, {0.5f, 0.5f}, kBirdLeft},
    {&P::CacingLubang, "SceneRead1/CacingLubang.png", {924, 156}},
    {&P::Cacing, "SceneRead1/Cacing.png", {927, 160}},
    {&P::CacingTutupLubang, "SceneRead1/CacingTutupLubang.png", {926, 150}},
    {&P::DikaTanganKiri, "SceneRead1/DikaTanganKiri.png", {628, 213}, {0, 0}},
    {&P::DikaBadan, "SceneRead1/DikaBadan.png", {629, 178}},
    {&P::DikaBenang, "SceneRead1/DikaBenang.png", {602, 193}},
    {&P::DikaKaleng, "SceneRead1/DikaKaleng.png", {567, 147}},
    {&P::DikaLayangan, "SceneRead1/DikaLayangan.png", {673, 257}, {0, 0}},
    {&P::DikaTanganKanan, "SceneRead1/DikaTanganKanan.png", {609, 223}, {1, 1}},
    {&P::DikaKepala, "SceneRead1/DikaKepala.png", {593, 216}, {0.5f, 0}},
    {&P::TitoTanganKiri, "SceneRead1/TitoTanganKiri.png", {254, 215}, {0, 1}},
    {&P::TitoBadan, "SceneRead1/TitoBadan.png", {250, 185}},
    {&P::TitoKepala, "SceneRead1/TitoKepala.png", {230, 211}, {0.5f, 0}},
    {&P::TitoTanganKanan, "SceneRead1/TitoTanganKanan.png", {229, 184}, {1, 0}},
    {&P::Foreground, "SceneRead1/Foreground.png", {105, 125}},
};

const std::vector<const char*> kSentences = {
    "Suatu hari di musim panas, Tito dan kawan-kawan asyik bermain layang-layang.",
    "Wuuss.. wuss.. angin bertiup dengan kencang. Dan.. o..o..",
    "Benang layang-layang milik Tito putus.",
    "Layang-layang itu terbang terbawa angin dan akhirnya tersangkut ke dahan pohon.",
};

// Hotspots in test order; the last column is the auto-play successor.
enum { kTito, kBolin, kDika, kBurung, kMangga, kAyam, kCacing, kLayang };
const std::vector<StoryHotspot<P>> kHotspots = {
    {{182, 131, 120, 230}, &P::playAnimTito, kBolin},
    {{333, 116, 130, 250}, &P::playAnimBotak, kDika},
    {{534, 125, 140, 250}, &P::playAnimDika, kBurung},
    {{61, 349, 100, 100}, &P::playAnimBurung, kMangga},
    {{289, 476, 100, 100}, &P::playAnimMangga, kAyam},
    {{737, 185, 100, 100}, &P::playAnimAyam, kCacing},
    {{884, 107, 100, 100}, &P::playAnimCacing, kLayang},
    {{423, 438, 120, 100}, &P::playAnimLayang, kTito},
};

// closingMode 0 Home, 1 Prev, 2 Next.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead2::scene, StoryFrame::Turn::FORWARD, true, "SceneRead2"},
};

}  // namespace

Scene* SceneRead1::scene() { return ScreenScene::wrap(new SceneRead1(), "SceneRead1"); }

SceneRead1::~SceneRead1() = default;

bool SceneRead1::init() {
    if (!Layer::init()) return false;
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

void SceneRead1::playOpening() {
    frame.open([this] { sVoice(); });
    // The bird beats its wings for as long as the page lives.
    Texture2D* sheet = TextureCache::getInstance()->addImage(std::string("gfx/") + kBirdSheet);
    if (!sheet) return;
    Animation* wings = Animation::createWithSpriteFrames(
        {SpriteFrame::createWithTexture(sheet, kBirdRight), SpriteFrame::createWithTexture(sheet, kBirdLeft)}, 0.2f);
    Burung->runAction(RepeatForever::create(Animate::create(wings)));
}

void SceneRead1::sVoice() {
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {6.1f, [this] { sVoice2(); }},
                   {1.8f, [this] { sVoice2_add(); }},
                   {4.5f, [this] { sVoice3(); }},
                   {2.7f, [this] { sVoice4(); }},
                   {6.0f, [this] { cekOtomatis(); }}});
}

void SceneRead1::sVoice1() { frame.voiceStep(1); }
void SceneRead1::sVoice2() { frame.voiceStep(2); }
void SceneRead1::sVoice2_add() { frame.secondClipStep(2); }
void SceneRead1::sVoice3() { frame.voiceStep(3); }
void SceneRead1::sVoice4() { frame.voiceStep(4); }
void SceneRead1::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

void SceneRead1::defaultButtonCallback(Ref* sender) {
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

void SceneRead1::afterClosing() { frame.leave(); }

bool SceneRead1::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
void SceneRead1::onTouchMoved(Touch*, Event*) {}
void SceneRead1::onTouchEnded(Touch*, Event*) {}

void SceneRead1::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

// The chicken's hop, run beside the node's own sequence: 80 right and 14 down
// and back.
void SceneRead1::animasi1(Node* node) {
    node->runAction(seq({JumpBy::create(0.5f, {40, -7}, 20, 1), JumpBy::create(0.5f, {40, -7}, 10, 1), delay(0.4f),
                         JumpBy::create(0.5f, {-40, 7}, 20, 1), JumpBy::create(0.5f, {-40, 7}, 10, 1)}));
}

void SceneRead1::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }
void SceneRead1::playClosing() {}
void SceneRead1::afterOpening() { frame.freeze = false; }
void SceneRead1::unfreeze() { frame.freeze = false; }

// --- objects ---------------------------------------------------------------------

void SceneRead1::playAnimTito() {
    frame.startAnim(kTito);
    TitoKepala->runAction(seq({call(this, &P::sTito), RotateBy::create(0.4f, 7), delay(0.6f),
                               RotateBy::create(0.4f, -7), call(this, &P::bTitoFinish)}));
    TitoTanganKiri->runAction(rotations(0.35f, {-7, 7, -7, 7}));
    TitoTanganKanan->runAction(rotations(0.35f, {7, -7, 7, -7}));
}
void SceneRead1::sTito() { frame.sound("sfx/Shared/01Tito"); }
void SceneRead1::bTitoFinish() { frame.finish(kTito); }

void SceneRead1::playKiteFlyer(Sprite* head, Sprite* leftHand, Sprite* string, Sprite* kite, Sprite* rightHand,
                               void (SceneRead1::*sound)(), void (SceneRead1::*finish)()) {
    head->runAction(seq({call(this, sound), RotateBy::create(0.4f, 7), delay(0.8f), RotateBy::create(0.4f, -7),
                         call(this, finish)}));
    leftHand->runAction(rotations(0.4f, {7, -7, 7, -7}));
    string->runAction(rotations(0.4f, {6, -6, 6, -6}));
    auto sway = [](float angle, Vec2 offset) {
        return Spawn::create(RotateBy::create(0.4f, angle), MoveBy::create(0.4f, offset));
    };
    kite->runAction(seq({sway(-5, {6, -8}), sway(5, {-6, 8}), sway(-5, {6, -8}), sway(5, {-6, 8})}));
    rightHand->runAction(rotations(0.4f, {-15, 15, -15, 15}));
}

void SceneRead1::playAnimBotak() {
    frame.startAnim(kBolin);
    playKiteFlyer(BolinKepala, BolinTanganKiri, BolinBenang, BolinLayangan, BolinTanganKanan, &P::sBolin,
                  &P::bBotakFinish);
}
void SceneRead1::sBolin() { frame.sound("sfx/Shared/01Bolin"); }
void SceneRead1::bBotakFinish() { frame.finish(kBolin); }

void SceneRead1::playAnimDika() {
    frame.startAnim(kDika);
    playKiteFlyer(DikaKepala, DikaTanganKiri, DikaBenang, DikaLayangan, DikaTanganKanan, &P::sDika, &P::bDikaFinish);
    auto roll = [](float angle, float dx) {
        return Spawn::create(RotateBy::create(0.4f, angle), MoveBy::create(0.4f, Vec2(dx, 0)));
    };
    DikaKaleng->runAction(seq({roll(7, -4), roll(-7, 4), roll(7, -4), roll(-7, 4)}));
}
void SceneRead1::sDika() { frame.sound("sfx/Shared/01Dika"); }
void SceneRead1::bDikaFinish() { frame.finish(kDika); }

// The bird flies off at the top right and comes back from the left.
void SceneRead1::playAnimBurung() {
    frame.startAnim(kBurung);
    Burung->runAction(seq({call(this, &P::sBurung1), JumpBy::create(1.5f, {300, 100}, 30, 1),
                           JumpBy::create(3.0f, {600, 400}, 50, 1), Place::create({-42, 449}),
                           call(this, &P::sBurung2), JumpBy::create(1.0f, {150, -50}, 30, 1),
                           call(this, &P::bBurungFinish)}));
}
void SceneRead1::sBurung1() { frame.sound("sfx/Shared/01Burung1"); }
void SceneRead1::sBurung2() { frame.sound("sfx/Shared/01Burung2"); }
void SceneRead1::bBurungFinish() { frame.finish(kBurung); }

// The mango falls turning, fades and grows back on its branch.
void SceneRead1::playAnimMangga() {
    frame.startAnim(kMangga);
    Mangga->runAction(seq({call(this, &P::sMangga1),
                           Spawn::create(MoveBy::create(0.8f, {0, -340}), RotateBy::create(0.8f, 360)), delay(0.5f),
                           FadeOut::create(0.3f), delay(0.2f), Place::create({347, 542}),
                           EaseSineIn::create(FadeIn::create(0.4f)), call(this, &P::bManggaFinish)}));
    Mangga->runAction(seq({delay(0.7f), call(this, &P::sMangga2)}));
}
void SceneRead1::sMangga1() { frame.sound("sfx/Shared/01Mangga1"); }
void SceneRead1::sMangga2() { frame.sound("sfx/Shared/01Mangga2"); }
void SceneRead1::bManggaFinish() { frame.finish(kMangga); }

// The chicken hops while head and wing rock; it is idle again at 2.0 s,
// before the hop ends at 2.4 s.
void SceneRead1::playAnimAyam() {
    frame.startAnim(kAyam);
    AyamBadan->runAction(seq({callN(this, &P::animasi1), delay(2.0f), call(this, &P::bAyamFinish)}));
    AyamKepala->runAction(seq({call(this, &P::sAyam), callN(this, &P::animasi1),
                               rotations(0.4f, {10, -10, 10, -10, 10, -10})}));
    AyamSayap->runAction(seq({callN(this, &P::animasi1), rotations(0.3f, {20, -20, 20, -20, 20, -20, 20, -20})}));
}
void SceneRead1::sAyam() { frame.sound("sfx/Shared/01Ayam"); }
void SceneRead1::bAyamFinish() { frame.finish(kAyam); }

// The worm wriggles 20 up out of its hole and slips back.
void SceneRead1::playAnimCacing() {
    frame.startAnim(kCacing);
    Cacing->runAction(seq({call(this, &P::sCacing1), moves(0.3f, {{-4, 5}, {8, 5}, {-8, 5}, {4, 5}}), delay(0.4f),
                           call(this, &P::sCacing2), EaseIn::create(MoveBy::create(0.4f, {0, -20}), 0.3f),
                           call(this, &P::bCacingFinish)}));
}
void SceneRead1::sCacing1() { frame.sound("sfx/Shared/01Cacing1"); }
void SceneRead1::sCacing2() { frame.sound("sfx/Shared/01Cacing2"); }
void SceneRead1::bCacingFinish() { frame.finish(kCacing); }

void SceneRead1::playAnimLayang() {
    frame.startAnim(kLayang);
    LayangRusak->runAction(seq({call(this, &P::sLayangan), EaseBackOut::create(MoveBy::create(0.4f, {-15, 10})),
                                delay(0.3f), call(this, &P::sLayangan),
                                EaseSineIn::create(MoveBy::create(0.4f, {15, -10})), call(this, &P::bLayangFinish)}));
}
void SceneRead1::sLayangan() { frame.sound("sfx/Shared/01Layangan"); }
void SceneRead1::bLayangFinish() { frame.finish(kLayang); }
