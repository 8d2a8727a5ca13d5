// The main menu's two choosers (games, story pages), their branches of the
// touch handlers and the hand-over to a game or a page.
#include <algorithm>
#include <cstdio>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/HitTest.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenu.h"
#include "shell/SceneMenuTargets.h"

using namespace engine;

namespace {

// The chooser has eight preview places.
const Vec2 kPreviewPlaces[] = {{232, 545}, {512, 545}, {792, 545}, {232, 385},
                               {512, 385}, {792, 385}, {372, 225}, {652, 225}};
// Centres of the three game buttons. Entry i belongs to game i, and buildGameChooser reads exactly
// three entries.
const Vec2 kGamePlaces[] = {{210, 385}, {510, 385}, {820, 385}};
// Both choosers open with a relative move of this distance downwards, so a panel has to rest
// exactly this far above its open position beforehand. Two openings without a slide up between
// them would carry it past that position.
constexpr float kSlide = 768.f;

// The position is in the panel's own space, so whatever is added here travels with the panel when
// it slides.
Sprite* childOf(Node* panel, const char* file, float x, float y, int z = 0) {
    Sprite* s = StandIn::picture(file, false);
    s->setPosition(x, y);
    panel->addChild(s, z);
    return s;
}

}  // namespace

void SceneMenu::buildGameChooser() {
    panelGames = makePanel();
    childOf(panelGames, "PanelPilihHalaman.png", 512, 384);
    gamesTitle = childOf(panelGames, "TitlePilihPermainan.png", 512, 705);
    // The title turns about its anchor, so this point near the lower left corner is the hinge of
    // the swing in openGameChooser.
    GlobalVar::setAnchor(gamesTitle, Vec2(0.1f, 0.1f));
    gamesTitle->setOpacity(0);
    gamesTitle->setRotation(-50.f);
    gameButtons.clear();
    for (int i = 0; i < 3; ++i) {
        char file[32];
        // Indexes count from 0 and picture files from 1: i = 2 loads ButtonPermainan3.png. The
        // order in gameButtons is what gamesBegan later takes as the game's index.
        std::snprintf(file, sizeof file, "ButtonPermainan%d.png", i + 1);
        gameButtons.push_back(childOf(panelGames, file, kGamePlaces[i].x, kGamePlaces[i].y, 6));
    }
    gamesClose = childOf(panelGames, "ButtonClose.png", 970, 714);
}

void SceneMenu::buildStoryChooser() {
    panelStory = makePanel();
    childOf(panelStory, "PanelPilihHalaman.png", 512, 384);
    storyTitle = childOf(panelStory, "TitlePilihHalaman.png", 512, 705);
    storyTitle->setScaleX(0.f);
    storyClose = childOf(panelStory, "ButtonClose.png", 970, 714);
    // The glows share the previews' z and are added before them, so they are drawn behind. Their
    // place at 0, 0 is provisional until changeStory moves them onto a preview.
    glow1 = childOf(panelStory, "GlowPreviewScene.png", 0, 0);
    glow2 = childOf(panelStory, "GlowPreviewScene.png", 0, 0);
    buttonOtomatis = childOf(panelStory, "ButtonOtomatis.png", 292, 60);
    buttonOtomatis->setOpacity(0);
    buttonBacaSendiri = childOf(panelStory, "ButtonBacaSendiri.png", 732, 60);
    buttonBacaSendiri->setOpacity(0);
    previews.clear();
    // kPreviewPlaces has eight entries, so the scene count is held to 0..8: a value of 12 builds
    // eight previews and -1 builds none.
    const int count = std::clamp(CustomVar::numScene, 0, 8);
    for (int i = 0; i < count; ++i) {
        char file[32];
        std::snprintf(file, sizeof file, "PreviewScene%d.png", i + 1);
        Sprite* preview = childOf(panelStory, file, kPreviewPlaces[i].x, kPreviewPlaces[i].y);
        preview->setScale(0.9f);
        previews.push_back(preview);
    }
}

void SceneMenu::openGameChooser() {
    changeBtnAktif(2);
    panelGames->runAction(EaseBounceOut::create(MoveBy::create(1.0f, Vec2(0, -kSlide))));
    // The starting pose is set again here because an earlier opening leaves the title visible and
    // upright.
    gamesTitle->setOpacity(0);
    gamesTitle->setRotation(-50.f);
    // The title waits 0.6 s and finishes its swing at 1.2 s, shortly after the panel lands at 1.0
    // s.
    gamesTitle->runAction(Sequence::create(
        DelayTime::create(0.6f),
        Spawn::create(FadeIn::create(0.5f), EaseBounceOut::create(RotateTo::create(0.6f, 0.f)))));
    TavioAudio::playEffect("sfx/title_pilih_bermain", 1.0f, false, false);
    touchPending = false;
}

void SceneMenu::openStoryChooser() {
    changeBtnAktif(3);
    panelStory->runAction(EaseBounceOut::create(MoveBy::create(1.0f, Vec2(0, -kSlide))));
    buttonOtomatis->setOpacity(0);
    buttonBacaSendiri->setOpacity(0);
    storyTitle->setScaleX(0.f);
    // Delay and fade add up to 1.0 s, so the mode buttons become fully visible just as the panel
    // lands.
    for (Sprite* mode : {buttonOtomatis, buttonBacaSendiri})
        mode->runAction(Sequence::create(DelayTime::create(0.7f), FadeIn::create(0.3f)));
    // Only the horizontal scale was set to zero, so scaling both axes to 1 unfolds the title
    // sideways.
    storyTitle->runAction(
        Sequence::create(DelayTime::create(0.8f), EaseBackOut::create(ScaleTo::create(0.5f, 1.0f))));
    touchPending = false;
}

void SceneMenu::gamesBegan(const Vec2& point) {
    // The press gives sound and feedback; the panel itself slides away in gamesEnded, when the
    // finger lifts on the same button.
    if (HitTest::contains(gamesClose, point)) {
        bTitleEnd();
        TavioAudio::stopAllEffects();
        touchSound();
        pressFeedback(gamesClose);
        touchPending = true;
    }
    for (size_t i = 0; i < gameButtons.size(); ++i) {
        if (!HitTest::contains(gameButtons[i], point)) continue;
        chosenGame = static_cast<int>(i);
        touchSound();
        ButtonFeedback::run(gameButtons[i], ButtonFeedback::gameBounce());
        // A game sets 0 here and chooseMode sets 1 for a story. The value has to be in place
        // before the delayed afterClosing runs.
        closingMode = 0;
        leaveAfterPress(buttonBermain);
        break;
    }
}

void SceneMenu::gamesEnded(const Vec2& point) {
    // Closing depends on where the finger lifts; a release elsewhere leaves the chooser open.
    if (!HitTest::contains(gamesClose, point)) return;
    changeBtnAktif(1);
    slideUp(panelGames);
    touchPending = false;
}

void SceneMenu::storyBegan(const Vec2& point) {
    if (HitTest::contains(storyClose, point)) {
        bTitleEnd();
        TavioAudio::stopAllEffects();
        touchSound();
        pressFeedback(storyClose);
        touchPending = true;
    }
    // The mode buttons show feedback on the press, but the mode is taken in storyEnded on release.
    for (Sprite* mode : {buttonOtomatis, buttonBacaSendiri}) {
        if (!HitTest::contains(mode, point)) continue;
        touchSound();
        pressFeedback(mode);
        touchPending = true;
    }
    for (size_t i = 0; i < previews.size(); ++i) {
        if (!HitTest::contains(previews[i], point)) continue;
        // Pressing a preview selects and highlights it without leaving; the page opens after a
        // mode button is released.
        changeStory(static_cast<int>(i));
        touchSound();
        touchPending = true;
        break;
    }
}

void SceneMenu::storyEnded(const Vec2& point) {
    if (HitTest::contains(storyClose, point)) {
        changeBtnAktif(1);
        slideUp(panelStory);
        for (Sprite* mode : {buttonOtomatis, buttonBacaSendiri})
            mode->runAction(Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.3f)));
        touchPending = false;
    }
    // Both modes share this path and differ in autoPlay alone; the voice is switched on for
    // either. The settings are written before the hand-over is scheduled.
    auto chooseMode = [this](bool autoPlay) {
        closingMode = 1;
        touchPending = false;
        CustomVar::autoPlay = autoPlay;
        CustomVar::playVoice = true;
        leaveAfterPress(buttonCerita);
    };
    if (HitTest::contains(buttonOtomatis, point)) chooseMode(true);
    if (HitTest::contains(buttonBacaSendiri, point)) chooseMode(false);
}

void SceneMenu::leaveAfterPress(Node* carrier) {
    // The half second leaves time for the button's feedback. The wait belongs to the carrier, so
    // stopping the carrier's actions would cancel the departure as well.
    carrier->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { afterClosing(); })));
}

void SceneMenu::changeStory(int page) {
    // The choice is stored before the range test. An out-of-range page such as -1 therefore clears
    // the highlight, leaves the glows where they are, and is turned down later by playStory.
    chosenStory = page;
    for (Sprite* preview : previews) {
        // The endless pulse has to stop before the scale is reset, or it would go on changing the
        // scale afterwards.
        preview->stopAllActions();
        preview->setScale(0.9f);
    }
    if (page < 0 || page >= static_cast<int>(previews.size())) return;
    Sprite* chosen = previews[page];
    // One pulse lasts a second, from 0.9 down to 0.75 and back, so it repeats without a jump.
    chosen->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 0.75f), ScaleTo::create(0.5f, 0.9f))));
    glow1->setPosition(chosen->getPosition());
    glow2->setPosition(chosen->getPosition());
}

void SceneMenu::playGames() {
    stopAllActions();
    TavioAudio::stopAllEffects();
    if (chosenGame < 0 || chosenGame > 2) return;
    // The results count games from 1, so chosenGame 2 is stored as 3. The range test above also
    // protects the index into kNames.
    GlobalVar::resultsGame = chosenGame + 1;
    static const char* const kNames[] = {"SceneBermain1", "SceneBermain2", "SceneBermain3"};
    handOver(SceneMenuTargets::game(chosenGame), 1.0f, kNames[chosenGame]);
}

void SceneMenu::playStory() {
    if (chosenStory < 0 || chosenStory > 7) return;
    static const char* const kNames[] = {"SceneRead1", "SceneRead2", "SceneRead3", "SceneRead4",
                                         "SceneRead5", "SceneRead6", "SceneRead7", "SceneRead8"};
    handOver(SceneMenuTargets::story(chosenStory), 1.0f, kNames[chosenStory]);
}
