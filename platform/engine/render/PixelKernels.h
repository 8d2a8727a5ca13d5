#pragma once
// The rasteriser's per-pixel steps, each in a portable form and, where the
// target has SSE2, a vector form that gives the same bytes (tests compare
// them). Frame and texel pixels are RGBA bytes, straight alpha; a "word" is
// four of them read little-endian (alpha in the top byte).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/engine/render/Canvas.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#define LK_PIXEL_INLINE inline __attribute__((always_inline))

namespace engine {
namespace pixel {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "little-endian targets only");

// x / 255 rounded to nearest, exact for x <= 65535.
LK_PIXEL_INLINE uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Source colour already multiplied by the tint; `a` is its coverage.
struct Src {
    uint32_t r, g, b, a;
};

struct Tint {
    uint32_t r, g, b, a;
    bool white;
};

LK_PIXEL_INLINE void blendNormal(uint8_t* d, const Src& s) {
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
LK_PIXEL_INLINE void blendAdditive(uint8_t* d, const Src& s) {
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

LK_PIXEL_INLINE void blend(uint8_t* d, const Src& s, BlendMode mode) {
    if (mode == BlendMode::NORMAL) blendNormal(d, s);
    else blendAdditive(d, s);
}

LK_PIXEL_INLINE Src modulate(const uint8_t* t, const Tint& tint) {
    if (tint.white) return {t[0], t[1], t[2], div255(t[3] * tint.a)};
    return {div255(t[0] * tint.r), div255(t[1] * tint.g), div255(t[2] * tint.b), div255(t[3] * tint.a)};
}

// --- plain copies -----------------------------------------------------------
// Rows of opaque pixels. 16-byte moves rather than memcpy: for rows of whole
// pages glibc picks `rep movsb`, which some processors run several times
// slower when source and destination share their offset within a page, as
// a full-screen picture and the frame do.
LK_PIXEL_INLINE void copyPixels(uint8_t* d, const uint8_t* s, int count) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4)));
#endif
    std::memcpy(d + i * 4, s + i * 4, static_cast<size_t>(count - i) * 4);
}

// --- bilinear mix of four opaque texels -------------------------------------
// Each channel is mixed along the row first, then between the rows, weights
// in 1/256, truncating after each stage:
//   h0 = (t00 * (256 - fx) + t10 * fx) >> 8,  h1 likewise for t01, t11,
//   out = (h0 * (256 - fy) + h1 * fy) >> 8.
// No stage exceeds 16 bits, which the vector form relies on.

// Red and blue share one word, green and alpha another.
LK_PIXEL_INLINE uint32_t lerpPairs(uint32_t a, uint32_t b, uint32_t f) {
    return ((a * (256 - f) + b * f) >> 8) & 0x00FF00FFu;
}

LK_PIXEL_INLINE uint32_t opaqueMixPortable(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy) {
    const uint32_t t00 = static_cast<uint32_t>(top), t10 = static_cast<uint32_t>(top >> 32);
    const uint32_t t01 = static_cast<uint32_t>(bottom), t11 = static_cast<uint32_t>(bottom >> 32);
    const uint32_t m = 0x00FF00FFu;
    const uint32_t rb = lerpPairs(lerpPairs(t00 & m, t10 & m, fx), lerpPairs(t01 & m, t11 & m, fx), fy);
    const uint32_t ga = lerpPairs(lerpPairs((t00 >> 8) & m, (t10 >> 8) & m, fx),
                                  lerpPairs((t01 >> 8) & m, (t11 >> 8) & m, fx), fy);
    return rb | (ga << 8) | 0xFF000000u;
}

#if defined(__SSE2__)
// For each fraction f: 256 - f in lanes 0-3, f in lanes 4-7 (16 bits each),
// the weights of the left and right (or upper and lower) texel.
struct alignas(16) SplitWeights {
    uint16_t lanes[256][8];
    constexpr SplitWeights() : lanes() {
        for (int f = 0; f < 256; ++f)
            for (int k = 0; k < 8; ++k) lanes[f][k] = static_cast<uint16_t>(k < 4 ? 256 - f : f);
    }
};
inline constexpr SplitWeights kSplitWeights{};

LK_PIXEL_INLINE __m128i splitWeights(uint32_t f) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kSplitWeights.lanes[f & 0xFF]));
}
#endif

// `top` holds t00 (low half) and t10, `bottom` t01 and t11: two neighbouring
// texels each, as one 8-byte read gives them. The answer's alpha is 255.
LK_PIXEL_INLINE uint32_t opaqueMix(uint64_t top, uint64_t bottom, uint32_t fx, uint32_t fy) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i r0 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i r1 = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    const __m128i wx = splitWeights(fx);  // left texel, right texel
    const __m128i m0 = _mm_mullo_epi16(r0, wx);
    const __m128i m1 = _mm_mullo_epi16(r1, wx);
    // h0 in lanes 0-3, h1 in lanes 4-7.
    __m128i h = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(m0, m1), _mm_unpackhi_epi64(m0, m1)), 8);
    h = _mm_mullo_epi16(h, splitWeights(fy));
    h = _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(h, h))) | 0xFF000000u;
#else
    return opaqueMixPortable(top, bottom, fx, fy);
#endif
}

// --- a run of texels tinted and blended over frame pixels -------------------
// The same bytes as blend(d, modulate(t, tint), mode) pixel by pixel.

LK_PIXEL_INLINE void blendRunPortable(uint8_t* d, const uint8_t* t, int count, const Tint& tint, BlendMode mode) {
    for (int i = 0; i < count; ++i, d += 4, t += 4) blend(d, modulate(t, tint), mode);
}

#if defined(__SSE2__)
// x / 255 rounded, in each 16-bit lane (x <= 65025).
LK_PIXEL_INLINE __m128i div255Lanes(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels at a time. Without branches the formulas still give the
// portable bytes at coverage 0 and 255 (the division rounds exactly). For
// normal blending the alpha lane takes 255 as its colour: 255 * a + d * (255
// - a) over 255 is a + d * (255 - a) / 255, rounded alike.
template <BlendMode kMode>
LK_PIXEL_INLINE void blendRunVector(uint8_t* d, const uint8_t* t, int count, const Tint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tints = _mm_setr_epi16(static_cast<short>(tint.r), static_cast<short>(tint.g),
                                         static_cast<short>(tint.b), static_cast<short>(tint.a),
                                         static_cast<short>(tint.r), static_cast<short>(tint.g),
                                         static_cast<short>(tint.b), static_cast<short>(tint.a));
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
    const __m128i full = _mm_set1_epi16(255);
    int i = 0;
    for (; i + 2 <= count; i += 2, d += 8, t += 8) {
        uint64_t texels, frame;
        std::memcpy(&texels, t, 8);
        if ((texels & 0xFF000000FF000000ull) == 0) continue;  // both clear
        std::memcpy(&frame, d, 8);
        __m128i s = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(texels)), zero);
        s = div255Lanes(_mm_mullo_epi16(s, tints));
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i f = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(frame)), zero);
        __m128i out;
        if (kMode == BlendMode::NORMAL) {
            s = _mm_or_si128(s, alphaLanes);
            out = div255Lanes(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(f, _mm_sub_epi16(full, a))));
        } else {
            out = _mm_add_epi16(f, div255Lanes(_mm_mullo_epi16(s, a)));  // packing saturates at 255
        }
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(out, out));
    }
    if (i < count) blendRunPortable(d, t, count - i, tint, kMode);
}
#endif

LK_PIXEL_INLINE void blendRun(uint8_t* d, const uint8_t* t, int count, const Tint& tint, BlendMode mode) {
#if defined(__SSE2__)
    if (mode == BlendMode::NORMAL) blendRunVector<BlendMode::NORMAL>(d, t, count, tint);
    else blendRunVector<BlendMode::ADDITIVE>(d, t, count, tint);
#else
    blendRunPortable(d, t, count, tint, mode);
#endif
}


// --- which pixels of a row reach a band of texels --------------------------
// Along a row the sample coordinate is c + dc * i (16.16 fixed point) at
// pixel i. The pixels whose whole-texel coordinate (c + dc * i) >> 16 lies
// in [lo, hi] form one run [first, end) (empty when first >= end).
struct PixelRun {
    int first = 0, end = 0;
};

inline int64_t floorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

inline int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// Bounds this wide stand for "no bound".
constexpr int64_t kNoLowerTexel = -(int64_t(1) << 40);
constexpr int64_t kNoUpperTexel = int64_t(1) << 40;

inline PixelRun texelBandRun(int64_t c, int64_t dc, int64_t lo, int64_t hi, int n) {
    if (n <= 0 || lo > hi) return {};
    const int64_t rawLo = lo * 65536, rawHi = (hi + 1) * 65536 - 1;
    if (dc == 0) return (c >= rawLo && c <= rawHi) ? PixelRun{0, n} : PixelRun{};
    int64_t first, last;
    if (dc > 0) {
        first = ceilDiv(rawLo - c, dc);
        last = floorDiv(rawHi - c, dc);
    } else {
        first = ceilDiv(rawHi - c, dc);
        last = floorDiv(rawLo - c, dc);
    }
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, n - 1);
    if (first > last) return {};
    return {static_cast<int>(first), static_cast<int>(last + 1)};
}

inline PixelRun intersect(const PixelRun& a, const PixelRun& b) {
    PixelRun r{std::max(a.first, b.first), std::min(a.end, b.end)};
    return r.first < r.end ? r : PixelRun{};
}

}  // namespace pixel
}  // namespace engine
