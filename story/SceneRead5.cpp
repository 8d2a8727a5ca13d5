#include "story/SceneRead5.h"

#include "services/ScreenScene.h"
#include "shell/SceneMenu.h"
#include "story/SceneRead4.h"
#include "story/SceneRead6.h"
#include "story/StoryBounce.h"
#include "story/StoryScript.h"

using namespace engine;
using namespace storyscript;

namespace {

using P = SceneRead5;

const StoryFrame::Layout kLayout{5, "sfx/Shared/BS03", 16.f, 1.14f, 750.f, 21.f, 0};

const Vec2 kFrameHome(278, 339);
const Vec2 kArrowSlideStart(531, 313);  // where every slide but the page's first begins

// In the order they are added to the page (each draws above the ones before).
// The pieces, the bars and the balloon get their anchors through setAnchor
// after this placement.
const std::vector<StoryPicture<P>> kPictures = {
    {&P::background, "SceneRead5/BGScene5.jpg", {512, 384}},
    {&P::benang, "SceneRead5/Benang.png", {685, 559}},
    {&P::kerangka, "SceneRead5/LayanganKerangka.png", {278, 339}},
    {&P::kerangka2, "SceneRead5/LayanganKerangka.png", {836, 338}},
    {&P::benangKananAtas, "SceneRead5/LayanganBenangKananAtas.png", {915, 461}, {0.5f, 0.5f}, {}, 0, 0},
    {&P::benangKananBawah, "SceneRead5/LayanganBenangKananBawah.png", {913, 283}, {0.5f, 0.5f}, {}, 0, 0},
    {&P::benangKiriAtas, "SceneRead5/LayanganBenangKiriAtas.png", {760, 463}, {0.5f, 0.5f}, {}, 0, 0},
    {&P::benangKiriBawah, "SceneRead5/LayanganBenangKiriBawah.png", {758, 285}, {0.5f, 0.5f}, {}, 0, 0},
    {&P::panah, "SceneRead5/Panah.png", {541, 313}},
    {&P::lebar, "SceneRead5/Lebar.png", {279, 135}, {0.5f, 0.5f}, {}, 0.5f, 0.5f},
    {&P::panjang, "SceneRead5/Panjang.png", {88, 339}, {0.5f, 0.5f}, {}, 0.5f, 0.5f},
    {&P::teks20cm, "SceneRead5/Teks20cm.png", {277, 133}},
    {&P::teks45cm, "SceneRead5/Teks45cm.png", {87, 339}},
    {&P::zoomBalon, "SceneRead5/ZoomBalonKata.png", {408, 508}, {0.5f, 0.5f}, {}, 0.5f, 0.5f},
    {&P::zoomKerangka, "SceneRead5/ZoomKerangka.png", {429, 510}},
};

// Set after placement, in this order.
const std::vector<std::pair<Sprite* P::*, Vec2>> kAnchors = {
    {&P::benangKananAtas, {1, 0}}, {&P::benangKananBawah, {0, 0}}, {&P::benangKiriAtas, {1, 1}},
    {&P::benangKiriBawah, {0, 1}}, {&P::lebar, {0.5f, 0.5f}},       {&P::panjang, {0.5f, 0.5f}},
    {&P::zoomBalon, {0, 0.1f}},
};

// Invisible until a fade brings them in.
const std::vector<Sprite* P::*> kHiddenAtSetUp = {
    &P::benang,   &P::kerangka2, &P::benangKananAtas, &P::benangKananBawah, &P::benangKiriAtas,
    &P::benangKiriBawah, &P::panah, &P::lebar, &P::panjang, &P::teks20cm, &P::teks45cm, &P::zoomBalon,
    &P::zoomKerangka,
};

// The tips of the second frame, where animasi6 takes each piece (by its
// anchor corner).
const std::vector<std::pair<Sprite* P::*, Vec2>> kTips = {
    {&P::benangKananAtas, {988, 406}}, {&P::benangKananBawah, {837, 161}},
    {&P::benangKiriAtas, {836, 517}},  {&P::benangKiriBawah, {682, 408}},
};

const std::vector<const char*> kSentences = {
    "Setelah bilah bambu selesai diraut, Kakak memotong bambu itu sesuai ukuran.",
    "Satu bilah bambu berukuran 45cm dan bilah bambu satunya lagi berukuran 20cm.",
    "Silangkan bilah bambu pendek pada bambu yang panjang.",
    "Kemudian ikat pada petemuan kedua bilah tersebut.",
    "Setelah itu, ikat salah satu ujung bambu dengan benang,",
    "kemudian lingkarkan ke masing-masing ujung bambu.",
};

// The touch tests the frame's rectangle; the second entry belongs to
// playAnimLayang2 and stays zero-sized, so no touch ever reaches it.
enum { kLayang1, kLayang2 };
const std::vector<StoryHotspot<P>> kHotspots = {
    {{127, 134, 300, 400}, &P::playAnimLayang1, kLayang1},
    {{0, 0, 0, 0}, &P::playAnimLayang2, kLayang1},
};

// closingMode 0 Home, 1 Prev, 2 Next.
const std::vector<StoryFrame::Exit> kExits = {
    {&SceneMenu::scene, StoryFrame::Turn::FADE, false, "SceneMenu"},
    {&SceneRead4::scene, StoryFrame::Turn::BACKWARD, true, "SceneRead4"},
    {&SceneRead6::scene, StoryFrame::Turn::FORWARD, true, "SceneRead6"},
};

// Grows with a bounce while fading in (the bars).
FiniteTimeAction* growIn(float duration) {
    return Spawn::create(EaseBackOut::create(ScaleTo::create(duration, 1.0f)), FadeIn::create(duration));
}

}  // namespace

Scene* SceneRead5::scene() { return ScreenScene::wrap(new SceneRead5(), "SceneRead5"); }

SceneRead5::~SceneRead5() = default;

bool SceneRead5::init() {
    if (!Layer::init()) return false;
    frame.build(this, kLayout, kSentences, kPictures, kHotspots, kExits);
    for (const auto& a : kAnchors) setAnchor(this->*a.first, a.second);
    for (Sprite* P::*part : kHiddenAtSetUp) (this->*part)->setOpacity(0);
    listenForTouches(true);
    listenForKeys();
    playOpening();
    return true;
}

// --- frame ---------------------------------------------------------------------

void SceneRead5::playOpening() {
    frame.open([this] { sVoice(); });
    // In auto-play the demonstration has already begun: the frame bobs
    // through it.
    kerangka->runAction(callN(this, &P::animasi1));
}

void SceneRead5::sVoice() {
    frame.narrate({{1.0f, [this] { sVoice1(); }},
                   {2.8f, [this] { sVoice1_add(); }},
                   {3.5f, [this] { sVoice2(); }},
                   {4.4f, [this] { sVoice2_add(); }},
                   {4.4f, [this] { sVoice3(); }},
                   {4.0f, [this] { sVoice4(); }},
                   {3.9f, [this] { sVoice5(); }},
                   {4.4f, [this] { sVoice6(); }},
                   {4.1f, [this] { cekOtomatis(); }}});
}

void SceneRead5::sVoice1() { frame.voiceStep(1); }
void SceneRead5::sVoice1_add() { frame.secondClipStep(1); }
void SceneRead5::sVoice2() { frame.voiceStep(2); }
void SceneRead5::sVoice2_add() { frame.secondClipStep(2); }
void SceneRead5::sVoice3() { frame.voiceStep(3); }
void SceneRead5::sVoice4() { frame.voiceStep(4); }
void SceneRead5::sVoice5() { frame.voiceStep(5); }
void SceneRead5::sVoice6() { frame.voiceStep(6); }
void SceneRead5::cekOtomatis() { frame.cekOtomatis([this] { afterClosing(); }); }

void SceneRead5::defaultButtonCallback(Ref* sender) {
    frame.buttonPressed(sender, [this] { sVoice(); }, [this] { afterClosing(); });
}

void SceneRead5::afterClosing() { frame.leave(); }

bool SceneRead5::onTouchBegan(Touch* touch, Event*) { return frame.touchBegan(touch); }
void SceneRead5::onTouchMoved(Touch*, Event*) {}
void SceneRead5::onTouchEnded(Touch*, Event*) {}

void SceneRead5::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    frame.keyReleased(static_cast<int>(code), [this](Ref* sender) { defaultButtonCallback(sender); });
}

void SceneRead5::setAnchor(Sprite* sprite, const Vec2& anchor) { StoryFrame::setAnchor(sprite, anchor); }
void SceneRead5::playClosing() {}
void SceneRead5::afterOpening() { frame.freeze = false; }
void SceneRead5::unfreeze() { frame.freeze = false; }

// --- the demonstration -------------------------------------------------------------
//
// Times in the comments are seconds after playAnimLayang1. Nothing puts the
// diagram back between runs: a later run starts from what the previous one
// left (full-size bars and balloon, pieces at the tips, the arrow at 531).

void SceneRead5::playAnimLayang1() {
    frame.startAnim(kLayang1);
    kerangka->stopAllActions();
    kerangka->runAction(MoveTo::create(0.4f, kFrameHome));
    // The length bar and its measure.
    panjang->runAction(seq({call(this, &P::sGaris), growIn(0.8f)}));
    teks45cm->runAction(seq({delay(0.6f), bounce()}));
    teks45cm->runAction(seq({delay(0.6f), FadeIn::create(0.3f)}));
    // The width bar and its measure; from 2.1 both bars pulse.
    lebar->runAction(seq({delay(1.0f), call(this, &P::sGaris), growIn(0.8f)}));
    teks20cm->runAction(seq({delay(1.6f), bounce(), callN(this, &P::animasi2)}));
    teks20cm->runAction(seq({delay(1.6f), FadeIn::create(0.3f)}));
    // The balloon with the frame enlarged.
    zoomBalon->runAction(seq({delay(2.0f), call(this, &P::sBalon),
                              Spawn::create(ScaleTo::create(0.4f, 1.0f), FadeIn::create(0.4f))}));
    zoomKerangka->runAction(seq({delay(2.3f), callN(this, &P::animasi3)}));
    zoomKerangka->runAction(seq({delay(2.3f), FadeIn::create(0.3f)}));
    // The arrow at 6.0; at 9.0 the diagram settles and the second frame shows.
    panah->runAction(seq({delay(6.0f), callN(this, &P::animasi4)}));
    panah->runAction(seq({delay(9.0f), callN(this, &P::animasi5)}));
    benang->runAction(seq({delay(9.0f), FadeIn::create(0.3f)}));
    kerangka2->runAction(seq({delay(9.0f), FadeIn::create(0.3f)}));
    // The pieces of string, one a second; the last one sends them flying.
    stringPieceIn(benangKiriAtas, 10.0f, false);
    stringPieceIn(benangKiriBawah, 11.0f, false);
    stringPieceIn(benangKananBawah, 12.0f, false);
    stringPieceIn(benangKananAtas, 13.0f, true);
}

void SceneRead5::stringPieceIn(Sprite* piece, float at, bool flyOnAfter) {
    piece->runAction(seq({delay(at), call(this, &P::sBenangGaris),
                          Spawn::create(ScaleTo::create(0.5f, 1.0f), FadeIn::create(0.5f)), Blink::create(0.5f, 2),
                          flyOnAfter ? callN(this, &P::animasi6) : nullptr}));
}

void SceneRead5::bLayang1Finish() { frame.finish(kLayang1); }

// The frame bobs 10 units in a 2.0 s cycle.
void SceneRead5::animasi1(Node* node) {
    if (frame.isLeft() || !node) return;
    node->runAction(RepeatForever::create(moves(1.0f, {{0, -10}, {0, 10}})));
}

// 2.1: the two bars pulse together in a 2.0 s cycle.
void SceneRead5::animasi2(Node*) {
    if (frame.isLeft()) return;
    for (Sprite* bar : {panjang, lebar}) {
        bar->runAction(RepeatForever::create(seq({delay(0.4f), growIn(0.8f), delay(0.4f), FadeOut::create(0.4f),
                                                  ScaleTo::create(0.f, 0.6f)})));
    }
}

// 2.3: the enlarged frame wobbles, level at the end of each 3.35 s cycle.
void SceneRead5::animasi3(Node* node) {
    if (frame.isLeft() || !node) return;
    node->runAction(RepeatForever::create(seq({RotateBy::create(0.3f, 10), rotations(0.55f, {-20, 20, -20, 20, -20}),
                                               RotateBy::create(0.3f, 10)})));
}

// 6.0: the arrow flashes three times while sliding 20 to the right each
// second; each slide ends with a jump back to 531, so only the page's very
// first slide starts at 541. From 9.0 it stays shown.
void SceneRead5::animasi4(Node*) {
    if (frame.isLeft()) return;
    panah->runAction(Repeat::create(seq({FadeIn::create(0.4f), delay(0.6f)}), 3));
    panah->runAction(Repeat::create(seq({MoveBy::create(1.0f, {20, 0}), Place::create(kArrowSlideStart)}), 3));
    panah->runAction(Repeat::create(seq({delay(0.6f), FadeOut::create(0.4f)}), 3));
    panah->runAction(Repeat::create(seq({call(this, &P::sPanah), delay(1.0f)}), 3));
    panah->runAction(seq({delay(3.0f), FadeIn::create(0.f)}));
}

// 9.0: the bars stop pulsing and stay, the enlarged frame levels, the thread
// sways and the second frame with its strings rocks.
void SceneRead5::animasi5(Node*) {
    if (frame.isLeft()) return;
    for (Sprite* bar : {panjang, lebar}) {
        bar->stopAllActions();
        bar->runAction(Spawn::create(ScaleTo::create(0.4f, 1.0f), FadeTo::create(0.4f, 255)));
    }
    zoomKerangka->stopAllActions();
    zoomKerangka->runAction(RotateTo::create(0.4f, 0));
    auto sway = [](float angle, float dx) {
        return Spawn::create(RotateBy::create(0.3f, angle), MoveBy::create(0.3f, Vec2(dx, 0)));
    };
    benang->runAction(RepeatForever::create(seq({sway(10, -5), sway(-10, -5), sway(-10, 5), sway(10, 5)})));
    for (Sprite* s : {kerangka2, benangKananAtas, benangKananBawah, benangKiriAtas, benangKiriBawah})
        s->runAction(RepeatForever::create(moves(0.6f, {{0, -5}, {0, 5}})));
}

// 14.0: the pieces reach the tips of the second frame; the thread levels.
void SceneRead5::animasi6(Node*) {
    if (frame.isLeft()) return;
    for (Sprite* s : {kerangka2, benangKananAtas, benangKananBawah, benangKiriAtas, benangKiriBawah, benang})
        s->stopAllActions();
    benang->runAction(seq({Spawn::create(RotateTo::create(0.4f, 0), MoveTo::create(0.4f, {685, 559})), delay(0.4f),
                           callN(this, &P::animasi7)}));
    kerangka2->runAction(MoveTo::create(0.4f, {836, 338}));
    for (const auto& tip : kTips) (this->*tip.first)->runAction(MoveTo::create(0.4f, tip.second));
}

// 14.8: the diagram fades; the frame comes back, bobs from 16.3 and is idle
// again at 17.3.
void SceneRead5::animasi7(Node*) {
    if (frame.isLeft()) return;
    sLayangan2();
    for (Sprite* s : {kerangka, panjang, lebar, teks20cm, teks45cm, zoomBalon, zoomKerangka, panah, kerangka2,
                      benangKananAtas, benangKananBawah, benangKiriAtas, benangKiriBawah, benang})
        s->runAction(FadeOut::create(0.4f));
    kerangka->runAction(seq({delay(1.0f), FadeIn::create(0.5f), callN(this, &P::animasi1), delay(1.0f),
                             call(this, &P::bLayang1Finish)}));
}

void SceneRead5::sGaris() { frame.sound("sfx/Shared/05Garis"); }
void SceneRead5::sBalon() { frame.sound("sfx/Shared/05Balon"); }
void SceneRead5::sPanah() { frame.sound("sfx/Shared/05Panah"); }
void SceneRead5::sBenangGaris() { frame.sound("sfx/Shared/05BenangGaris"); }
void SceneRead5::sLayangan2() { frame.sound("sfx/Shared/05Layangan2"); }

void SceneRead5::playAnimLayang2() {
    frame.startAnim(kLayang2);
    kerangka2->runAction(seq({delay(1.0f), call(this, &P::bLayang2Finish)}));
    for (Sprite* s : {kerangka2, benangKananAtas, benangKananBawah, benangKiriAtas, benangKiriBawah, panah, benang})
        s->runAction(RotateBy::create(1.0f, 360));
}

void SceneRead5::bLayang2Finish() { frame.finish(kLayang2); }
void SceneRead5::sLayangan1() { frame.sound("sfx/Shared/05Layangan1"); }
void SceneRead5::sBenang() { frame.sound("sfx/Shared/05Benang"); }
