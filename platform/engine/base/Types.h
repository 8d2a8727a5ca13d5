/*
 * Gives points, sizes, rectangles, colours and affine transforms as small value types with inline
 * operations, plus a tolerant test for engine time. The named constants are declared inside their
 * struct but defined after it, because a type is still incomplete within its own body; inline lets
 * many sources include the definitions. The equality operators compare exactly, with no tolerance
 * for float rounding.
 */
#pragma once
// Geometry and colour value types shared by the whole engine layer.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Engine time is summed from float ticks, which round either way: a moment
// due at `end` counts as reached within 10 microseconds of it, so a step due
// after a whole number of frames lands on that frame.
constexpr double kTimeSlack = 1e-5;
// With end at 1.0, a time of 0.999995 counts as reached and 0.99998 does not.
inline bool isTimeReached(double time, double end) { return time >= end - kTimeSlack; }

struct Vec2 {
    float x = 0.f;
    float y = 0.f;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Zero is not treated specially: with IEEE floats the components become infinite or NaN.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
// The constexpr constructor makes these compile-time constants, so initialisers of other statics
// can already read them.
inline const Vec2 Vec2::ZERO{0.f, 0.f};
inline const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};

struct Size {
    float width = 0.f;
    float height = 0.f;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};
inline const Size Size::ZERO{0.f, 0.f};

// The origin is the minimum corner as long as width and height are not negative. Nothing
// normalises them: with a negative width getMaxX() is below getMinX(), and containsPoint() is
// false for every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    // All four edges count as inside.
    bool containsPoint(const Vec2& p) const {
        // Two rectangles that share an edge both contain the points on it: x = 10 lies in 0..10
        // and in 10..20.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Two rectangles miss each other only if a gap separates them on some axis. Touching ones
        // intersect: for 0..10 and 10..20 the test 10 < 10 is false.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
                 getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    static const Rect ZERO;
};
inline const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED;
};
inline const Color3B Color3B::WHITE{255, 255, 255};
inline const Color3B Color3B::BLACK{0, 0, 0};
inline const Color3B Color3B::RED{255, 0, 0};

struct Color4B {
    // Opaque white by default, so a default-made colour is visible rather than transparent black.
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4B WHITE, BLACK;
};
inline const Color4B Color4B::WHITE{255, 255, 255, 255};
inline const Color4B Color4B::BLACK{0, 0, 0, 255};

// Floating colour, components nominally 0..1 (particle colours may hold more).
struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, which inverse() uses as its fallback.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;
    // With a = d = 2 and tx = 5, the point (3, 1) goes to (11, 2).
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `inner`
    AffineTransform concat(const AffineTransform& inner) const {
        // The result maps p as apply(inner.apply(p)), so order matters: scaling by 2 after a move
        // of 3 gives tx = 6, while moving by 3 after the scaling gives tx = 3.
        AffineTransform r;
        r.a = a * inner.a + c * inner.b;
        r.b = b * inner.a + d * inner.b;
        r.c = a * inner.c + c * inner.d;
        r.d = b * inner.c + d * inner.d;
        r.tx = a * inner.tx + c * inner.ty + tx;
        r.ty = b * inner.tx + d * inner.ty + ty;
        return r;
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        AffineTransform r;
        // A transform that flattens the plane, such as a scale of 0, cannot be undone; the answer
        // is then the identity, which a caller cannot tell from a real inverse.
        if (det == 0.f) return r;
        float inv = 1.f / det;
        r.a = d * inv; r.b = -b * inv; r.c = -c * inv; r.d = a * inv;
        // Uses the linear part already inverted above: for a scale of 2 with tx = 6, r.a is 0.5
        // and r.tx is -3, which undoes 2x + 6.
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    static const AffineTransform IDENTITY;
};
inline const AffineTransform AffineTransform::IDENTITY{};

}  // namespace engine
