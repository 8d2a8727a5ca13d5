/*
 * Runs the parts the story pages share: text panel, buttons, narration, hotspots and the way out.
 * A page calls begin first, since it sets the layer, layout and per-sentence and per-hotspot state
 * the rest index into; the text and buttons must exist before open. Narration runs as actions on
 * the layer, so stopping the layer's actions cancels it. Buttons and the end of an auto-play
 * narration choose an exit through closingMode, which leave reads later. Once leave claims
 * handOver, late steps and input do nothing.
 */
#include "story/StoryFrame.h"

#include <cstdio>

#include "bridge/TavioAnalytics.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/Menu.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Actions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/scene/Transition.h"
#include "services/ButtonFeedback.h"
#include "services/CustomVar.h"

using namespace engine;

namespace {

const Color3B kBlack(0, 0, 0);
const Color3B kRed(255, 0, 0);
const char* const kTouch = "sfx/touch";
constexpr float kPanelX = 514.f, kPanelY = 694.f, kPanelScaleX = 1.007f;
constexpr float kLabelX = 518.f;
constexpr float kLeaveFade = 1.0f, kPageTurn = 1.0f;

// The press feedback runs as actions on the button itself, so a button still bouncing counts as
// busy. A null sender or one that is not a node is never busy.
bool isBusy(Ref* sender) {
    auto* node = dynamic_cast<Node*>(sender);
    return node && node->getNumberOfRunningActions() > 0;
}

// A rectangle contains the points on its edges; a zero-sized one contains none.
bool hotspotContains(const Rect& r, const Vec2& p) {
    return r.size.width > 0.f && r.size.height > 0.f && r.containsPoint(p);
}

}  // namespace

// Rects and hotspots share one index: touchBegan plays _hotspots[i] for hotspotRect[i] without a
// bounds check, so each rect needs a hotspot at the same position. Exits are indexed by
// closingMode: 0 Home, 1 Prev, 2 Next.
void StoryFrame::begin(Layer* page, const Layout& layout, int sentences, const std::vector<Rect>& rects,
                       const std::vector<Exit>& exits) {
    _layer = page;
    _layout = layout;
    _exits = exits;
    char screen[16];
    std::snprintf(screen, sizeof screen, "SceneRead%02d", layout.page);
    TavioAnalytics::logScreen(screen);
    freeze = false;
    animReady.assign(rects.size(), true);
    closingMode = 0;
    hotspotRect = rects;
    // No clip has played yet: stopping these stops nobody's effect.
    voiceIds.assign(sentences, TavioAudio::kNoSound);
}

// A rect without width means the file is a whole picture; otherwise the rect is cut from a sheet
// under gfx/. When the sheet cannot be loaded, an empty sprite keeps its place in the page.
Sprite* StoryFrame::makePicture(const char* file, const Rect& sheetRect) {
    if (sheetRect.size.width <= 0.f) return StandIn::picture(file, false);
    const std::string sheet = std::string("gfx/") + file;
    Texture2D* texture = TextureCache::getInstance()->addImage(sheet);
    if (!texture) {
        log("HILANG %s", sheet.c_str());
        return Sprite::create();
    }
    return StandIn::sprite(Sprite::createWithTexture(texture, sheetRect));
}

void StoryFrame::placePicture(Sprite* sprite, const Vec2& position, const Vec2& anchor, float scaleX, float scaleY,
                              float rotation, bool flipX) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    sprite->setRotation(rotation);
    sprite->setFlippedX(flipX);
}

void StoryFrame::buildText(const std::vector<const char*>& sentences) {
    textPanel = StandIn::picture("PanelTeks.png", false);
    textPanel->setScale(kPanelScaleX, _layout.panelScaleY);
    textPanel->setPosition(kPanelX, kPanelY);
    sentenceLabels.clear();
    for (size_t i = 0; i < sentences.size(); ++i) {
        Label* label = StandIn::label(TavioRes::createLabelTTF(sentences[i], "fonts/gothicB.ttf", _layout.fontSize,
                                                               Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP));
        label->setColor(kBlack);
        // Lines go downwards from firstLineY: with 700 and a step of 30, the third sentence (i =
        // 2) sits at 640.
        label->setPosition(kLabelX, _layout.firstLineY - _layout.lineStep * static_cast<float>(i));
        sentenceLabels.push_back(label);
    }
}

// Everything here has z-order 0, so the order of adding is the drawing order: black backdrop,
// pictures, panel, sentences. Call it after buildText, which creates the panel and labels.
void StoryFrame::addChildren(const std::vector<Sprite*>& pictures) {
    _layer->addChild(LayerColor::create(Color4B(0, 0, 0, 255)), 0);
    for (Sprite* p : pictures) _layer->addChild(p, 0);
    _layer->addChild(textPanel, 0);
    for (Label* l : sentenceLabels) _layer->addChild(l, 0);
}

void StoryFrame::buildButtons(const std::function<void(Ref*)>& callback) {
    homeButton = StandIn::button(TavioRes::createButton("ButtonHome.png", callback, 0, false), callback);
    prevButton = StandIn::button(TavioRes::createButton("ButtonPrev.png", callback, 0, false), callback);
    nextButton = StandIn::button(TavioRes::createButton("ButtonNext.png", callback, 0, false), callback);
    MenuItemSprite* on = StandIn::button(TavioRes::createButton("ButtonVoiceOn.png", 0, false));
    MenuItemSprite* off = StandIn::button(TavioRes::createButton("ButtonVoiceOff.png", 0, false));
    // Index 0 is voice on and index 1 voice off; open, cekOtomatis and buttonPressed rely on this
    // order.
    voiceToggle = MenuItemToggle::createWithCallback(callback, on, off);

    const float dy = CustomVar::dyNextPrev;
    homeButton->setPosition(52.f, 710.f);
    prevButton->setPosition(60.f, dy + 50.f);
    nextButton->setPosition(964.f, dy + 50.f);
    prevButton->setScale(0.9f);
    nextButton->setScale(0.9f);
    voiceToggle->setPosition(970.f, 710.f);

    buttonMenu = Menu::create(homeButton, prevButton, nextButton, voiceToggle);
    buttonMenu->setPosition(0.f, 0.f);
    // Order 1 keeps the buttons above the pictures and text, which are at 0.
    _layer->addChild(buttonMenu, 1);
}

void StoryFrame::open(const std::function<void()>& sVoice) {
    Director::getInstance()->setDepthTest(false);
    TavioAudio::playBackgroundMusic(_layout.music, true);
    if (CustomVar::playVoice) {
        sVoice();
    } else {
        voiceToggle->setSelectedIndex(1);
    }
    // In auto-play the toggle is hidden and the first hotspot is started here; finish then passes
    // the turn from one to the next.
    if (CustomVar::autoPlay) {
        voiceToggle->setVisible(false);
        if (_layout.firstInCycle < static_cast<int>(_hotspots.size())) _hotspots[_layout.firstInCycle].play();
    }
}

// Each delay counts from the previous step, not from the start: delays of 1 and 2 seconds run
// their steps at 1 and 3 seconds.
void StoryFrame::narrate(const std::vector<NarrationStep>& steps) {
    std::vector<FiniteTimeAction*> actions;
    for (const NarrationStep& s : steps) {
        actions.push_back(DelayTime::create(s.delay));
        actions.push_back(CallFunc::create(s.step));
    }
    _layer->runAction(Sequence::create(actions));
}

// Sentence numbers start at 1 and become letters: page 8, k = 2 gives "sfx/vid08b".
std::string StoryFrame::clipName(int k) const {
    char name[32];
    std::snprintf(name, sizeof name, "sfx/vid0%d%c", _layout.page, static_cast<char>('a' + k - 1));
    return name;
}

// Repaints all the labels, so the previous sentence turns black as sentence k turns red. A k that
// matches no label leaves them all black.
void StoryFrame::highlight(int k) {
    for (size_t i = 0; i < sentenceLabels.size(); ++i)
        sentenceLabels[i]->setColor(static_cast<int>(i) == k - 1 ? kRed : kBlack);
}

// The checks are made when the step fires, not when it is scheduled: with the voice switched off
// meanwhile, the remaining steps pass silently. The effect id is kept so that the toggle can stop
// the clip.
void StoryFrame::voiceStep(int k) {
    if (isLeft() || !CustomVar::playVoice || k < 1 || k > static_cast<int>(voiceIds.size())) return;
    highlight(k);
    voiceIds[k - 1] = TavioAudio::playEffect(clipName(k), 1.0f, false, false);
}

// A sentence's further clip, named with "add" after the first one's name, as in "sfx/vid08aadd".
// Its id replaces the one in the sentence's slot.
void StoryFrame::secondClipStep(int k) {
    if (isLeft() || !CustomVar::playVoice || k < 1 || k > static_cast<int>(voiceIds.size())) return;
    highlight(k);
    voiceIds[k - 1] = TavioAudio::playEffect(clipName(k) + "add", 1.0f, false, false);
}

// The narration's last step. In auto-play it picks the same exit as Next; otherwise the page stays
// open and waits for a button.
void StoryFrame::cekOtomatis(const std::function<void()>& afterClosing) {
    if (isLeft()) return;
    // The page shows the narration as ended before it may turn.
    voiceToggle->setSelectedIndex(1);
    if (!sentenceLabels.empty()) sentenceLabels.back()->setColor(kBlack);
    if (CustomVar::autoPlay) {
        closingMode = 2;
        afterClosing();
    }
}

void StoryFrame::runFeedbackThenLeave(Node* button, const std::function<void()>& afterClosing) {
    ButtonFeedback::press(button, step(afterClosing));
}

void StoryFrame::buttonPressed(Ref* sender, const std::function<void()>& sVoice,
                               const std::function<void()>& afterClosing) {
    // Refusing a busy button keeps a double tap from starting the feedback, and with it the exit,
    // twice.
    if (isLeft() || isBusy(sender)) return;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    if (sender == homeButton) {
        // closingMode is set before the feedback starts because leave reads it only afterwards.
        closingMode = 0;
        runFeedbackThenLeave(homeButton, afterClosing);
    } else if (sender == prevButton) {
        closingMode = 1;
        runFeedbackThenLeave(prevButton, afterClosing);
    } else if (sender == nextButton) {
        closingMode = 2;
        runFeedbackThenLeave(nextButton, afterClosing);
    } else if (sender == voiceToggle) {
        if (voiceToggle->getSelectedIndex() == 0) {
            // Drops what is left of an earlier narration, so that its steps do not mix with those
            // of the new one.
            _layer->stopAllActions();
            CustomVar::playVoice = true;
            sVoice();
        } else {
            CustomVar::playVoice = false;
            // Only the clips are stopped. The scheduled steps run on, with voiceStep silent, so a
            // cekOtomatis at their end is still reached.
            for (unsigned int id : voiceIds) TavioAudio::stop(static_cast<int>(id));
        }
    }
}

// The back key goes through the same callback as a press on Home.
void StoryFrame::keyReleased(int keyCode, const std::function<void(Ref*)>& defaultButtonCallback) {
    if (isLeft() || keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) return;
    TavioAudio::playEffect(kTouch, 1.0f, false, false);
    defaultButtonCallback(homeButton);
}

bool StoryFrame::touchBegan(Touch* touch) {
    if (isLeft() || CustomVar::autoPlay || !touch) return false;
    const Vec2 point = touch->getLocation();
    for (size_t i = 0; i < hotspotRect.size(); ++i) {
        // A hotspot that is still animating is passed over, so where two rects overlap the later
        // one can answer. At most one plays per touch.
        if (hotspotContains(hotspotRect[i], point) && animReady[i]) {
            _hotspots[i].play();
            break;
        }
    }
    // False even after a hit: the page never claims the touch.
    return false;
}

// Marks the hotspot busy, which makes touchBegan skip it until finish is called with the same
// index.
void StoryFrame::startAnim(int hotspot) {
    if (hotspot >= 0 && hotspot < static_cast<int>(animReady.size())) animReady[hotspot] = false;
}

void StoryFrame::finish(int hotspot) {
    if (hotspot < 0 || hotspot >= static_cast<int>(animReady.size())) return;
    // Set before the successor plays, so a hotspot that follows itself is ready again. A successor
    // outside the list ends the auto-play chain.
    animReady[hotspot] = true;
    if (!CustomVar::autoPlay || isLeft()) return;
    const int next = _hotspots[hotspot].successor;
    if (next >= 0 && next < static_cast<int>(_hotspots.size())) _hotspots[next].play();
}

void StoryFrame::sound(const char* name) {
    if (!isLeft()) TavioAudio::playEffect(name, 1.0f, false, false);
}

// Wraps a callback so that it does nothing once the page has left; the check is made at call time.
// The closure keeps a pointer to this frame's handOver, so it must not outlive the frame.
std::function<void()> StoryFrame::step(const std::function<void()>& member) const {
    const HandOver* latch = &handOver;
    return [latch, member] {
        if (!latch->isLeft()) member();
    };
}

void StoryFrame::leave() {
    const int mode = closingMode;
    if (isLeft()) return;
    if (mode < 0 || mode >= static_cast<int>(_exits.size())) {
        // No such way out: the page stops what it does and stays.
        _layer->stopAllActions();
        TavioAudio::stopAllEffects();
        TavioAudio::stopBackgroundMusic();
        return;
    }
    const Exit& exit = _exits[mode];
    // Tested before the claim: a page with no target keeps its latch open, and its buttons go on
    // working.
    if (!exit.target) {
        log("SceneRead%d: %s is not in this build; the page stays", _layout.page, exit.name);
        return;
    }
    handOver.claim();
    _layer->stopAllActions();
    TavioAudio::stopAllEffects();
    TavioAudio::stopBackgroundMusic();
    // Done before exit.target() makes the next page, whose open reads playVoice to decide whether
    // to narrate.
    if (CustomVar::autoPlay) CustomVar::playVoice = true;
    // The next page is made first: its opening switches the depth test off,
    // and the page turn needs it on.
    Scene* next = exit.target();
    Director* director = Director::getInstance();
    if (exit.depthTest) director->setDepthTest(true);
    switch (exit.turn) {
        case Turn::FADE:
            director->replaceScene(TransitionFade::create(kLeaveFade, next));
            break;
        case Turn::FORWARD:
            director->replaceScene(TransitionPageTurn::create(kPageTurn, next, false));
            break;
        case Turn::BACKWARD:
            director->replaceScene(TransitionPageTurn::create(kPageTurn, next, true));
            break;
    }
}

// Moves the anchor and shifts the position by the same amount, so an unscaled, unrotated sprite
// stays where it is seen. With a width of 100, going from anchor x 0.5 to 0 moves x by -50.
void StoryFrame::setAnchor(Sprite* sprite, const Vec2& anchor) {
    if (!sprite) return;
    const Vec2 old = sprite->getAnchorPoint();
    const Size size = sprite->getContentSize();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(sprite->getPositionX() + (anchor.x - old.x) * size.width,
                        sprite->getPositionY() + (anchor.y - old.y) * size.height);
}
