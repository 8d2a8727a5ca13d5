#include "platform/engine/render/Canvas.h"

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

inline void blendNormal(uint8_t* d, const Src& s) {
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
inline void blendAdditive(uint8_t* d, const Src& s) {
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

inline void blend(uint8_t* d, const Src& s, BlendMode mode) {
    if (mode == BlendMode::NORMAL) blendNormal(d, s);
    else blendAdditive(d, s);
}

inline int clampInt(int64_t v, int lo, int hi) {
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

bool near(float v, float target) { return std::fabs(v - target) < 1e-4f; }

bool isUnitMapping(const AffineTransform& m) {
    return (near(std::fabs(m.a), 1.f) && near(std::fabs(m.d), 1.f) && near(m.b, 0.f) && near(m.c, 0.f));
}

struct Tint {
    uint32_t r, g, b, a;
    bool white;
};

inline Src modulate(const uint8_t* t, const Tint& tint) {
    if (tint.white) return {t[0], t[1], t[2], div255(t[3] * tint.a)};
    return {div255(t[0] * tint.r), div255(t[1] * tint.g), div255(t[2] * tint.b), div255(t[3] * tint.a)};
}

}  // namespace

Canvas::Canvas(int width, int height)
    : _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {
    _pixels.assign(static_cast<size_t>(_width) * _height * 4, 0);
}

void Canvas::clear(const Color4B& c) {
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = c.r;
        _pixels[i + 1] = c.g;
        _pixels[i + 2] = c.b;
        _pixels[i + 3] = c.a;
    }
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
    const int rowBegin = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
    const int rowEnd = std::min(_height, static_cast<int>(std::ceil(maxY - 0.5f)));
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
        const int x0 = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
        const int x1 = std::min(_width, static_cast<int>(std::ceil(xr - 0.5f)));
        if (x0 < x1) spans->push_back({row, x0, x1});
    }
    return static_cast<int>(spans->size());
}

void Canvas::fillPolygon(const Vec2* points, int count, const Color4B& color, BlendMode mode) {
    if (color.a == 0 || spansFor(points, count, &_spans) == 0) return;
    const Src s{color.r, color.g, color.b, color.a};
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
            for (int x = sp.x0; x < sp.x1; ++x, d += 4, u += du, v += dv) {
                const int tx = clampInt(u >> 16, x0, x1 - 1);
                const int ty = clampInt(v >> 16, y0, y1 - 1);
                blend(d, modulate(texels + ty * stride + tx * 4, tint), mode);
            }
            continue;
        }
        for (int x = sp.x0; x < sp.x1; ++x, d += 4, u += du, v += dv) {
            const int64_t iu = u >> 16, iv = v >> 16;
            const uint32_t fx = static_cast<uint32_t>((u >> 8) & 0xFF);
            const uint32_t fy = static_cast<uint32_t>((v >> 8) & 0xFF);
            const int ax = clampInt(iu, x0, x1 - 1), bx = clampInt(iu + 1, x0, x1 - 1);
            const int ay = clampInt(iv, y0, y1 - 1), by = clampInt(iv + 1, y0, y1 - 1);
            const uint8_t* p00 = texels + ay * stride + ax * 4;
            const uint8_t* p10 = texels + ay * stride + bx * 4;
            const uint8_t* p01 = texels + by * stride + ax * 4;
            const uint8_t* p11 = texels + by * stride + bx * 4;
            const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy);
            const uint32_t w01 = (256 - fx) * fy, w11 = fx * fy;
            // Weight colour by alpha so transparent texels do not darken edges.
            uint32_t a = p00[3] * w00 + p10[3] * w10 + p01[3] * w01 + p11[3] * w11;
            if (a == 0) continue;
            uint8_t texel[4];
            if (a == 255u * 65536u) {  // opaque taps: a plain weighted mean
                for (int c = 0; c < 3; ++c)
                    texel[c] = static_cast<uint8_t>(
                        (p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11 + 32768) >> 16);
                texel[3] = 255;
                blend(d, modulate(texel, tint), mode);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const uint64_t sum = uint64_t(p00[c]) * p00[3] * w00 + uint64_t(p10[c]) * p10[3] * w10 +
                                     uint64_t(p01[c]) * p01[3] * w01 + uint64_t(p11[c]) * p11[3] * w11;
                texel[c] = static_cast<uint8_t>((sum + a / 2) / a);
            }
            texel[3] = static_cast<uint8_t>((a + 32768) >> 16);
            blend(d, modulate(texel, tint), mode);
        }
    }
}

}  // namespace engine
