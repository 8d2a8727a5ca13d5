// The window run's own arithmetic: the frame's size for a viewport (never
// above the design space), and script steps as the window's input, placed
// through the view's layout (letterbox bands included).
#include "platform/host/WindowLoop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = desktop::InputAction::Kind;

// The side is the smaller of viewport and design, rounded to the nearest whole pixel: 512.4 gives
// 512 and 700.5 gives 701. Zero, negative and NaN viewports give 1, so a frame has at least one
// pixel. A design of 0 sets no limit (640 stays 640), and where both are huge the side stops at
// 8192.
TEST(WindowLoop, DrawsAtTheViewportsSizeButNeverAboveTheDesignSpace) {
    const struct {
        float viewport, design;
        int side;
    } cases[] = {
        {1024.f, 1024.f, 1024}, {2048.f, 1024.f, 1024}, {512.4f, 1024.f, 512}, {700.5f, 1024.f, 701},
        {0.f, 1024.f, 1},       {-5.f, 1024.f, 1},      {NAN, 1024.f, 1},       {640.f, 0.f, 640},
        {1e9f, 1e9f, 8192},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowLoop::frameSide(c.viewport, c.design), c.side) << c.viewport << " / " << c.design;
}

TEST(WindowLoop, ScriptStepsBecomeTheWindowsInputThroughTheLayout) {
    // Show-all on 1600 x 960: the design space 1024 x 768 at 1.25, side bands of 160.
    const GlueLayout showAll{160.f, 0.f, 1280.f, 960.f, 1024.f, 768.f};
    // The tap is given in design units from the top left. At a scale of 1.25, x = 100 becomes 125
    // and moves right by the 160 band to 285; y = 68 becomes 85 and is turned over against the
    // window height of 960, giving 875.
    ScriptStep tap;
    tap.kind = ScriptStep::Kind::Tap;
    tap.x = 100.f;
    tap.y = 68.f;
    const desktop::InputActions taps = WindowLoop::scriptActions(tap, showAll, 960.f);
    // One tap step yields the press and the release together, in that order and at the same point.
    ASSERT_EQ(taps.count, 2);
    EXPECT_EQ(taps.items[0].kind, Kind::TouchBegan);
    EXPECT_EQ(taps.items[1].kind, Kind::TouchEnded);
    for (const desktop::InputAction& a : taps) {
        // A tap is played as the mouse, whereas the Down, Move and Up steps below keep the id the
        // script gave them.
        EXPECT_EQ(a.touchId, desktop::kMouseTouchId);
        EXPECT_FLOAT_EQ(a.window.x, 160.f + 125.f);
        EXPECT_FLOAT_EQ(a.window.y, 960.f - 85.f);
    }

    const struct {
        ScriptStep::Kind step;
        Kind action;
    } rows[] = {{ScriptStep::Kind::Down, Kind::TouchBegan},   {ScriptStep::Kind::Move, Kind::TouchMoved},
                {ScriptStep::Kind::Up, Kind::TouchEnded},     {ScriptStep::Kind::KeyBack, Kind::KeyReleased},
                {ScriptStep::Kind::Pause, Kind::Background}, {ScriptStep::Kind::Resume, Kind::Foreground}};
    // Scale 1 and no bands, so x passes through unchanged and only the flip of y is left: 768 -
    // 700 = 68.
    const GlueLayout plain{0.f, 0.f, 1024.f, 768.f, 1024.f, 768.f};
    for (const auto& r : rows) {
        ScriptStep s;
        s.kind = r.step;
        s.id = 2;
        s.x = 10.f;
        s.y = 700.f;
        const desktop::InputActions got = WindowLoop::scriptActions(s, plain, 768.f);
        ASSERT_EQ(got.count, 1);
        EXPECT_EQ(got.items[0].kind, r.action);
        // Position and touch id are checked for touches alone; the key and the pause and resume
        // steps are told apart by their kind.
        if (r.action == Kind::TouchBegan || r.action == Kind::TouchMoved || r.action == Kind::TouchEnded) {
            EXPECT_EQ(got.items[0].touchId, 2);  // a script's second finger stays one
            EXPECT_FLOAT_EQ(got.items[0].window.x, 10.f);
            EXPECT_FLOAT_EQ(got.items[0].window.y, 68.f);
        }
        if (r.action == Kind::KeyReleased) {
            EXPECT_EQ(got.items[0].key, engine::EventKeyboard::KeyCode::KEY_BACK);
        }
    }
}

}  // namespace
