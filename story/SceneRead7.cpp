/*
 * Runs one page of an animated picture story: narration in five sentences, eight touch hotspots
 * and three ways off the page. The tables at the top hold pictures, texts, touch areas and exits;
 * init() hands them to the StoryFrame member, which calls back into the page through lambdas and
 * method pointers. Each playAnim method reports its hotspot with startAnim, then runs sequences on
 * one or more sprites, and exactly one of them ends with the matching finish call. That one must
 * end last, or level with the last, because it speaks for the whole animation.
 */
#include "story/SceneRead7.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/TextureCache.h"
#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead6.h"
#include "story/SceneRead8.h"
#include "story/StoryBounce.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead7;

// The first value is the page's number in the story; page 8 passes 8 in the same place. Sound
// paths carry no file extension, here and in every sound() call below.
const StoryFrame::Layout kLayout{7, "sfx/Shared/BS07"};

// In the order they are added to the page (each draws above the ones before).
// Tito's kite gets its pivot through setAnchor afterwards.
const std::vector<StoryPicture<P>> kPictures = {
    {&P::BGScene7, "SceneRead7/BGScene7.jpg", {512, 384}},
    {&P::Benang, "SceneRead7/Benang.png", {480, 256}},
    {&P::gunting, "SceneRead7/gunting.png", {759, 179}},
    {&P::KakakBadan, "SceneRead7/KakakBadan.png", {317, 282}},
    {&P::KakakKepala, "SceneRead7/KakakKepala.png", {296, 346}, {0.5f, 0}},
    {&P::KakakTangan, "SceneRead7/KakakTangan.png", {336, 292}, {0, 0}},
    {&P::Lem, "SceneRead7/Lem.png", {545, 256}},
    {&P::LemTutup, "SceneRead7/LemTutup.png", {597, 222}},
    {&P::PusEkor, "SceneRead7/PusEkor.png", {78, 222}, {1, 0}},
    {&P::PusBadan, "SceneRead7/PusBadan.png", {98, 219}},
    {&P::PusKepala, "SceneRead7/PusKepala.png", {130, 210}, {0.5f, 0}},
    {&P::TempatSampahWadah, "SceneRead7/TempatSampahWadah.png", {890, 288}},
    {&P::TempatSampahTutup, "SceneRead7/TempatSampahTutup.png", {892, 368}},
    {&P::TitoTanganKanan, "SceneRead7/TitoTanganKanan.png", {742, 277}, {1, 0}},
    {&P::TitoBadan, "SceneRead7/TitoBadan.png", {748, 262}},
    {&P::TitoKepala, "SceneRead7/TitoKepala.png", {758, 305}, {0.5f, 0}},
    {&P::TitoLayangan, "SceneRead7/TitoLayangan.png", {661, 280}},
    {&P::TitoTanganKiri, "SceneRead7/TitoTanganKiri.png", {755, 273}, {0, 0.1f}},
    {&P::Foreground, "SceneRead7/Foreground.png", {113, 93}},
    {&P::BelDindoong, "SceneRead7/BelDindoong.png", {748, 546}},
};

// Fractions of the picture's width and height, counted from its lower left corner.
const Vec2 kKitePivot(0.5f, 0.2f);  // the kite turns near its lower edge

// voiceStep() counts these from 1, so the first line belongs to voiceStep(1). A further sentence
// also needs a step method and an entry with its wait in sVoice().
const std::vector<const char*> kSentences = {
    "Layang-layang sudah jadi. Sekarang waktunya untuk menghias.",
    "Dengan semangat, Tito mulai menempelkan hiasan yang telah dibuatnya.",
    "Ada mata, mulut dan ekor layang-layang. Semua dibuatnya dari kertas dan koran bekas.",
    "Terakhir, Kakak memasangkan benang pengikat ke layang-layang",
    "kemudian menyambungkannya ke gulungan benang milik Tito.",
};

// Hotspots in test order; the last column is the auto-play successor.
enum { kKakak, kTito, kKucing, kLem, kTempatSampah, kGunting, kBenang, kBel };
// The rows must keep the order of the enum above, since its values name the rows in startAnim,
// finish and the successor column. A rectangle is x, y, width, height: kGunting's covers y 135 to
// 205 and so ends just under kTito's, which starts at 206. The successors form a ring through all
// eight, with kBel leading back to kKakak, so auto-play has no last row to stop at.
const std::vector<StoryHotspot<P>> kHotspots = {
    {{211, 192, 200, 400}, &P::playAnimKakak, kTito},
    {{637, 206, 200, 300}, &P::playAnimTito, kKucing},
    {{31, 185, 160, 100}, &P::playAnimKucing, kLem},
    {{515, 208, 120, 100}, &P::playAnimLem, kTempatSampah},
    {{836, 220, 120, 200}, &P::playAnimTempatSampah, kGunting},
    {{711, 135, 100, 70}, &P::playAnimGunting, kBenang},
    {{431, 207, 80, 100}, &P::playAnimBenang, kBel},
    {{708, 509, 100, 100}, &P::playAnimBel, kKakak},
};

// closingMode 0 Home, 1 Prev, 2 Next.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead6::scene, StoryFrame::Turn::BACKWARD, true, "SceneRead6"},
    {&SceneRead8::scene, StoryFrame::Turn::FORWARD, true, "SceneRead8"},
};

// The dustbin's burst.
const char* const kSparkle = "gfx/Kelip1.png";
// Between the dustbin's body, placed at (890, 288), and its lid at (892, 368).
const Vec2 kBurstAt(890, 318);
constexpr float kBurstScale = 0.8f;
// Emission lasts this long, but the particles born last live about kBurstLife more, so a burst
// shows for roughly 3 s. The lid's animation is over at 2.1 s, so a second burst can start while
// the first is still fading.
constexpr float kBurstSeconds = 1.5f;
constexpr float kBurstLife = 1.5f;
// Green above 1 is kept as it has always been given; particles are born
// clamped to (0.5, 1.0, 0.8, 1.0), a pale green.
const Color4F kBurstColour(0.5f, 10.0f, 0.8f, 1.0f);
// Negative, so particles are pulled back towards the emitter instead of being driven outwards.
constexpr float kBurstRadialAccel = -100.f;
constexpr float kBurstSpin = 100.f;

// A turn together with a small shift, both in `duration`.
FiniteTimeAction* swing(float duration, float angle, const Vec2& offset) {
    // Both parts are relative, so a swing is undone only by one with the opposite angle and
    // offset. Every call builds new actions, because one action object cannot serve two steps at
    // once.
    return Spawn::create(RotateBy::create(duration, angle), MoveBy::create(duration, offset));
}

}  // namespace

// Hands over a freshly made layer; init() is not called here.
Scene* SceneRead7::scene() { return ScreenScene::wrap(new SceneRead7(), "SceneRead7"); }

SceneRead7::~SceneRead7() = default;

bool SceneRead7::init() {
    if (!Layer::init()) return false;
    // Must come before any use of a sprite: the members named in kPictures are null until the
    // frame has built them.
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    // Done before anything can turn the kite, so that all its swings use this pivot.
    setAnchor(TitoLayangan, kKitePivot);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

// No idle animation on this page.
void SceneRead7::playOpening() { frame.open([this] { sVoice(); }); }

void SceneRead7::sVoice() {
    // The numbers are waits before each step, not times since the start: sVoice1 comes at 1.0,
    // sVoice2 at 6.1, sVoice3 at 10.9, and cekOtomatis at 26.9. There are seven steps for five
    // sentences because the third has two clips and the last step speaks nothing.
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {5.1f, [this] { sVoice2(); }},
                   {4.8f, [this] { sVoice3(); }},
                   {3.9f, [this] { sVoice3_add(); }},
                   {3.7f, [this] { sVoice4(); }},
                   {4.3f, [this] { sVoice5(); }},
                   {4.1f, [this] { cekOtomatis(); }}});
}

void SceneRead7::sVoice1() { frame.voiceStep(1); }
void SceneRead7::sVoice2() { frame.voiceStep(2); }
void SceneRead7::sVoice3() { frame.voiceStep(3); }
// Passes 3 again because the sentence is still the third. This keeps the later step numbers equal
// to the sentence numbers.
void SceneRead7::sVoice3_add() { frame.secondClipStep(3); }
void SceneRead7::sVoice4() { frame.voiceStep(4); }
void SceneRead7::sVoice5() { frame.voiceStep(5); }
void SceneRead7::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

void SceneRead7::defaultButtonCallback(Ref* sender) {
    // The order of the two callbacks matters: the first starts the narration again, the second
    // leaves the page.
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

// The common way out, handed to the frame both for the buttons and for the end of the narration.
void SceneRead7::afterClosing() { frame.leave(); }

// The result tells the engine whether this layer claims the touch. The page reacts when the finger
// goes down, so the moved and ended handlers have nothing to do.
bool SceneRead7::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
void SceneRead7::onTouchMoved(Touch*, Event*) {}
void SceneRead7::onTouchEnded(Touch*, Event*) {}

void SceneRead7::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // Keys take the same path as the buttons: the frame supplies a sender, and
    // defaultButtonCallback treats it like a press.
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

// Unused on this page.
void SceneRead7::animasi1(Node* node) {
    if (node) node->runAction(delay(1.0f));
}

void SceneRead7::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }
void SceneRead7::playClosing() {}
void SceneRead7::afterOpening() { frame.freeze = false; }
void SceneRead7::unfreeze() { frame.freeze = false; }

// Sparkles rise from the dustbin for 1.5 s; the system leaves the page once
// its last particle has died. Each call makes a burst of its own.
void SceneRead7::Partikel1() {
    // This runs as a step of the lid's sequence, so it checks first that the page is not already
    // being left.
    if (frame.isLeft()) return;
    // The preset comes with values of its own; the setters below replace them and so have to
    // follow create().
    ParticleFire* burst = ParticleFire::create();
    if (!burst) {
        log("SceneRead7: the dustbin's burst could not be made");
        return;
    }
    Texture2D* sparkle = TextureCache::getInstance()->addImage(kSparkle);
    if (sparkle) {
        burst->setTexture(sparkle);
    } else {
        log("HILANG %s", kSparkle);  // the burst keeps the engine's own dot
    }
    burst->setPosition(kBurstAt);
    burst->setScale(kBurstScale);
    burst->setDuration(kBurstSeconds);
    burst->setLife(kBurstLife);
    burst->setStartColor(kBurstColour);
    // Additive blending would sum overlapping sparkles towards white; this keeps their tint.
    burst->setBlendAdditive(false);
    burst->setRadialAccel(kBurstRadialAccel);
    burst->setStartSpin(kBurstSpin);
    // Without this, every play would leave a spent emitter among the page's children.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, 0);  // above every picture and label, below the buttons
}

// --- objects ---------------------------------------------------------------------

void SceneRead7::playAnimKakak() {
    frame.startAnim(kKakak);
    // The head takes 0.4 + 0.6 + 0.4 = 1.4 s, the same as the hand's four turns of 0.35 s, so
    // finish comes when both are at rest.
    KakakKepala->runAction(seq({call(this, &P::sKakak), RotateBy::create(0.4f, 5), delay(0.6f),
                                RotateBy::create(0.4f, -5), call(this, &P::bKakakFinish)}));
    KakakTangan->runAction(rotations(0.35f, {10, -10, 10, -10}));
}
void SceneRead7::sKakak() { frame.sound("sfx/Shared/07Kakak"); }
void SceneRead7::bKakakFinish() { frame.finish(kKakak); }

void SceneRead7::playAnimTito() {
    frame.startAnim(kTito);
    // All four parts run for 4 x 0.4 = 1.6 s, and the head reports the end for them. The two hands
    // turn in opposite directions.
    TitoKepala->runAction(seq({call(this, &P::sTito), rotations(0.4f, {-5, 5, -5, 5}), call(this, &P::bTitoFinish)}));
    TitoTanganKanan->runAction(rotations(0.4f, {-15, 15, -15, 15}));
    TitoTanganKiri->runAction(rotations(0.4f, {15, -15, 15, -15}));
    // Each shift is paired with its reverse, so the kite ends where it began; an unpaired swing
    // would move it a little further with each play.
    TitoLayangan->runAction(seq({swing(0.4f, -5, {5, -4}), swing(0.4f, 5, {-5, 4}), swing(0.4f, -5, {5, -4}),
                                 swing(0.4f, 5, {-5, 4})}));
}
void SceneRead7::sTito() { frame.sound("sfx/Shared/03Tito"); }
void SceneRead7::bTitoFinish() { frame.finish(kTito); }

// The cat wags its tail (its sound at 0.0 and 0.9) and nods.
void SceneRead7::playAnimKucing() {
    frame.startAnim(kKucing);
    // The first five turns add up to +9 and the second five to -9, so only both halves together
    // bring the tail back. That takes 1.8 s, as long as the head's six moves of 0.3 s.
    PusEkor->runAction(seq({call(this, &P::sKucing), rotations(0.18f, {9, -9, 9, -9, 9}), call(this, &P::sKucing),
                            rotations(0.18f, {-9, 9, -9, 9, -9}), call(this, &P::bKucingFinish)}));
    PusKepala->runAction(moves(0.3f, {{0, -3}, {0, 3}, {0, -3}, {0, 3}, {0, -3}, {0, 3}}));
}
void SceneRead7::sKucing() { frame.sound("sfx/Shared/07Kucing"); }
void SceneRead7::bKucingFinish() { frame.finish(kKucing); }

// The bottle hops twice (sounds at 0.0, 0.5 and 0.9); the cap hops off to the
// upper left and back, higher on the way back, and ends the animation at 1.6.
void SceneRead7::playAnimLem() {
    frame.startAnim(kLem);
    Lem->runAction(seq({call(this, &P::sLem1), JumpBy::create(0.5f, {0, 0}, 20, 1), call(this, &P::sLem2),
                        delay(0.4f), call(this, &P::sLem1), JumpBy::create(0.5f, {0, 0}, 20, 1)}));
    // From x 597 the first hop lands at 545, level with the bottle, and 65 higher; the second
    // reverses it exactly. The finish step sits here because the bottle is done at 1.4 s.
    LemTutup->runAction(seq({JumpBy::create(0.7f, {-52, 65}, 50, 1), delay(0.2f), JumpBy::create(0.7f, {52, -65}, 60, 1),
                             call(this, &P::bLemFinish)}));
}
void SceneRead7::sLem1() { frame.sound("sfx/Shared/02Jus1"); }
void SceneRead7::sLem2() { frame.sound("sfx/Shared/07Lem2"); }
void SceneRead7::bLemFinish() { frame.finish(kLem); }

// The dustbin jumps; its lid flies up 35 with a burst, rattles five times
// and drops back on.
void SceneRead7::playAnimTempatSampah() {
    frame.startAnim(kTempatSampah);
    TempatSampahWadah->runAction(JumpBy::create(0.4f, {0, 0}, 30, 1));
    // Timeline: up until 0.6, five rattles of 0.2 s until 1.6, down until 2.1. The rattles cancel
    // out, so the final -35 exactly undoes the rise. The body's jump is over at 0.4.
    TempatSampahTutup->runAction(
        seq({call(this, &P::sSampah1), call(this, &P::Partikel1), JumpBy::create(0.6f, {0, 35}, 45, 1),
             Repeat::create(moves(0.1f, {{0, -4}, {0, 4}}), 5), EaseOut::create(MoveBy::create(0.5f, {0, -35}), 0.3f),
             call(this, &P::sSampah2), call(this, &P::bTempatSampahFinish)}));
}
void SceneRead7::sSampah1() { frame.sound("sfx/Shared/07Sampah1"); }
void SceneRead7::sSampah2() { frame.sound("sfx/Shared/07Sampah2"); }
void SceneRead7::sSampah3() { frame.sound("sfx/Shared/07Sampah3"); }
void SceneRead7::bTempatSampahFinish() { frame.finish(kTempatSampah); }

void SceneRead7::playAnimGunting() {
    frame.startAnim(kGunting);
    // Two equal strokes out and back, with the sound at 0 and 0.6 and the end at 1.2.
    gunting->runAction(seq({call(this, &P::sGunting), moves(0.3f, {{-10, 10}, {10, -10}}), call(this, &P::sGunting),
                            moves(0.3f, {{-10, 10}, {10, -10}}), call(this, &P::bGuntingFinish)}));
}
// Page 8 plays this same clip in its sBunglon2.
void SceneRead7::sGunting() { frame.sound("sfx/Shared/07Lem1"); }
void SceneRead7::bGuntingFinish() { frame.finish(kGunting); }

// The reel rocks 20 to the left and back; its sound at 0, 0.4, 0.8 and 1.2.
void SceneRead7::playAnimBenang() {
    frame.startAnim(kBenang);
    // Each pair of swings cancels its own turn but keeps its shift: x goes from 480 to 470 to 460,
    // then back in the same steps, ending at 1.6 s.
    Benang->runAction(seq({call(this, &P::sBenang), swing(0.2f, 10, {-5, 0}), swing(0.2f, -10, {-5, 0}),
                           call(this, &P::sBenang), swing(0.2f, 10, {-5, 0}), swing(0.2f, -10, {-5, 0}),
                           call(this, &P::sBenang), swing(0.2f, -10, {5, 0}), swing(0.2f, 10, {5, 0}),
                           call(this, &P::sBenang), swing(0.2f, -10, {5, 0}), swing(0.2f, 10, {5, 0}),
                           call(this, &P::bBenangFinish)}));
}
void SceneRead7::sBenang() { frame.sound("sfx/Shared/07Benang"); }
void SceneRead7::bBenangFinish() { frame.finish(kBenang); }

void SceneRead7::playAnimBel() {
    frame.startAnim(kBel);
    // A single sequence, so finish simply waits for bounce(), however long that takes.
    BelDindoong->runAction(seq({call(this, &P::sBel), bounce(), call(this, &P::bBelFinish)}));
}
void SceneRead7::sBel() { frame.sound("sfx/Shared/02Bel"); }
void SceneRead7::bBelFinish() { frame.finish(kBel); }
