/*
 * Declares the page as a layer that holds its StoryFrame by value and keeps one pointer per
 * picture part. The frame carries shared state such as freeze and closingMode, while the page
 * supplies the callbacks and the scripts that move the sprites. Control enters through init() and
 * the touch and key overrides, and the scripts then go on by callbacks, so the small sound and
 * finish methods are members that a sequence can call.
 */
#pragma once
// Story page 2: Tito comes home sad and tells Kakak about his kite.
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneRead2 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneRead2() override;
    // Returns false before anything is built if the base layer fails; the sprite pointers are then
    // still null.
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // --- frame -------------------------------------------------------------
    void playOpening();
    // Starts the timed chain from sVoice1() to cekOtomatis(). It serves the opening and is also
    // handed to the button handler.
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
    // Sparkles at the vase, bobbing with it.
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
    void playAnimBel();
    void sBel();
    void bBelFinish();
    void playAnimKacamata();
    void sKacamata();
    void bKacamataFinish();
    void playAnimVas();
    void sVas();
    void bVasFinish();
    void playAnimGelas();
    void sJus1();
    void sJus2();
    void bGelasFinish();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in declaration order ---------------------------------
    engine::Sprite* BGScene2 = nullptr;
    // Like the other sprites, null until init() has built the frame; the scripts dereference it
    // without a check.
    engine::Sprite* BelDindoong = nullptr;
    engine::Sprite* Gelas = nullptr;
    engine::Sprite* Vas = nullptr;
    engine::Sprite* Kacamata = nullptr;
    engine::Sprite* KakakBadan = nullptr;
    engine::Sprite* KakakKepala = nullptr;
    engine::Sprite* KakakTanganKanan = nullptr;
    engine::Sprite* KakakTanganKiri = nullptr;
    engine::Sprite* TitoTanganKanan = nullptr;
    engine::Sprite* TitoBadan = nullptr;
    engine::Sprite* TitoTanganKiri = nullptr;
    engine::Sprite* TitoKepala = nullptr;
};
