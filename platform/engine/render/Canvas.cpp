/*
 * Draws flat and textured polygons into an RGBA pixel buffer in software. spansFor turns an
 * outline into one horizontal run of pixels per row, kept in the shared _spans list, which the
 * fill or texture code then walks. Textured rows step through the picture in 16.16 fixed-point
 * texel coordinates and go to the cheapest row function that gives the right result: straight
 * copies, nearest samples, or bilinear samples with or without clamping. Parts of a row that could
 * only read clear texels are cut off before sampling.
 */
#include "platform/engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/PixelKernels.h"

namespace engine {
namespace {

using namespace pixel;

// Compares in 64 bits before narrowing, so a texel coordinate far outside the picture lands on the
// proper edge and does not wrap round.
inline int clampInt(int64_t v, int lo, int hi) {
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

// A pixel row or column edge, clipped to just outside [0, size] first so
// that coordinates of any size convert safely.
int pixelEdge(float v, int size) {
    // Gives the first pixel whose centre is at or after v: 2.5 gives 2 and 2.6 gives 3. Used for
    // both the inclusive start and the exclusive end, it lets neighbouring polygons share an edge
    // without a gap or a pixel drawn twice.
    return static_cast<int>(std::ceil(std::min(static_cast<float>(size) + 1.f, std::max(-1.f, v)) - 0.5f));
}

bool near(float v, float target) { return std::fabs(v - target) < 1e-4f; }

// True for a scale of 1 or -1 on each axis without a turn. The translation is not looked at, so a
// picture moved by a fraction of a pixel is still sampled by nearest texel.
bool isUnitMapping(const AffineTransform& m) {
    return (near(std::fabs(m.a), 1.f) && near(std::fabs(m.d), 1.f) && near(m.b, 0.f) && near(m.c, 0.f));
}

// Red goes in the lowest byte, which on a little-endian machine is the R, G, B, A order of the
// pixel buffer, so words can be copied there directly.
LK_PIXEL_INLINE uint32_t word(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}

// Colour weighted by alpha, so transparent texels do not darken edges.
uint32_t weightedTexel(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11, uint32_t w00,
                       uint32_t w10, uint32_t w01, uint32_t w11, uint32_t a) {
    // Here a is the sum of alpha times weight, up to 255 * 65536. It must not be zero;
    // bilinearTexel returns before this call when it is.
    const double inv = 1.0 / a;  // one division for the three channels
    uint32_t c3[3];
    for (int c = 0; c < 3; ++c) {
        const uint64_t sum = uint64_t(p00[c]) * p00[3] * w00 + uint64_t(p10[c]) * p10[3] * w10 +
                             uint64_t(p01[c]) * p01[3] * w01 + uint64_t(p11[c]) * p11[3] * w11;
        const double v = static_cast<double>(sum) * inv + 0.5;
        c3[c] = static_cast<uint32_t>(v > 255.0 ? 255.0 : v);
    }
    // The weights add up to 65536, so a shift by 16 gives the mean alpha; adding half of that
    // first rounds to nearest.
    return word(c3[0], c3[1], c3[2], (a + 32768) >> 16);
}

// The bilinear mix of four taps with weights in 1/256, as a word; 0 (clear)
// when all four are clear. Built in a register: the callers read it whole.
LK_PIXEL_INLINE uint32_t bilinearTexel(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01,
                                       const uint8_t* p11, uint32_t fx, uint32_t fy) {
    // The four weights add up to 256 * 256 = 65536. With fx = 64 and fy = 128 they are 24576,
    // 8192, 24576 and 8192. Times 255 the sum still fits 32 bits.
    const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
    const uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
    const uint32_t a = p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11;
    if (a == 0) return 0;
    uint32_t t00, t10, t01, t11;
    std::memcpy(&t00, p00, 4);
    std::memcpy(&t10, p10, 4);
    std::memcpy(&t01, p01, 4);
    std::memcpy(&t11, p11, 4);
    if ((((t00 ^ t10) | (t00 ^ t01) | (t00 ^ t11)) & 0x00FFFFFFu) == 0) {
        // One colour under varying alpha (soft dots, smooth edges): both
        // means below give that colour exactly.
        return (t00 & 0x00FFFFFFu) | (((a + 32768) >> 16) << 24);
    }
    // Reached exactly when each tap with a weight above zero is opaque; a clear tap of weight zero
    // does not matter.
    if (a == 255u * 65536u) {  // opaque taps: a plain weighted mean
        uint32_t c3[3];
        for (int c = 0; c < 3; ++c) c3[c] = (p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11 + 32768) >> 16;
        return word(c3[0], c3[1], c3[2], 255);
    }
    return weightedTexel(p00, p10, p01, p11, w00, w10, w01, w11, a);
}

LK_PIXEL_INLINE Src srcOf(uint32_t w) { return Src{w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF, w >> 24}; }

LK_PIXEL_INLINE void blendWord(uint8_t* d, uint32_t w, const Tint& tint, BlendMode mode) {
    uint8_t texel[4];
    std::memcpy(texel, &w, 4);
    blend(d, modulate(texel, tint), mode);
}

// Cut-out pictures: copies the opaque texels, blends the partly clear ones
// and skips the clear ones, four at a time where they agree.
void copyCutOutRun(uint8_t* d, const uint8_t* src, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4, d += 16, src += 16) {
        uint32_t w[4];
        std::memcpy(w, src, 16);
        // Anding the words leaves alpha 255 only if all four have it, and oring leaves alpha 0
        // only if all four are clear. One test each thus settles a whole group.
        const uint32_t all = w[0] & w[1] & w[2] & w[3], any = w[0] | w[1] | w[2] | w[3];
        if ((all >> 24) == 255) {
            std::memcpy(d, w, 16);
            continue;
        }
        if ((any >> 24) == 0) continue;
        for (int k = 0; k < 4; ++k) {
            const uint32_t alpha = w[k] >> 24;
            if (alpha == 255) std::memcpy(d + k * 4, &w[k], 4);
            else if (alpha != 0)
                blendNormal(d + k * 4, Src{w[k] & 0xFF, (w[k] >> 8) & 0xFF, (w[k] >> 16) & 0xFF, alpha});
        }
    }
    // The one to three texels left when count is no multiple of four.
    for (; i < count; ++i, d += 4, src += 4) {
        uint32_t word;
        std::memcpy(&word, src, 4);
        const uint32_t alpha = word >> 24;
        if (alpha == 255) std::memcpy(d, &word, 4);
        else if (alpha != 0) blendNormal(d, Src{word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF, alpha});
    }
}

// Unscaled, unturned rows: one texel per pixel, stepping left or right.
void drawUnitRow(uint8_t* d, int count, int64_t u, int ty, int step, const uint8_t* texels, int stride, int x0,
                 int x1, bool opaque, const Tint& tint, BlendMode mode) {
    const uint8_t* row = texels + static_cast<size_t>(ty) * stride;
    int tx = static_cast<int>(u >> 16);
    // An opaque white tint in normal mode leaves texels unchanged, so they may be copied without
    // going through modulate.
    const bool plain = tint.white && tint.a == 255 && mode == BlendMode::NORMAL;
    // Checking the first and last columns is enough, as the columns between them lie in a row. A
    // mirrored run of 4 from column 10 ends at 7, hence the min and max below.
    const int lastTx = tx + step * (count - 1);
    if (plain && opaque && std::min(tx, lastTx) >= x0 && std::max(tx, lastTx) < x1) {
        if (step > 0) {
            copyPixels(d, row + tx * 4, count);
        } else {
            for (int i = 0; i < count; ++i, d += 4, --tx) std::memcpy(d, row + tx * 4, 4);
        }
        return;
    }
    // Mirrored rows do not come in here, because the run functions read the source forwards; they
    // use the loop below.
    if (step > 0 && tx >= x0 && lastTx < x1) {
        if (plain) copyCutOutRun(d, row + tx * 4, count);
        else blendRun(d, row + tx * 4, count, tint, mode);
        return;
    }
    for (int i = 0; i < count; ++i, d += 4, tx += step) {
        // Columns outside the rectangle repeat its edge texel, so neighbouring pictures in the
        // same texture do not show.
        const int cx = tx < x0 ? x0 : (tx >= x1 ? x1 - 1 : tx);
        const uint8_t* t = row + cx * 4;
        if (plain) {
            uint32_t word;
            std::memcpy(&word, t, 4);
            const uint32_t alpha = word >> 24;
            if (alpha == 255) {
                std::memcpy(d, &word, 4);
                continue;
            }
            if (alpha == 0) continue;
        }
        blend(d, modulate(t, tint), mode);
    }
}

// The four taps of a bilinear sample, as two 8-byte reads.
struct Taps {
    const uint8_t* p00;
    uint64_t top, bottom;
    uint32_t fx, fy;
};

// Each 8-byte read covers two texels side by side, and the second comes from the next row. The
// caller must therefore make sure that the sample's column and row, and the ones after them,
// exist; negative coordinates are not allowed.
LK_PIXEL_INLINE Taps tapsAt(const uint8_t* texels, int stride, int64_t u, int64_t v) {
    Taps t;
    t.p00 = texels + static_cast<size_t>(v >> 16) * stride + static_cast<size_t>(u >> 16) * 4;
    std::memcpy(&t.top, t.p00, 8);
    std::memcpy(&t.bottom, t.p00 + stride, 8);
    // The top 8 of the 16 fraction bits: u = 0x28000 is 2.5, which gives column 2 and fx = 128.
    t.fx = static_cast<uint32_t>((u >> 8) & 0xFF);
    t.fy = static_cast<uint32_t>((v >> 8) & 0xFF);
    return t;
}

// Picks the alpha bytes of both texels in one 8-byte read, so the four taps can be tested
// together.
constexpr uint64_t kTwoAlphas = 0xFF000000FF000000ull;

// Bilinear rows whose taps all lie inside the texel rectangle, untinted,
// fully opaque and blended normally: opaque mixes are stored as they are.
void drawPlainBilinearRow(uint8_t* d, int count, int64_t u, int64_t v, int64_t du, int64_t dv,
                          const uint8_t* texels, int stride) {
    for (int i = 0; i < count; ++i, d += 4, u += du, v += dv) {
        const Taps t = tapsAt(texels, stride, u, v);
        if (((t.top | t.bottom) & kTwoAlphas) == 0) continue;  // all four clear
        if (((t.top & t.bottom) & kTwoAlphas) == kTwoAlphas) {
            const uint32_t word = opaqueMix(t.top, t.bottom, t.fx, t.fy);
            std::memcpy(d, &word, 4);
            continue;
        }
        blendNormal(d, srcOf(bilinearTexel(t.p00, t.p00 + 4, t.p00 + stride, t.p00 + stride + 4, t.fx, t.fy)));
    }
}

// The same rows tinted or blended otherwise: the samples of a stretch are
// gathered first (clear ones as zero, which blends to nothing), then blended
// as one run.
void drawTintedBilinearRow(uint8_t* d, int count, int64_t u, int64_t v, int64_t du, int64_t dv,
                           const uint8_t* texels, int stride, const Tint& tint, BlendMode mode) {
    // Bounds the sample buffer on the stack. u and v run on from one stretch to the next, so the
    // split does not shift the sampling.
    constexpr int kStretch = 64;
    uint32_t samples[kStretch];
    for (int begin = 0; begin < count; begin += kStretch) {
        const int n = std::min(kStretch, count - begin);
        for (int i = 0; i < n; ++i, u += du, v += dv) {
            const Taps t = tapsAt(texels, stride, u, v);
            // Set before the clear test, because the buffer still holds samples of the previous
            // stretch.
            samples[i] = 0;
            if (((t.top | t.bottom) & kTwoAlphas) == 0) continue;
            if (((t.top & t.bottom) & kTwoAlphas) == kTwoAlphas) {
                samples[i] = opaqueMix(t.top, t.bottom, t.fx, t.fy);
                continue;
            }
            samples[i] = bilinearTexel(t.p00, t.p00 + 4, t.p00 + stride, t.p00 + stride + 4, t.fx, t.fy);
        }
        blendRun(d + begin * 4, reinterpret_cast<const uint8_t*>(samples), n, tint, mode);
    }
}

void drawBilinearRun(uint8_t* d, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const uint8_t* texels,
                     int stride, const Tint& tint, BlendMode mode) {
    if (tint.white && tint.a == 255 && mode == BlendMode::NORMAL)
        drawPlainBilinearRow(d, count, u, v, du, dv, texels, stride);
    else
        drawTintedBilinearRow(d, count, u, v, du, dv, texels, stride, tint, mode);
}

// A texel rectangle whose x1 and y1 are exclusive, so the last readable column is x1 - 1.
struct Clamp {
    int x0, y0, x1, y1;
};

// Bilinear rows near the rectangle's edges: taps clamped to it.
void drawClampedBilinearRow(uint8_t* d, int count, int64_t u, int64_t v, int64_t du, int64_t dv,
                            const uint8_t* texels, int stride, const Clamp& r, const Tint& tint, BlendMode mode) {
    for (int i = 0; i < count; ++i, d += 4, u += du, v += dv) {
        const int64_t iu = u >> 16, iv = v >> 16;
        const uint32_t fx = static_cast<uint32_t>((u >> 8) & 0xFF);
        const uint32_t fy = static_cast<uint32_t>((v >> 8) & 0xFF);
        // In a rectangle of columns 0 to 3, a sample at -1 reads column 0 twice and one at 3 reads
        // column 3 twice: the edge texel is repeated and nothing beyond it is mixed in.
        const int ax = clampInt(iu, r.x0, r.x1 - 1), bx = clampInt(iu + 1, r.x0, r.x1 - 1);
        const int ay = clampInt(iv, r.y0, r.y1 - 1), by = clampInt(iv + 1, r.y0, r.y1 - 1);
        const uint8_t* p00 = texels + ay * stride + ax * 4;
        const uint8_t* p10 = texels + ay * stride + bx * 4;
        const uint8_t* p01 = texels + by * stride + ax * 4;
        const uint8_t* p11 = texels + by * stride + bx * 4;
        const uint32_t w = bilinearTexel(p00, p10, p01, p11, fx, fy);
        // The mean alpha can round down to 0 even when one tap is not quite clear; such a sample
        // is left out.
        if (w >> 24) blendWord(d, w, tint, mode);
    }
}

// Nearest samples over the pixels [run.first, run.end) of a row.
void drawNearestRun(uint8_t* row, const PixelRun& run, int64_t u, int64_t v, int64_t du, int64_t dv,
                    const uint8_t* texels, int stride, const Clamp& r, bool opaque, const Tint& tint,
                    BlendMode mode) {
    // The row pointer, u and v belong to the start of the span, so all three are moved on to the
    // first shown pixel.
    uint8_t* d = row + run.first * 4;
    u += du * run.first;
    v += dv * run.first;
    const int count = run.end - run.first;
    // A mapping accepted as unscaled may be off by a tiny amount, and its step then rounds to
    // something like 65539. Only an exact step of one texel can use the row functions; the rest go
    // through the loop below.
    if (dv == 0 && (du == 65536 || du == -65536)) {
        drawUnitRow(d, count, u, clampInt(v >> 16, r.y0, r.y1 - 1), du > 0 ? 1 : -1, texels, stride, r.x0, r.x1,
                    opaque, tint, mode);
        return;
    }
    for (int i = 0; i < count; ++i, d += 4, u += du, v += dv) {
        const int tx = clampInt(u >> 16, r.x0, r.x1 - 1);
        const int ty = clampInt(v >> 16, r.y0, r.y1 - 1);
        blend(d, modulate(texels + ty * stride + tx * 4, tint), mode);
    }
}

}  // namespace

// A size of zero or less becomes 1, so the buffer is never empty.
Canvas::Canvas(int width, int height)
    : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {
    _pixels.assign(static_cast<size_t>(_width) * _height * 4, 0);
}

void Canvas::clear(const Color4B& c) {
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    uint32_t* p = reinterpret_cast<uint32_t*>(_pixels.data());
    std::fill(p, p + static_cast<size_t>(_width) * _height, word);
    // The drawing counters start again with each clear.
    _stats = DrawStats();
}

// Takes the leftmost and rightmost crossing of each row, so the outline is treated as convex: a
// notch in its side would be filled. Returns the number of spans, or 0 for too few or too many
// points, a coordinate that is not finite, or an outline covering no pixel centre.
int Canvas::spansFor(const Vec2* pts, int count, std::vector<Span>* spans) {
    spans->clear();
    if (count < 3 || count > kMaxPolygonPoints) return 0;
    float minY = pts[0].y, maxY = pts[0].y;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) return 0;
        minY = std::min(minY, pts[i].y);
        maxY = std::max(maxY, pts[i].y);
    }
    const int rowBegin = std::max(0, pixelEdge(minY, _height));
    const int rowEnd = std::min(_height, pixelEdge(maxY, _height));
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float yc = row + 0.5f;
        float xl = INFINITY, xr = -INFINITY;
        for (int i = 0; i < count; ++i) {
            const Vec2& a = pts[i];
            const Vec2& b = pts[(i + 1) % count];
            // Each edge includes its upper end and leaves out its lower one, so a corner lying
            // exactly on a row centre is not counted by both edges of a side. Level edges never
            // match, which keeps the division below from dividing by zero.
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
                const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
        }
        // Also catches rows without a crossing, where xl is still infinity and xr minus infinity.
        if (!(xl < xr)) continue;
        // For the triangle (0,0), (4,0), (0,4), row 1 has its centre at 1.5 and crossings at 0 and
        // 2.5, which gives pixels 0 and 1.
        const int x0 = std::max(0, pixelEdge(xl, _width));
        const int x1 = std::min(_width, pixelEdge(xr, _width));
        if (x0 < x1) spans->push_back({row, x0, x1});
    }
    if (spans->empty()) return 0;
    // Counted only when something is covered. The pixel count is the area of the outline,
    // including pixels a texture later leaves clear.
    _stats.polygons += 1;
    for (const Span& sp : *spans) _stats.pixels += static_cast<uint64_t>(sp.x1 - sp.x0);
    return static_cast<int>(spans->size());
}

void Canvas::fillPolygon(const Vec2* points, int count, const Color4B& color, BlendMode mode) {
    // Alpha is tested first, so a fully clear colour neither draws nor counts in the statistics,
    // whatever the blend mode.
    if (color.a == 0 || spansFor(points, count, &_spans) == 0) return;
    const Src s{color.r, color.g, color.b, color.a};
    if (color.a == 255 && mode == BlendMode::NORMAL) {  // opaque: plain stores
        const uint8_t bytes[4] = {color.r, color.g, color.b, 255};
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        for (const Span& sp : _spans) {
            uint32_t* d = reinterpret_cast<uint32_t*>(_pixels.data()) + static_cast<size_t>(sp.y) * _width;
            std::fill(d + sp.x0, d + sp.x1, word);
        }
        return;
    }
    for (const Span& sp : _spans) {
        uint8_t* d = &_pixels[(static_cast<size_t>(sp.y) * _width + sp.x0) * 4];
        for (int x = sp.x0; x < sp.x1; ++x, d += 4) blend(d, s, mode);
    }
}

namespace {

// The texel columns (or rows) whose samples can show anything: with the
// content [c0, c1] inside the clamp range [r0, r1], a sample at whole texel t
// reads t (nearest) or t and t + 1 (bilinear), clamped to the range. Where
// the content reaches the range's edge, clamped reads land on it, so that
// side has no bound.
struct TexelBand {
    // Both bounds are inclusive.
    int64_t lo, hi;
};

// With a range of 0 to 15 and content in 4 to 9, the bilinear band is 3 to 9, since a sample at 3
// also reads 4. The nearest band is 4 to 9.
TexelBand visibleBand(int r0, int r1, int c0, int c1, bool bilinear) {
    TexelBand band{kNoLowerTexel, kNoUpperTexel};
    if (c0 > r0) band.lo = bilinear ? c0 - 1 : c0;
    if (c1 < r1) band.hi = c1;
    return band;
}

}  // namespace

void Canvas::drawTexturedPolygon(const Vec2* points, int count, const Image& tex,
                                 const TexelMapping& map, const Color4B& tintColor, BlendMode mode) {
    if (tex.isEmpty() || tintColor.a == 0) return;
    // Cuts the mapped rectangle to the picture, which the row functions rely on: they clamp to
    // this rectangle and make no check of the picture's size.
    const int x0 = std::max(0, map.x0), y0 = std::max(0, map.y0);
    const int x1 = std::min(tex.getWidth(), map.x1), y1 = std::min(tex.getHeight(), map.y1);
    if (x0 >= x1 || y0 >= y1) return;
    // Texels outside the content are clear: samples that only read them
    // draw nothing, so their pixels are skipped.
    const Image::TexelBounds& content = tex.getContentBounds();
    const int cx0 = std::max(x0, content.x0), cx1 = std::min(x1, content.x1);
    const int cy0 = std::max(y0, content.y0), cy1 = std::min(y1, content.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    // Comes after the tests for an empty rectangle and clear content, because spansFor adds to the
    // statistics.
    if (spansFor(points, count, &_spans) == 0) return;
    const Tint tint{tintColor.r, tintColor.g, tintColor.b, tintColor.a,
                    tintColor.r == 255 && tintColor.g == 255 && tintColor.b == 255};
    const AffineTransform& m = map.pixelToTexel;
    const bool nearest = isUnitMapping(m);
    const TexelBand bandX = visibleBand(x0, x1 - 1, cx0, cx1 - 1, !nearest);
    const TexelBand bandY = visibleBand(y0, y1 - 1, cy0, cy1 - 1, !nearest);
    const double kOne = 65536.0;
    // The change in texel column and row for one pixel to the right, in 1/65536 texel. A picture
    // drawn at twice its size has m.a = 0.5 and du = 32768.
    const int64_t du = static_cast<int64_t>(std::llround(m.a * kOne));
    const int64_t dv = static_cast<int64_t>(std::llround(m.b * kOne));
    const uint8_t* texels = tex.getData();
    const int stride = tex.getWidth() * 4;
    const Clamp clamp{x0, y0, x1, y1};
    for (const Span& sp : _spans) {
        const float cx = sp.x0 + 0.5f, cy = sp.y + 0.5f;
        // Bilinear taps sit half a texel up and left of the sample point.
        const double offset = nearest ? 0.0 : 0.5;
        // Worked out afresh for each span, so rounding in du and dv cannot build up from row to
        // row. At twice the size with no shift, pixel 0 has its centre at texel 0.25; less 0.5
        // that is -0.25, so the taps are columns -1 and 0, and the first is clamped.
        const int64_t u = static_cast<int64_t>(std::llround((m.a * cx + m.c * cy + m.tx - offset) * kOne));
        const int64_t v = static_cast<int64_t>(std::llround((m.b * cx + m.d * cy + m.ty - offset) * kOne));
        const int n = sp.x1 - sp.x0;
        const PixelRun shown = intersect(texelBandRun(u, du, bandX.lo, bandX.hi, n),
                                         texelBandRun(v, dv, bandY.lo, bandY.hi, n));
        if (shown.first >= shown.end) continue;
        uint8_t* d = &_pixels[(static_cast<size_t>(sp.y) * _width + sp.x0) * 4];
        if (nearest) {
            drawNearestRun(d, shown, u, v, du, dv, texels, stride, clamp, tex.isOpaque(), tint, mode);
            continue;
        }
        // Taps inside the rectangle need no clamping: one run of the row.
        const PixelRun inner = intersect(
            shown, intersect(texelBandRun(u, du, x0, x1 - 2, n), texelBandRun(v, dv, y0, y1 - 2, n)));
        // The inner bounds end at x1 - 2 and y1 - 2 because a sample also reads the next column
        // and row. If no pixel qualifies, as in a rectangle one texel wide, both limits become
        // shown.end and the first clamped call draws the whole run.
        const int innerBegin = inner.first < inner.end ? inner.first : shown.end;
        const int innerEnd = inner.first < inner.end ? inner.end : shown.end;
        auto clamped = [&](int from, int to) {
            if (from < to)
                drawClampedBilinearRow(d + from * 4, to - from, u + du * from, v + dv * from, du, dv, texels, stride,
                                       clamp, tint, mode);
        };
        // The three pieces join without overlap, so no pixel is blended twice.
        clamped(shown.first, innerBegin);
        if (innerBegin < innerEnd)
            drawBilinearRun(d + innerBegin * 4, innerEnd - innerBegin, u + du * innerBegin, v + dv * innerBegin, du,
                            dv, texels, stride, tint, mode);
        clamped(innerEnd, shown.end);
    }
}

}  // namespace engine
