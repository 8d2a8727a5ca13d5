// The memory card game's frame: set-up, opening, buttons, back key, closing.
// The cards themselves live in SceneBermain2Cards.cpp.
#include "games/SceneBermain2.h"

#include "bridge/TavioAds.h"
#include "bridge/TavioAnalytics.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "shell/SceneMenu.h"

using namespace engine;

namespace {

// Index n here is the picture number that the deal stores in cardPicture. Sixteen entries are
// exactly enough for the largest level, where 32 cards make 16 pairs. A shorter list would leave
// null pointers at the end of the array.
const char* const kObjectPictures[SceneBermain2::kMaxPictures] = {
    "gfx/SceneBermain2/Benda1.png",  "gfx/SceneBermain2/Benda2.png",  "gfx/SceneBermain2/Benda3.png",
    "gfx/SceneBermain2/Benda4.png",  "gfx/SceneBermain2/Benda5.png",  "gfx/SceneBermain2/Benda6.png",
    "gfx/SceneBermain2/Benda7.png",  "gfx/SceneBermain2/Benda8.png",  "gfx/SceneBermain2/Benda9.png",
    "gfx/SceneBermain2/Benda10.png", "gfx/SceneBermain2/Benda11.png", "gfx/SceneBermain2/Benda12.png",
    "gfx/SceneBermain2/Benda13.png", "gfx/SceneBermain2/Benda14.png", "gfx/SceneBermain2/Benda15.png",
    "gfx/SceneBermain2/Benda16.png",
};

// Loaded when the game opens, dropped when it closes.
const char* const kGameSounds[] = {"sfx/star", "sfx/kartu_open", "sfx/kartu_back", "sfx/kartu_wrong"};
const char* const kTouch = "sfx/touch";

void playSound(const char* name) { TavioAudio::playEffect(name, 1.0f, false, false); }

Sprite* placed(const char* file, float x, float y) {
    Sprite* s = StandIn::picture(file, false);
    s->setPosition(x, y);
    return s;
}

}  // namespace

Scene* SceneBermain2::scene() { return ScreenScene::wrap(new SceneBermain2(), "SceneBermain2"); }

SceneBermain2::~SceneBermain2() = default;

bool SceneBermain2::init() {
    if (!Layer::init()) return false;
    // The table must be copied and pictureCount set before the first deal, because the shuffle
    // draws from 0 to pictureCount - 1 and a card's face is looked up in objectPicture.
    for (int i = 0; i < kMaxPictures; ++i) objectPicture[i] = kObjectPictures[i];
    pictureCount = kMaxPictures;
    buildNodes();
    listenForTouches(true);
    listenForKeys();
    TavioAnalytics::logScreen("SceneGameTebakGambar");
    playOpening();
    return true;
}

// Layers from back to front: backdrop, background and later the cards at 0, the dim layer at 2,
// glow and mascot at 3, the menu at 51. Nodes that share 0 draw in the order they were added, so
// the backdrop has to come first and the cards end up on top.
void SceneBermain2::buildNodes() {
    backdrop = LayerColor::create(Color4B(0, 0, 0, 255));
    addChild(backdrop, 0);
    background = placed("SceneRead3/BGScene3.jpg", 512, 384);
    addChild(background, 0);
    glow = placed("SceneBermain2/ResultGlow.png", 494, 400);
    // Glow and dim layer are present from the start but fully transparent, and the mascot waits at
    // y 1000. result() only has to fade and move them.
    glow->setOpacity(0);
    addChild(glow, 3);
    mascot = placed("SceneBermain2/NiloResult.png", 494, 1000);
    addChild(mascot, 3);
    dimLayer = LayerColor::create(Color4B(0, 0, 0, 150));
    dimLayer->setOpacity(0);
    addChild(dimLayer, 2);
    buildButtons();
    // The time and score labels of the other games; this one shows neither.
    for (const char* text : {"00:00", "0000"})
        TavioRes::createLabelTTF(text, "fonts/Dimbo Regular.ttf", 60.f, Size(170, 72), TextHAlignment::CENTER,
                                 TextVAlignment::CENTER);
}

void SceneBermain2::buildButtons() {
    auto onHome = [this](Ref* sender) { ButtonHomeCallback(sender); };
    auto onReplay = [this](Ref* sender) { ButtonReplayCallback(sender); };
    buttonHome = StandIn::button(TavioRes::createButton("ButtonHome.png", onHome, 0, false), onHome);
    buttonHome->setPosition(61, 705);
    buttonReplay = StandIn::button(TavioRes::createButton("ButtonReplay.png", onReplay, 0, false), onReplay);
    buttonReplay->setPosition(650, 150);
    // Replay stays hidden through all levels; result() shows it together with Home.
    buttonReplay->setVisible(false);
    menu = Menu::create(buttonHome, buttonReplay);
    menu->setPosition(0, 0);
    addChild(menu, 51);
}

// --- opening -----------------------------------------------------------------------

void SceneBermain2::playOpening() {
    playSound("sfx/title_bermain2");
    TavioAudio::playGameTheme();
    // Set before the delayed steps are queued, so that onTouchBegan refuses touches until
    // afterOpening clears it 3.5 seconds later. The spoken task starts at 2 seconds, inside that
    // pause.
    freeze = true;
    for (const char* name : kGameSounds) TavioAudio::preloadEffect(name, false);
    runAction(Sequence::create(DelayTime::create(3.5f), CallFunc::create([this] { afterOpening(); })));
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { sTitle_Quest(); })));
}

void SceneBermain2::afterOpening() {
    // Home may have been pressed during the 3.5 seconds; without this test the game would still
    // start while the screen is closing.
    if (left()) return;
    freeze = false;
    start();
}

void SceneBermain2::start() {
    level = 1;
    // freeze is already off here, so canTouch alone keeps the cards shut until the preview has
    // run. The first deal comes 3.5 + 1.0 = 4.5 seconds after playOpening.
    canTouch = false;
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { resetPlay(); })));
}

// --- sounds --------------------------------------------------------------------------
// Sound steps still pending when the screen is being left stay silent.

void SceneBermain2::sKartuOpen() {
    if (!left()) playSound("sfx/kartu_open");
}

void SceneBermain2::sKartuBack() {
    if (!left()) playSound("sfx/kartu_back");
}

void SceneBermain2::sKartuWrong() {
    if (!left()) playSound("sfx/kartu_wrong");
}

void SceneBermain2::sBenar() {
    if (!left()) playSound("sfx/star");
}

void SceneBermain2::sTitle_Quest() {
    if (!left()) playSound("sfx/quest_bermain_tebak_gambar");
}

// --- buttons and keys --------------------------------------------------------------

void SceneBermain2::ButtonHomeCallback(Ref*) { pressed(buttonHome, 1); }

void SceneBermain2::ButtonReplayCallback(Ref*) { pressed(buttonReplay, 2); }

void SceneBermain2::pressed(MenuItemSprite* button, int mode) {
    // Only the first press leaves; later presses and the back key do nothing.
    if (!_handOver.claim()) return;
    playSound(kTouch);
    // Must be stored before the feedback starts, since its callback leads through playClosing to
    // afterClosing, which picks the next scene from this value.
    closingMode = mode;
    ButtonFeedback::press(button, [this] { playClosing(); });
}

void SceneBermain2::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // The back key takes the same path as Home and so leads to the main menu. Once the screen is
    // being left, the key is dropped before it can make a sound.
    if (code != EventKeyboard::KeyCode::KEY_BACK || left()) return;
    playSound(kTouch);
    ButtonHomeCallback(buttonHome);
}

void SceneBermain2::unfreeze() { freeze = false; }

// --- closing -----------------------------------------------------------------------

void SceneBermain2::playClosing() {
    // Counterpart of the preloading in playOpening; both loop over the same list, so a sound added
    // there is loaded and released together.
    for (const char* name : kGameSounds) TavioAudio::unloadEffect(name, false);
    freeze = true;
    afterClosing();
}

void SceneBermain2::afterClosing() {
    // Cancels the layer's own delayed steps, such as a pending deal or celebration. Steps that run
    // on the card nodes are separate actions and rely on their left() tests instead.
    stopAllActions();
    TavioAudio::stopAllEffects();
    TavioAudio::stopBackgroundMusic();
    TavioAds::showInterstitial(false);
    Director* director = Director::getInstance();
    // pressed() passes only 1 or 2. With the initial 0 neither branch would run and this scene
    // would stay on show.
    if (closingMode == 1) {
        director->replaceScene(TransitionFade::create(1.0f, SceneMenu::scene()));
    } else if (closingMode == 2) {
        // Replay builds a new scene instead of resetting this one, so level, cards and the moved
        // Home button all start from their initial values.
        director->replaceScene(SceneBermain2::scene());
    }
}
