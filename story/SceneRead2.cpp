/*
 * Runs one page of a picture story. Tables of pictures, sentences, touch areas and exits go to a
 * StoryFrame, and the page adds its timed narration and a small script per touch area. init()
 * builds the frame and starts the opening, which gets sVoice() as its callback; the voice steps
 * follow and cekOtomatis() closes the chain. Touches, keys and buttons are forwarded to the frame,
 * which is given page methods to call back. A script opens with startAnim() and ends with finish()
 * for the same index, and its relative moves cancel out, so replays do not shift the picture.
 */
#include "story/SceneRead2.h"

#include "platform/engine/render/ParticleSystem.h"
#include "services/ButtonFeedback.h"
#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead1.h"
#include "story/SceneRead3.h"
#include "story/SparkleBurst.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead2;

const StoryFrame::Layout kLayout{2, "sfx/Shared/BS02"};

// In the order they are added to the page (each draws above the ones before).
const std::vector<StoryPicture<P>> kPictures = {
    {&P::BGScene2, "SceneRead2/BGScene2.jpg", {512, 384}},
    {&P::BelDindoong, "SceneRead2/BelDindoong.png", {746, 486}},
    {&P::Gelas, "SceneRead2/Gelas.png", {422, 281}},
    {&P::Vas, "SceneRead2/Vas.png", {484, 274}},
    {&P::Kacamata, "SceneRead2/Kacamata.png", {366, 236}},
    {&P::KakakBadan, "SceneRead2/KakakBadan.png", {166, 253}},
    {&P::KakakKepala, "SceneRead2/KakakKepala.png", {127, 360}, {0.5f, 0}},
    {&P::KakakTanganKanan, "SceneRead2/KakakTanganKanan.png", {95, 287}, {0, 1}},
    {&P::KakakTanganKiri, "SceneRead2/KakakTanganKiri.png", {223, 288}, {0, 0}},
    {&P::TitoTanganKanan, "SceneRead2/TitoTanganKanan.png", {826, 300}, {1, 1}},
    {&P::TitoBadan, "SceneRead2/TitoBadan.png", {833, 224}},
    {&P::TitoTanganKiri, "SceneRead2/TitoTanganKiri.png", {854, 277}, {0, 0}},
    {&P::TitoKepala, "SceneRead2/TitoKepala.png", {841, 306}, {0.5f, 0}},
};

const std::vector<const char*> kSentences = {
    "Tito pun pulang kerumah dengan wajah sedih.",
    "Saat itu, kakak Tito sedang duduk santai di depan rumah.",
    "Kakak kemudian bertanya \" Kenapa Tito terlihat sedih?\"",
    "Tito kemudian menceritakan tentang layang-layangnya yang putus.",
};

// Hotspots in test order; the last column is the auto-play successor.
enum { kKakak, kTito, kBel, kKacamata, kVas, kGelas };
// A row's place must equal its enum value, since the scripts report by that value and the
// successors name rows by it: 0, 1, 2, 3, 4, 5 and back to 0. Row order also settles overlaps: a
// touch at (400, 240) lies in the rectangles of both Kacamata and Gelas, and Kacamata is tested
// first.
const std::vector<StoryHotspot<P>> kHotspots = {
    {{32, 114, 220, 500}, &P::playAnimKakak, kTito},
    {{756, 121, 200, 330}, &P::playAnimTito, kBel},
    {{718, 456, 60, 60}, &P::playAnimBel, kKacamata},
    {{318, 223, 100, 30}, &P::playAnimKacamata, kVas},
    {{460, 212, 80, 120}, &P::playAnimVas, kGelas},
    {{387, 233, 70, 100}, &P::playAnimGelas, kKakak},
};

// closingMode 0 Home, 1 Prev, 2 Next.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead1::scene, StoryFrame::Turn::BACKWARD, true, "SceneRead1"},
    {&SceneRead3::scene, StoryFrame::Turn::FORWARD, true, "SceneRead3"},
};

const Vec2 kSparkles(484, 304);
constexpr float kSparkleTime = 1.6f;

// The vase's bob, which its sparkles share: 5 up and down, five times (2.0 s).
Repeat* vaseBob() { return Repeat::create(moves(0.2f, {{0, 5}, {0, -5}}), 5); }

// Makes a new action per call. The static_cast is unchecked, so it relies on sequence() returning
// an action of finite length, which seq() needs in order to chain finish() after it.
FiniteTimeAction* bounce() {
    return static_cast<FiniteTimeAction*>(ButtonFeedback::sequence(ButtonFeedback::press()));
}

}  // namespace

Scene* SceneRead2::scene() { return ScreenScene::wrap(new SceneRead2(), "SceneRead2"); }

SceneRead2::~SceneRead2() = default;

bool SceneRead2::init() {
    if (!Layer::init()) return false;
    // The sprite members are null until build() has worked through kPictures, and the scripts use
    // them unchecked, so listeners and the opening have to come after it.
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

void SceneRead2::playOpening() { frame.open([this] { sVoice(); }); }

void SceneRead2::sVoice() {
    // The numbers are gaps between steps, not times from the start: the last, 4.3, is smaller than
    // the 4.7 before it. Together they come to 18.2 s, so a changed voice clip needs just its own
    // gap adjusted.
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {3.5f, [this] { sVoice2(); }},
                   {4.7f, [this] { sVoice3(); }},
                   {4.7f, [this] { sVoice4(); }},
                   {4.3f, [this] { cekOtomatis(); }}});
}

void SceneRead2::sVoice1() { frame.voiceStep(1); }
void SceneRead2::sVoice2() { frame.voiceStep(2); }
void SceneRead2::sVoice3() { frame.voiceStep(3); }
void SceneRead2::sVoice4() { frame.voiceStep(4); }
void SceneRead2::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

void SceneRead2::defaultButtonCallback(Ref* sender) {
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

void SceneRead2::afterClosing() { frame.leave(); }

bool SceneRead2::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
void SceneRead2::onTouchMoved(Touch*, Event*) {}
void SceneRead2::onTouchEnded(Touch*, Event*) {}

void SceneRead2::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // A key goes through the same handler as a button on the page, so both share the replay and
    // leave callbacks.
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

// Not used on this page.
void SceneRead2::animasi1(Node* node) { node->runAction(delay(1.0f)); }
void SceneRead2::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }

void SceneRead2::Partikel1() {
    // This runs from inside the vase's sequence, so the page may already be on its way out; then
    // nothing is added. A null burst is skipped as well, and the vase still bobs and finishes.
    if (frame.isLeft()) return;
    ParticleSystem* sparkles = SparkleBurst::make(kSparkles, kSparkleTime);
    if (!sparkles) return;
    sparkles->runAction(vaseBob());
    // Last child at z-order 0: above the pictures and the text, below the buttons.
    addChild(sparkles, 0);
}

void SceneRead2::playClosing() {}
void SceneRead2::afterOpening() { frame.freeze = false; }
void SceneRead2::unfreeze() { frame.freeze = false; }

// --- objects ---------------------------------------------------------------------

void SceneRead2::playAnimKakak() {
    frame.startAnim(kKakak);
    // The three parts last equally long: 0.4 + 0.8 + 0.4 = 1.6 s for the head and right hand, and
    // 4 x 0.4 = 1.6 s for the left. That is why one finish call, at the end of the head's track,
    // can stand for the whole script; keep the lengths equal when changing one.
    KakakKepala->runAction(seq({call(this, &P::sKakak), RotateBy::create(0.4f, 7), delay(0.8f),
                                RotateBy::create(0.4f, -7), call(this, &P::bKakakFinish)}));
    KakakTanganKanan->runAction(seq({RotateBy::create(0.4f, 10), delay(0.8f), RotateBy::create(0.4f, -10)}));
    KakakTanganKiri->runAction(rotations(0.4f, {12, -12, 12, -12}));
}
void SceneRead2::sKakak() { frame.sound("sfx/Shared/02Kakak"); }
void SceneRead2::bKakakFinish() { frame.finish(kKakak); }

void SceneRead2::playAnimTito() {
    frame.startAnim(kTito);
    TitoKepala->runAction(seq({call(this, &P::sTito), rotations(0.4f, {-6, 6, -6, 6}), call(this, &P::bTitoFinish)}));
    TitoTanganKanan->runAction(rotations(0.4f, {15, -15, 15, -15}));
    TitoTanganKiri->runAction(rotations(0.4f, {15, -15, 15, -15}));
}
void SceneRead2::sTito() { frame.sound("sfx/Shared/02Tito"); }
void SceneRead2::bTitoFinish() { frame.finish(kTito); }

// The door bell bounces as a pressed button does.
void SceneRead2::playAnimBel() {
    frame.startAnim(kBel);
    BelDindoong->runAction(seq({call(this, &P::sBel), bounce(), call(this, &P::bBelFinish)}));
}
void SceneRead2::sBel() { frame.sound("sfx/Shared/02Bel"); }
void SceneRead2::bBelFinish() { frame.finish(kBel); }

void SceneRead2::playAnimKacamata() {
    frame.startAnim(kKacamata);
    // Builds a fresh action per call, because the sequence needs four separate ones. At 0.3 s a
    // slide, the second sound falls at 0.6 s and the script ends at 1.2 s.
    auto slide = [](float dx) { return EaseSineIn::create(MoveBy::create(0.3f, Vec2(dx, 0))); };
    Kacamata->runAction(seq({call(this, &P::sKacamata), slide(15), slide(-15), call(this, &P::sKacamata), slide(15),
                             slide(-15), call(this, &P::bKacamataFinish)}));
}
void SceneRead2::sKacamata() { frame.sound("sfx/Shared/02Kacamata"); }
void SceneRead2::bKacamataFinish() { frame.finish(kKacamata); }

void SceneRead2::playAnimVas() {
    frame.startAnim(kVas);
    // Partikel1 is called just before the bob so that the sparkles, which run their own copy of
    // it, start in step with the vase. A delay put between the two would set them apart.
    Vas->runAction(seq({call(this, &P::sVas), call(this, &P::Partikel1), vaseBob(), call(this, &P::bVasFinish)}));
}
void SceneRead2::sVas() { frame.sound("sfx/Shared/02Vas"); }
void SceneRead2::bVasFinish() { frame.finish(kVas); }

// The glass is lifted and tipped, rocks while it pours, and is put back.
void SceneRead2::playAnimGelas() {
    frame.startAnim(kGelas);
    auto tip = [](float angle, Vec2 offset) {
        return Spawn::create(RotateBy::create(0.8f, angle), EaseSineOut::create(MoveBy::create(0.8f, offset)));
    };
    auto rock = [this](float angle) { return seq({call(this, &P::sJus2), RotateBy::create(0.3f, angle)}); };
    // The angle goes to -30, rocks through -20, -30, -20, -30 and returns to 0, while the offset
    // (-20, 50) is undone by (20, -50). The rocks must therefore come in cancelling pairs. The
    // script takes 0.8 + 4 x 0.3 + 0.8 = 2.8 s.
    Gelas->runAction(seq({call(this, &P::sJus1), tip(-30, {-20, 50}), rock(10), rock(-10), rock(10), rock(-10),
                          call(this, &P::sJus1), tip(30, {20, -50}), call(this, &P::bGelasFinish)}));
}
void SceneRead2::sJus1() { frame.sound("sfx/Shared/02Jus1"); }
void SceneRead2::sJus2() { frame.sound("sfx/Shared/02Jus2"); }
void SceneRead2::bGelasFinish() { frame.finish(kGelas); }
