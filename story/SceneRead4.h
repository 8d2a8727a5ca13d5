/*
 * Declares a page layer that keeps one StoryFrame for the state the page's frame needs, such as
 * buttons, voices and hotspots, and beside it a raw sprite pointer for each picture part. The
 * overrides receive touches and key releases. The object methods come in groups: a playAnim
 * method, the s methods named with it and a Finish method, so a change to one member of a group
 * should be checked against the rest.
 */
#pragma once
// Story page 4: Kakak splits and whittles the bamboo and gives Tito the
// kite's tail to make from old newspaper; a beetle flies a loop when touched.
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
// Only pointers to these two appear below, so the forward declarations are enough here; code that
// calls into a Scene or Sprite needs the full headers.
class Scene;
class Sprite;
}  // namespace engine

// The members are public because page tables live outside the class: SceneRead5 and SceneRead6
// name their sprites and handlers there as pointers to members.
class SceneRead4 : public engine::Layer {
public:
    // SceneRead5 stores this function's address in its exit table, so it has to stay static, take
    // no arguments and return a Scene pointer.
    static engine::Scene* scene();

    ~SceneRead4() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // --- frame -------------------------------------------------------------
    void playOpening();
    void sVoice();
    void sVoice1();
    void sVoice2();
    void sVoice3();
    void sVoice4();
    void cekOtomatis();
    void defaultButtonCallback(engine::Ref* sender);
    void afterClosing();
    void animasi1(engine::Node* node);
    void setAnchor(engine::Sprite* sprite, const engine::Vec2& anchor);
    void playClosing();
    void afterOpening();
    void unfreeze();

    // --- objects -----------------------------------------------------------
    void playAnimKakak();
    void sKakak();
    void sPisau();
    void bKakakFinish();
    void playAnimTito();
    void sTito();
    void bTitoFinish();
    void playAnimKursi();
    void sKursi();
    void bKursiFinish();
    void playAnimKumbang();
    void sKumbang1();
    void sKumbang2();
    void bKumbangFinish();
    void playAnimLem();
    void sLem1();
    void sLem2();
    void bLemFinish();
    void playAnimBenang();
    void sBenang1();
    void sBenang2();
    void bBenangFinish();
    void playAnimKertas();
    void sKoran();
    void bKertasFinish();
    void playAnimBel();
    void sBel();
    void bBelFinish();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in declaration order ---------------------------------
    engine::Sprite* BGScene4 = nullptr;
    // The parts start as null, so nothing may dereference one before it has been assigned.
    engine::Sprite* Benang = nullptr;
    engine::Sprite* Koran = nullptr;
    engine::Sprite* Kursi = nullptr;
    engine::Sprite* Lem = nullptr;
    engine::Sprite* LemTutup = nullptr;
    engine::Sprite* KakakBadan = nullptr;
    engine::Sprite* KakakBahuKanan = nullptr;
    engine::Sprite* KakakKepala = nullptr;
    engine::Sprite* KakakTanganKanan = nullptr;
    engine::Sprite* TitoLengan = nullptr;
    engine::Sprite* TitoBadan = nullptr;
    engine::Sprite* TitoKepala = nullptr;
    engine::Sprite* TitoTangan = nullptr;
    engine::Sprite* TitoTanganKiri = nullptr;
    engine::Sprite* Foreground = nullptr;
    engine::Sprite* Kumbang = nullptr;
    engine::Sprite* BelDindoong = nullptr;
};
