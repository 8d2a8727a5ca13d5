/*
 * Declares a story page as a Layer that holds a StoryFrame and plain pointers to its picture
 * parts. Touches, keys and buttons go to the frame, which calls back into the page's methods to
 * narrate, animate or leave.
 */
#pragma once
// Story page 7: Tito glues the decorations on the new kite and Kakak ties the
// bridle string to it and to Tito's reel of thread.
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The members are public because tables and action sequences in the source file take pointers to
// them from outside the class.
class SceneRead7 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneRead7() override;
    // Builds the frame and pictures, then starts the opening; returns false, with nothing built,
    // if the base layer fails.
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // --- frame -------------------------------------------------------------
    void playOpening();
    // Starts the narration from its first sentence, at the opening and again when a button asks
    // for it.
    void sVoice();
    void sVoice1();
    void sVoice2();
    void sVoice3();
    void sVoice3_add();
    void sVoice4();
    void sVoice5();
    void cekOtomatis();
    void defaultButtonCallback(engine::Ref* sender);
    void afterClosing();
    void animasi1(engine::Node* node);
    void setAnchor(engine::Sprite* sprite, const engine::Vec2& anchor);
    void Partikel1();  // the dustbin's burst
    void playClosing();
    void afterOpening();
    void unfreeze();

    // --- objects -----------------------------------------------------------
    void playAnimKakak();
    // The s methods play a sound and the Finish methods report the end; they take no arguments so
    // that call() can use them as sequence steps.
    void sKakak();
    void bKakakFinish();
    void playAnimTito();
    void sTito();
    void bTitoFinish();
    void playAnimKucing();
    void sKucing();
    void bKucingFinish();
    void playAnimLem();
    void sLem1();
    void sLem2();
    void bLemFinish();
    void playAnimTempatSampah();
    void sSampah1();
    void sSampah2();
    void sSampah3();
    void bTempatSampahFinish();
    void playAnimGunting();
    void sGunting();
    void bGuntingFinish();
    void playAnimBenang();
    void sBenang();
    void bBenangFinish();
    void playAnimBel();
    void sBel();
    void bBelFinish();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in declaration order ---------------------------------
    engine::Sprite* BGScene7 = nullptr;
    // Like the other parts, null until init() has run frame.build(). A new part also needs a row
    // in kPictures, whose order decides what is drawn on top.
    engine::Sprite* Benang = nullptr;
    engine::Sprite* gunting = nullptr;
    engine::Sprite* KakakBadan = nullptr;
    engine::Sprite* KakakKepala = nullptr;
    engine::Sprite* KakakTangan = nullptr;
    engine::Sprite* Lem = nullptr;
    engine::Sprite* LemTutup = nullptr;
    engine::Sprite* PusEkor = nullptr;
    engine::Sprite* PusBadan = nullptr;
    engine::Sprite* PusKepala = nullptr;
    engine::Sprite* TempatSampahWadah = nullptr;
    engine::Sprite* TempatSampahTutup = nullptr;
    engine::Sprite* TitoTanganKanan = nullptr;
    engine::Sprite* TitoBadan = nullptr;
    engine::Sprite* TitoKepala = nullptr;
    engine::Sprite* TitoLayangan = nullptr;
    engine::Sprite* TitoTanganKiri = nullptr;
    engine::Sprite* Foreground = nullptr;
    engine::Sprite* BelDindoong = nullptr;
};
