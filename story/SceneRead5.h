#pragma once
// Story page 5: how the kite frame is made. One hotspot, the frame, runs a
// scripted demonstration over a diagram (bars with their measures, a speech
// balloon with the frame enlarged, an arrow, a second frame and the four
// pieces of string that fly to its tips).
#include "platform/engine/scene/Layer.h"
#include "story/StoryFrame.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class SceneRead5 : public engine::Layer {
public:
    static engine::Scene* scene();

    ~SceneRead5() override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // --- frame -------------------------------------------------------------
    void playOpening();
    void sVoice();
    void sVoice1();
    void sVoice1_add();
    void sVoice2();
    void sVoice2_add();
    void sVoice3();
    void sVoice4();
    void sVoice5();
    void sVoice6();
    void cekOtomatis();
    void defaultButtonCallback(engine::Ref* sender);
    void afterClosing();
    void setAnchor(engine::Sprite* sprite, const engine::Vec2& anchor);
    void playClosing();
    void afterOpening();
    void unfreeze();

    // --- the demonstration ---------------------------------------------------
    void playAnimLayang1();
    void bLayang1Finish();
    void animasi1(engine::Node* node);  // the frame's idle bob
    void animasi2(engine::Node* node);  // the bars pulse
    void animasi3(engine::Node* node);  // the enlarged frame wobbles
    void animasi4(engine::Node* node);  // the arrow
    void animasi5(engine::Node* node);  // the diagram settles, thread and strings sway
    void animasi6(engine::Node* node);  // the strings fly to the second frame
    void animasi7(engine::Node* node);  // everything fades, the frame returns
    void sGaris();
    void sBalon();
    void sPanah();
    void sBenangGaris();
    void sLayangan2();
    // Kept with the page, never started.
    void playAnimLayang2();
    void bLayang2Finish();
    void sLayangan1();
    void sBenang();

    // buttonMenu, textPanel, sentenceLabels, the buttons and the toggle,
    // voiceIds, animReady, hotspotRect, freeze and closingMode.
    StoryFrame frame;

    // --- picture parts, in declaration order ---------------------------------
    engine::Sprite* background = nullptr;
    engine::Sprite* benang = nullptr;
    engine::Sprite* kerangka = nullptr;
    engine::Sprite* kerangka2 = nullptr;
    engine::Sprite* benangKananAtas = nullptr;
    engine::Sprite* benangKananBawah = nullptr;
    engine::Sprite* benangKiriAtas = nullptr;
    engine::Sprite* benangKiriBawah = nullptr;
    engine::Sprite* panah = nullptr;
    engine::Sprite* lebar = nullptr;
    engine::Sprite* panjang = nullptr;
    engine::Sprite* teks20cm = nullptr;
    engine::Sprite* teks45cm = nullptr;
    engine::Sprite* zoomBalon = nullptr;
    engine::Sprite* zoomKerangka = nullptr;

private:
    void stringPieceIn(engine::Sprite* piece, float at, bool flyOnAfter);
};
