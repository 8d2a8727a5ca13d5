#pragma once
// Story page 6: Kakak asks Tito to spread a newspaper on the floor and lays
// the kite frame on it; Tito is to cut the paper to the frame's shape.
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneRead6 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneRead6() override;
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
    void animasi1(engine::Node* node);  // the newspaper's slide
    void setAnchor(engine::Sprite* sprite, const engine::Vec2& anchor);
    void playClosing();
    void afterOpening();
    void unfreeze();

    // --- objects -----------------------------------------------------------
    void playAnimKakak();
    void sKakak();
    void sKakakKoran();
    void bKakakFinish();
    void playAnimTito();
    void sTito();
    void bTitoFinish();
    void playAnimBel();
    void sBel();
    void bBelFinish();
    void playAnimPisau();
    void sPisau1();
    void sPisau2();
    void bPisauFinish();
    void playAnimLemBenang();
    void sLem();
    void sBenang();
    void bLemBenangFinish();
    void playAnimKertas();
    void sKoran();
    void bKertasFinish();
    void playAnimLayang();
    void sKerangka1();
    void sKerangka2();
    void sKerangka3();
    void sKursi();
    void bLayangFinish();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in declaration order ---------------------------------
    engine::Sprite* BGScene6 = nullptr;
    engine::Sprite* Benang = nullptr;
    engine::Sprite* KakakBahuKiri = nullptr;
    engine::Sprite* KakakBadan = nullptr;
    engine::Sprite* KakakBahuKanan = nullptr;
    engine::Sprite* KakakKepala = nullptr;
    engine::Sprite* KakakKoran = nullptr;
    engine::Sprite* KakakTanganKanan = nullptr;
    engine::Sprite* KakakTanganKiri = nullptr;
    engine::Sprite* Koran = nullptr;
    engine::Sprite* Kursi = nullptr;
    engine::Sprite* Layangan = nullptr;
    engine::Sprite* Lem = nullptr;
    engine::Sprite* Pisau = nullptr;
    engine::Sprite* TitoTanganKanan = nullptr;
    engine::Sprite* TitoBadan = nullptr;
    engine::Sprite* TitoKepala = nullptr;
    engine::Sprite* TitoTanganKiri = nullptr;
    engine::Sprite* Foreground = nullptr;
    engine::Sprite* BelDindoong = nullptr;
};
