#pragma once
// Gravity-mode particle simulation, apart from any node so it can be stepped
// and checked on its own. Every emitter draws from its own seeded generator,
// so the same settings and seed give the same particles.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/base/Types.h"

namespace engine {

struct Particle {
    Vec2 pos;        // relative to the emitter's origin at birth
    Vec2 startPos;   // the emitter's origin (world space) at birth
    Vec2 dir;        // velocity, units per second
    Color4F color;
    Color4F deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    float radialAccel = 0, tangentialAccel = 0;
};

struct EmitterConfig {
    static constexpr float kDurationInfinity = -1.f;
    static constexpr float kStartSizeEqualToEndSize = -1.f;

    int totalParticles = 0;
    float duration = kDurationInfinity;
    float emissionRate = 0;  // particles per second
    float life = 0, lifeVar = 0;
    float startSize = 0, startSizeVar = 0;
    float endSize = kStartSizeEqualToEndSize, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    float angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    Vec2 sourcePosition, posVar;
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    bool rotationIsDir = false;
};

class ParticleEmitter {
public:
    static constexpr int kMaxParticles = 10000;  // guards against absurd totals

    ParticleEmitter();

    EmitterConfig& config() { return _config; }
    const EmitterConfig& config() const { return _config; }
    // Changes the capacity; living particles beyond it are dropped.
    void setTotalParticles(int total);

    void setSeed(uint32_t seed);
    uint32_t getSeed() const { return _seed; }

    // Restarts emission (elapsed time back to zero); existing particles die.
    void reset();
    // Ends emission; living particles run out their lives.
    void stop();
    bool isActive() const { return _active; }
    float getElapsed() const { return _elapsed; }

    // One step: emit what is due, then age and move every particle.
    // `origin` is the emitter's origin in world space, kept by new particles.
    void update(float dt, const Vec2& origin);

    const std::vector<Particle>& particles() const { return _particles; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }

private:
    float randomMinus1To1();
    void addParticle(const Vec2& origin);

    EmitterConfig _config;
    std::mt19937 _rng;
    uint32_t _seed;
    std::vector<Particle> _particles;
    bool _active = true;
    float _elapsed = 0;
    float _emitCounter = 0;
};

}  // namespace engine
