#pragma once
// Story page 3: Kakak promises to help make a new kite, and the materials are
// laid out: bamboo, thread, newspaper, glue, scissors and a knife.
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneRead3 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneRead3() override;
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
    void sVoice4_add();
    void cekOtomatis();
    void defaultButtonCallback(engine::Ref* sender);
    void afterClosing();
    void animasi1(engine::Node* node);
    void setAnchor(engine::Sprite* sprite, const engine::Vec2& anchor);
    // One burst of sparkles at the risen bamboo.
    void Partikel1();
    void playClosing();
    void afterOpening();
    void unfreeze();

    // --- objects -----------------------------------------------------------
    void playAnimKakak();
    void sKakak();
    void bKakakFinish();
    void playAnimTito();
    void sTito();
    void bTitoFinish();
    void playAnimPisau();
    void sPisau();
    void bPisauFinish();
    void playAnimBambu();
    void sBambu1();
    void sBambu2();
    void sBambu3();
    void bBambuFinish();
    void playAnimBenang();
    void sBenang1();
    void sBenang2();
    void bBenangFinish();
    void playAnimGunting();
    void sGunting();
    void bGuntingFinish();
    void playAnimKertas();
    void sKoran1();
    void sKoran2();
    void bKertasFinish();
    void playAnimLem();
    void sLem1();
    void sLem2();
    void bLemFinish();
    void playAnimBel();
    void sBel();
    void bBelFinish();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in declaration order ---------------------------------
    engine::Sprite* BGScene3 = nullptr;
    engine::Sprite* Koran = nullptr;
    engine::Sprite* Bambu = nullptr;
    engine::Sprite* Benang = nullptr;
    engine::Sprite* Gunting = nullptr;
    engine::Sprite* Lem = nullptr;
    engine::Sprite* Pisau = nullptr;
    engine::Sprite* KakakBahu = nullptr;
    engine::Sprite* KakakBadan = nullptr;
    engine::Sprite* KakakKepala = nullptr;
    engine::Sprite* KakakTanganKiri = nullptr;
    engine::Sprite* TitoTanganKanan = nullptr;
    engine::Sprite* TitoBadan = nullptr;
    engine::Sprite* Titokepala = nullptr;
    engine::Sprite* TitoTanganKiri = nullptr;
    engine::Sprite* Foreground = nullptr;
    engine::Sprite* BelDindoong = nullptr;
};
