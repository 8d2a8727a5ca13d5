// The rasteriser's vector steps against their portable forms, and the
// skipping of clear texels against drawing every pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/engine/render/Canvas.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/PixelKernels.h"

using namespace engine;

namespace {

// Texel words with the alpha values that take different paths.
uint32_t randomWord(std::mt19937& rng) {
    // Clear, nearly clear, both sides of the middle, nearly opaque and opaque. 255 stands three
    // times so that opaque neighbours are frequent. The modulus below must match the number of
    // entries.
    static const uint32_t kAlphas[] = {0, 1, 127, 128, 254, 255, 255, 255};
    const uint32_t alpha = kAlphas[rng() % 8];
    // Alpha goes into the top byte, which in little-endian memory is the fourth byte of the pixel.
    return (rng() & 0x00FFFFFFu) | (alpha << 24);
}

}  // namespace

TEST(PixelKernels, OpaqueMixMatchesThePortableMix) {
    // The generator's sequence is fixed by the standard, so a seed gives the same words on each
    // run and a failure can be repeated.
    std::mt19937 rng(7);
    for (int k = 0; k < 20000; ++k) {
        // A 64-bit word packs two texels. Alpha is forced to 255 in both, because opaqueMix is
        // meant for opaque texels.
        const uint64_t top = (uint64_t(rng() | 0xFF000000u) << 32) | (rng() | 0xFF000000u);
        const uint64_t bottom = (uint64_t(rng() | 0xFF000000u) << 32) | (rng() | 0xFF000000u);
        // The weights cover both ends, 0 and 255, and the values around the middle, with one
        // random weight added per axis.
        for (uint32_t fx : {0u, 1u, 127u, 128u, 255u, uint32_t(rng() & 0xFFu)})
            for (uint32_t fy : {0u, 1u, 128u, 255u, uint32_t(rng() & 0xFFu)})
                ASSERT_EQ(pixel::opaqueMix(top, bottom, fx, fy), pixel::opaqueMixPortable(top, bottom, fx, fy))
                    << std::hex << top << " " << bottom << " fx " << fx << " fy " << fy;
    }
}

TEST(PixelKernels, BlendRunMatchesPixelByPixelBlending) {
    std::mt19937 rng(11);
    // The last field is true for the tints whose colour is white, whatever their alpha. It must
    // agree with the colour, since both forms are given it.
    const pixel::Tint tints[] = {
        {255, 255, 255, 255, true}, {255, 255, 255, 128, true}, {0, 0, 0, 255, false},
        {200, 60, 30, 255, false},  {255, 128, 0, 77, false},   {1, 2, 3, 1, false},
    };
    // Short and odd counts leave pixels over once whole vectors are done, so the tail is tested as
    // well as the main loop.
    for (const pixel::Tint& tint : tints)
        for (BlendMode mode : {BlendMode::NORMAL, BlendMode::ADDITIVE})
            for (int count : {1, 2, 3, 7, 64}) {
                std::vector<uint32_t> src(count), frame(count);
                for (int i = 0; i < count; ++i) {
                    src[i] = randomWord(rng);
                    frame[i] = randomWord(rng);
                }
                // Blending writes over the frame, so each form gets its own copy of the same
                // start.
                std::vector<uint32_t> vec = frame, ref = frame;
                const auto* s = reinterpret_cast<const uint8_t*>(src.data());
                pixel::blendRun(reinterpret_cast<uint8_t*>(vec.data()), s, count, tint, mode);
                pixel::blendRunPortable(reinterpret_cast<uint8_t*>(ref.data()), s, count, tint, mode);
                for (int i = 0; i < count; ++i)
                    ASSERT_EQ(vec[i], ref[i]) << "pixel " << i << " of " << count << " mode " << int(mode) << " tint "
                                              << tint.r << "," << tint.g << "," << tint.b << "," << tint.a;
            }
}

TEST(PixelKernels, TexelBandRunIsThePixelsWhoseTexelIsInTheBand) {
    std::mt19937 rng(3);
    // Positions are in 1/65536 of a texel. 65536 moves one texel per pixel, 0 stays put, 200000
    // skips about three texels, and 65535 and -65537 drift slowly off a whole step.
    const int64_t steps[] = {0, 65536, -65536, 1, -1, 30000, -30000, 200000, 65535, -65537};
    for (int k = 0; k < 4000; ++k) {
        const int n = 1 + static_cast<int>(rng() % 40);
        const int64_t dc = steps[rng() % 10];
        // The start lies within about 30 texels on either side of zero, which is also where the
        // bands lie, so runs often begin or end inside the row.
        const int64_t c = static_cast<int64_t>(rng() % 4000000) - 2000000;
        // The upper end can fall up to 5 below the lower one. Such a band is empty, and the run
        // must then hold no pixel.
        int64_t lo = static_cast<int64_t>(rng() % 60) - 30, hi = lo + static_cast<int64_t>(rng() % 40) - 5;
        if (rng() % 5 == 0) lo = pixel::kNoLowerTexel;
        if (rng() % 5 == 0) hi = pixel::kNoUpperTexel;
        const pixel::PixelRun run = pixel::texelBandRun(c, dc, lo, hi, n);
        for (int i = 0; i < n; ++i) {
            // The shift rounds down, so position -1 is in texel -1 and not 0. With c = 0 and dc =
            // 30000, pixels 3 and 4 are at 90000 and 120000, both texel 1, so the band 1..1 must
            // give first = 3 and end = 5.
            const int64_t t = (c + dc * i) >> 16;
            const bool inBand = t >= lo && t <= hi;
            ASSERT_EQ(inBand, i >= run.first && i < run.end)
                << "c " << c << " dc " << dc << " band " << lo << ".." << hi << " pixel " << i << " of " << n;
        }
    }
}

TEST(PixelKernels, ContentBoundsHoldEveryTexelThatIsNotClear) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<std::pair<int, int>> marked;  // texels with alpha > 0
        Image::TexelBounds expected;
    };
    // The upper bounds are one past the last marked texel: marks at (1, 2), (3, 4) and (2, 3) span
    // x from 1 to 4 and y from 2 to 5.
    const Case cases[] = {
        {"all clear", 4, 3, {}, {0, 0, 0, 0}},
        {"one texel", 4, 3, {{2, 1}}, {2, 1, 3, 2}},
        {"two corners", 5, 4, {{0, 3}, {4, 0}}, {0, 0, 5, 4}},
        {"a middle block", 6, 6, {{1, 2}, {3, 4}, {2, 3}}, {1, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        // Marked texels have alpha 1, the least that is not clear, and the others have full colour
        // with alpha 0. The bounds must go by alpha alone.
        Image img = rendertest::makeImage(c.w, c.h, [&](int x, int y) {
            for (const auto& m : c.marked)
                if (m.first == x && m.second == y) return 0x10203001u;
            return 0xFFFFFF00u;  // clear, whatever its colour
        });
        const Image::TexelBounds& b = img.getContentBounds();
        EXPECT_EQ(b.x0, c.expected.x0) << c.what;
        EXPECT_EQ(b.y0, c.expected.y0) << c.what;
        EXPECT_EQ(b.x1, c.expected.x1) << c.what;
        EXPECT_EQ(b.y1, c.expected.y1) << c.what;
    }
    // This picture is clear, so its bounds would be empty. After getData has handed out a writable
    // pointer, the whole 3 x 2 must count as content.
    Image written = rendertest::solidImage(3, 2, 0x00000000u);
    written.getData();  // whatever is written now, nothing is known any more
    EXPECT_EQ(written.getContentBounds().x1, 3);
    EXPECT_EQ(written.getContentBounds().y1, 2);
}

// Skipping the pixels that only read clear texels must change no byte: the
// same draws of a picture with clear margins, once with its bounds known
// and once with them forgotten.
TEST(PixelKernels, SkippingClearTexelsDrawsTheSameBytes) {
    const int w = 23, h = 17;
    // The block from (5, 3) up to but not including (19, 12) is visible, and each fifth diagonal
    // in it has alpha 90, so the draws meet both opaque and blended texels.
    auto color = [](int x, int y) -> uint32_t {
        const bool inside = x >= 5 && x < 19 && y >= 3 && y < 12;
        const uint32_t alpha = !inside ? 0 : ((x + y) % 5 == 0 ? 90 : 255);
        return uint32_t(x * 11) << 24 | uint32_t(y * 13) << 16 | uint32_t((x ^ y) * 7) << 8 | alpha;
    };
    const Image known = rendertest::makeImage(w, h, color);
    Image unknown = known;
    // This call on the non-const copy forgets its bounds, while the const original keeps its own.
    unknown.getData();
    // Makes sure there is a margin to skip; otherwise both draws would take the same path and the
    // comparison would prove nothing.
    ASSERT_EQ(known.getContentBounds().x0, 5);

    std::mt19937 rng(5);
    // The choices below repeat with different periods, so upright, unscaled, flipped, cut and
    // additive draws meet in many combinations.
    for (int k = 0; k < 400; ++k) {
        const float angle = (k % 4 == 0) ? 0.f : static_cast<float>(rng() % 360) * 3.14159265f / 180.f;
        const float scale = (k % 3 == 0) ? 1.f : 0.4f + static_cast<float>(rng() % 300) / 100.f;
        const float flip = (k % 7 == 0) ? -1.f : 1.f;
        const float cs = std::cos(angle) * scale, sn = std::sin(angle) * scale;
        // The centre is 20 to 40 pixels from the canvas origin. At a scale near 3.4 the picture
        // reaches about 39 pixels to each side, so some draws are clipped at the edge.
        const Vec2 centre(20.f + static_cast<float>(rng() % 200) / 10.f, 20.f + static_cast<float>(rng() % 200) / 10.f);
        // Texel to pixel: turn and scale about the picture's middle.
        auto toPixel = [&](float u, float v) {
            const float lx = (u - w / 2.f) * flip, ly = v - h / 2.f;
            return Vec2(centre.x + cs * lx - sn * ly, centre.y + sn * lx + cs * ly);
        };
        TexelMapping map;
        // This is the scale squared, by which the inverse of a turn and scale is divided. At scale
        // 2 and angle 0, a is 2 / 4 = 0.5 texel per pixel. The scale is at least 0.4, so it is
        // never zero.
        const float det = cs * cs + sn * sn;
        map.pixelToTexel.a = flip * cs / det;
        map.pixelToTexel.c = flip * sn / det;
        map.pixelToTexel.b = -sn / det;
        map.pixelToTexel.d = cs / det;
        // The offsets are chosen so that the centre pixel maps back to the picture's middle, texel
        // (11.5, 8.5).
        map.pixelToTexel.tx = w / 2.f - (map.pixelToTexel.a * centre.x + map.pixelToTexel.c * centre.y);
        map.pixelToTexel.ty = h / 2.f - (map.pixelToTexel.b * centre.x + map.pixelToTexel.d * centre.y);
        // Some draws use a part of the picture, as sheet frames do.
        map.x0 = k % 5 == 1 ? 7 : 0;
        // The cuts at 7, 4 and 15 fall inside the visible block, so the part's own edge and the
        // content bounds both limit what is drawn.
        map.y0 = k % 5 == 2 ? 4 : 0;
        map.x1 = k % 5 == 3 ? 15 : w;
        map.y1 = h;
        // The corners come from the same bounds as the mapping, so the polygon covers just the
        // part of the picture in use.
        const Vec2 quad[4] = {toPixel(map.x0, map.y0), toPixel(map.x1, map.y0), toPixel(map.x1, map.y1),
                              toPixel(map.x0, map.y1)};
        const Color4B tint = k % 2 ? Color4B(255, 255, 255, 255) : Color4B(250, 120, 40, 200);
        const BlendMode mode = k % 6 == 5 ? BlendMode::ADDITIVE : BlendMode::NORMAL;
        Canvas a(64, 64), b(64, 64);
        a.clear({30, 60, 90, 255});
        b.clear({30, 60, 90, 255});
        a.drawTexturedPolygon(quad, 4, known, map, tint, mode);
        b.drawTexturedPolygon(quad, 4, unknown, map, tint, mode);
        // Compared byte for byte, since skipping may save work but must not change even the
        // rounding of a pixel.
        ASSERT_EQ(a.pixels(), b.pixels()) << "draw " << k << " angle " << angle << " scale " << scale;
    }
}
