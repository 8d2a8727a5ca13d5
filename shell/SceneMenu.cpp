/*
 * Runs the menu as one layer in which btnAktif selects the panel that receives touches and decides
 * what the back key does. init builds the panels, attaches them and starts an opening that lifts
 * freeze after 0.5 s; until then input is refused. The play and story buttons and those of the
 * exit dialog give feedback on press and act on release, with touchPending linking the two, while
 * the parents and more-apps buttons freeze the menu on press. Scene changes made here go through
 * handOver, which claims _handOver; after that, the guards on isLeft stop late timers and touches
 * from acting.
 */
#include "shell/SceneMenu.h"

#include "bridge/TavioAds.h"
#include "bridge/TavioAnalytics.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/GlobalVar.h"
#include "services/HitTest.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenuTargets.h"

using namespace engine;

namespace {

const char* const kTouch = "sfx/touch";
// Begins with icon 2 because the sprite is created showing icon 1; the last entry brings the cycle
// back to it.
const char* const kMoreIcons[] = {"internal/MoreApps/IconMore2.png", "internal/MoreApps/IconMore3.png",
                                  "internal/MoreApps/IconMore4.png", "internal/MoreApps/IconMore1.png"};
// Distance of one panel slide. With a visible height of 768 a panel waits at y 1152, and 1152 -
// 768 = 384 puts it at the centre.
constexpr float kSlide = 768.f;

Action* slideDown() { return EaseBounceOut::create(MoveBy::create(1.0f, Vec2(0, -kSlide))); }

}  // namespace

Scene* SceneMenu::scene() { return ScreenScene::wrap(new SceneMenu(), "SceneMenu"); }

SceneMenu::~SceneMenu() = default;

bool SceneMenu::init() {
    if (!Layer::init()) return false;
    TavioAnalytics::logScreen("SceneMenu");
    TavioAds::hideBanner();
    listenForTouches(true);
    listenForKeys();

    btnAktif = 1;
    // Blocks touches, the back key and the music switch until afterOpening clears it.
    freeze = true;
    touchPending = false;
    titleReady = true;
    charaReady = true;
    titleAction = nullptr;
    burstPlace = 1;
    lastTouch = Vec2(0, 0);
    chosenStory = 0;
    chosenGame = 0;
    closingMode = 0;

    buildMoreApps();
    buildMainPanel();
    buildStoryChooser();
    buildGameChooser();
    buildExitDialog();
    // Attaches what the builders made, so it has to follow all of them.
    addNodes();
    changeBtnAktif(1);
    changeStory(0);
    background->setTag(1);
    title->setTag(3);

    // The character's hop: first tried 5 s after the set-up, then every 6 s.
    background->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(5.0f), CallFunc::create([this] { playAnimCharaA(); }), DelayTime::create(1.0f))));
    // Comes last because it animates the title and glows and may read the previews, which must
    // exist by then.
    playOpening();
    return true;
}

// --- building --------------------------------------------------------------------

void SceneMenu::buildMoreApps() {
    buttonMore = StandIn::direct("internal/MoreApps/ButtonMore.png");
    buttonMore->setPosition(924, 110);
    buttonMore->setScale(0.f);
    iconMore = StandIn::direct("internal/MoreApps/IconMore1.png");
    const float width = iconMore->getContentSize().width;
    // Fits the icon to a width of 103: an image 206 wide gets scale 0.5. The test avoids dividing
    // by zero when the picture has no width.
    if (width > 0.f) iconMore->setScale(103.f / width);
    GlobalVar::addChildFromParent(iconMore, buttonMore, 0.f, 10.f);

    std::vector<FiniteTimeAction*> cycle;
    for (const char* icon : kMoreIcons) {
        // The wait precedes each swap, so every icon stays for one second and the whole cycle
        // takes four.
        cycle.push_back(DelayTime::create(1.0f));
        cycle.push_back(CallFunc::create([this, icon] { swapMoreIcon(icon); }));
    }
    iconMore->runAction(RepeatForever::create(Sequence::create(cycle)));
    buttonMore->runAction(
        Sequence::create(DelayTime::create(0.5f), EaseElasticOut::create(ScaleTo::create(0.5f, 0.9f), 0.3f)));
}

void SceneMenu::swapMoreIcon(const char* file) {
    if (iconMore) iconMore->initWithFile(file);
}

void SceneMenu::buildMainPanel() {
    // Only creates and positions a sprite; addNodes gives it a parent later.
    auto place = [](const char* file, float x, float y) {
        Sprite* s = StandIn::picture(file, false);
        s->setPosition(x, y);
        return s;
    };
    background = place("BackgroundMenu.jpg", 512, 384);
    chara = place("Chara1.png", 200, 140);
    title = place("Title.png", 612, 540);
    buttonBermain = place("ButtonBermain.png", 762, 260);
    buttonCerita = place("ButtonCerita.png", 462, 260);
    logo = place("LogoNilo.png", 80, 725);
    // Starts above a 768-high screen; the move at the end of this method brings it down by 100 to
    // y 725.
    buttonParents = place("ButtonKhususOrangTua.png", 885, 825);

    MenuItemSprite* on = StandIn::button(TavioRes::createButton("ButtonMusicOn.png", 0, false));
    MenuItemSprite* off = StandIn::button(TavioRes::createButton("ButtonMusicOff.png", 0, false));
    // The item order fixes the meaning of the index: 0 is music on, 1 is music off.
    // ButtonMusikCallback and musicToStored depend on it.
    musicToggle = MenuItemToggle::createWithCallback([this](Ref* sender) { ButtonMusikCallback(sender); }, on, off);
    musicToggle->setPosition(725, 725);
    if (!TavioAudio::isMusicEnabled()) musicToggle->setSelectedIndex(1);
    musicToggle->setEnabled(true);
    musicToggle->setScale(0.f);
    musicToggle->runAction(
        Sequence::create(DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.5f, 0.75f))));
    musicMenu = Menu::create(musicToggle);
    // With the menu at the origin, the toggle's own position can be given in screen coordinates.
    musicMenu->setPosition(0, 0);
    buttonParents->runAction(Sequence::create(DelayTime::create(0.5f),
                                              EaseBounceOut::create(MoveBy::create(0.5f, Vec2(0, -100)))));
}

Sprite* SceneMenu::makePanel() {
    Sprite* panel = StandIn::picture("BackgroundNotif.jpg", false);
    // Parks the panel's centre half a screen above the top edge, out of view until slideDown moves
    // it.
    panel->setPosition(512, 1.5f * Director::getInstance()->getVisibleSize().height);
    return panel;
}

void SceneMenu::buildExitDialog() {
    panelExit = makePanel();
    // Parts are children of the panel, so they travel with it and their coordinates are relative
    // to it.
    auto child = [this](const char* file, float x, float y) {
        Sprite* s = StandIn::picture(file, false);
        s->setPosition(x, y);
        panelExit->addChild(s);
        return s;
    };
    child("PanelDialog.png", 512, 370);
    // The strip starts off the left side and the leave button below starts at scale 0;
    // onKeyReleased brings both in when the dialog opens.
    exitStrip = child("PanelButtonSetting.png", -255, 715);
    exitStrip->setScale(0.85f);
    child("TeksReview.png", 512, 420);
    exitClose = child("ButtonClose.png", 970, 714);
    buttonReview = child("ButtonReview.png", 512, 200);
    buttonKeluar = child("ButtonKeluar.png", 125, 715);
    buttonKeluar->setScale(0.f);

    // The marker badge in the Review button's top-right corner.
    Sprite* badge = StandIn::direct("internal/AdColor.png");
    badge->setScale(0.65f);
    const Rect review = buttonReview->getBoundingBox();
    const Rect mark = badge->getBoundingBox();
    // Half the button less half the badge lines up their edges: a 300-wide button and a 60-wide
    // badge give an offset of 120. The boxes are measured after the badge is scaled and before the
    // button begins to pulse.
    GlobalVar::addChildFromParent(badge, buttonReview, 0.5f * review.size.width - 0.5f * mark.size.width,
                                  0.5f * review.size.height - 0.5f * mark.size.height);
    badge->setLocalZOrder(100);
    // Lets a tint or fade applied to the button reach the badge on it as well.
    buttonReview->setCascadeColorEnabled(true);
    buttonReview->setCascadeOpacityEnabled(true);
    buttonReview->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1.0f, 0.95f, 1.0f), ScaleTo::create(1.0f, 1.0f, 1.0f))));
}

void SceneMenu::addNodes() {
    // Order 1 puts this button above the main panel's sprites, and the overlays at 2 still cover
    // it.
    addChild(buttonMore, 1);
    for (Node* n : std::vector<Node*>{background, chara, title, buttonBermain, buttonCerita, logo, musicMenu,
                                      buttonParents})
        addChild(n, 0);
    addChild(panelGames, 2);
    addChild(panelStory, 2);
    addChild(panelExit, 2);
}

// --- opening -----------------------------------------------------------------------

void SceneMenu::playOpening() {
    TavioAds::showInterstitial(false);
    // Input is enabled before the title plays. The sequence belongs to the layer, so
    // stopAllActions on the layer cancels it.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { afterOpening(); }),
                               CallFunc::create([this] { aniTitle(); })));
    // Without a preview at this index the glows keep the position they already have, and the
    // vector is not read out of range.
    if (chosenStory >= 0 && chosenStory < static_cast<int>(previews.size())) {
        glow1->setPosition(previews[chosenStory]->getPosition());
        glow2->setPosition(previews[chosenStory]->getPosition());
    }
    // The glows turn against each other, one at 36 degrees a second and the other at 72.
    glow1->runAction(RepeatForever::create(RotateBy::create(10.0f, 360.f)));
    glow2->runAction(RepeatForever::create(RotateBy::create(5.0f, -360.f)));
}

void SceneMenu::afterOpening() {
    freeze = false;
    // The steps add up to zero (50 - 100 + 50 across, -40 + 0 + 40 down), so the title is back
    // where it began every 10 s and does not creep away.
    title->runAction(RepeatForever::create(Sequence::create(MoveBy::create(2.5f, Vec2(50, -40)),
                                                            MoveBy::create(5.0f, Vec2(-100, 0)),
                                                            MoveBy::create(2.5f, Vec2(50, 40)))));
}

void SceneMenu::playClosing() {}

// --- title and character -------------------------------------------------------------

void SceneMenu::aniTitle() {
    // titleReady stays false while the title plays, so a second call cannot stack another
    // animation and voice on the first.
    if (!titleReady || _handOver.isLeft()) return;
    titleReady = false;
    TavioAudio::playEffect("sfx/title", 1.0f, false, false);
    title->runAction(
        Sequence::create(ScaleTo::create(1.0f, 1.2f), EaseBounceOut::create(ScaleTo::create(0.75f, 1.0f))));
    // Kept in titleAction so that a button press can cancel the pending end, which would otherwise
    // start the main theme 4.7 s after the title began.
    titleAction = title->runAction(
        Sequence::create(DelayTime::create(4.7f), CallFunc::create([this] { bTitleEnd(); })));
    burst();
}

void SceneMenu::burst() {
    auto* stars = ParticleExplosion::create();
    if (!stars) return;
    stars->setTotalParticles(100);
    stars->setDuration(0.5f);
    stars->setTexture(TextureCache::getInstance()->addImage("gfx/SplashStar.png"));
    stars->setBlendAdditive(true);
    stars->setStartSpin(360.f);
    stars->setTangentialAccel(100.f);
    stars->setPosVar(Vec2(30, 10));
    stars->setSpeed(100.f);
    stars->setSpeedVar(150.f);
    stars->setLife(0.8f);
    // A finished burst removes itself; otherwise each replay of the title would leave a node on
    // the layer.
    stars->setAutoRemoveOnFinish(true);
    // The first burst comes from the opening, before any tap on the title, so it uses the title's
    // position. Later ones appear at lastTouch, where the title was tapped.
    if (burstPlace == 1) {
        stars->setPosition(title->getPosition());
        burstPlace = 2;
    } else {
        stars->setPosition(lastTouch);
    }
    addChild(stars, 0);
}

void SceneMenu::bTitleEnd() {
    // The state is reset even when the menu has been left; only the music depends on still being
    // here.
    titleReady = true;
    titleAction = nullptr;
    if (!_handOver.isLeft()) TavioAudio::playMainTheme();
}

void SceneMenu::stopTitleAction() {
    // Does nothing when no end is pending. Clearing the pointer afterwards lets this be called
    // repeatedly.
    if (titleAction) title->stopAction(titleAction.get());
    titleAction = nullptr;
}

void SceneMenu::playAnimCharaA() {
    // The background's timer and a tap both come here. The hop takes 0.3 + 0.3 + 0.45 = 1.05 s,
    // and calls during that time are dropped.
    if (!charaReady || _handOver.isLeft()) return;
    charaReady = false;
    TavioAudio::playEffect("sfx/Shared/03Tito", 1.0f, false, false);
    chara->runAction(Sequence::create(MoveBy::create(0.3f, Vec2(0, -50)), MoveBy::create(0.3f, Vec2(0, 50)),
                                      DelayTime::create(0.45f), CallFunc::create([this] { bCharaAFinish(); })));
}

void SceneMenu::bCharaAFinish() { charaReady = true; }

void SceneMenu::sTitle() { TavioAudio::playEffect("sfx/title", 1.0f, false, false); }

void SceneMenu::sTitleSub() {
    titleReady = false;
    if (btnAktif != 1) return;
    const float wait = GlobalVar::getRandom(1, 2) == 1 ? 4.2f : 4.1f;
    runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([this] { bTitleEnd(); })));
}

// --- panels and input ------------------------------------------------------------------

void SceneMenu::changeBtnAktif(int panel) {
    // Numbers outside 1 to 4 are ignored and the current panel stays active.
    if (panel >= 1 && panel <= 4) btnAktif = panel;
}

void SceneMenu::touchSound() { TavioAudio::playEffect(kTouch, 1.0f, false, false); }

void SceneMenu::pressFeedback(Node* button) { ButtonFeedback::press(button); }

bool SceneMenu::onTouchBegan(Touch* touch, Event*) {
    // Recorded before the guard and for every touch, since burst reads it later.
    lastTouch = touch->getLocation();
    // Returning false leaves the touch unclaimed, so this layer gets no move or end for it.
    if (freeze || _handOver.isLeft()) return false;
    switch (btnAktif) {
        case 1: mainPanelBegan(lastTouch); break;
        case 2: gamesBegan(lastTouch); break;
        case 3: storyBegan(lastTouch); break;
        case 4: exitBegan(lastTouch); break;
        default: break;
    }
    return true;
}

void SceneMenu::onTouchMoved(Touch*, Event*) {}

void SceneMenu::onTouchEnded(Touch* touch, Event*) {
    // A second finger may lift while a press of the first is leaving.
    if (freeze || _handOver.isLeft() || !touchPending) return;
    TavioAudio::playMainTheme();
    const Vec2 point = touch->getLocation();
    switch (btnAktif) {
        case 1: mainPanelEnded(point); break;
        case 2: gamesEnded(point); break;
        case 3: storyEnded(point); break;
        case 4: exitEnded(point); break;
        default: break;
    }
}

// The first match wins. The title drifts about, so it is tested after the buttons: where it
// overlaps one, the tap goes to the button.
void SceneMenu::mainPanelBegan(const Vec2& point) {
    if (HitTest::contains(buttonBermain, point)) {
        TavioAudio::stopAllEffects();
        touchSound();
        stopTitleAction();
        pressFeedback(buttonBermain);
        touchPending = true;
    } else if (HitTest::contains(buttonCerita, point)) {
        // Selects page 0 before the chooser can open, whatever was selected on an earlier visit.
        changeStory(0);
        stopTitleAction();
        TavioAudio::stopAllEffects();
        touchSound();
        pressFeedback(buttonCerita);
        touchPending = true;
    } else if (HitTest::contains(buttonParents, point)) {
        // Set before the feedback starts, so no other touch or key can act between the press and
        // showForParents.
        freeze = true;
        stopTitleAction();
        TavioAudio::stopAllEffects();
        touchSound();
        ButtonFeedback::press(buttonParents, [this] { showForParents(); });
    } else if (HitTest::contains(buttonMore, point)) {
        pressMoreApps();
    } else if (titleReady && HitTest::contains(title, point)) {
        aniTitle();
        touchPending = true;
    } else if (HitTest::contains(chara, point)) {
        playAnimCharaA();
    }
}

// Goes by where the finger lifts: releasing away from both buttons opens nothing.
void SceneMenu::mainPanelEnded(const Vec2& point) {
    if (HitTest::contains(buttonBermain, point)) {
        openGameChooser();
    } else if (HitTest::contains(buttonCerita, point)) {
        openStoryChooser();
    }
}

void SceneMenu::pressMoreApps() {
    freeze = true;
    stopAllActions();
    // The title's pending end runs on the title, not on the layer, so the layer's stopAllActions
    // does not reach it. This call does, and titleAction then only needs clearing.
    title->stopAllActions();
    titleAction = nullptr;
    TavioAudio::stopAllEffects();
    TavioAudio::playMainTheme();
    touchSound();
    buttonMore->setScale(0.9f);
    buttonMore->setColor(Color3B(128, 128, 128));
    // handOver below does not wait for this sequence, so the button brightens from half grey to
    // white while the scene is already fading.
    buttonMore->runAction(Sequence::create(
        DelayTime::create(0.15f),
        Spawn::create(TintTo::create(0.15f, 255, 255, 255), ScaleTo::create(0.15f, 1.0f))));
    handOver(SceneMenuTargets::more(), 0.25f, "SceneMore");
}

void SceneMenu::exitBegan(const Vec2& point) {
    for (Sprite* button : {exitClose, buttonReview, buttonKeluar}) {
        if (!HitTest::contains(button, point)) continue;
        touchSound();
        pressFeedback(button);
        touchPending = true;
        break;
    }
}

void SceneMenu::exitEnded(const Vec2& point) {
    if (HitTest::contains(exitClose, point)) {
        // Input returns to the main panel at once, while the dialog is still sliding away.
        changeBtnAktif(1);
        slideUp(panelExit);
        touchPending = false;
    }
    if (HitTest::contains(buttonReview, point)) {
        showRate();
        touchPending = false;
    }
    if (HitTest::contains(buttonKeluar, point)) {
        showExit();
        touchPending = false;
    }
}

void SceneMenu::slideUp(Node* panel) {
    // Undoes slideDown by the same distance: 384 + 768 = 1152, the parked height again. Both moves
    // are relative, so one must be matched by the other.
    panel->runAction(EaseOut::create(MoveBy::create(0.8f, Vec2(0, kSlide)), 0.5f));
}

void SceneMenu::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code != EventKeyboard::KeyCode::KEY_BACK) return;
    // The slides are relative moves, so a key press while the exit panel is still moving is
    // ignored and does not add a second one.
    if (freeze || _handOver.isLeft() || panelExit->getNumberOfRunningActions() > 0) return;
    TavioAudio::stopAllEffects();
    touchSound();
    stopTitleAction();
    // stopTitleAction has just cancelled the timer that would have done this; calling it directly
    // makes the title playable again and brings the theme back.
    bTitleEnd();
    switch (btnAktif) {
        case 1: {
            changeBtnAktif(4);
            // Read before the slide begins. Parked at 1152 the panel counts as hidden; only then
            // are the strip and leave button reset for their entrance.
            const bool wasHidden = panelExit->getPositionY() >= 1000.f;
            panelExit->runAction(slideDown());
            if (wasHidden) {
                exitStrip->setPosition(-255, 715);
                buttonKeluar->setScale(0.f);
                // The delays of 0.8 s and 0.9 s hold both entrances back until the panel's 1 s
                // drop is almost over.
                exitStrip->runAction(Sequence::create(
                    DelayTime::create(0.8f), EaseBackOut::create(MoveTo::create(0.5f, Vec2(-5, 715)))));
                buttonKeluar->runAction(Sequence::create(DelayTime::create(0.9f), ScaleTo::create(0.5f, 1.0f)));
            }
            break;
        }
        case 2: slideUp(panelGames); changeBtnAktif(1); break;
        case 3: slideUp(panelStory); changeBtnAktif(1); break;
        case 4: slideUp(panelExit); changeBtnAktif(1); break;
        default: break;
    }
}

void SceneMenu::musicToStored() { musicToggle->setSelectedIndex(TavioAudio::isMusicEnabled() ? 0 : 1); }

void SceneMenu::ButtonMusikCallback(Ref*) {
    // The toggle has already switched; a tap the menu refuses shows the
    // stored switch again.
    if (btnAktif != 1 || freeze || _handOver.isLeft()) {
        musicToStored();
        return;
    }
    touchSound();
    // The index already shows the new state, so 0 means the music has just been switched on.
    if (musicToggle->getSelectedIndex() == 0) {
        TavioAudio::setMusicEnabled(true);
        // Starts the theme only when nothing is playing, so a track that is running does not jump
        // back to its beginning.
        if (!TavioAudio::isBackgroundMusicPlaying()) TavioAudio::playBackgroundMusic("sfx/theme", true);
    } else {
        TavioAudio::setMusicEnabled(false);
        if (TavioAudio::isBackgroundMusicPlaying()) TavioAudio::stopBackgroundMusic();
    }
}

// --- leaving ---------------------------------------------------------------------------

void SceneMenu::handOver(Scene* (*target)(), float fade, const char* name) {
    if (_handOver.isLeft()) return;
    // Tested before the claim. Claiming first would mark the menu as left with no scene to go to,
    // and the isLeft guards would refuse all further input.
    if (!target) {
        log("SceneMenu: %s is not in this build; the menu stays", name);
        return;
    }
    _handOver.claim();
    Scene* next = target();
    Director* director = Director::getInstance();
    // A fade of 0, as showExit passes, swaps the scenes directly without a transition.
    if (fade > 0.f) {
        director->replaceScene(TransitionFade::create(fade, next));
    } else {
        director->replaceScene(next);
    }
}

void SceneMenu::showForParents() {
    if (btnAktif == 1) handOver(SceneMenuTargets::parents(), 0.5f, "ScenePersetujuan");
}

void SceneMenu::showRate() { GlobalVar::jniShowRate(); }

void SceneMenu::showExit() {
    // handOver makes the same test, but only after the sound has been stopped; checking here keeps
    // a late call from silencing the next scene.
    if (_handOver.isLeft()) return;
    TavioAudio::stopBackgroundMusic();
    TavioAudio::stopAllEffects();
    handOver(SceneMenuTargets::bye(), 0.f, "SceneBye");
}

void SceneMenu::afterClosing() {
    if (_handOver.isLeft()) return;
    // Cancels timers still waiting on the layer, such as the one from sTitleSub, before the chosen
    // game or page takes over.
    stopAllActions();
    TavioAudio::stopBackgroundMusic();
    TavioAudio::stopAllEffects();
    // Brings back the banner that init hid for the time the menu is shown.
    TavioAds::showBanner();
    if (closingMode == 0) {
        playGames();
    } else if (closingMode == 1) {
        playStory();
    }
}
