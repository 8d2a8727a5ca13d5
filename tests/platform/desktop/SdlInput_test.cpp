// SDL events as engine input, from hand-made SDL_Event structs (no window):
// the mouse as one finger, Esc and Backspace as the back key, the window's
// minimise, restore and close as the application's lifecycle, and window
// points in design units under the view's policy.
#include "platform/desktop/SdlInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/app/GLView.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventListener.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Touch.h"

using namespace desktop;
using engine::EventKeyboard;
using engine::Vec2;
using Kind = InputAction::Kind;

namespace {

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e;
    // SDL_Event is a union, so it is cleared before anything is set; clearing later would wipe the
    // type as well.
    SDL_zero(e);
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(Uint32 buttons, int x, int y) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_MOUSEMOTION;
    // For motion this is a bit mask of the buttons held, so it takes SDL_BUTTON_LMASK and the
    // like, not the button numbers mouseButton() takes.
    e.motion.state = buttons;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e;
    SDL_zero(e);
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    // The meaning of the two values depends on the event: a size for SIZE_CHANGED, a position for
    // MOVED.
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event quit() {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_QUIT;
    return e;
}

// Joins the kinds in order with single spaces, so "background end" checks both the actions and
// their sequence, and an empty string means the event gave none.
std::string kinds(const InputActions& actions) {
    // Indexed by the enum's value, so the names must stay in the order of InputAction::Kind; a
    // kind added there needs its name at the same place here.
    static const char* kNames[] = {"began", "moved", "ended", "key", "background", "foreground", "resize", "end"};
    std::string s;
    for (const InputAction& a : actions) s += std::string(s.empty() ? "" : " ") + kNames[static_cast<int>(a.kind)];
    return s;
}

class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is a singleton that outlives a test, so it is reset on both sides of each
        // one.
        engine::Director::resetForTests();
        // A wide window under show-all: the design is 1200 x 900 pixels in
        // the middle, with bands of 200 pixels left and right.
        view = engine::GLView::createWithFrameSize("Lumakisa", engine::Size(1600, 900));
        // The fixture's own reference, given back by release() in TearDown.
        view->retain();
        // Show-all takes the smaller of 1600 / 1024 = 1.5625 and 900 / 768 = 1.171875, so 1024
        // units cover 1200 pixels and (1600 - 1200) / 2 = 200 are left on each side.
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::SHOW_ALL);
    }
    void TearDown() override {
        // The director lets go of the view before the fixture's reference is released, so it is
        // not left pointing at a view that may be gone.
        engine::Director::getInstance()->setOpenGLView(nullptr);
        view->release();
        engine::Director::resetForTests();
    }
    engine::GLView* view = nullptr;
};

}  // namespace

TEST_F(SdlInputTest, EventsMapToTheirActions) {
    struct Case {
        const char* what;
        SDL_Event event;
        std::string expected;
    };
    // Only the left button is the finger, and a drag counts while its bit is set, whatever else is
    // held. The back key acts on release, so a press gives nothing. Close and quit give a
    // background before the end, and a size with a zero side gives no resize.
    const Case cases[] = {
        {"left button down", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 800, 450), "began"},
        {"right button down", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 800, 450), ""},
        {"motion, left held", motion(SDL_BUTTON_LMASK, 810, 455), "moved"},
        {"motion, left and right held", motion(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 810, 455), "moved"},
        {"motion, nothing held", motion(0, 810, 455), ""},
        {"motion, right held", motion(SDL_BUTTON_RMASK, 810, 455), ""},
        {"left button up", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 820, 460), "ended"},
        {"middle button up", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 820, 460), ""},
        {"Esc released", key(SDL_KEYUP, SDLK_ESCAPE), "key"},
        {"Backspace released", key(SDL_KEYUP, SDLK_BACKSPACE), "key"},
        {"Esc pressed", key(SDL_KEYDOWN, SDLK_ESCAPE), ""},
        {"another key released", key(SDL_KEYUP, SDLK_a), ""},
        {"minimised", window(SDL_WINDOWEVENT_MINIMIZED), "background"},
        {"restored", window(SDL_WINDOWEVENT_RESTORED), "foreground"},
        {"closed", window(SDL_WINDOWEVENT_CLOSE), "background end"},
        {"quit", quit(), "background end"},
        {"resized", window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), "resize"},
        {"resized to nothing", window(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 600), ""},
        {"focus lost", window(SDL_WINDOWEVENT_FOCUS_LOST), ""},
        {"moved", window(SDL_WINDOWEVENT_MOVED, 10, 10), ""},
    };
    for (const Case& c : cases) {
        const InputActions actions = mapSdlEvent(c.event, view);
        EXPECT_EQ(kinds(actions), c.expected) << c.what;
        for (const InputAction& a : actions) {
            if (a.kind == Kind::KeyReleased) {
                EXPECT_EQ(a.key, EventKeyboard::KeyCode::KEY_BACK) << c.what;
            }
            if (a.kind == Kind::TouchBegan || a.kind == Kind::TouchMoved || a.kind == Kind::TouchEnded) {
                // Press, drag and release carry one id, which is what lets them be read as a
                // single finger.
                EXPECT_EQ(a.touchId, kMouseTouchId) << c.what;
            }
            if (a.kind == Kind::Resize) {
                // Of the table's two size events only the 800 x 600 one gives an action, so the
                // numbers can be fixed here.
                EXPECT_EQ(a.width, 800) << c.what;
                EXPECT_EQ(a.height, 600) << c.what;
            }
        }
    }
}

TEST_F(SdlInputTest, WindowPointsBecomeDesignPointsUnderThePolicy) {
    struct Case {
        const char* what;
        int x, y;
        Vec2 design;
    };
    // Window y runs down and design y up, so window y 0 becomes 768. Points in the bands are not
    // clamped: x = 0 lies 200 pixels left of the design and becomes -200 / 1.171875, about
    // -170.67.
    const Case showAll[] = {
        {"middle", 800, 450, Vec2(512, 384)},
        {"design's top left", 200, 0, Vec2(0, 768)},
        {"design's bottom right", 1400, 900, Vec2(1024, 0)},
        {"left band", 0, 450, Vec2(-200.f / 1.171875f, 384)},
        {"right band", 1600, 450, Vec2(1024 + 200.f / 1.171875f, 384)},
    };
    for (const Case& c : showAll) {
        const InputActions a = mapSdlEvent(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, c.x, c.y), view);
        // Fatal, because the lines below read items[0], which has to be filled.
        ASSERT_EQ(a.count, 1) << c.what;
        // The action keeps the untouched window point beside the converted one.
        EXPECT_EQ(a.items[0].window, Vec2(static_cast<float>(c.x), static_cast<float>(c.y))) << c.what;
        EXPECT_NEAR(a.items[0].design.x, c.design.x, 1e-3f) << c.what;
        EXPECT_NEAR(a.items[0].design.y, c.design.y, 1e-3f) << c.what;
    }
    // Fixed height on the same window: the design grows to 1366 wide (whole
    // units, so a third of a unit hangs over each side), no bands.
    view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FIXED_HEIGHT);
    const InputActions left = mapSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 900), view);
    // 1600 / 1.171875 is 1365.33 units, rounded up to 1366. Half of the extra 0.67 is cut off at
    // each side, so the window's left edge is at 1/3 and its right edge at 1366 - 1/3.
    EXPECT_NEAR(left.items[0].design.x, 1.f / 3.f, 1e-3f);
    EXPECT_NEAR(left.items[0].design.y, 0.f, 1e-3f);
    const InputActions right = mapSdlEvent(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1600, 0), view);
    EXPECT_NEAR(right.items[0].design.x, 1366.f - 1.f / 3.f, 1e-3f);
    EXPECT_NEAR(right.items[0].design.y, 768.f, 1e-3f);
    // Without a view, window points stand.
    const InputActions bare = mapSdlEvent(motion(SDL_BUTTON_LMASK, 30, 40), nullptr);
    // With a null view there is neither scaling nor a flip: y stays 40.
    EXPECT_EQ(bare.items[0].design, Vec2(30, 40));
}

TEST_F(SdlInputTest, DeliveredInputReachesTheEngine) {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->runWithScene(engine::Scene::create());
    std::vector<std::string> seen;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    auto note = [&](const char* what, engine::Touch* t) {
        // int() cuts towards zero, so a coordinate a hair below 1024 would be noted as 1023; the
        // points used below convert to whole units.
        seen.push_back(std::string(what) + " " + std::to_string(int(t->getLocation().x)) + "," +
                       std::to_string(int(t->getLocation().y)));
    };
    touches->onTouchBegan = [&](engine::Touch* t, engine::Event*) { note("began", t); return true; };
    touches->onTouchMoved = [&](engine::Touch* t, engine::Event*) { note("moved", t); };
    touches->onTouchEnded = [&](engine::Touch* t, engine::Event*) { note("ended", t); };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(touches, 1);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode code, engine::Event*) {
        seen.push_back("released " + std::to_string(static_cast<int>(code)));
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);

    // One drag and a key: a press in the middle, a move to the design's top right (1400,0 becomes
    // 1024,768), a release at its bottom left (200,900 becomes 0,0), then Esc let go.
    const SDL_Event events[] = {
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 800, 450), motion(SDL_BUTTON_LMASK, 1400, 0),
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 200, 900), key(SDL_KEYUP, SDLK_ESCAPE)};
    for (const SDL_Event& e : events)
        for (const InputAction& a : mapSdlEvent(e, view)) EXPECT_TRUE(deliverToEngine(a, view));
    director->mainLoop(1.f / 60.f);
    // All four come in the order they were sent. The 6 is the integer value of the key code the
    // listener got, which for Esc is KEY_BACK.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 512,384", "moved 1024,768", "ended 0,0", "released 6"}));

    // A resize reaches the view's frame; the lifecycle is the host's.
    for (const InputAction& a : mapSdlEvent(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768), view))
        EXPECT_TRUE(deliverToEngine(a, view));
    EXPECT_EQ(view->getFrameSize(), engine::Size(1024, 768));
    // Quit maps to background and end, and both are refused: false tells the caller that the
    // action is its own to handle.
    for (const InputAction& a : mapSdlEvent(quit(), view)) EXPECT_FALSE(deliverToEngine(a, view));
}

TEST(LifecycleFilter, BackgroundAndForegroundAlternate) {
    // The filter starts in the foreground and remembers which side it is on; the checks below are
    // one sequence, each depending on those before it.
    LifecycleFilter filter;
    auto pass = [&](Kind kind) {
        InputAction a;
        a.kind = kind;
        return filter.pass(a);
    };
    EXPECT_FALSE(pass(Kind::Foreground)) << "restored from maximised: it never left";
    EXPECT_TRUE(pass(Kind::Background));
    // Closing a window maps to background and end. If the window was already minimised, this
    // repeat is dropped, so the application is not sent to the background twice, while the end
    // still passes.
    EXPECT_FALSE(pass(Kind::Background)) << "closed while minimised";
    EXPECT_TRUE(filter.inBackground());
    // Other kinds pass whatever the state, even in the background.
    EXPECT_TRUE(pass(Kind::TouchBegan));
    EXPECT_TRUE(pass(Kind::Foreground));
    EXPECT_FALSE(pass(Kind::Foreground));
    EXPECT_TRUE(pass(Kind::End));
}
