/*
 * Plays a story page on which a set of craft materials can be touched. Static tables describe the
 * pictures, touch areas and neighbouring pages; init() passes them to the StoryFrame, corrects the
 * knife's pivot and starts the opening and narration. A touch area leads to a script that runs one
 * or more actions side by side, with sounds and the closing finish() chained in as callbacks.
 * Where several tracks run together, their lengths are matched, so the track that carries finish()
 * ends along with the others. Positions, angles, scales and flips are brought back to their
 * starting values, which keeps the scripts repeatable.
 */
#include "story/SceneRead3.h"

#include "platform/engine/render/ActionSprite.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/render/TextureCache.h"
#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead2.h"
#include "story/SceneRead4.h"
#include "story/SparkleBurst.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead3;

const StoryFrame::Layout kLayout{3, "sfx/Shared/BS03"};

// Named once because two places need the same sheet: the picture table, which takes the path as it
// stands, and playAnimGunting(), which puts "gfx/" in front for the texture cache.
const char* const kScissorsSheet = "SceneRead3/Gunting.png";
const Rect kScissorsShut(0, 0, 84, 66);
// The two frames are 84 x 66 and stacked, so the open one starts at y = 66, right below the shut
// one. The picture row starts out with the shut rectangle.
const Rect kScissorsOpen(0, 66, 84, 66);

// In the order they are added to the page (each draws above the ones before).
const std::vector<StoryPicture<P>> kPictures = {
    {&P::BGScene3, "SceneRead3/BGScene3.jpg", {512, 384}},
    {&P::Bambu, "SceneRead3/Bambu.png", {464, 203}},
    {&P::Lem, "SceneRead3/Lem.png", {559, 255}},
    {&P::Benang, "SceneRead3/Benang.png", {549, 166}},
    {&P::KakakBahu, "SceneRead3/KakakBahu.png", {304, 352}, {0, 1}},
    {&P::KakakBadan, "SceneRead3/KakakBadan.png", {317, 282}},
    {&P::KakakKepala, "SceneRead3/KakakKepala.png", {296, 345}, {0.5f, 0}},
    {&P::KakakTanganKiri, "SceneRead3/KakakTanganKiri.png", {338, 307}, {0, 1}},
    {&P::Pisau, "SceneRead3/Pisau.png", {347, 160}},  // anchor (0.8, 0.8) through setAnchor
    {&P::TitoTanganKanan, "SceneRead3/TitoTanganKanan.png", {743, 280}, {1, 0}},
    {&P::TitoBadan, "SceneRead3/TitoBadan.png", {746, 264}},
    {&P::Titokepala, "SceneRead3/Titokepala.png", {736, 302}, {0.5f, 0}},
    {&P::TitoTanganKiri, "SceneRead3/TitoTanganKiri.png", {757, 281}, {0, 0}},
    {&P::Koran, "SceneRead3/Koran.png", {676, 190}},
    {&P::Gunting, kScissorsSheet, {781, 133}, {0.5f, 0.5f}, kScissorsShut},
    {&P::Foreground, "SceneRead3/Foreground.png", {113, 93}},
    {&P::BelDindoong, "SceneRead3/BelDindoong.png", {748, 546}},
};
// A fraction of the picture's size, not pixels. init() applies it once the sprite exists, and the
// turn in playAnimPisau() depends on it.
const Vec2 kKnifePivot(0.8f, 0.8f);

const std::vector<const char*> kSentences = {
    "Melihat kesedihan Tito, Kakak kemudian berkata bahwa ia",
    "akan membantu Tito membuat layang-layang yang baru.",
    "Hore! Langkah pertama adalah menyiapkan bahan.",
    "Siapkan sebilah bambu, benang, koran bekas, lem, gunting dan pisau.",
};

// Hotspots in test order; the last column is the auto-play successor.
enum { kKakak, kTito, kPisau, kBambu, kBenang, kGunting, kKertas, kLem, kBel };
// Keep rows and enum in the same order, as the scripts and the successor column refer to rows by
// enum value. Overlaps go by row order: a touch at (600, 230) lies in the rectangles of both
// Kertas and Lem, and Kertas is tested first.
const std::vector<StoryHotspot<P>> kHotspots = {
    {{206, 197, 200, 350}, &P::playAnimKakak, kTito},
    {{659, 250, 170, 200}, &P::playAnimTito, kPisau},
    {{304, 96, 100, 100}, &P::playAnimPisau, kBambu},
    {{407, 153, 100, 100}, &P::playAnimBambu, kBenang},
    {{509, 124, 80, 80}, &P::playAnimBenang, kGunting},
    {{727, 100, 100, 60}, &P::playAnimGunting, kKertas},
    {{591, 160, 170, 90}, &P::playAnimKertas, kLem},
    {{507, 207, 100, 100}, &P::playAnimLem, kBel},
    {{711, 511, 70, 70}, &P::playAnimBel, kKakak},
};

// closingMode 0 Home, 1 Prev, 2 Next.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead2::scene, StoryFrame::Turn::BACKWARD, true, "SceneRead2"},
    {&SceneRead4::scene, StoryFrame::Turn::FORWARD, true, "SceneRead4"},
};

// At the risen bamboo (its centre is then at (464, 253)); it does not follow it.
const Vec2 kSparkles(439, 253);
constexpr float kSparkleTime = 1.3f;
// Given above 1 on purpose: the sparks are clamped to a yellow green at birth.
const Color4F kSparkleColour(0.5f, 50.0f, 0.0f, 1.0f);

}  // namespace

Scene* SceneRead3::scene() { return ScreenScene::wrap(new SceneRead3(), "SceneRead3"); }

SceneRead3::~SceneRead3() = default;

bool SceneRead3::init() {
    if (!Layer::init()) return false;
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    // Has to follow build(), because Pisau is null before it, and to precede the opening, so the
    // knife is set up before a script can turn it.
    setAnchor(Pisau, kKnifePivot);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

void SceneRead3::playOpening() { frame.open([this] { sVoice(); }); }

void SceneRead3::sVoice() {
    // There are six steps for four sentences: the fourth sentence has a second clip, started 5.5 s
    // after its first, and cekOtomatis() comes last. The times are gaps that add up to 22.4 s.
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {4.8f, [this] { sVoice2(); }},
                   {3.4f, [this] { sVoice3(); }},
                   {4.9f, [this] { sVoice4(); }},
                   {5.5f, [this] { sVoice4_add(); }},
                   {2.8f, [this] { cekOtomatis(); }}});
}

void SceneRead3::sVoice1() { frame.voiceStep(1); }
void SceneRead3::sVoice2() { frame.voiceStep(2); }
void SceneRead3::sVoice3() { frame.voiceStep(3); }
void SceneRead3::sVoice4() { frame.voiceStep(4); }
// Passes 4 again, not 5, because this clip still belongs to the fourth sentence.
void SceneRead3::sVoice4_add() { frame.secondClipStep(4); }
void SceneRead3::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

void SceneRead3::defaultButtonCallback(Ref* sender) {
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

void SceneRead3::afterClosing() { frame.leave(); }

bool SceneRead3::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
void SceneRead3::onTouchMoved(Touch*, Event*) {}
void SceneRead3::onTouchEnded(Touch*, Event*) {}

void SceneRead3::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

// Not used on this page.
void SceneRead3::animasi1(Node* node) { node->runAction(delay(1.0f)); }
void SceneRead3::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }

void SceneRead3::Partikel1() {
    // Called from the middle of the bamboo's sequence, when the page may already have been left;
    // in that case no burst is added. The bamboo's own script does not depend on the burst.
    if (frame.isLeft()) return;
    ParticleSystem* sparkles = SparkleBurst::make(kSparkles, kSparkleTime);
    if (!sparkles) return;
    sparkles->setStartColor(kSparkleColour);
    // Last child at z-order 0: above the pictures and the text, below the buttons.
    addChild(sparkles, 0);
}

void SceneRead3::playClosing() {}
void SceneRead3::afterOpening() { frame.freeze = false; }
void SceneRead3::unfreeze() { frame.freeze = false; }

// --- objects ---------------------------------------------------------------------

void SceneRead3::playAnimKakak() {
    frame.startAnim(kKakak);
    // Head, shoulder and hand each take 0.4 + 0.6 + 0.4 = 1.4 s, so the finish call on the head's
    // track also marks the end of the other two.
    KakakKepala->runAction(seq({call(this, &P::sKakak), RotateBy::create(0.4f, 6), delay(0.6f),
                                RotateBy::create(0.4f, -6), call(this, &P::bKakakFinish)}));
    KakakBahu->runAction(seq({RotateBy::create(0.4f, -5), delay(0.6f), RotateBy::create(0.4f, 5)}));
    // The hand is a separate sprite on the page, so the shoulder's turn does not carry it along.
    // It therefore shifts by (3, 1) while it turns, and the second reach undoes both.
    auto reach = [](float angle, Vec2 offset) {
        return Spawn::create(RotateBy::create(0.4f, angle), MoveBy::create(0.4f, offset));
    };
    KakakTanganKiri->runAction(seq({reach(-20, {3, 1}), delay(0.6f), reach(20, {-3, -1})}));
}
void SceneRead3::sKakak() { frame.sound("sfx/Shared/03Kakak"); }
void SceneRead3::bKakakFinish() { frame.finish(kKakak); }

// A nod of three dips.
void SceneRead3::playAnimTito() {
    frame.startAnim(kTito);
    // Six moves of 0.3 s give 1.8 s, the same as the six turns of each arm. The arms get opposite
    // signs, so they swing as mirror images.
    Titokepala->runAction(seq({call(this, &P::sTito), moves(0.3f, {{0, -3}, {0, 3}, {0, -3}, {0, 3}, {0, -3}, {0, 3}}),
                               call(this, &P::bTitoFinish)}));
    TitoTanganKanan->runAction(rotations(0.3f, {-15, 15, -15, 15, -15, 15}));
    TitoTanganKiri->runAction(rotations(0.3f, {15, -15, 15, -15, 15, -15}));
}
void SceneRead3::sTito() { frame.sound("sfx/Shared/03Tito"); }
void SceneRead3::bTitoFinish() { frame.finish(kTito); }

// The knife rises turning about its pivot near the upper right.
void SceneRead3::playAnimPisau() {
    frame.startAnim(kPisau);
    // Turning and rising run as two separate actions on one sprite, which works because one
    // changes the angle and the other the position. Both last 1.2 s, and the second sound comes at
    // 0.6 s, at the top of the rise.
    Pisau->runAction(seq({call(this, &P::sPisau), RotateBy::create(0.6f, 80), call(this, &P::sPisau),
                          RotateBy::create(0.6f, -80), call(this, &P::bPisauFinish)}));
    Pisau->runAction(moves(0.6f, {{0, 40}, {0, -40}}));
}
void SceneRead3::sPisau() { frame.sound("sfx/Shared/03Pisau"); }
void SceneRead3::bPisauFinish() { frame.finish(kPisau); }

// The bamboo rises, sparkles and springs four times, then sinks back.
void SceneRead3::playAnimBambu() {
    frame.startAnim(kBambu);
    // ScaleTo sets an absolute scale, so a spring ends at exactly 1.0 however often it is
    // repeated.
    auto spring = [] { return seq({ScaleTo::create(0.2f, 1.0f, 0.9f), ScaleTo::create(0.2f, 1.0f, 1.0f)}); };
    // The burst is placed for the risen bamboo, so Partikel1 must come after the move up. Timing:
    // 0.4 s rising, 4 x 0.4 s springing and 0.4 s sinking, 2.4 s in all, with the third sound at
    // 2.0 s.
    Bambu->runAction(seq({call(this, &P::sBambu1), MoveBy::create(0.4f, {0, 50}), call(this, &P::Partikel1),
                          call(this, &P::sBambu2), spring(), spring(), spring(), spring(), call(this, &P::sBambu3),
                          EaseOut::create(MoveBy::create(0.4f, {0, -50}), 0.2f), call(this, &P::bBambuFinish)}));
}
void SceneRead3::sBambu1() { frame.sound("sfx/Shared/03Bambu1"); }
void SceneRead3::sBambu2() { frame.sound("sfx/Shared/03Bambu2"); }
void SceneRead3::sBambu3() { frame.sound("sfx/Shared/03Bambu3"); }
void SceneRead3::bBambuFinish() { frame.finish(kBambu); }

// The thread hops with a whole turn clockwise, then a small hop.
void SceneRead3::playAnimBenang() {
    frame.startAnim(kBenang);
    // Both jumps have a zero offset, so the thread lands where it began, and a turn of 360 leaves
    // it looking unturned. The large hop takes 0.7 s and the small one 0.3 s.
    Benang->runAction(seq({call(this, &P::sBenang1),
                           Spawn::create(JumpBy::create(0.7f, {0, 0}, 70, 1), RotateBy::create(0.7f, 360)),
                           call(this, &P::sBenang2), JumpBy::create(0.3f, {0, 0}, 20, 1),
                           call(this, &P::bBenangFinish)}));
}
void SceneRead3::sBenang1() { frame.sound("sfx/Shared/03Benang1"); }
void SceneRead3::sBenang2() { frame.sound("sfx/Shared/03Benang2"); }
void SceneRead3::bBenangFinish() { frame.finish(kBenang); }

// The scissors walk 80 to the left, turn, walk back and turn again while the
// blades open and close; the shut frame is shown at the end.
void SceneRead3::playAnimGunting() {
    frame.startAnim(kGunting);
    // The walk is 2 x 0.4 s out, 0.4 s of waiting and the same again on the way back, 2.4 s in
    // all. FlipX sets the mirroring outright instead of toggling it, so the last one restores the
    // normal view.
    Gunting->runAction(seq({call(this, &P::sGunting), moves(0.4f, {{-40, 0}, {-40, 0}}), delay(0.4f),
                            FlipX::create(true), moves(0.4f, {{40, 0}, {40, 0}}), delay(0.4f), FlipX::create(false),
                            call(this, &P::bGuntingFinish)}));
    Texture2D* sheet = TextureCache::getInstance()->addImage(std::string("gfx/") + kScissorsSheet);
    // The walk, with its finish call, is already running at this point. Without the sheet the
    // blades just stay still and the script still completes.
    if (!sheet) return;
    Animation* blades = Animation::createWithSpriteFrames(
        {SpriteFrame::createWithTexture(sheet, kScissorsOpen), SpriteFrame::createWithTexture(sheet, kScissorsShut)},
        0.2f);
    // Two frames of 0.2 s, six times, make 2.4 s, which matches the walk. The shut frame is second
    // in the list so that the last round ends on it; change the count if the walk's length
    // changes.
    Gunting->runAction(Repeat::create(Animate::create(blades), 6));
}
void SceneRead3::sGunting() { frame.sound("sfx/Shared/03Gunting"); }
void SceneRead3::bGuntingFinish() { frame.finish(kGunting); }

void SceneRead3::playAnimKertas() {
    frame.startAnim(kKertas);
    // In the usual power form of these eases, rates below 1 reverse their feel: the rise starts
    // fast and slows, and the fall starts slowly and speeds up, like a sheet tossed in the air.
    // The second sound marks the landing at 1.2 s, and a low hop of 0.3 s ends the script.
    Koran->runAction(seq({call(this, &P::sKoran1), EaseIn::create(MoveBy::create(0.7f, {0, 50}), 0.5f),
                          EaseOut::create(MoveBy::create(0.5f, {0, -50}), 0.3f), call(this, &P::sKoran2),
                          JumpBy::create(0.3f, {0, 0}, 10, 1), call(this, &P::bKertasFinish)}));
}
void SceneRead3::sKoran1() { frame.sound("sfx/Shared/03Koran1"); }
void SceneRead3::sKoran2() { frame.sound("sfx/Shared/03Koran2"); }
void SceneRead3::bKertasFinish() { frame.finish(kKertas); }

// The glue pot jumps and wobbles.
void SceneRead3::playAnimLem() {
    frame.startAnim(kLem);
    // The wobble waits 0.3 s, until the pot is at the top, then makes five scalings of 0.2 s while
    // the other action lowers it for 1.0 s. Both end at 1.3 s. The last scaling to 1.0 is needed,
    // since the one before leaves the pot at 0.9 by 1.1.
    Lem->runAction(seq({call(this, &P::sLem1), delay(0.3f), call(this, &P::sLem2), ScaleTo::create(0.2f, 1.1f, 0.9f),
                        ScaleTo::create(0.2f, 0.9f, 1.1f), ScaleTo::create(0.2f, 1.1f, 0.9f),
                        ScaleTo::create(0.2f, 0.9f, 1.1f), ScaleTo::create(0.2f, 1.0f, 1.0f),
                        call(this, &P::bLemFinish)}));
    Lem->runAction(seq({MoveBy::create(0.3f, {0, 50}), MoveBy::create(1.0f, {0, -50})}));
}
void SceneRead3::sLem1() { frame.sound("sfx/Shared/03Lem1"); }
void SceneRead3::sLem2() { frame.sound("sfx/Shared/03Lem2"); }
void SceneRead3::bLemFinish() { frame.finish(kLem); }

void SceneRead3::playAnimBel() {
    frame.startAnim(kBel);
    auto squeeze = [](float scale) { return EaseSineIn::create(ScaleTo::create(0.3f, scale)); };
    // Ends on scale 1.0, so the bell keeps its size. Four squeezes of 0.3 s take 1.2 s, with the
    // second ring at 0.6 s.
    BelDindoong->runAction(seq({call(this, &P::sBel), squeeze(0.9f), squeeze(1.0f), call(this, &P::sBel),
                                squeeze(0.9f), squeeze(1.0f), call(this, &P::bBelFinish)}));
}
void SceneRead3::sBel() { frame.sound("sfx/Shared/02Bel"); }
void SceneRead3::bBelFinish() { frame.finish(kBel); }
