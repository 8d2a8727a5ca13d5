/*
 * Runs one story page as a layer over a StoryFrame: the tables at the top describe pictures,
 * sentences, hotspots and exits, and init hands them to the frame. From then on the frame handles
 * touches, keys, buttons and narration, and calls back into the page through the lambdas and
 * member pointers it was given. Each hotspot's playAnim method reports startAnim with its enum id,
 * runs actions on the sprites, and has the sequence that ends last call finish with the same id.
 * The movements are mostly relative and add up to zero, so a part ends where it began and can be
 * played again without drifting.
 */
#include "story/SceneRead6.h"

#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead5.h"
#include "story/SceneRead7.h"
#include "story/StoryBounce.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead6;

// Only the first two fields are given; the others keep whatever StoryFrame::Layout supplies, while
// SceneRead5 sets seven.
const StoryFrame::Layout kLayout{6, "sfx/Shared/BS02"};

// In the order they are added to the page (each draws above the ones before).
// Plain anchors sit at the given position; Layangan and Pisau get theirs
// through setAnchor afterwards, so they stay where the centre put them.
const std::vector<StoryPicture<P>> kPictures = {
    {&P::BGScene6, "SceneRead6/BGScene6.jpg", {512, 384}},
    {&P::Benang, "SceneRead6/Benang.png", {531, 245}},
    {&P::KakakBahuKiri, "SceneRead6/KakakBahuKiri.png", {303, 353}, {0, 1}},
    {&P::KakakBadan, "SceneRead6/KakakBadan.png", {317, 282}},
    {&P::KakakBahuKanan, "SceneRead6/KakakBahuKanan.png", {266, 348}, {0, 1}},
    {&P::KakakKepala, "SceneRead6/KakakKepala.png", {326, 352}, {0.5f, 0}},
    {&P::KakakKoran, "SceneRead6/KakakKoran.png", {406, 179}},
    {&P::KakakTanganKanan, "SceneRead6/KakakTanganKanan.png", {292, 292}, {0, 1}},
    {&P::KakakTanganKiri, "SceneRead6/KakakTanganKiri.png", {335, 309}, {0, 1}},
    {&P::Koran, "SceneRead6/Koran.png", {804, 164}},
    {&P::Kursi, "SceneRead6/Kursi.png", {96, 155}},
    {&P::Layangan, "SceneRead6/Layangan.png", {159, 190}},
    {&P::Lem, "SceneRead6/Lem.png", {593, 255}},
    {&P::Pisau, "SceneRead6/Pisau.png", {616, 157}},
    {&P::TitoTanganKanan, "SceneRead6/TitoTanganKanan.png", {751, 297}, {1, 1}},
    {&P::TitoBadan, "SceneRead6/TitoBadan.png", {745, 263}},
    {&P::TitoKepala, "SceneRead6/TitoKepala.png", {736, 301}, {0.5f, 0}},
    {&P::TitoTanganKiri, "SceneRead6/TitoTanganKiri.png", {751, 303}, {0, 1}},
    {&P::Foreground, "SceneRead6/Foreground.png", {111, 91}},
    {&P::BelDindoong, "SceneRead6/BelDindoong.png", {748, 546}},
};

// Anchors are fractions of the sprite's size: 0.7 puts the pivot 70% of the way across from the
// left.
const Vec2 kKitePivot(0.7f, 0);    // the frame turns on its bottom edge
// The right-hand edge, 40% of the way up.
const Vec2 kKnifePivot(1, 0.4f);   // the knife turns about its handle end

// The four entries correspond to voiceStep numbers 1 to 4, counted from 1. A sentence added here
// also needs its own step and wait in sVoice.
const std::vector<const char*> kSentences = {
    "Setelah kerangka layang-layang selesai dibuat,",
    "Kakak meminta Tito untuk merentangkan koran dilantai.",
    "Kemudian ia meletakkan kerangka layang-layang diatasnya.",
    "Sekarang, giliran Tito yang bertugas untuk memotong koran sesuai pola kerangka itu.",
};

// Hotspots in test order; the last column is the auto-play successor.
enum { kKakak, kTito, kBel, kPisau, kLemBenang, kKertas, kLayang };
// Rows must stay in the order of the enum, because the playAnim and finish methods refer to them
// by those ids. A rectangle is x, y, width, height from its lower left corner. Row order matters
// where rectangles overlap: Tito's reaches up to y 506 and the bell's starts at 502. The
// successors form one ring through all seven, from kKakak round to kLayang and back, so a new
// hotspot has to be linked in on both sides.
const std::vector<StoryHotspot<P>> kHotspots = {
    {{207, 156, 300, 400}, &P::playAnimKakak, kTito},
    {{651, 206, 200, 300}, &P::playAnimTito, kBel},
    {{697, 502, 100, 100}, &P::playAnimBel, kPisau},
    {{541, 122, 150, 70}, &P::playAnimPisau, kLemBenang},
    {{506, 213, 150, 100}, &P::playAnimLemBenang, kKertas},
    {{716, 106, 170, 100}, &P::playAnimKertas, kLayang},
    {{4, 36, 200, 300}, &P::playAnimLayang, kKakak},
};

// closingMode 0 Home, 1 Prev, 2 Next.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead5::scene, StoryFrame::Turn::BACKWARD, true, "SceneRead5"},
    {&SceneRead7::scene, StoryFrame::Turn::FORWARD, true, "SceneRead7"},
};

// A turn together with a small shift, both in `duration`.
FiniteTimeAction* swing(float duration, float angle, const Vec2& offset) {
    // Both parts are relative, so a swing is undone only by a second one with the angle and the
    // offset negated.
    return Spawn::create(RotateBy::create(duration, angle), MoveBy::create(duration, offset));
}

// A hop on the spot (height 25) while scaling to `scale`, 0.5 s.
FiniteTimeAction* hop(float scale) {
    // The jump lands where it started, but the scale is absolute and stays: a chain of hops has to
    // end with hop(1.0f) to restore the size.
    return Spawn::create(JumpBy::create(0.5f, {0, 0}, 25, 1), ScaleTo::create(0.5f, scale));
}

}  // namespace

Scene* SceneRead6::scene() { return ScreenScene::wrap(new SceneRead6(), "SceneRead6"); }

SceneRead6::~SceneRead6() = default;

bool SceneRead6::init() {
    if (!Layer::init()) return false;
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    // These calls need the sprites that build sets up from kPictures, so they cannot move above
    // it.
    setAnchor(Layangan, kKitePivot);
    setAnchor(Pisau, kKnifePivot);
    listenForTouches(true);
    listenForKeys();
    // Comes last, so that the anchors and listeners are in place before the narration is handed
    // over.
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

// No idle animation on this page.
void SceneRead6::playOpening() { frame.open([this] { sVoice(); }); }

// Each number is the wait after the previous step, not a time from the start. The sentences
// therefore begin at 1.0, 4.4, 8.3 and 12.5 s, and cekOtomatis follows at 18.8 s. Lengthening one
// wait delays everything after it.
void SceneRead6::sVoice() {
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {3.4f, [this] { sVoice2(); }},
                   {3.9f, [this] { sVoice3(); }},
                   {4.2f, [this] { sVoice4(); }},
                   {6.3f, [this] { cekOtomatis(); }}});
}

void SceneRead6::sVoice1() { frame.voiceStep(1); }
void SceneRead6::sVoice2() { frame.voiceStep(2); }
void SceneRead6::sVoice3() { frame.voiceStep(3); }
void SceneRead6::sVoice4() { frame.voiceStep(4); }
// afterClosing is only passed on here; the frame decides whether to call it.
void SceneRead6::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

// The frame gets both possible follow-ups, narrating again and leaving the page, and picks by
// sender.
void SceneRead6::defaultButtonCallback(Ref* sender) {
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

void SceneRead6::afterClosing() { frame.leave(); }

bool SceneRead6::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
// Touches are dealt with entirely on touch down, so movement and release have nothing to do.
void SceneRead6::onTouchMoved(Touch*, Event*) {}
void SceneRead6::onTouchEnded(Touch*, Event*) {}

// A key ends up in the same callback as a pressed button, so both follow one path.
void SceneRead6::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

// The newspaper slides out and back beside its rustle.
void SceneRead6::animasi1(Node* node) {
    // This is reached from a running sequence, so the page may already have been left; no new
    // action is started then.
    if (frame.isLeft() || !node) return;
    node->runAction(moves(0.8f, {{-35, 10}, {35, -10}}));
}

void SceneRead6::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }
void SceneRead6::playClosing() {}
void SceneRead6::afterOpening() { frame.freeze = false; }
void SceneRead6::unfreeze() { frame.freeze = false; }

// --- objects ---------------------------------------------------------------------

// Kakak nods while the newspaper in her hands rustles twice.
void SceneRead6::playAnimKakak() {
    // The head's sequence lasts 0.4 + 0.8 + 0.4 = 1.6 s, the same as the four 0.4 s steps of the
    // arms and the paper. That is why bKakakFinish can sit on the head alone; if another part is
    // made longer, the finish has to move with it.
    frame.startAnim(kKakak);
    KakakKepala->runAction(seq({call(this, &P::sKakak), RotateBy::create(0.4f, 6), delay(0.8f),
                                RotateBy::create(0.4f, -6), call(this, &P::bKakakFinish)}));
    KakakBahuKiri->runAction(rotations(0.4f, {4, -4, 4, -4}));
    KakakBahuKanan->runAction(rotations(0.4f, {-4, 4, -4, 4}));
    KakakKoran->runAction(seq({call(this, &P::sKakakKoran), swing(0.4f, 1, {-1, 1}), swing(0.4f, -1, {1, -1}),
                               call(this, &P::sKakakKoran), swing(0.4f, 1, {-1, 1}), swing(0.4f, -1, {1, -1})}));
    // The hands shift as they turn to stay with the shoulders, which rotate in the same 0.4 s
    // steps. Left and right use opposite signs, and each swing is followed by its inverse.
    KakakTanganKiri->runAction(seq({swing(0.4f, 4, {-3, -3}), swing(0.4f, -4, {3, 3}), swing(0.4f, 4, {-3, -3}),
                                    swing(0.4f, -4, {3, 3})}));
    KakakTanganKanan->runAction(seq({swing(0.4f, -4, {3, 3}), swing(0.4f, 4, {-3, -3}), swing(0.4f, -4, {3, 3}),
                                     swing(0.4f, 4, {-3, -3})}));
}
// Sounds are small methods of their own because call() takes a pointer to a member without
// parameters; callN is used for those that take the node.
void SceneRead6::sKakak() { frame.sound("sfx/Shared/03Kakak"); }
void SceneRead6::sKakakKoran() { frame.sound("sfx/Shared/06KakakKoran"); }
void SceneRead6::bKakakFinish() { frame.finish(kKakak); }

void SceneRead6::playAnimTito() {
    frame.startAnim(kTito);
    // 0.4 + 0.6 + 0.4 = 1.4 s, matching four arm turns of 0.35 s, so head and arms come to rest
    // together.
    TitoKepala->runAction(seq({call(this, &P::sTito), RotateBy::create(0.4f, -6), delay(0.6f),
                               RotateBy::create(0.4f, 6), call(this, &P::bTitoFinish)}));
    TitoTanganKanan->runAction(rotations(0.35f, {8, -8, 8, -8}));
    TitoTanganKiri->runAction(rotations(0.35f, {-8, 8, -8, 8}));
}
void SceneRead6::sTito() { frame.sound("sfx/Shared/06Tito"); }
void SceneRead6::bTitoFinish() { frame.finish(kTito); }

void SceneRead6::playAnimBel() {
    frame.startAnim(kBel);
    // The finish is queued behind the bounce, so it waits for however long bounce() takes.
    BelDindoong->runAction(seq({call(this, &P::sBel), bounce(), call(this, &P::bBelFinish)}));
}
void SceneRead6::sBel() { frame.sound("sfx/Shared/02Bel"); }
void SceneRead6::bBelFinish() { frame.finish(kBel); }

// The knife swings up by 92 and makes four cutting strokes (sound at 0.7,
// 1.1, 1.5 and 1.9), back at its starting angle.
void SceneRead6::playAnimPisau() {
    frame.startAnim(kPisau);
    std::vector<FiniteTimeAction*> steps = {call(this, &P::sPisau1), EaseOut::create(RotateBy::create(0.5f, 92), 0.3f),
                                            delay(0.2f)};
    // Each pass cuts 30 down and lifts 7, a net 23. From 92 the knife goes to 62, 69, 39, 46, 16
    // and 23, which leaves exactly the last stroke's 23. Changing the count or an angle means
    // rebalancing this sum, or the knife is left tilted a little further after each run.
    for (int stroke = 0; stroke < 3; ++stroke) {
        steps.push_back(call(this, &P::sPisau2));
        steps.push_back(RotateBy::create(0.2f, -30));
        steps.push_back(RotateBy::create(0.2f, 7));
    }
    steps.push_back(call(this, &P::sPisau2));
    // No lift follows this stroke, so the sequence ends at 0.7 + 3 x 0.4 + 0.2 = 2.1 s.
    steps.push_back(RotateBy::create(0.2f, -23));
    steps.push_back(call(this, &P::bPisauFinish));
    Pisau->runAction(Sequence::create(steps));
}
void SceneRead6::sPisau1() { frame.sound("sfx/Shared/03Pisau"); }
void SceneRead6::sPisau2() { frame.sound("sfx/Shared/06Pisau2"); }
void SceneRead6::bPisauFinish() { frame.finish(kPisau); }

// The glue and the thread hop in turn, squashing and stretching.
void SceneRead6::playAnimLemBenang() {
    frame.startAnim(kLemBenang);
    // Glue and thread move through four 0.5 s hops side by side with opposite scales: 0.85, 1.15,
    // 0.85 against 1.15, 0.85, 1.15, both closing at 1.0. Since both take 2.0 s, one finish on the
    // glue covers the two.
    Lem->runAction(seq({call(this, &P::sLem), hop(0.85f), call(this, &P::sBenang), hop(1.15f), call(this, &P::sLem),
                        hop(0.85f), call(this, &P::sBenang), hop(1.0f), call(this, &P::bLemBenangFinish)}));
    Benang->runAction(seq({hop(1.15f), hop(0.85f), hop(1.15f), hop(1.0f)}));
}
void SceneRead6::sLem() { frame.sound("sfx/Shared/06Lem"); }
void SceneRead6::sBenang() { frame.sound("sfx/Shared/06Benang"); }
void SceneRead6::bLemBenangFinish() { frame.finish(kLemBenang); }

void SceneRead6::playAnimKertas() {
    frame.startAnim(kKertas);
    // animasi1 starts a separate action on the paper, so the slide runs while this sequence goes
    // on turning it. Its two 0.8 s moves last as long as the eight 0.2 s turns, 1.6 s in all, so
    // the paper is home when bKertasFinish is called.
    Koran->runAction(seq({call(this, &P::sKoran), callN(this, &P::animasi1), rotations(0.2f, {4, -4, 4, -4}),
                          call(this, &P::sKoran), rotations(0.2f, {4, -4, 4, -4}), call(this, &P::bKertasFinish)}));
}
void SceneRead6::sKoran() { frame.sound("sfx/Shared/04Koran"); }
void SceneRead6::bKertasFinish() { frame.finish(kKertas); }

// The kite frame tips over on its bottom edge and bounces back; the chair is
// pushed aside and back (back at 1.8, before the frame settles at 2.1).
void SceneRead6::playAnimLayang() {
    frame.startAnim(kLayang);
    // The turns lead through 25, 75, 30 and back to 0 degrees. The second sound falls at 0.7 s,
    // when the frame is tipped furthest, and the third at 1.5 s, as the bounce begins.
    Layangan->runAction(seq({call(this, &P::sKerangka1), RotateBy::create(0.4f, 25), RotateBy::create(0.3f, 50),
                             call(this, &P::sKerangka2), delay(0.4f), RotateBy::create(0.4f, -45),
                             call(this, &P::sKerangka3), EaseBounceOut::create(RotateBy::create(0.6f, -30)),
                             call(this, &P::bLayangFinish)}));
    // The chair goes from x 96 to 131 and returns from 1.4 s on. It carries no finish of its own,
    // so its total must stay within the frame's.
    Kursi->runAction(seq({call(this, &P::sKursi), EaseSineOut::create(MoveBy::create(0.4f, {35, 0})), delay(1.0f),
                          call(this, &P::sKursi), EaseSineIn::create(MoveBy::create(0.4f, {-35, 0}))}));
}
// The paths point into a shared folder and need not resemble the method's name, so replacing a
// clip affects every caller that plays the same path.
void SceneRead6::sKerangka1() { frame.sound("sfx/Shared/02Jus1"); }
void SceneRead6::sKerangka2() { frame.sound("sfx/Shared/06Kerangka2"); }
void SceneRead6::sKerangka3() { frame.sound("sfx/Shared/03Benang2"); }
void SceneRead6::sKursi() { frame.sound("sfx/Shared/04Kursi"); }
void SceneRead6::bLayangFinish() { frame.finish(kLayang); }
