#pragma once
// Story page 8: in the afternoon Tito flies his own kite with Kakak, among a
// bobbing dog, a duck, a squirrel and a chameleon that changes colour.
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
class FiniteTimeAction;
class Scene;
class Sprite;
}  // namespace engine

class SceneRead8 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneRead8() override;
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
    void animasi2(engine::Node* node);
    void animasi3(engine::Node* node);
    void setAnchor(engine::Sprite* sprite, const engine::Vec2& anchor);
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
    void playAnimBebek();
    void sBebek1();
    void sBebek2();
    void bBebekFinish();
    void playAnimAnjing();
    void sGukguk1();
    void sGukguk2();
    void sGukguk3();
    void bAnjingFinish();
    void playAnimTupai();
    void sTupai();
    void bTupaiFinish();
    void playAnimBungklon();
    void sBunglon1();
    void sBunglon2();
    void sBunglonSinar();
    void bBungklonFinish();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in the order they are made -----------------------------
    engine::Sprite* BGScene1A = nullptr;
    engine::Sprite* BGScene1B = nullptr;
    engine::Sprite* BebekBadan = nullptr;
    engine::Sprite* BebekEkor = nullptr;
    engine::Sprite* BebekKepala = nullptr;
    engine::Sprite* KakakBadan = nullptr;
    engine::Sprite* KakakKepala = nullptr;
    engine::Sprite* KakakTangan = nullptr;
    engine::Sprite* TitoTanganKiri = nullptr;
    engine::Sprite* TitoBadan = nullptr;
    engine::Sprite* TitoBenang = nullptr;
    engine::Sprite* TitoKaleng = nullptr;
    engine::Sprite* TitoKepala = nullptr;
    engine::Sprite* TitoLayangan = nullptr;
    engine::Sprite* TitoTanganKanan = nullptr;
    engine::Sprite* Tupai = nullptr;
    engine::Sprite* Foreground = nullptr;
    engine::Sprite* BunglonBadan = nullptr;
    engine::Sprite* BunglonWarna = nullptr;  // the body again, tinted and faded in over it
    engine::Sprite* BunglonLidah = nullptr;
    engine::Sprite* BunglonMata = nullptr;
    engine::Sprite* Anjing = nullptr;

private:
    // One pose change of the dog: the right frame three times, then the left.
    engine::FiniteTimeAction* dogPose() const;
};
