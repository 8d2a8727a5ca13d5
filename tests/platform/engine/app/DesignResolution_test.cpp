/*
 * Checks how a fixed design size is laid on a screen under each resolution policy, and how screen
 * points are turned back into design units. compute() gives the design size, scales, viewport and
 * visible area for a frame, and screenToDesign() uses that result for single points. The tables
 * hold values worked out by hand for common aspect ratios, and a middle test covers sizes that
 * cannot be divided by.
 */
#include "platform/engine/app/DesignResolution.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct GeometryCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    Size design;        // after the policy
    // Pixels per design unit; only exact fit lets the two differ.
    float scaleX, scaleY;
    // In pixels, and it may reach past the frame: a negative origin means that part of the design
    // is cut off.
    Rect viewport;
    Size visibleSize;
    Vec2 visibleOrigin;
};

TEST(DesignResolutionTest, EachPolicyLaysTheDesignSpaceOnTheScreen) {
    const Size d(1024.f, 768.f);
    // Fixed height at 16:9: 1080 / 768 is 1.40625, 1920 / 1.40625 is 1365.33, rounded up to 1366,
    // so the viewport is 1920.9375 wide and starts at -0.46875. No border takes the larger scale,
    // 1.875: the design becomes 1440 pixels high, 180 are lost at top and bottom, and 1080 / 1.875
    // = 576 units stay visible, starting at (768 - 576) / 2 = 96.
    const GeometryCase cases[] = {
        {"4:3 fixed height", {2048, 1536}, ResolutionPolicy::FIXED_HEIGHT, {1024, 768}, 2, 2,
         {0, 0, 2048, 1536}, {1024, 768}, {0, 0}},
        {"16:9 fixed height", {1920, 1080}, ResolutionPolicy::FIXED_HEIGHT, {1366, 768}, 1.40625f,
         1.40625f, {-0.46875f, 0, 1920.9375f, 1080}, {1366, 768}, {0, 0}},
        {"5:4 fixed height", {1280, 1024}, ResolutionPolicy::FIXED_HEIGHT, {960, 768}, 4.f / 3.f,
         4.f / 3.f, {0, 0, 1280, 1024}, {960, 768}, {0, 0}},
        {"16:9 show all", {1920, 1080}, ResolutionPolicy::SHOW_ALL, {1024, 768}, 1.40625f, 1.40625f,
         {240, 0, 1440, 1080}, {1024, 768}, {0, 0}},
        {"5:4 show all", {1280, 1024}, ResolutionPolicy::SHOW_ALL, {1024, 768}, 1.25f, 1.25f,
         {0, 32, 1280, 960}, {1024, 768}, {0, 0}},
        {"16:9 no border", {1920, 1080}, ResolutionPolicy::NO_BORDER, {1024, 768}, 1.875f, 1.875f,
         {0, -180, 1920, 1440}, {1024, 576}, {0, 96}},
        {"16:9 exact fit", {1920, 1080}, ResolutionPolicy::EXACT_FIT, {1024, 768}, 1.875f, 1.40625f,
         {0, 0, 1920, 1080}, {1024, 768}, {0, 0}},
        {"16:9 fixed width", {1920, 1080}, ResolutionPolicy::FIXED_WIDTH, {1024, 576}, 1.875f, 1.875f,
         {0, 0, 1920, 1080}, {1024, 576}, {0, 0}},
    };
    for (const auto& c : cases) {
        DesignResolution r = DesignResolution::compute(c.frame, d, c.policy);
        EXPECT_EQ(r.designSize, c.design) << c.name;
        EXPECT_FLOAT_EQ(r.scaleX, c.scaleX) << c.name;
        EXPECT_FLOAT_EQ(r.scaleY, c.scaleY) << c.name;
        EXPECT_NEAR(r.viewport.origin.x, c.viewport.origin.x, 1e-3) << c.name;
        EXPECT_NEAR(r.viewport.origin.y, c.viewport.origin.y, 1e-3) << c.name;
        EXPECT_NEAR(r.viewport.size.width, c.viewport.size.width, 1e-3) << c.name;
        EXPECT_NEAR(r.viewport.size.height, c.viewport.size.height, 1e-3) << c.name;
        EXPECT_EQ(r.visibleSize, c.visibleSize) << c.name;
        EXPECT_EQ(r.visibleOrigin, c.visibleOrigin) << c.name;
    }
}

TEST(DesignResolutionTest, UnusableSizesGiveOneToOneScaleWithoutFailing) {
    // A zero frame, a design without width and a negative frame: each would put a zero or negative
    // number into the scale.
    const std::pair<Size, Size> cases[] = {
        {{0, 0}, {1024, 768}}, {{1920, 1080}, {0, 768}}, {{-5, 100}, {1024, 768}}};
    for (const auto& [frame, design] : cases) {
        DesignResolution r = DesignResolution::compute(frame, design, ResolutionPolicy::SHOW_ALL);
        EXPECT_EQ(r.scaleX, 1.f);
        EXPECT_EQ(r.scaleY, 1.f);
        Vec2 p = r.screenToDesign(Vec2(10, 10));
        // The converted point must stay finite, which a division by a zero scale would break.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(DesignResolutionTest, ScreenPointsBecomeDesignUnitsWithYUp) {
    struct Case { const char* name; Size frame; ResolutionPolicy policy; Vec2 screen; Vec2 design; };
    // In the left band x = 0 gives (0 - 240) / 1.40625 = -170.67, so points outside the design are
    // not clamped. With no border the screen's top is 180 pixels below the design's top, 180 /
    // 1.875 = 96 units, hence 768 - 96 = 672.
    const Case cases[] = {
        {"show all, band edge top-left", {1920, 1080}, ResolutionPolicy::SHOW_ALL, {240, 0}, {0, 768}},
        {"show all, bottom-right", {1920, 1080}, ResolutionPolicy::SHOW_ALL, {1680, 1080}, {1024, 0}},
        {"show all, centre", {1920, 1080}, ResolutionPolicy::SHOW_ALL, {960, 540}, {512, 384}},
        {"show all, in the left band", {1920, 1080}, ResolutionPolicy::SHOW_ALL, {0, 540}, {-170.666667f, 384}},
        {"fixed height, 4:3", {2048, 1536}, ResolutionPolicy::FIXED_HEIGHT, {2048, 0}, {1024, 768}},
        {"fixed height, 5:4", {1280, 1024}, ResolutionPolicy::FIXED_HEIGHT, {640, 1024}, {480, 0}},
        {"no border cuts top and bottom", {1920, 1080}, ResolutionPolicy::NO_BORDER, {0, 0}, {0, 672}},
    };
    for (const auto& c : cases) {
        DesignResolution r = DesignResolution::compute(c.frame, Size(1024, 768), c.policy);
        Vec2 p = r.screenToDesign(c.screen);
        EXPECT_NEAR(p.x, c.design.x, 1e-3) << c.name;
        EXPECT_NEAR(p.y, c.design.y, 1e-3) << c.name;
    }
}

}  // namespace
