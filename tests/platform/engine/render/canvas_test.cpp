/*
 * Draws polygons on tiny canvases and compares exact pixel values. Plain fills check coverage,
 * blending and extreme corners; textured fills check the mapping from frame pixels to texels, the
 * limits of the source rectangle and the tint. Most cases clear to opaque black first, so a pixel
 * that was not drawn reads 0x000000FF.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/engine/render/Canvas.h"
#include "platform/engine/render/Image.h"

using namespace engine;

namespace {

// Packs the four bytes as 0xRRGGBBAA, the form in which the expected values are written.
uint32_t px(const Canvas& c, int x, int y) {
    const uint8_t* p = &c.pixels()[(size_t(y) * c.getWidth() + x) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The corners follow the outline in turn; swapping two neighbours would make the polygon cross
// itself.
void rect(Vec2* pts, float x0, float y0, float x1, float y1) {
    pts[0] = {x0, y0}; pts[1] = {x1, y0}; pts[2] = {x1, y1}; pts[3] = {x0, y1};
}

}  // namespace

TEST(Canvas, FillCoversPixelCentresInside) {
    Canvas c(8, 8);
    c.clear({0, 0, 0, 255});
    Vec2 pts[4];
    // A pixel is filled when its centre lies inside. From 2 to 5 these are the centres 2.5, 3.5
    // and 4.5, so column 5 stays black.
    rect(pts, 2, 2, 5, 4);  // pixels x 2..4, y 2..3
    c.fillPolygon(pts, 4, {255, 0, 0, 255}, BlendMode::NORMAL);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x <= 4 && y >= 2 && y <= 3;
            EXPECT_EQ(px(c, x, y), inside ? 0xFF0000FFu : 0x000000FFu) << x << "," << y;
        }
}

TEST(Canvas, BlendModes) {
    struct Case { const char* what; Color4B dst; Color4B src; BlendMode mode; uint32_t expected; };
    // With alpha 128, white over black gives 255 * 128 / 255 = 128, or 0x80. In the additive case
    // red is 100 + 200 * 128 / 255, about 200 (0xC8), and green is about 50 (0x32).
    const Case cases[] = {
        {"opaque normal replaces", {10, 20, 30, 255}, {200, 100, 50, 255}, BlendMode::NORMAL, 0xC86432FF},
        {"half normal mixes", {0, 0, 0, 255}, {255, 255, 255, 128}, BlendMode::NORMAL, 0x808080FF},
        {"transparent draws nothing", {1, 2, 3, 255}, {255, 255, 255, 0}, BlendMode::NORMAL, 0x010203FF},
        {"additive adds scaled by alpha", {100, 0, 0, 255}, {200, 100, 0, 128}, BlendMode::ADDITIVE, 0xC83200FF},
        {"additive saturates", {200, 200, 200, 255}, {255, 255, 255, 255}, BlendMode::ADDITIVE, 0xFFFFFFFF},
    };
    for (const Case& k : cases) {
        Canvas c(2, 2);
        c.clear(k.dst);
        Vec2 pts[4];
        rect(pts, 0, 0, 2, 2);
        c.fillPolygon(pts, 4, k.src, k.mode);
        EXPECT_EQ(px(c, 1, 1), k.expected) << k.what;
    }
}

TEST(Canvas, DegenerateAndOffscreenPolygonsAreSafe) {
    Canvas c(4, 4);
    c.clear({0, 0, 0, 255});
    const std::vector<uint8_t> before = c.pixels();
    // The three points lie on one line, so the polygon has no area.
    Vec2 line[3] = {{0, 0}, {4, 4}, {2, 2}};
    c.fillPolygon(line, 3, {255, 255, 255, 255}, BlendMode::NORMAL);
    Vec2 far[4];
    rect(far, -1e9f, -1e9f, -1e8f, -1e8f);
    c.fillPolygon(far, 4, {255, 255, 255, 255}, BlendMode::NORMAL);
    Vec2 nan[4] = {{NAN, 0}, {1, 0}, {1, 1}, {0, 1}};
    c.fillPolygon(nan, 4, {255, 255, 255, 255}, BlendMode::NORMAL);
    // Two points do not make a polygon. The comparison below covers all four calls: none may
    // change a single byte.
    c.fillPolygon(nan, 2, {255, 255, 255, 255}, BlendMode::NORMAL);
    EXPECT_EQ(c.pixels(), before);
    // A huge polygon is clipped to the frame.
    Vec2 huge[4];
    rect(huge, -1e6f, -1e6f, 1e6f, 1e6f);
    c.fillPolygon(huge, 4, {9, 9, 9, 255}, BlendMode::NORMAL);
    EXPECT_EQ(px(c, 0, 0), 0x090909FFu);
    EXPECT_EQ(px(c, 3, 3), 0x090909FFu);
}

// Corners beyond an int's range (a huge frame from a sheet) are clipped
// before they become rows and columns, so the frame is still covered.
TEST(Canvas, PolygonsBeyondTheIntRangeFillTheFrame) {
    // 3e9 is above the largest 32-bit int, 2147483647, and converting such a float to int is
    // undefined in C++. At 3e38 even the width overflows, since twice that is more than a float
    // can hold.
    for (float size : {3e9f, 1e20f, 3e38f}) {
        Canvas c(4, 4);
        c.clear({0, 0, 0, 255});
        Vec2 pts[4];
        rect(pts, -size, -size, size, size);
        c.fillPolygon(pts, 4, {9, 9, 9, 255}, BlendMode::NORMAL);
        EXPECT_EQ(px(c, 0, 0), 0x090909FFu) << size;
        EXPECT_EQ(px(c, 3, 3), 0x090909FFu) << size;
    }
}

TEST(Canvas, TexturedQuadSamplesAndClampsToItsRectangle) {
    // A 4 x 2 texture: left half red, right half blue; draw only the right
    // half (texels x 2..3) mirrored and scaled up, with bilinear filtering.
    Image tex = rendertest::makeImage(4, 2, [](int x, int) { return x < 2 ? 0xFF0000FFu : 0x0000FFFFu; });
    Canvas c(8, 8);
    c.clear({0, 0, 0, 255});
    Vec2 pts[4];
    rect(pts, 0, 0, 8, 8);
    // The pixel centre 0.5 maps to u = 4 - 0.125 = 3.875 and 7.5 maps to 2.125. The latter lies
    // left of the centre of texel 2, at 2.5, so bilinear filtering would mix in red texel 1 if
    // samples were not clamped to x0 = 2.
    TexelMapping map;
    map.pixelToTexel.a = -2.f / 8.f;  // mirrored: u = 4 - x/4
    map.pixelToTexel.tx = 4.f;
    map.pixelToTexel.d = 2.f / 8.f;
    map.x0 = 2; map.y0 = 0; map.x1 = 4; map.y1 = 2;
    c.drawTexturedPolygon(pts, 4, tex, map, {255, 255, 255, 255}, BlendMode::NORMAL);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(px(c, x, 4), 0x0000FFFFu) << "red bled in at x " << x;
}

TEST(Canvas, UnitMappingCopiesTexelsExactlyWithTint) {
    Image tex = rendertest::makeImage(3, 3, [](int x, int y) { return uint32_t(x * 100) << 24 | uint32_t(y * 100) << 16 | 0xFF; });
    Canvas c(5, 5);
    c.clear({0, 0, 0, 255});
    Vec2 pts[4];
    rect(pts, 1, 1, 4, 4);
    // The shift by -1 puts pixel centres exactly on texel centres, so filtering changes nothing.
    // Pixel (3, 2) has its centre at (3.5, 2.5), which maps to (2.5, 1.5): texel (2, 1), with red
    // 200 and green 100, or 0xC86400FF.
    TexelMapping map;
    map.pixelToTexel.tx = -1;
    map.pixelToTexel.ty = -1;
    map.x1 = 3; map.y1 = 3;
    c.drawTexturedPolygon(pts, 4, tex, map, {255, 255, 255, 255}, BlendMode::NORMAL);
    EXPECT_EQ(px(c, 1, 1), 0x000000FFu);
    EXPECT_EQ(px(c, 3, 2), 0xC86400FFu);
    EXPECT_EQ(px(c, 0, 0), 0x000000FFu);
    // A tint multiplies: white texels under a (255, 0, 0) tint at half opacity.
    Image white = rendertest::solidImage(2, 2, 0xFFFFFFFF);
    c.clear({0, 0, 0, 255});
    // The mapping is reused, so the shift from the first part has to be cleared before the new
    // rectangle at the origin is drawn.
    map.pixelToTexel = AffineTransform();
    map.x1 = 2; map.y1 = 2;
    rect(pts, 0, 0, 2, 2);
    c.drawTexturedPolygon(pts, 4, white, map, {255, 0, 0, 128}, BlendMode::NORMAL);
    // White times the tint is pure red, and alpha 128 over black leaves 0x80 of it. The canvas
    // itself stays opaque.
    EXPECT_EQ(px(c, 0, 0), 0x800000FFu);
}
