#pragma once
// What the eight story pages share, written once: the black ground, the text
// panel with one label per sentence, Home, Prev, Next and the voice toggle,
// the narration with its highlighted sentences, the hotspot dispatch of
// touches, the auto-play cycle, the page turns and the back key.
//
// Each page class owns one StoryFrame (`frame`) and forwards its frame
// members to it; the page itself keeps its pictures, its tables and its
// objects' animation scripts. The frame leaves the page once (HandOver):
// after that its handlers, narration steps, sound steps and auto-play
// successors do nothing, so nothing of a left page sounds over the next one.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Types.h"
#include "platform/engine/render/Sprite.h"
#include "services/HandOver.h"
#include "services/StandIn.h"
#include "services/TavioAudio.h"

namespace engine {
class Label;
class Layer;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Ref;
class Scene;
class Touch;
}  // namespace engine

// One picture part of a page: the member it is kept in, its file (relative
// to "gfx/"), where its anchor sits, and what the page's table adds.
// A part with a `sheetRect` is that frame of the sheet "gfx/" + file, taken
// through the texture cache by that path (no resources root).
template <class Page>
struct StoryPicture {
    engine::Sprite* Page::*member;
    const char* file;
    engine::Vec2 position;
    engine::Vec2 anchor = engine::Vec2(0.5f, 0.5f);
    engine::Rect sheetRect = engine::Rect(0, 0, 0, 0);
    float scaleX = 1.f;
    float scaleY = 1.f;
    float rotation = 0.f;
    bool flipX = false;
};

// One hotspot in test order: its rectangle (lower-left x, y, width, height),
// the object's animation member, and the index of its auto-play successor.
template <class Page>
struct StoryHotspot {
    engine::Rect rect;
    void (Page::*play)();
    int successor;
};

class StoryFrame {
public:
    // The page's own frame values.
    struct Layout {
        int page = 1;               // 1..8
        const char* music = "";     // page music, looped
        float fontSize = 18.f;
        float panelScaleY = 1.05f;
        float firstLineY = 747.f;   // sentence 1's label
        float lineStep = 22.f;
        int firstInCycle = 0;       // hotspot whose animation auto-play starts with
    };
    // Where a closingMode leads.
    enum class Turn { FADE, FORWARD, BACKWARD };
    struct Exit {
        engine::Scene* (*target)();  // null: that screen is not there yet
        Turn turn;
        bool depthTest;              // switched on before the transition
        const char* name;            // the target, for the log
    };
    // One step of the narration: wait `delay`, then run `step`.
    struct NarrationStep {
        float delay;
        std::function<void()> step;
    };

    // --- the page's frame members ----------------------------------------
    engine::Menu* buttonMenu = nullptr;
    engine::Sprite* textPanel = nullptr;
    std::vector<engine::Label*> sentenceLabels;
    engine::MenuItemSprite* homeButton = nullptr;
    engine::MenuItemSprite* nextButton = nullptr;
    engine::MenuItemSprite* prevButton = nullptr;
    engine::MenuItemToggle* voiceToggle = nullptr;
    std::vector<unsigned int> voiceIds;
    std::vector<bool> animReady;
    std::vector<engine::Rect> hotspotRect;
    bool freeze = false;
    int closingMode = 0;

    // --- set-up ------------------------------------------------------------
    // Everything of the set-up step between the layer's own set-up and the
    // listeners: screen name, state, hotspots, pictures, text, buttons.
    template <class Page>
    void build(Page* page, const Layout& layout, const std::vector<const char*>& sentences,
               const std::vector<StoryPicture<Page>>& pictures, const std::vector<StoryHotspot<Page>>& hotspots,
               const std::vector<Exit>& exits);

    // --- opening and narration -----------------------------------------------
    // Depth test off, page music, narration or the toggle off, and in
    // auto-play the hidden toggle and the first animation of the cycle.
    void open(const std::function<void()>& sVoice);
    // Runs the narration sequence on the page.
    void narrate(const std::vector<NarrationStep>& steps);
    // Sentence k (1-based) red, the others black, its clip played.
    void voiceStep(int k);
    // The second clip of sentence k ("...add"), replacing its voiceIds entry.
    void secondClipStep(int k);
    // End of the narration: the toggle off and the last sentence black, then
    // in auto-play the page turns.
    void cekOtomatis(const std::function<void()>& afterClosing);

    // --- buttons, keys and touches -------------------------------------------
    void buttonPressed(engine::Ref* sender, const std::function<void()>& sVoice,
                       const std::function<void()>& afterClosing);
    void keyReleased(int keyCode, const std::function<void(engine::Ref*)>& defaultButtonCallback);
    // The hotspot dispatch; answers false in every case.
    bool touchBegan(engine::Touch* touch);

    // --- objects -------------------------------------------------------------
    // An object's animation starts: its hotspot is busy.
    void startAnim(int hotspot);
    // An object's finish step: idle again, and its successor in auto-play.
    void finish(int hotspot);
    // An object's sound (dropped once the page is left).
    void sound(const char* name);
    // A call step that does nothing once the page is left.
    std::function<void()> step(const std::function<void()>& member) const;

    // --- leaving -------------------------------------------------------------
    // The page's afterClosing: the first call leaves by closingMode.
    void leave();
    bool isLeft() const { return handOver.isLeft(); }

    // setAnchor of the pages: the new anchor without moving an unscaled,
    // unturned picture (offsets in its unscaled content size).
    static void setAnchor(engine::Sprite* sprite, const engine::Vec2& anchor);

    engine::Layer* layer() const { return _layer; }
    const Layout& layout() const { return _layout; }

private:
    friend struct StoryFrameTestAccess;

    struct Hotspot {
        std::function<void()> play;
        int successor;
    };

    void begin(engine::Layer* page, const Layout& layout, int sentences, const std::vector<engine::Rect>& rects,
               const std::vector<Exit>& exits);
    static engine::Sprite* makePicture(const char* file, const engine::Rect& sheetRect);
    static void placePicture(engine::Sprite* sprite, const engine::Vec2& position, const engine::Vec2& anchor,
                             float scaleX, float scaleY, float rotation, bool flipX);
    void buildText(const std::vector<const char*>& sentences);
    void addChildren(const std::vector<engine::Sprite*>& pictures);
    void buildButtons(const std::function<void(engine::Ref*)>& callback);
    void highlight(int k);
    std::string clipName(int k) const;
    void runFeedbackThenLeave(engine::Node* button, const std::function<void()>& afterClosing);

    engine::Layer* _layer = nullptr;
    Layout _layout;
    std::vector<Hotspot> _hotspots;
    std::vector<Exit> _exits;
    HandOver handOver;
};

template <class Page>
void StoryFrame::build(Page* page, const Layout& layout, const std::vector<const char*>& sentences,
                       const std::vector<StoryPicture<Page>>& pictures,
                       const std::vector<StoryHotspot<Page>>& hotspots, const std::vector<Exit>& exits) {
    std::vector<engine::Rect> rects;
    for (const auto& h : hotspots) {
        rects.push_back(h.rect);
        _hotspots.push_back({[page, play = h.play] { (page->*play)(); }, h.successor});
    }
    begin(page, layout, static_cast<int>(sentences.size()), rects, exits);
    std::vector<engine::Sprite*> made;
    for (const auto& p : pictures) made.push_back(page->*p.member = makePicture(p.file, p.sheetRect));
    buildText(sentences);
    for (const auto& p : pictures)
        placePicture(page->*p.member, p.position, p.anchor, p.scaleX, p.scaleY, p.rotation, p.flipX);
    addChildren(made);
    buildButtons([page](engine::Ref* sender) { page->defaultButtonCallback(sender); });
}
