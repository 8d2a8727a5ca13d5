#include "platform/engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Renderer.h"

namespace engine {
namespace {

float clamp01(float v) { return std::isfinite(v) ? std::min(1.f, std::max(0.f, v)) : 0.f; }

uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Keeps the part of a convex polygon on the left of the directed line a->b.
int clipLeftOf(const Vec2* in, int n, const Vec2& a, const Vec2& b, Vec2* out) {
    auto side = [&](const Vec2& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& p = in[i];
        const Vec2& q = in[(i + 1) % n];
        const float sp = side(p), sq = side(q);
        if (sp >= 0) out[m++] = p;
        if ((sp >= 0) != (sq >= 0) && m < Canvas::kMaxPolygonPoints) {
            const float t = sp / (sp - sq);
            out[m++] = Vec2(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
        }
        if (m >= Canvas::kMaxPolygonPoints - 1) break;
    }
    return m;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = new ProgressTimer();
    if (!timer->init()) {
        delete timer;
        return nullptr;
    }
    timer->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    timer->setSprite(sprite);
    timer->autorelease();
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    _sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::isfinite(percentage) ? std::min(100.f, std::max(0.f, percentage)) : 0.f;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { _midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { _barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y)); }

Rect ProgressTimer::getBarRegion() const {
    const float alpha = _percentage / 100.f;
    // Along a changing axis the part grows with the percentage; along a fixed
    // one it stays whole. It grows around the midpoint, pushed back inside.
    const Vec2 half((1.f - _barChangeRate.x + alpha * _barChangeRate.x) * 0.5f,
                    (1.f - _barChangeRate.y + alpha * _barChangeRate.y) * 0.5f);
    Vec2 lo = _midpoint - half, hi = _midpoint + half;
    if (lo.x < 0.f) { hi.x -= lo.x; lo.x = 0.f; }
    if (hi.x > 1.f) { lo.x -= hi.x - 1.f; hi.x = 1.f; }
    if (lo.y < 0.f) { hi.y -= lo.y; lo.y = 0.f; }
    if (hi.y > 1.f) { lo.y -= hi.y - 1.f; hi.y = 1.f; }
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_sprite || _percentage <= 0.f) return;
    const Color3B& own = getDisplayedColor();
    const Color3B& pic = _sprite->getDisplayedColor();
    const Color4B tint(mul(own.r, pic.r), mul(own.g, pic.g), mul(own.b, pic.b),
                       mul(getDisplayedOpacity(), _sprite->getDisplayedOpacity()));
    if (_type == Type::BAR) drawBar(renderer, nodeToWorld, tint);
    else drawRadial(renderer, nodeToWorld, tint);
}

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& nodeToWorld, const Color4B& tint) {
    const Size& s = getContentSize();
    const Rect f = getBarRegion();
    const Rect q = _sprite->getQuadRect();
    const float x0 = std::max(f.getMinX() * s.width, q.getMinX()), x1 = std::min(f.getMaxX() * s.width, q.getMaxX());
    const float y0 = std::max(f.getMinY() * s.height, q.getMinY()), y1 = std::min(f.getMaxY() * s.height, q.getMaxY());
    if (x0 >= x1 || y0 >= y1) return;
    const Vec2 poly[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    _sprite->drawClipped(renderer, nodeToWorld, poly, 4, tint);
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld, const Color4B& tint) {
    const Size& s = getContentSize();
    const Rect q = _sprite->getQuadRect();
    const Vec2 centre(_midpoint.x * s.width, _midpoint.y * s.height);
    const float reach = 2.f * (s.width + s.height) + 1.f;  // beyond every corner
    const float sweep = _percentage / 100.f * 360.f;
    // Quarter turns at most per piece, so each wedge is convex.
    for (float from = 0.f; from < sweep; from += 90.f) {
        const float to = std::min(sweep, from + 90.f);
        const float dir = _reverse ? -1.f : 1.f;
        auto ray = [&](float deg) {
            const float r = deg * static_cast<float>(M_PI) / 180.f * dir;
            return Vec2(centre.x + std::sin(r) * reach, centre.y + std::cos(r) * reach);
        };
        Vec2 a[Canvas::kMaxPolygonPoints] = {{q.getMinX(), q.getMinY()}, {q.getMaxX(), q.getMinY()},
                                             {q.getMaxX(), q.getMaxY()}, {q.getMinX(), q.getMaxY()}};
        Vec2 b[Canvas::kMaxPolygonPoints];
        // Clockwise sweep: keep right of the start ray, left of the end ray.
        int n = _reverse ? clipLeftOf(a, 4, centre, ray(from), b) : clipLeftOf(a, 4, ray(from), centre, b);
        n = _reverse ? clipLeftOf(b, n, ray(to), centre, a) : clipLeftOf(b, n, centre, ray(to), a);
        if (n >= 3) _sprite->drawClipped(renderer, nodeToWorld, a, n, tint);
    }
}

}  // namespace engine
