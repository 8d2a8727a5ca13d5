/*
 * Runs a particle emitter as a scene node and draws its particles as tinted, textured squares.
 * Initialisation sizes and resets the emitter and schedules update, which then steps the
 * simulation on each tick and, if asked, requests the node's removal when nothing is left. draw
 * walks the live particles, places each through particlePosition and passes a quad to the
 * renderer. emitterOrigin and particlePosition both depend on the position type and must agree on
 * the space in which a birth point is expressed.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Director.h"

namespace engine {
namespace {

// Clamps before scaling, so 1.2 gives 255 and 0.5 gives 128. With this argument order a NaN
// becomes 0.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::min(1.f, std::max(0.f, v)) * 255.f)); }

// Product of two 0..255 fractions, rounded to nearest by the 127: 128 * 127 gives 64, where plain
// division would give 63. Multiplying by 255 leaves the other value unchanged.
uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

template <class T>
T* finish(T* system, bool ok) {
    if (!ok) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* s = new ParticleSystem();
    return finish(s, s->initWithFile(plistFile));
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int n) {
    auto* s = new ParticleSystem();
    return finish(s, s->initWithTotalParticles(n));
}

bool ParticleSystem::initWithTotalParticles(int n) {
    if (!Node::init()) return false;
    _emitter.setTotalParticles(n);
    _emitter.reset();
    _removalRequested = false;
    scheduleUpdate();
    return true;
}

// Clearing the flag re-arms auto-removal, so a restarted system can ask to be removed again when
// it next finishes.
void ParticleSystem::resetSystem() {
    _emitter.reset();
    _removalRequested = false;
}

void ParticleSystem::stopSystem() { _emitter.stop(); }

// World space for FREE, the parent's space for RELATIVE; GROUPED needs no birth point.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (_positionType) {
        case PositionType::FREE: return convertToWorldSpace(Vec2::ZERO);
        case PositionType::RELATIVE: return getPosition();
        default: return Vec2::ZERO;
    }
}

// Subtracting the node's present place cancels its movement since birth. For RELATIVE, a particle
// born with the node at x = 100 is drawn 30 to the left once the node stands at 130. For FREE only
// the birth point is pinned to the world; p.pos is still added along the node's own axes.
Vec2 ParticleSystem::particlePosition(const Particle& p) const {
    switch (_positionType) {
        case PositionType::FREE: return p.pos + convertToNodeSpace(p.startPos);
        case PositionType::RELATIVE: return p.pos + (p.startPos - getPosition());
        default: return p.pos;
    }
}

void ParticleSystem::update(float dt) {
    _emitter.update(dt, emitterOrigin());
    // Checked after the step, so the tick that ends the last particle can request removal. The
    // flag keeps later ticks from asking again, and without a parent it stays unset.
    if (_autoRemoveOnFinish && !_removalRequested && !_emitter.isActive() && _emitter.getParticleCount() == 0 &&
        getParent()) {
        _removalRequested = true;
        // Deferred: we are inside our own schedule call.
        Director::getInstance()->removeNodeDeferred(this, true);
    }
}

Texture2D* ParticleSystem::getDefaultTexture() {
    static Texture2D* dot = [] {
        constexpr int kSide = 32;
        Image img(kSide, kSide);
        uint8_t* px = img.getData();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // The half texel samples pixel centres, which keeps the dot symmetric: columns 0
                // and 31 give -0.96875 and 0.96875.
                const float dx = (x + 0.5f - kSide / 2.f) / (kSide / 2.f);
                const float dy = (y + 0.5f - kSide / 2.f) / (kSide / 2.f);
                const float r = std::sqrt(dx * dx + dy * dy);
                // A smoothstep of 1 - r, flat at the centre and at the rim: r = 0.5 gives 0.25 * 2
                // = 0.5. Corners beyond the circle stay clear.
                const float a = r >= 1.f ? 0.f : (1.f - r) * (1.f - r) * (3.f - 2.f * (1.f - r)) ;
                uint8_t* p = px + (y * kSide + x) * 4;
                p[0] = p[1] = p[2] = 255;
                p[3] = toByte(a);
            }
        auto* tex = new Texture2D();  // kept for the life of the process
        tex->initWithImage(std::move(img), "");
        return tex;
    }();
    return dot;
}

void ParticleSystem::setTexture(Texture2D* texture) { setTextureWithRect(texture, Rect::ZERO); }

void ParticleSystem::setTextureWithRect(Texture2D* texture, const Rect& rect) {
    _texture = texture;
    // A rectangle without its texture is dropped, as draw would otherwise apply it to the built-in
    // dot.
    _textureRect = texture ? rect : Rect::ZERO;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_emitter.getParticleCount() == 0) return;
    Texture2D* tex = _texture ? _texture.get() : getDefaultTexture();
    const bool whole = _textureRect.size.width <= 0.f || _textureRect.size.height <= 0.f;
    const Rect clamp = whole ? Rect(Vec2::ZERO, tex->getContentSize()) : _textureRect;
    const float tw = clamp.size.width, th = clamp.size.height;
    const Color3B& nc = getDisplayedColor();
    const uint8_t no = getDisplayedOpacity();
    for (const Particle& p : _emitter.particles()) {
        // Written as a negation so that NaN is skipped too; a zero size would leave the matrix
        // below without an inverse.
        if (!(p.size > 0.f)) continue;
        const Vec2 c = particlePosition(p);
        const float rad = p.rotation * static_cast<float>(M_PI) / 180.f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        // Texel (u, v) to node space: centre, scale to the particle's size,
        // flip rows upwards, turn clockwise.
        const float kx = p.size / tw, ky = p.size / th;
        // A 32 x 32 texture at size 64 without rotation gives a = 2 and d = -2, so texel (0, 0)
        // lands 32 left of and 32 above the centre. Separate kx and ky make a non-square rectangle
        // fill a square.
        AffineTransform texelToNode;
        texelToNode.a = cs * kx;
        texelToNode.b = -sn * kx;
        texelToNode.c = -sn * ky;
        texelToNode.d = -cs * ky;
        texelToNode.tx = c.x - (texelToNode.a * tw / 2 + texelToNode.c * th / 2);
        texelToNode.ty = c.y - (texelToNode.b * tw / 2 + texelToNode.d * th / 2);
        const Vec2 quad[4] = {texelToNode.apply({0, 0}), texelToNode.apply({tw, 0}), texelToNode.apply({tw, th}),
                              texelToNode.apply({0, th})};
        // Texels of the rectangle count from its own corner.
        AffineTransform nodeToTexel = texelToNode.inverse();
        // Shifting after the inversion leaves the quad untouched: for a frame at (64, 0), its
        // local texel (16, 16) becomes (80, 16).
        nodeToTexel.tx += clamp.origin.x;
        nodeToTexel.ty += clamp.origin.y;
        const Color4B tint(mul(toByte(p.color.r), nc.r), mul(toByte(p.color.g), nc.g), mul(toByte(p.color.b), nc.b),
                           mul(toByte(p.color.a), no));
        renderer.drawTexturedPolygon(tex->getImage(), quad, 4, nodeToWorld, nodeToTexel, clamp, tint, _blendMode);
    }
}

// Update is already scheduled here, so the total and other settings can be supplied later through
// the setters.
ParticleSystemQuad* ParticleSystemQuad::create() {
    auto* s = new ParticleSystemQuad();
    return finish(s, s->initWithTotalParticles(0));
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* s = new ParticleSystemQuad();
    return finish(s, s->initWithFile(plistFile));
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int n) {
    auto* s = new ParticleSystemQuad();
    return finish(s, s->initWithTotalParticles(n));
}

}  // namespace engine
