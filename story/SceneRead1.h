#pragma once
// Story page 1: Tito, Bolin and Dika fly kites; Tito's string snaps and his
// kite lands in the tree.
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneRead1 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneRead1() override;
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
    void sVoice2_add();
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
    void playAnimTito();
    void sTito();
    void bTitoFinish();
    void playAnimBotak();
    void sBolin();
    void bBotakFinish();
    void playAnimDika();
    void sDika();
    void bDikaFinish();
    void playAnimBurung();
    void sBurung1();
    void sBurung2();
    void bBurungFinish();
    void playAnimMangga();
    void sMangga1();
    void sMangga2();
    void bManggaFinish();
    void playAnimAyam();
    void sAyam();
    void bAyamFinish();
    void playAnimCacing();
    void sCacing1();
    void sCacing2();
    void bCacingFinish();
    void playAnimLayang();
    void sLayangan();
    void bLayangFinish();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in declaration order ---------------------------------
    engine::Sprite* BGScene1 = nullptr;
    engine::Sprite* LayangRusak = nullptr;
    engine::Sprite* Pohon = nullptr;
    engine::Sprite* Mangga = nullptr;
    engine::Sprite* AyamBadan = nullptr;
    engine::Sprite* AyamSayap = nullptr;
    engine::Sprite* AyamKepala = nullptr;
    engine::Sprite* BolinTanganKiri = nullptr;
    engine::Sprite* BolinBadan = nullptr;
    engine::Sprite* BolinBenang = nullptr;
    engine::Sprite* BolinKepala = nullptr;
    engine::Sprite* BolinLayangan = nullptr;
    engine::Sprite* BolinTanganKanan = nullptr;
    engine::Sprite* CacingLubang = nullptr;
    engine::Sprite* Cacing = nullptr;
    engine::Sprite* CacingTutupLubang = nullptr;
    engine::Sprite* DikaTanganKiri = nullptr;
    engine::Sprite* DikaBadan = nullptr;
    engine::Sprite* DikaBenang = nullptr;
    engine::Sprite* DikaKaleng = nullptr;
    engine::Sprite* DikaKepala = nullptr;
    engine::Sprite* DikaLayangan = nullptr;
    engine::Sprite* DikaTanganKanan = nullptr;
    engine::Sprite* TitoTanganKiri = nullptr;
    engine::Sprite* TitoBadan = nullptr;
    engine::Sprite* TitoKepala = nullptr;
    engine::Sprite* TitoTanganKanan = nullptr;
    engine::Sprite* Foreground = nullptr;
    engine::Sprite* Burung = nullptr;

private:
    // Bolin's and Dika's kite scripts are alike.
    void playKiteFlyer(engine::Sprite* head, engine::Sprite* leftHand, engine::Sprite* string,
                       engine::Sprite* kite, engine::Sprite* rightHand, void (SceneRead1::*sound)(),
                       void (SceneRead1::*finish)());
};
