/*
 * Shows a goodbye page that needs no input and then ends the application. init builds the two
 * sprites and starts playOpening, whose delayed callback reaches exitApp after 2 s.
 */
#include "shell/SceneBye.h"

#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "services/GlobalVar.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"

using namespace engine;

Scene* SceneBye::scene() { return ScreenScene::wrap(new SceneBye(), "SceneBye"); }

SceneBye::~SceneBye() = default;

bool SceneBye::init() {
    if (!Layer::init()) return false;
    background = StandIn::picture("BackgroundNotif.jpg", false);
    background->setPosition(512, 384);
    addChild(background, 0);
    listenForTouches(true);
    listenForKeys();
    mascot = StandIn::picture("SplashNilo.png", false);
    mascot->setPosition(512, 384);
    // Starts at nothing so that playOpening can grow it to full size; the sprite must exist before
    // that call.
    mascot->setScale(0.f);
    addChild(mascot, 0);
    playOpening();
    return true;
}

void SceneBye::playOpening() {
    TavioAudio::stopBackgroundMusic();
    TavioAudio::playEffect("sfx/tamat_bye", 1.0f, false, false);
    mascot->runAction(EaseBackOut::create(ScaleTo::create(1.0f, 1.0f)));
    // Runs on the layer, separately from the mascot's 1 s growth, which leaves about a second at
    // full size.
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { exitApp(); })));
}

void SceneBye::afterOpening() {}
void SceneBye::playClosing() {}
void SceneBye::afterClosing() {}

void SceneBye::exitApp() {
    // The exit request goes out only if the claim succeeds, so repeated calls do not send it
    // again.
    if (!_handOver.claim()) return;
    GlobalVar::jniExitApp();
}

bool SceneBye::onTouchBegan(Touch*, Event*) { return true; }
void SceneBye::onTouchMoved(Touch*, Event*) {}
void SceneBye::onTouchEnded(Touch*, Event*) {}
void SceneBye::onKeyReleased(EventKeyboard::KeyCode, Event*) {}
