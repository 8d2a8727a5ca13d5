/*
 * Simulates particles in a compact array, one update() call per step. A step first turns elapsed
 * time into births, then checks the duration, then ages and moves the particles and drops the dead
 * ones. Random variation comes from the emitter's own generator, so results depend on the seed,
 * the settings and the sequence of steps.
 */
#include "platform/engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr uint32_t kDefaultSeed = 0x4C4B5031u;  // any fixed value: frames must repeat

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

Color4F clampColor(const Color4F& c) { return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)}; }

}  // namespace

ParticleEmitter::ParticleEmitter() : _rng(kDefaultSeed), _seed(kDefaultSeed) {}

void ParticleEmitter::setTotalParticles(int total) {
    // Limits the total to 0..kMaxParticles; writing totalParticles through config() bypasses this
    // limit.
    total = std::max(0, std::min(total, kMaxParticles));
    _config.totalParticles = total;
    if (static_cast<int>(_particles.size()) > total) _particles.resize(static_cast<size_t>(total));
    // Emission stops at the total, so with this room reserved births need not reallocate the
    // array.
    _particles.reserve(static_cast<size_t>(total));
}

void ParticleEmitter::setSeed(uint32_t seed) {
    _seed = seed;
    _rng.seed(seed);
}

// The generator keeps its place in the sequence, so replaying an identical run also needs
// setSeed().
void ParticleEmitter::reset() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

void ParticleEmitter::stop() {
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0;
}

float ParticleEmitter::randomMinus1To1() {
    // Our own mapping of the generator's output, independent of the standard
    // library's distributions.
    return static_cast<float>(static_cast<double>(_rng()) / 4294967295.0 * 2.0 - 1.0);
}

// Each draw advances the generator, so adding, dropping or reordering draws changes the later
// particles for a given seed.
void ParticleEmitter::addParticle(const Vec2& origin) {
    const EmitterConfig& c = _config;
    Particle p;
    // A negative life (from a negative variance draw or setting) means none.
    p.timeToLive = std::max(0.f, c.life + c.lifeVar * randomMinus1To1());
    p.pos = Vec2(c.sourcePosition.x + c.posVar.x * randomMinus1To1(),
                 c.sourcePosition.y + c.posVar.y * randomMinus1To1());
    const Color4F start = clampColor({c.startColor.r + c.startColorVar.r * randomMinus1To1(),
                                      c.startColor.g + c.startColorVar.g * randomMinus1To1(),
                                      c.startColor.b + c.startColorVar.b * randomMinus1To1(),
                                      c.startColor.a + c.startColorVar.a * randomMinus1To1()});
    const Color4F end = clampColor({c.endColor.r + c.endColorVar.r * randomMinus1To1(),
                                    c.endColor.g + c.endColorVar.g * randomMinus1To1(),
                                    c.endColor.b + c.endColorVar.b * randomMinus1To1(),
                                    c.endColor.a + c.endColorVar.a * randomMinus1To1()});
    p.color = start;
    // Avoids dividing by zero for a particle with no life; the same update() drops it before it
    // moves.
    const float ttl = p.timeToLive > 0.f ? p.timeToLive : 1.f;
    // Changes are stored per second: red going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(end.r - start.r) / ttl, (end.g - start.g) / ttl, (end.b - start.b) / ttl,
                    (end.a - start.a) / ttl};
    p.size = std::max(0.f, c.startSize + c.startSizeVar * randomMinus1To1());
    // The marker keeps the size constant and also skips the end-size draw.
    if (c.endSize == EmitterConfig::kStartSizeEqualToEndSize) {
        p.deltaSize = 0;
    } else {
        const float endSize = std::max(0.f, c.endSize + c.endSizeVar * randomMinus1To1());
        p.deltaSize = (endSize - p.size) / ttl;
    }
    const float startA = c.startSpin + c.startSpinVar * randomMinus1To1();
    const float endA = c.endSpin + c.endSpinVar * randomMinus1To1();
    p.rotation = startA;
    p.deltaRotation = (endA - startA) / ttl;
    p.startPos = origin;
    const float a = (c.angle + c.angleVar * randomMinus1To1()) * static_cast<float>(M_PI) / 180.f;
    const float s = c.speed + c.speedVar * randomMinus1To1();
    // An angle of 90 degrees at speed 100 gives a velocity of about (0, 100).
    p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
    p.radialAccel = c.radialAccel + c.radialAccelVar * randomMinus1To1();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * randomMinus1To1();
    // Replaces the start spin with the heading, sign reversed: straight up gives -90. The spin
    // rate computed above still applies.
    if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.f / static_cast<float>(M_PI);
    _particles.push_back(p);
}

void ParticleEmitter::update(float dt, const Vec2& origin) {
    // The negated comparison also rejects NaN; infinity needs its own test.
    if (!(dt > 0.f) || !std::isfinite(dt)) return;
    const int total = _config.totalParticles;
    if (_active && _config.emissionRate > 0.f) {
        const float rate = 1.f / _config.emissionRate;
        if (getParticleCount() < total) _emitCounter += dt;
        // At 10 particles per second the interval is 0.1, so a step of 0.25 emits two and carries
        // about 0.05 over to the next step.
        while (getParticleCount() < total && _emitCounter > rate) {
            addParticle(origin);
            _emitCounter -= rate;
        }
        // Never bank more than one particle's worth while the pool is full.
        if (_emitCounter > rate) _emitCounter = rate;
    }
    if (_active) {
        _elapsed += dt;
        // Tested after emission, so the step that crosses the duration still emits its share.
        if (_config.duration != EmitterConfig::kDurationInfinity && _config.duration < _elapsed) stop();
    }
    const EmitterConfig& c = _config;
    // Survivors are packed towards the front in their old order. keep never passes i, so no unread
    // particle is overwritten.
    size_t keep = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) continue;
        Vec2 radial;
        const float len = p.pos.length();
        // A particle exactly at the origin has no outward direction; radial stays zero and only
        // gravity acts on it.
        if (len > 0.f) radial = p.pos / len;
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        Vec2 tangential(-radial.y, radial.x);
        radial = radial * p.radialAccel;
        tangential = tangential * p.tangentialAccel;
        const Vec2 accel = radial + tangential + c.gravity;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity -100 and dt 0.1 give velocity -10 and a move of -1.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        _particles[keep++] = p;
    }
    _particles.resize(keep);
}

}  // namespace engine
