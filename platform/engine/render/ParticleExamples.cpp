/*
 * Builds five ready-made gravity-mode particle systems, each from a constant table of settings. A
 * static create function constructs the object and hands it to make, which runs the virtual
 * initWithTotalParticles; that runs the base initialisation first and then lets apply copy the
 * table in through the public setters. Callers may override any setting afterwards, because the
 * tables are read only during initialisation.
 */
#include "platform/engine/render/ParticleExamples.h"

#include "platform/engine/scene/Director.h"

namespace engine {
namespace {

// Where a preset stands, in fractions of the window (plus a fixed offset).
struct Placement {
    float fx, fy, dx, dy;
};

// The tables below fill this by position, so the field order is a contract: a field added or moved
// here must be added or moved in each table too.
struct Preset {
    float duration;
    Vec2 gravity;
    float speed, speedVar;
    float radialAccel, radialAccelVar, tangentialAccel, tangentialAccelVar;
    float angle, angleVar;
    Placement place;
    Vec2 posVar;  // x may be a fraction of the window width, see below
    bool posVarHalfWidth;
    float life, lifeVar;
    float startSize, startSizeVar;
    Color4F startColor, startColorVar, endColor, endColorVar;
    float emissionRate;  // 0: total particles / life (or / duration for a burst)
    bool additive;
};

constexpr float kForever = EmitterConfig::kDurationInfinity;

// duration, gravity, speed +-, radial +-, tangential +-, angle +-, placement,
// position variance, life +-, start size +-, colours, rate, additive
const Preset kFire{kForever, {0, 0}, 60, 20, 0, 0, 0, 0, 90, 10, {0.5f, 0, 0, 60}, {40, 20}, false,
                   3, 0.25f, 54, 10, {0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}, 0, true};
const Preset kSun{kForever, {0, 0}, 20, 5, 0, 0, 0, 0, 90, 360, {0.5f, 0.5f, 0, 0}, {0, 0}, false,
                  1, 0.5f, 30, 10, {0.76f, 0.25f, 0.12f, 1}, {0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}, 0, true};
const Preset kFlower{kForever, {0, 0}, 80, 10, -60, 0, 15, 0, 90, 360, {0.5f, 0.5f, 0, 0}, {0, 0}, false,
                     4, 1, 30, 10, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 1}, {0, 0, 0, 0}, 0, true};
// The only finite duration, so the rate comes from it: 700 particles over 0.1 s is about 7000 a
// second.
const Preset kExplosion{0.1f, {0, 0}, 70, 40, 0, 0, 0, 0, 90, 360, {0.5f, 0.5f, 0, 0}, {0, 0}, false,
                        5, 2, 15, 10, {0.7f, 0.1f, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0},
                        {0.5f, 0.5f, 0.5f, 0}, 0, false};
// The only table with its own rate, so the total does not change how fast flakes appear. At 10 a
// second and a mean life of 45 s, about 450 are alive at once, below the default 700.
const Preset kSnow{kForever, {0, -1}, 5, 1, 0, 1, 0, 1, -90, 5, {0.5f, 1, 0, 10}, {0.5f, 0}, true,
                   45, 15, 10, 5, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}, 10, false};

void apply(ParticleSystem* s, const Preset& p, int total) {
    const Size win = Director::getInstance()->getWinSize();
    s->setDuration(p.duration);
    s->setEmitterMode(ParticleSystem::Mode::GRAVITY);
    s->setGravity(p.gravity);
    s->setSpeed(p.speed);
    s->setSpeedVar(p.speedVar);
    s->setRadialAccel(p.radialAccel);
    s->setRadialAccelVar(p.radialAccelVar);
    s->setTangentialAccel(p.tangentialAccel);
    s->setTangentialAccelVar(p.tangentialAccelVar);
    s->setAngle(p.angle);
    s->setAngleVar(p.angleVar);
    // The window size is read once, so a later resize does not move the system. In a 480 x 320
    // window fire stands at (240, 60) and snow at (240, 330), 10 above the top edge.
    s->setPosition(win.width * p.place.fx + p.place.dx, win.height * p.place.fy + p.place.dy);
    s->setPosVar(p.posVarHalfWidth ? Vec2(win.width * p.posVar.x, p.posVar.y) : p.posVar);
    s->setLife(p.life);
    s->setLifeVar(p.lifeVar);
    s->setStartSize(p.startSize);
    s->setStartSizeVar(p.startSizeVar);
    s->setEndSize(ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    s->setStartColor(p.startColor);
    s->setStartColorVar(p.startColorVar);
    s->setEndColor(p.endColor);
    s->setEndColorVar(p.endColorVar);
    float rate = p.emissionRate;
    // A steady system gets the rate that replaces particles as they die: fire gives 250 / 3, about
    // 83 a second. This relies on kForever not being above zero, and on a non-zero life in tables
    // without a rate.
    if (rate <= 0.f) rate = p.duration > 0.f ? total / p.duration : total / p.life;
    s->setEmissionRate(rate);
    s->setBlendAdditive(p.additive);
}

// Takes over a freshly built object and returns it autoreleased, or deletes it and returns null
// when initialisation fails. It cannot call new itself, since the preset constructors are
// protected.
template <class T>
T* make(T* system, int total) {
    if (!system->initWithTotalParticles(total)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

}  // namespace

// The qualified base call avoids recursing into the override. It must precede apply, and n serves
// both as the particle total and as the basis of the derived rate.
#define LK_PARTICLE_PRESET_IMPL(Name, table)                                                      \
    Name* Name::create() { return make(new Name(), kDefaultTotal); }                              \
    Name* Name::createWithTotalParticles(int n) { return make(new Name(), n); }                   \
    bool Name::initWithTotalParticles(int n) {                                                    \
        if (!ParticleSystemQuad::initWithTotalParticles(n)) return false;                         \
        apply(this, table, n);                                                                    \
        return true;                                                                              \
    }

LK_PARTICLE_PRESET_IMPL(ParticleFire, kFire)
LK_PARTICLE_PRESET_IMPL(ParticleSun, kSun)
LK_PARTICLE_PRESET_IMPL(ParticleFlower, kFlower)
LK_PARTICLE_PRESET_IMPL(ParticleExplosion, kExplosion)
LK_PARTICLE_PRESET_IMPL(ParticleSnow, kSnow)

#undef LK_PARTICLE_PRESET_IMPL

}  // namespace engine
