#include "platform/engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/render/Image.h"

namespace engine {
namespace {

inline uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Source colour already multiplied by the tint; `a` is its coverage.
struct Src {
    uint32_t r, g, b, a;
};

inline __attribute__((always_inline)) void blendNormal(uint8_t* d, const Src& s) {
    if (s.a == 0) return;
    if (s.a == 255) {
        d[0] = static_cast<uint8_t>(s.r);
        d[1] = static_cast<uint8_t>(s.g);
        d[2] = static_cast<uint8_t>(s.b);
        d[3] = 255;
        return;
    }
    const uint32_t ia = 255 - s.a;
    d[0] = static_cast<uint8_t>(div255(s.r * s.a + d[0] * ia));
    d[1] = static_cast<uint8_t>(div255(s.g * s.a + d[1] * ia));
    d[2] = static_cast<uint8_t>(div255(s.b * s.a + d[2] * ia));
    d[3] = static_cast<uint8_t>(s.a + div255(d[3] * ia));
}

// Source factor alpha, destination factor one, on colour and alpha alike.
inline __attribute__((always_inline)) void blendAdditive(uint8_t* d, const Src& s) {
    if (s.a == 0) return;
    uint32_t r = d[0] + div255(s.r * s.a);
    uint32_t g = d[1] + div255(s.g * s.a);
    uint32_t b = d[2] + div255(s.b * s.a);
    uint32_t a = d[3] + div255(s.a * s.a);
    d[0] = static_cast<uint8_t>(r > 255 ? 255 : r);
    d[1] = static_cast<uint8_t>(g > 255 ? 255 : g);
    d[2] = static_cast<uint8_t>(b > 255 ? 255 : b);
    d[3] = static_cast<uint8_t>(a > 255 ? 255 : a);
}

#define LK_ALWAYS_INLINE inline __attribute__((always_inline))

// The packed paths read RGBA bytes as one word, alpha in the top byte.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "little-endian targets only");

LK_ALWAYS_INLINE void blend(uint8_t* d, const Src& s, BlendMode mode) {
    if (mode == BlendMode::NORMAL) blendNormal(d, s);
    else blendAdditive(d, s);
}

inline int clampInt(int64_t v, int lo, int hi) {
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

// A pixel row or column edge, clipped to just outside [0, size] first so
// that coordinates of any size convert safely.
int pixelEdge(float v, int size) {
    return static_cast<int>(std::ceil(std::min(static_cast<float>(size) + 1.f, std::max(-1.f, v)) - 0.5f));
}

bool near(float v, float target) { return std::fabs(v - target) < 1e-4f; }

bool isUnitMapping(const AffineTransform& m) {
    return (near(std::fabs(m.a), 1.f) && near(std::fabs(m.d), 1.f) && near(m.b, 0.f) && near(m.c, 0.f));
}

struct Tint {
    uint32_t r, g, b, a;
    bool white;
};

LK_ALWAYS_INLINE Src modulate(const uint8_t* t, const Tint& tint) {
    if (tint.white) return {t[0], t[1], t[2], div255(t[3] * tint.a)};
    return {div255(t[0] * tint.r), div255(t[1] * tint.g), div255(t[2] * tint.b), div255(t[3] * tint.a)};
}


// Bilinear mix of four RGBA words (little-endian, alpha in the top byte),
// weights in 1/256: red and blue share one word, green and alpha another.
LK_ALWAYS_INLINE uint32_t lerpPairs(uint32_t a, uint32_t b, uint32_t f) {
    return ((a * (256 - f) + b * f) >> 8) & 0x00FF00FFu;
}

LK_ALWAYS_INLINE uint32_t packedBilinear(uint32_t t00, uint32_t t10, uint32_t t01, uint32_t t11, uint32_t fx,
                                         uint32_t fy) {
    const uint32_t m = 0x00FF00FFu;
    const uint32_t rb = lerpPairs(lerpPairs(t00 & m, t10 & m, fx), lerpPairs(t01 & m, t11 & m, fx), fy);
    const uint32_t ga = lerpPairs(lerpPairs((t00 >> 8) & m, (t10 >> 8) & m, fx),
                                  lerpPairs((t01 >> 8) & m, (t11 >> 8) & m, fx), fy);
    return rb | (ga << 8) | 0xFF000000u;
}

// Colour weighted by alpha, so transparent texels do not darken edges.
void weightedTexel(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11, uint32_t w00,
                   uint32_t w10, uint32_t w01, uint32_t w11, uint32_t a, uint8_t* texel) {
    const double inv = 1.0 / a;  // one division for the three channels
    for (int c = 0; c < 3; ++c) {
        const uint64_t sum = uint64_t(p00[c]) * p00[3] * w00 + uint64_t(p10[c]) * p10[3] * w10 +
                             uint64_t(p01[c]) * p01[3] * w01 + uint64_t(p11[c]) * p11[3] * w11;
        const double v = static_cast<double>(sum) * inv + 0.5;
        texel[c] = static_cast<uint8_t>(v > 255.0 ? 255.0 : v);
    }
    texel[3] = static_cast<uint8_t>((a + 32768) >> 16);
}

// The bilinear mix of four taps with weights in 1/256; false when all four
// are clear (nothing to draw).
LK_ALWAYS_INLINE bool bilinearTexel(const uint8_t* p00, const uint8_t* p10, const uint8_t* p01, const uint8_t* p11,
                                    uint32_t fx, uint32_t fy, uint8_t* texel) {
    const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
    const uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
    const uint32_t a = p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11;
    if (a == 0) return false;
    if (a == 255u * 65536u) {  // opaque taps: a plain weighted mean
        for (int c = 0; c < 3; ++c)
            texel[c] = static_cast<uint8_t>((p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11 + 32768) >> 16);
        texel[3] = 255;
    } else {
        weightedTexel(p00, p10, p01, p11, w00, w10, w01, w11, a, texel);
    }
    return true;
}

// Unscaled, unturned rows: one texel per pixel, stepping left or right.
void drawUnitRow(uint8_t* d, int count, int64_t u, int ty, int step, const uint8_t* texels, int stride, int x0,
                 int x1, bool opaque, const Tint& tint, BlendMode mode) {
    const uint8_t* row = texels + static_cast<size_t>(ty) * stride;
    int tx = static_cast<int>(u >> 16);
    const bool plain = tint.white && tint.a == 255 && mode == BlendMode::NORMAL;
    const int lastTx = tx + step * (count - 1);
    if (plain && opaque && std::min(tx, lastTx) >= x0 && std::max(tx, lastTx) < x1) {
        if (step > 0) {
            std::memcpy(d, row + tx * 4, static_cast<size_t>(count) * 4);
        } else {
            for (int i = 0; i < count; ++i, d += 4, --tx) std::memcpy(d, row + tx * 4, 4);
        }
        return;
    }
    if (plain && std::min(tx, lastTx) >= x0 && std::max(tx, lastTx) < x1) {
        // Cut-out pictures: copy the opaque texels, skip the clear ones.
        for (int i = 0; i < count; ++i, d += 4, tx += step) {
            uint32_t word;
            std::memcpy(&word, row + tx * 4, 4);
            const uint32_t alpha = word >> 24;
            if (alpha == 255) std::memcpy(d, &word, 4);
            else if (alpha != 0) blendNormal(d, Src{word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF, alpha});
        }
        return;
    }
    for (int i = 0; i < count; ++i, d += 4, tx += step) {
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

// Bilinear rows whose taps all lie inside the texel rectangle.
void drawBilinearRow(uint8_t* d, int count, int64_t u, int64_t v, int64_t du, int64_t dv, const uint8_t* texels,
                     int stride, const Tint& tint, BlendMode mode) {
    for (int i = 0; i < count; ++i, d += 4, u += du, v += dv) {
        const uint8_t* p00 = texels + static_cast<size_t>(v >> 16) * stride + static_cast<size_t>(u >> 16) * 4;
        const uint8_t* p10 = p00 + 4;
        const uint8_t* p01 = p00 + stride;
        const uint8_t* p11 = p01 + 4;
        const uint32_t fx = static_cast<uint32_t>((u >> 8) & 0xFF), fy = static_cast<uint32_t>((v >> 8) & 0xFF);
        uint32_t t00, t10, t01, t11;
        std::memcpy(&t00, p00, 4);
        std::memcpy(&t10, p10, 4);
        std::memcpy(&t01, p01, 4);
        std::memcpy(&t11, p11, 4);
        if (((t00 & t10 & t01 & t11) >> 24) == 255) {
            // Opaque taps: two lerps on channel pairs packed in one word.
            const uint32_t word = packedBilinear(t00, t10, t01, t11, fx, fy);
            if (tint.white && tint.a == 255 && mode == BlendMode::NORMAL) {
                std::memcpy(d, &word, 4);
            } else {
                uint8_t texel[4];
                std::memcpy(texel, &word, 4);
                blend(d, modulate(texel, tint), mode);
            }
            continue;
        }
        uint8_t texel[4];
        if (bilinearTexel(p00, p10, p01, p11, fx, fy, texel)) blend(d, modulate(texel, tint), mode);
    }
}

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
        const int ax = clampInt(iu, r.x0, r.x1 - 1), bx = clampInt(iu + 1, r.x0, r.x1 - 1);
        const int ay = clampInt(iv, r.y0, r.y1 - 1), by = clampInt(iv + 1, r.y0, r.y1 - 1);
        const uint8_t* p00 = texels + ay * stride + ax * 4;
        const uint8_t* p10 = texels + ay * stride + bx * 4;
        const uint8_t* p01 = texels + by * stride + ax * 4;
        const uint8_t* p11 = texels + by * stride + bx * 4;
        uint8_t texel[4];
        if (bilinearTexel(p00, p10, p01, p11, fx, fy, texel)) blend(d, modulate(texel, tint), mode);
    }
}

}  // namespace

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
}

int Canvas::spansFor(const Vec2* pts, int count, std::vector<Span>* spans) const {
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
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) {
                const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
        }
        if (!(xl < xr)) continue;
        const int x0 = std::max(0, pixelEdge(xl, _width));
        const int x1 = std::min(_width, pixelEdge(xr, _width));
        if (x0 < x1) spans->push_back({row, x0, x1});
    }
    return static_cast<int>(spans->size());
}

void Canvas::fillPolygon(const Vec2* points, int count, const Color4B& color, BlendMode mode) {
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

void Canvas::drawTexturedPolygon(const Vec2* points, int count, const Image& tex,
                                 const TexelMapping& map, const Color4B& tintColor, BlendMode mode) {
    if (tex.isEmpty() || tintColor.a == 0) return;
    const int x0 = std::max(0, map.x0), y0 = std::max(0, map.y0);
    const int x1 = std::min(tex.getWidth(), map.x1), y1 = std::min(tex.getHeight(), map.y1);
    if (x0 >= x1 || y0 >= y1) return;
    if (spansFor(points, count, &_spans) == 0) return;
    const Tint tint{tintColor.r, tintColor.g, tintColor.b, tintColor.a,
                    tintColor.r == 255 && tintColor.g == 255 && tintColor.b == 255};
    const AffineTransform& m = map.pixelToTexel;
    const bool nearest = isUnitMapping(m);
    const double kOne = 65536.0;
    const int64_t du = static_cast<int64_t>(std::llround(m.a * kOne));
    const int64_t dv = static_cast<int64_t>(std::llround(m.b * kOne));
    const uint8_t* texels = tex.getData();
    const int stride = tex.getWidth() * 4;
    for (const Span& sp : _spans) {
        const float cx = sp.x0 + 0.5f, cy = sp.y + 0.5f;
        // Bilinear taps sit half a texel up and left of the sample point.
        const double offset = nearest ? 0.0 : 0.5;
        int64_t u = static_cast<int64_t>(std::llround((m.a * cx + m.c * cy + m.tx - offset) * kOne));
        int64_t v = static_cast<int64_t>(std::llround((m.b * cx + m.d * cy + m.ty - offset) * kOne));
        uint8_t* d = &_pixels[(static_cast<size_t>(sp.y) * _width + sp.x0) * 4];
        if (nearest) {
            if (dv == 0 && (du == 65536 || du == -65536)) {
                drawUnitRow(d, sp.x1 - sp.x0, u, clampInt(v >> 16, y0, y1 - 1), du > 0 ? 1 : -1, texels, stride,
                            x0, x1, tex.isOpaque(), tint, mode);
                continue;
            }
            for (int x = sp.x0; x < sp.x1; ++x, d += 4, u += du, v += dv) {
                const int tx = clampInt(u >> 16, x0, x1 - 1);
                const int ty = clampInt(v >> 16, y0, y1 - 1);
                blend(d, modulate(texels + ty * stride + tx * 4, tint), mode);
            }
            continue;
        }
        // Taps inside the rectangle need no clamping; along a row they form
        // one run, found from both ends.
        const int n = sp.x1 - sp.x0;
        auto inside = [&](int i) {
            const int64_t iu = (u + du * i) >> 16, iv = (v + dv * i) >> 16;
            return iu >= x0 && iu + 1 <= x1 - 1 && iv >= y0 && iv + 1 <= y1 - 1;
        };
        int lo = 0;
        while (lo < n && !inside(lo)) ++lo;
        int hi = n - 1;
        while (hi >= lo && !inside(hi)) --hi;
        const Clamp clamp{x0, y0, x1, y1};
        drawClampedBilinearRow(d, lo, u, v, du, dv, texels, stride, clamp, tint, mode);
        if (hi >= lo)
            drawBilinearRow(d + lo * 4, hi - lo + 1, u + du * lo, v + dv * lo, du, dv, texels, stride, tint, mode);
        const int after = std::max(lo, hi + 1);
        drawClampedBilinearRow(d + after * 4, n - after, u + du * after, v + dv * after, du, dv, texels, stride, clamp,
                               tint, mode);
    }
}

}  // namespace engine
