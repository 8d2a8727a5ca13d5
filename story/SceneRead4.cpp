/*
 * Plays the story page on which the bamboo is split and whittled while a beetle, a chair and other
 * objects can be touched. init() gives the tables to the StoryFrame and only then turns on input
 * and starts the opening, whose callback begins the narration. Touches and keys go to the frame,
 * and the touch table connects areas to the scripts below. Body parts are separate sprites, so a
 * gesture is several actions of equal length started together, one of which carries finish().
 * Moves are relative and cancel out, which lets a script run again from the same pose.
 */
#include "story/SceneRead4.h"

#include "platform/engine/render/ActionSprite.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/SpriteFrame.h"
#include "platform/engine/render/TextureCache.h"
#include "services/ButtonFeedback.h"
#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead3.h"
#include "story/SceneRead5.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead4;

// The same tune as page 7.
const StoryFrame::Layout kLayout{4, "sfx/Shared/BS07"};

// Shared by the picture table and playAnimKumbang(); the latter adds "gfx/" in front to load the
// sheet through the texture cache.
const char* const kBeetleSheet = "SceneRead4/Kumbang.png";
const Rect kBeetleRest(0, 0, 63, 69);
// The frames lie side by side here, 63 wide, so this one starts at x = 63 with the same height as
// the resting one.
const Rect kBeetleWings(63, 0, 63, 69);

// In the order they are added to the page (each draws above the ones before).
const std::vector<StoryPicture<P>> kPictures = {
    {&P::BGScene4, "SceneRead4/BGScene4.jpg", {512, 384}},
    {&P::Benang, "SceneRead4/Benang.png", {549, 240}},
    {&P::Koran, "SceneRead4/Koran.png", {890, 169}},
    {&P::Kursi, "SceneRead4/Kursi.png", {98, 153}},
    {&P::Lem, "SceneRead4/Lem.png", {605, 176}},
    {&P::LemTutup, "SceneRead4/LemTutup.png", {604, 203}},
    {&P::KakakBadan, "SceneRead4/KakakBadan.png", {308, 288}},
    {&P::KakakBahuKanan, "SceneRead4/KakakBahuKanan.png", {225, 361}, {0, 1}},
    {&P::KakakKepala, "SceneRead4/KakakKepala.png", {238, 358}, {0.5f, 0}},
    {&P::KakakTanganKanan, "SceneRead4/KakakTanganKanan.png", {285, 289}, {0, 0}},
    {&P::TitoLengan, "SceneRead4/TitoLengan.png", {745, 276}, {1, 0}},
    {&P::TitoBadan, "SceneRead4/TitoBadan.png", {747, 261}},
    {&P::TitoKepala, "SceneRead4/TitoKepala.png", {758, 305}, {0.5f, 0}},
    {&P::TitoTangan, "SceneRead4/TitoTangan.png", {701, 289}, {1, 0}},
    {&P::TitoTanganKiri, "SceneRead4/TitoTanganKiri.png", {755, 278}, {0, 0}},
    {&P::Foreground, "SceneRead4/Foreground.png", {111, 92}},
    {&P::Kumbang, kBeetleSheet, {84, 166}, {0.5f, 0.5f}, kBeetleRest, 1.f, 1.f, 10.f},
    {&P::BelDindoong, "SceneRead4/BelDindoong.png", {748, 546}},
};

const std::vector<const char*> kSentences = {
    "Kakak Tito mulai membagi bilah bambu itu menjadi 2 bagian.",
    "Kemudian merautnya hingga halus. Sementara itu,",
    "Kakak memberikan tugas kepada Tito",
    "Untuk membuat bagian ekor layang-layang dari koran bekas.",
};

// Hotspots in test order; the last column is the auto-play successor.
enum { kKakak, kTito, kKursi, kKumbang, kLem, kBenang, kKertas, kBel };
// Rows must stay in enum order, because scripts and successors refer to them by that value. Where
// areas overlap, the earlier row is tested first: a touch at (190, 210) lies in the rectangles of
// both Kakak and Kursi, and Kakak comes first.
const std::vector<StoryHotspot<P>> kHotspots = {
    {{175, 207, 250, 400}, &P::playAnimKakak, kTito},
    {{667, 194, 150, 300}, &P::playAnimTito, kKursi},
    {{111, 100, 100, 120}, &P::playAnimKursi, kKumbang},
    {{50, 140, 60, 60}, &P::playAnimKumbang, kLem},
    {{558, 116, 100, 100}, &P::playAnimLem, kBenang},
    {{503, 213, 100, 100}, &P::playAnimBenang, kKertas},
    {{805, 118, 170, 100}, &P::playAnimKertas, kBel},
    {{702, 500, 100, 100}, &P::playAnimBel, kKakak},
};

// closingMode 0 Home, 1 Prev, 2 Next.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead3::scene, StoryFrame::Turn::BACKWARD, true, "SceneRead3"},
    {&SceneRead5::scene, StoryFrame::Turn::FORWARD, true, "SceneRead5"},
};

// A hand swings out and back twice: out, back, out, back. Read as "twice A,
// then B" (A, A, B) it would end 15 degrees off at every run.
Sequence* swingTwice(float each, float angle, const Vec2& offset) {
    // A lambda and not a stored action, because the sequence needs a new object for every swing.
    // With angle 15 and offset (3, 5), out adds these and back subtracts them, so the hand is at
    // its start after 2 and after 4 swings. The total is 4 x each.
    auto out = [=] { return Spawn::create(RotateBy::create(each, angle), MoveBy::create(each, offset)); };
    auto back = [=] { return Spawn::create(RotateBy::create(each, -angle), MoveBy::create(each, -offset)); };
    return seq({out(), back(), out(), back()});
}

FiniteTimeAction* bounce() {
    return static_cast<FiniteTimeAction*>(ButtonFeedback::sequence(ButtonFeedback::press()));
}

}  // namespace

Scene* SceneRead4::scene() { return ScreenScene::wrap(new SceneRead4(), "SceneRead4"); }

SceneRead4::~SceneRead4() = default;

bool SceneRead4::init() {
    if (!Layer::init()) return false;
    // Fills the sprite members that the scripts use without a null check, so it comes before input
    // is turned on.
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

void SceneRead4::playOpening() { frame.open([this] { sVoice(); }); }

void SceneRead4::sVoice() {
    // The times are gaps between steps and add up to 17.3 s. The fourth step follows after just
    // 2.7 s, the shortest gap apart from the opening second.
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {4.5f, [this] { sVoice2(); }},
                   {4.9f, [this] { sVoice3(); }},
                   {2.7f, [this] { sVoice4(); }},
                   {4.2f, [this] { cekOtomatis(); }}});
}

void SceneRead4::sVoice1() { frame.voiceStep(1); }
void SceneRead4::sVoice2() { frame.voiceStep(2); }
void SceneRead4::sVoice3() { frame.voiceStep(3); }
void SceneRead4::sVoice4() { frame.voiceStep(4); }
void SceneRead4::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

void SceneRead4::defaultButtonCallback(Ref* sender) {
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

void SceneRead4::afterClosing() { frame.leave(); }

bool SceneRead4::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
void SceneRead4::onTouchMoved(Touch*, Event*) {}
void SceneRead4::onTouchEnded(Touch*, Event*) {}

void SceneRead4::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

// Not used on this page.
void SceneRead4::animasi1(Node* node) { node->runAction(delay(1.0f)); }
void SceneRead4::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }
void SceneRead4::playClosing() {}
void SceneRead4::afterOpening() { frame.freeze = false; }
void SceneRead4::unfreeze() { frame.freeze = false; }

// --- objects ---------------------------------------------------------------------

// Kakak whittles: his voice and the first knife sound together, the second
// knife sound at 0.7 s.
void SceneRead4::playAnimKakak() {
    frame.startAnim(kKakak);
    // Lasts 1.4 s, as do the shoulder's four turns of 0.35 s and the hand's four swings, so
    // finishing on this track covers all three.
    KakakKepala->runAction(seq({call(this, &P::sKakak), RotateBy::create(0.4f, 6), delay(0.6f),
                                RotateBy::create(0.4f, -6), call(this, &P::bKakakFinish)}));
    KakakBahuKanan->runAction(seq({call(this, &P::sPisau), rotations(0.35f, {-4, 4}), call(this, &P::sPisau),
                                   rotations(0.35f, {-4, 4})}));
    // The hand is not attached to the shoulder sprite, so it is shifted as well as turned; its
    // 0.35 s beat is the shoulder's.
    KakakTanganKanan->runAction(swingTwice(0.35f, 15, {3, 5}));
}
void SceneRead4::sKakak() { frame.sound("sfx/Shared/04Kakak"); }
void SceneRead4::sPisau() { frame.sound("sfx/Shared/04Pisau"); }
void SceneRead4::bKakakFinish() { frame.finish(kKakak); }

void SceneRead4::playAnimTito() {
    frame.startAnim(kTito);
    // The voice clip is played twice, at 0 and 0.8 s, once per nod. The four tracks all last 1.6
    // s, so the finish call here comes when the arms are at rest too.
    TitoKepala->runAction(seq({call(this, &P::sTito), rotations(0.4f, {-5, 5}), call(this, &P::sTito),
                               rotations(0.4f, {-5, 5}), call(this, &P::bTitoFinish)}));
    TitoLengan->runAction(rotations(0.4f, {-15, 15, -15, 15}));
    TitoTangan->runAction(swingTwice(0.4f, -15, {-8, -12}));
    TitoTanganKiri->runAction(rotations(0.4f, {15, -15, 15, -15}));
}
void SceneRead4::sTito() { frame.sound("sfx/Shared/04Tito"); }
void SceneRead4::bTitoFinish() { frame.finish(kTito); }

void SceneRead4::playAnimKursi() {
    frame.startAnim(kKursi);
    // Two pushes of 20 to the right and back, 0.8 s each, with the sound repeated at the start of
    // the second.
    Kursi->runAction(seq({call(this, &P::sKursi), moves(0.4f, {{20, 0}, {-20, 0}}), call(this, &P::sKursi),
                          moves(0.4f, {{20, 0}, {-20, 0}}), call(this, &P::bKursiFinish)}));
}
void SceneRead4::sKursi() { frame.sound("sfx/Shared/04Kursi"); }
void SceneRead4::bKursiFinish() { frame.finish(kKursi); }

// The beetle rises and hovers, swoops mirrored out past the left edge, is put
// 50 higher, waits, and flies straight back to where it started.
void SceneRead4::playAnimKumbang() {
    frame.startAnim(kKumbang);
    // The offsets must add up to zero. Rising gives (50, 110), the swoop leads to (-280, 10), and
    // the zero-time move makes it (-280, 60), which the flight back of (280, -60) cancels. From
    // its start at x = 84 the beetle is then at x = -196, so the sudden lift happens out of sight.
    // The buzz is repeated at 2.4 s and 5.0 s, as the swoop and the return begin.
    Kumbang->runAction(seq({call(this, &P::sKumbang1), MoveBy::create(0.7f, {30, 80}), MoveBy::create(0.5f, {20, 30}),
                            moves(0.3f, {{0, -10}, {0, 10}, {0, -10}, {0, 10}}), FlipX::create(true),
                            call(this, &P::sKumbang1), JumpBy::create(2.0f, {-330, -100}, -50, 1),
                            MoveBy::create(0.0f, {0, 50}), delay(0.6f), FlipX::create(false),
                            call(this, &P::sKumbang1), MoveBy::create(1.9f, {280, -60}),
                            call(this, &P::bKumbangFinish)}));
    Texture2D* sheet = TextureCache::getInstance()->addImage(std::string("gfx/") + kBeetleSheet);
    // The flight is already under way with its finish call, so a missing sheet costs the wing
    // beats and nothing else.
    if (!sheet) return;
    Animation* wings = Animation::createWithSpriteFrames(
        {SpriteFrame::createWithTexture(sheet, kBeetleWings), SpriteFrame::createWithTexture(sheet, kBeetleRest)},
        0.15f);
    // 23 rounds of 2 x 0.15 s make 6.9 s, exactly the length of the flight. The resting frame is
    // last in the list, so the beetle lands with it showing; a new flight time needs a new count.
    Kumbang->runAction(Repeat::create(Animate::create(wings), 23));
}
void SceneRead4::sKumbang1() { frame.sound("sfx/Shared/04Kumbang"); }
// Kept with the page's sounds; no script plays it.
void SceneRead4::sKumbang2() { frame.sound("sfx/Shared/04Kumbang2"); }
void SceneRead4::bKumbangFinish() { frame.finish(kKumbang); }

// The pot and its cap jump together and bounce down; the cap lands 0.1 s later.
void SceneRead4::playAnimLem() {
    frame.startAnim(kLem);
    Lem->runAction(seq({call(this, &P::sLem1), EaseSineIn::create(MoveBy::create(0.5f, {0, 30})),
                        call(this, &P::sLem2), EaseBounceOut::create(MoveBy::create(0.7f, {0, -30}))}));
    // The finish call sits on the cap's track because that is the longer one: 0.6 + 0.7 = 1.3 s
    // against the pot's 0.5 + 0.7 = 1.2 s. On the pot's track it would come while the cap is still
    // moving.
    LemTutup->runAction(seq({EaseSineIn::create(MoveBy::create(0.6f, {0, 35})),
                             EaseBounceOut::create(MoveBy::create(0.7f, {0, -35})), call(this, &P::bLemFinish)}));
}
void SceneRead4::sLem1() { frame.sound("sfx/Shared/04Lem1"); }
void SceneRead4::sLem2() { frame.sound("sfx/Shared/04Lem2"); }
void SceneRead4::bLemFinish() { frame.finish(kLem); }

// As on page 3, but the whole turn is anticlockwise.
void SceneRead4::playAnimBenang() {
    frame.startAnim(kBenang);
    // The jump and the turn share 0.7 s, so the thread is upright again as it lands; the second
    // sound goes with that landing.
    Benang->runAction(seq({call(this, &P::sBenang1),
                           Spawn::create(JumpBy::create(0.7f, {0, 0}, 70, 1), RotateBy::create(0.7f, -360)),
                           call(this, &P::sBenang2), JumpBy::create(0.3f, {0, 0}, 20, 1),
                           call(this, &P::bBenangFinish)}));
}
void SceneRead4::sBenang1() { frame.sound("sfx/Shared/03Benang1"); }
void SceneRead4::sBenang2() { frame.sound("sfx/Shared/03Benang2"); }
void SceneRead4::bBenangFinish() { frame.finish(kBenang); }

void SceneRead4::playAnimKertas() {
    frame.startAnim(kKertas);
    // Builds one full shake of 0.8 s, out and back, with its own sound. It is called twice because
    // the outer sequence needs two separate actions, and turn and shift cancel within a single
    // shake.
    auto shake = [this] {
        return seq({call(this, &P::sKoran), Spawn::create(RotateBy::create(0.4f, 5), MoveBy::create(0.4f, {-30, 0})),
                    Spawn::create(RotateBy::create(0.4f, -5), MoveBy::create(0.4f, {30, 0}))});
    };
    Koran->runAction(seq({shake(), shake(), call(this, &P::bKertasFinish)}));
}
void SceneRead4::sKoran() { frame.sound("sfx/Shared/04Koran"); }
void SceneRead4::bKertasFinish() { frame.finish(kKertas); }

// The door bell bounces as a pressed button does.
void SceneRead4::playAnimBel() {
    frame.startAnim(kBel);
    // The length of the bounce is decided by ButtonFeedback, so finish() is chained behind it
    // instead of being timed here.
    BelDindoong->runAction(seq({call(this, &P::sBel), bounce(), call(this, &P::bBelFinish)}));
}
void SceneRead4::sBel() { frame.sound("sfx/Shared/02Bel"); }
void SceneRead4::bBelFinish() { frame.finish(kBel); }
