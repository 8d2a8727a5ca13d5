#include "shell/SceneSplash.h"

#include "bridge/TavioAds.h"
#include "platform/engine/render/ActionProgress.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/ProgressTimer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Transition.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "shell/SceneMenu.h"
#include "shell/StartReports.h"

using namespace engine;

namespace {

const char* const kStarPicture = "gfx/SplashStar.png";
const char* const kJingle = "sfx/taviolab";
const char* const kMascotSound = "sfx/splash_nilo";
const char* const kStarSound = "sfx/splash_star";

void playEffect(const char* name) { TavioAudio::playEffect(name, 1.0f, false, false); }

}  // namespace

Scene* SceneSplash::scene() { return ScreenScene::wrap(new SceneSplash(), "SceneSplash"); }

SceneSplash::~SceneSplash() {
    if (starTexture) starTexture->release();
}

bool SceneSplash::init() {
    if (!Layer::init()) return false;
    TavioAds::hideBanner();
    StartReports::sendOnStart();
    // Held by the splash too, so the burst may draw it after the cache lets go.
    starTexture = TextureCache::getInstance()->addImage(kStarPicture);
    if (starTexture) starTexture->retain();
    for (const char* effect : {kJingle, kMascotSound, kStarSound}) TavioAudio::preloadEffect(effect, false);
    buildPictures();
    listenForTouches(true);
    listenForKeys();
    freeze = false;
    playEffect(kJingle);
    runAction(Sequence::create(DelayTime::create(4.0f), CallFunc::create([this] { playOpening(); })));
    return true;
}

void SceneSplash::buildPictures() {
    auto add = [this](const char* file, float x, float y) {
        Sprite* s = StandIn::picture(file, false);
        s->setPosition(x, y);
        addChild(s, 0);
        return s;
    };
    background = add("SplashBackground.jpg", 512, 384);
    logo = add("LogoTavio.png", 968, 722);
    title = add("SplashTitle.png", 624, 471);
    mascot = add("SplashNilo.png", 334, 477);
    barFrame = add("SplashBar.png", 512, 159);
    barFill = ProgressTimer::create(StandIn::picture("SplashBarFull.png", false));
    barFill->setType(ProgressTimer::Type::BAR);
    barFill->setMidpoint(Vec2(0, 0));
    barFill->setBarChangeRate(Vec2(1, 0));
    barFill->setPercentage(0.f);
    barFill->setPosition(512, 224);
    addChild(barFill, 0);
    star = add("SplashStar.png", 741, 230);
    makerPicture = add("SplashTavioLab.jpg", 512, 384);
    Menu* empty = Menu::create();
    empty->setPosition(0, 0);
    addChild(empty, 1);
}

// 4 s after the set-up.
void SceneSplash::playOpening() {
    makerPicture->setVisible(false);
    freeze = true;
    playEffect(kMascotSound);
    star->setScale(0.f);
    title->setScale(0.f);
    title->runAction(EaseBackOut::create(ScaleTo::create(1.0f, 1.0f)));
    mascot->setPositionY(mascot->getPositionY() + 1024.f);
    mascot->runAction(Sequence::create(DelayTime::create(1.0f),
                                       EaseBounceOut::create(MoveBy::create(0.75f, Vec2(0, -1024)))));
    barFill->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { sStar(); }),
                                        ProgressTo::create(1.28f, 100.f)));
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { afterOpening(); })));
}

// 7 s after the set-up.
void SceneSplash::afterOpening() {
    star->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 1.0f)));
    auto* flowers = ParticleFlower::create();
    if (!flowers) {
        playClosing();
        return;
    }
    flowers->setDuration(0.5f);
    flowers->setSpeed(150.5f);
    flowers->setTexture(starTexture);
    flowers->setPosition(star->getPosition());
    addChild(flowers, 0);
    playClosing();
}

void SceneSplash::playClosing() {
    runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { afterClosing(); })));
}

// 10 s after the set-up.
void SceneSplash::afterClosing() {
    if (!_handOver.claim()) return;
    // Only the cache's reference goes; the burst still draws the star.
    TextureCache::getInstance()->removeTexture(starTexture);
    TavioAudio::unloadEffect(kMascotSound, false);
    TavioAudio::unloadEffect(kJingle, false);
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, SceneMenu::scene()));
}

void SceneSplash::sStar() { playEffect(kStarSound); }

bool SceneSplash::onTouchBegan(Touch*, Event*) { return !freeze; }
void SceneSplash::onTouchMoved(Touch*, Event*) {}
void SceneSplash::onTouchEnded(Touch*, Event*) {}
void SceneSplash::onKeyReleased(EventKeyboard::KeyCode, Event*) {}
