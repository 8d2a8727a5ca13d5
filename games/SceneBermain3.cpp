// The picture quiz's frame: the object table, set-up, opening, buttons, back
// key and closing. Questions, answers and the countdown live in
// SceneBermain3Questions.cpp.
#include "games/SceneBermain3.h"

#include "bridge/TavioAnalytics.h"
#include "games/QuizTargets.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/GlobalVar.h"
#include "services/ScreenScene.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"
#include "services/TavioRes.h"
#include "shell/SceneMenu.h"

using namespace engine;

namespace {

struct QuizObject {
    const char* picture;
    const char* name;
    const char* voice;
};

// The row number is the object's identity throughout the quiz: generateSoal draws it, answer and
// the picture's tag hold it, and it selects picture, name and voice. A row's three entries must
// therefore belong together. A new row needs kObjects raised with it; raising kObjects alone would
// leave null pointers at the end.
const QuizObject kObjectTable[SceneBermain3::kObjects] = {
    {"gfx/SceneBermain2/Benda1.png", "BONEKA", "sfx/benda_boneka"},
    {"gfx/SceneBermain2/Benda2.png", "TEMPAT SAMPAH", "sfx/benda_tempat_sampah"},
    {"gfx/SceneBermain2/Benda3.png", "BOLA BASKET", "sfx/benda_bola_basket"},
    {"gfx/SceneBermain2/Benda4.png", "MAINAN DINO", "sfx/benda_mainan_dino"},
    {"gfx/SceneBermain2/Benda5.png", "BAMBU", "sfx/benda_bambu"},
    {"gfx/SceneBermain2/Benda6.png", "PISAU", "sfx/benda_pisau"},
    {"gfx/SceneBermain2/Benda7.png", "GUNTING", "sfx/benda_gunting"},
    {"gfx/SceneBermain2/Benda8.png", "KERTAS KORAN", "sfx/benda_kertas_koran"},
    {"gfx/SceneBermain2/Benda9.png", "LAYANG-LAYANG", "sfx/benda_layang_layang"},
    {"gfx/SceneBermain2/Benda10.png", "BURUNG", "sfx/benda_burung"},
    {"gfx/SceneBermain2/Benda11.png", "BEBEK", "sfx/benda_bebek"},
    {"gfx/SceneBermain2/Benda12.png", "LEM KAYU", "sfx/benda_lem_kayu"},
    {"gfx/SceneBermain2/Benda13.png", "BENANG", "sfx/benda_benang"},
    {"gfx/SceneBermain2/Benda14.png", "AYAM", "sfx/benda_ayam"},
    {"gfx/SceneBermain2/Benda15.png", "MANGGA", "sfx/benda_mangga"},
    {"gfx/SceneBermain2/Benda16.png", "PISANG", "sfx/benda_pisang"},
};

const Vec2 kPanelPos[3] = {{170, 456}, {514, 456}, {858, 456}};

// Stars by score: the lowest score of each star count, five stars first.
struct StarStep {
    int from;
    int stars;
};
const StarStep kStars[] = {{200, 5}, {150, 4}, {100, 3}, {50, 2}};

// The first row the score reaches decides, which works because the rows run from high to low: 130
// misses 200 and 150, reaches 100 and gives 3 stars. A score under 50, 0 included, reaches none
// and still gives 1.
int starsFor(int score) {
    for (const StarStep& s : kStars)
        if (score >= s.from) return s.stars;
    return 1;
}

const char* const kTouch = "sfx/touch";

Sprite* placed(const char* file, const Vec2& at) {
    Sprite* s = StandIn::picture(file, false);
    s->setPosition(at);
    return s;
}

Label* numberLabel(const char* text, const Vec2& at) {
    Label* label = StandIn::label(TavioRes::createLabelTTF(text, "fonts/Dimbo.ttf", 60.f, Size(170, 72),
                                                           TextHAlignment::CENTER, TextVAlignment::CENTER));
    label->setString(text);  // a stand-in keeps the text too
    label->setColor(Color3B(0, 0, 0));
    label->setPosition(at);
    return label;
}

}  // namespace

// Static, so a replacement applies to every quiz until it is set back. The numbers drawn index
// arrays unchecked, so a replacement must stay within min and max, both included.
int (*SceneBermain3::_draw)(int, int) = &GlobalVar::getRandom;

Scene* SceneBermain3::scene() { return ScreenScene::wrap(new SceneBermain3(), "SceneBermain3"); }

SceneBermain3::~SceneBermain3() = default;

// The tables are filled first because buildNodes reads panelPos and objectPicture, and the nodes
// must exist before playOpening starts the steps that write to labels and pictures. When
// Layer::init fails, nothing has been built.
bool SceneBermain3::init() {
    if (!Layer::init()) return false;
    objectCount = kObjects;
    for (int i = 0; i < kObjects; ++i) {
        objectPicture[i] = kObjectTable[i].picture;
        objectName[i] = kObjectTable[i].name;
        objectVoice[i] = kObjectTable[i].voice;
    }
    for (int k = 0; k < 3; ++k) panelPos[k] = kPanelPos[k];
    buildNodes();
    listenForTouches(true);
    listenForKeys();
    TavioAnalytics::logScreen("SceneGameTepatCepat");
    freeze = false;
    closingMode = 0;
    playOpening();
    return true;
}

void SceneBermain3::buildNodes() {
    // Nodes at depth 0 are drawn in the order they are added: backdrop, background, panels, then
    // the pictures over their panels. Moving an addChild call changes what covers what.
    backdrop = LayerColor::create(Color4B(0, 0, 0, 255));
    addChild(backdrop, 0);
    background = placed("SceneRead3/BGScene3.jpg", Vec2(512, 384));
    addChild(background, 0);
    for (int k = 0; k < 3; ++k) {
        picturePanel[k] = placed("SceneBermain3/TepatPanelgambar.png", panelPos[k]);
        addChild(picturePanel[k], 0);
    }
    for (int k = 0; k < 3; ++k) {
        // The first three objects merely give the sprites something to start with; scale 0 hides
        // them until showPicture loads the drawn ones.
        picture[k] = StandIn::direct(objectPicture[k]);
        picture[k]->setPosition(panelPos[k]);
        picture[k]->setScale(0.f);
        addChild(picture[k], 0);
    }
    questionPanel = placed("SceneBermain3/TepatPanelSoal.png", Vec2(514, 180));
    addChild(questionPanel, 0);
    scorePanel = placed("SceneBermain2/panelNilai.png", Vec2(653, 712));
    addChild(scorePanel, 0);
    timePanel = placed("SceneBermain2/PanelWaktu.png", Vec2(374, 712));
    addChild(timePanel, 0);
    buildLabels();
    buildButtons();
    buildUnused();
}

void SceneBermain3::buildLabels() {
    timeLabel = numberLabel("00:00", Vec2(410, 715));
    addChild(timeLabel, 0);
    scoreLabel = numberLabel("0000", Vec2(615, 713));
    addChild(scoreLabel, 0);
    questionLabel = StandIn::label(TavioRes::createLabelTTF("", "fonts/Dimbo.ttf", 36.f, Size(800, 96),
                                                            TextHAlignment::CENTER, TextVAlignment::CENTER));
    questionLabel->setColor(Color3B(0, 0, 0));
    questionLabel->setPosition(516, 182);
    addChild(questionLabel, 0);
}

void SceneBermain3::buildButtons() {
    auto onHome = [this](Ref* sender) { ButtonHomeCallback(sender); };
    auto onReplay = [this](Ref* sender) { ButtonReplayCallback(sender); };
    buttonHome = StandIn::button(TavioRes::createButton("ButtonHome.png", onHome, 0, false), onHome);
    buttonHome->setPosition(61, 705);
    buttonReplay = StandIn::button(TavioRes::createButton("ButtonReplay.png", onReplay, 0, false), onReplay);
    buttonReplay->setPosition(650, 150);
    buttonReplay->setVisible(false);
    menu = Menu::create(buttonHome, buttonReplay);
    // Menu::create puts a menu at the screen's centre; moved to the origin, it lets the button
    // positions count from the layer's corner.
    menu->setPosition(0, 0);
    addChild(menu, 51);
}

// The card game's celebration nodes; the quiz never shows them.
void SceneBermain3::buildUnused() {
    Sprite* glow = placed("SceneBermain2/ResultGlow.png", Vec2(494, 400));
    glow->setOpacity(0);
    addChild(glow, 3);
    addChild(placed("SceneBermain2/NiloResult.png", Vec2(494, 1000)), 3);
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 150));
    dim->setOpacity(0);
    addChild(dim, 2);
}

// --- opening -----------------------------------------------------------------------

void SceneBermain3::playOpening() {
    TavioAudio::playEffect("sfx/title_bermain3", 1.0f, false, false);
    TavioAudio::playGameTheme();
    score = 0;
    freeze = true;
    timeLeft = 120;
    // The countdown and the first question start in the same step, 1.5 s in, so the title sound
    // costs none of the 120 s. The first tick follows a second later and shows 119. Running on the
    // layer, the sequence ends with stopAllActions.
    runAction(Sequence::create(CallFunc::create([this] { afterOpening(); }), DelayTime::create(1.5f),
                               CallFunc::create([this] { Sceduler(); }),
                               CallFunc::create([this] { generateSoal(); })));
}

void SceneBermain3::afterOpening() { freeze = false; }

void SceneBermain3::Sceduler() {
    if (left()) return;
    // The name is the handle by which cekWaktu itself and playClosing stop the countdown, so all
    // three must agree.
    schedule([this](float dt) { cekWaktu(dt); }, 1.0f, "cekWaktu");
}

// --- buttons and keys --------------------------------------------------------------

void SceneBermain3::ButtonHomeCallback(Ref*) { leaveFor(0, buttonHome); }

void SceneBermain3::ButtonReplayCallback(Ref*) { leaveFor(1, buttonReplay); }

// The way out runs in two steps: the claim makes left() true at once, so touches, ticks and
// question steps return early, while playClosing waits for the button's feedback. mode must be a
// case of afterClosing's switch, as the claim is not given back.
void SceneBermain3::leaveFor(int mode, MenuItemSprite* button) {
    // The first decision to leave wins: a later press, the back key or the
    // countdown's end do nothing.
    if (!_handOver.claim()) return;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    closingMode = mode;
    ButtonFeedback::press(button, [this] { playClosing(); });
}

void SceneBermain3::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    // Back acts on release and takes the Home button's path, feedback included. Testing left()
    // here as well keeps the key silent once the quiz is being left.
    if (code != EventKeyboard::KeyCode::KEY_BACK || left()) return;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    ButtonHomeCallback(buttonHome);
}

// --- closing -----------------------------------------------------------------------

void SceneBermain3::closeAfterTimeOut() {
    if (left()) return;
    // Tested before the claim: once the hand-over is claimed, Home and the back key do nothing, so
    // a quiz that stays must stay unclaimed to have a way out.
    if (!QuizTargets::results()) {
        log("SceneBermain3: SceneResult is not in this build; the quiz stays");
        return;
    }
    _handOver.claim();
    playClosing();
}

void SceneBermain3::playClosing() {
    freeze = true;
    // Nothing of the quiz runs on through the fade.
    unschedule("cekWaktu");
    // A question asked less than 1.8 s ago still has its spoken name due, which would sound over
    // the fade.
    unschedule("sObject");
    afterClosing();
}

void SceneBermain3::afterClosing() {
    stopAllActions();
    // Must come before the switch: the results case starts its own ring, which a later stop would
    // cut off.
    TavioAudio::stopAllEffects();
    TavioAudio::stopBackgroundMusic();
    Director* director = Director::getInstance();
    switch (closingMode) {
        case 0:
            director->replaceScene(TransitionFade::create(1.0f, SceneMenu::scene()));
            break;
        case 1:
            // The page turn bends the scene in depth and needs the depth test to draw its folds
            // correctly.
            director->setDepthTest(true);
            director->replaceScene(TransitionPageTurn::create(1.0f, SceneBermain3::scene(), false));
            break;
        case 2: {
            TavioAudio::playEffect("sfx/timering", 1.0f, false, false);
            // SceneResult takes this number as its closing mode when Replay is pressed, and there
            // 3 leads back to the quiz.
            GlobalVar::resultsGame = 3;
            // Has to be set before results() builds the next scene, because SceneResult reads the
            // star count during its init, not when the transition ends.
            GlobalVar::resultsStar = starsFor(score);
            QuizTargets::Factory results = QuizTargets::results();
            if (!results) {
                log("SceneBermain3: SceneResult is not in this build");
                break;
            }
            director->replaceScene(TransitionFadeUp::create(1.0f, results()));
            break;
        }
        default:
            break;
    }
}
