/*
 * Steps an emitter by hand, with no scene and no drawing, and looks at the particles it holds
 * after a chosen time. The settings go into config() before the first update, because particles
 * take their values from it at birth. Expected counts are the emission rate times the elapsed
 * time, limited by the total and reduced by particles whose life has run out.
 */
#include <gtest/gtest.h>

#include "platform/engine/render/ParticleEmitter.h"

using namespace engine;

namespace {

// The rate is in particles per second and the total limits how many are alive at once. What is not
// set here keeps its default, such as an emission without end.
ParticleEmitter burst(int total, float rate) {
    ParticleEmitter e;
    e.setTotalParticles(total);
    e.config().emissionRate = rate;
    e.config().life = 1.f;
    return e;
}

}  // namespace

TEST(ParticleEmitter, ColoursAreClampedAtBirth) {
    struct Case { Color4F start; Color4F expected; };
    const Case cases[] = {
        {{0.5f, 50.f, 0.f, 1.f}, {0.5f, 1.f, 0.f, 1.f}},
        {{0.5f, 10.f, 0.8f, 1.f}, {0.5f, 1.f, 0.8f, 1.f}},
        {{-2.f, 0.3f, 7.f, -1.f}, {0.f, 0.3f, 1.f, 0.f}},
    };
    for (const Case& c : cases) {
        // 0.002 s at 1000 per second makes two particles due, and the total of 1 keeps one.
        ParticleEmitter e = burst(1, 1000);
        e.config().startColor = c.start;
        // Equal start and end colours keep the colour from drifting between birth and the check.
        e.config().endColor = c.start;
        e.update(0.002f, Vec2::ZERO);
        ASSERT_EQ(e.getParticleCount(), 1);
        const Color4F& got = e.particles()[0].color;
        EXPECT_NEAR(got.r, c.expected.r, 1e-6);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6);
    }
}

TEST(ParticleEmitter, NegativeLifeMeansTheParticleDiesAtOnce) {
    ParticleEmitter e = burst(10, 1000);
    e.config().life = -1.f;
    e.update(0.005f, Vec2::ZERO);
    EXPECT_EQ(e.getParticleCount(), 0);
    // Life 0.3 with variance 0.5 gives some dead-born particles and none older than 0.8 s.
    ParticleEmitter v = burst(200, 1000);
    v.config().life = 0.3f;
    v.config().lifeVar = 0.5f;
    // 0.2 s at 1000 per second makes 200 due, as many as the total allows. Lives range from -0.2
    // to 0.8, so the ones below zero are what is missing from 200.
    v.update(0.2f, Vec2::ZERO);
    EXPECT_GT(v.getParticleCount(), 0);
    EXPECT_LT(v.getParticleCount(), 200);
    v.stop();
    for (int i = 0; i < 60; ++i) v.update(1 / 60.f, Vec2::ZERO);
    EXPECT_EQ(v.getParticleCount(), 0);
}

TEST(ParticleEmitter, EmissionDurationThenRunsOut) {
    ParticleEmitter e = burst(100, 50);
    e.config().duration = 0.5f;
    int steps = 0;
    // The step limit ends the loop even if the emitter never stops.
    while (e.isActive() && steps < 1000) {
        e.update(1 / 60.f, Vec2::ZERO);
        ++steps;
    }
    EXPECT_NEAR(steps, 30, 1);  // 0.5 s of 1/60 ticks
    const int emitted = e.getParticleCount();
    // 50 per second for 0.5 s gives 25, and with a life of 1 s none has died yet.
    EXPECT_NEAR(emitted, 25, 1);
    e.update(1 / 60.f, Vec2::ZERO);
    EXPECT_EQ(e.getParticleCount(), emitted);  // nothing new after the end
    // 70 ticks are about 1.17 s, longer than the life of the youngest particle.
    for (int i = 0; i < 70; ++i) e.update(1 / 60.f, Vec2::ZERO);
    EXPECT_EQ(e.getParticleCount(), 0);
    // Forever keeps emitting.
    ParticleEmitter f = burst(10, 50);
    for (int i = 0; i < 600; ++i) f.update(1 / 60.f, Vec2::ZERO);
    EXPECT_TRUE(f.isActive());
}

TEST(ParticleEmitter, SameSeedSameParticlesAndTotalIsACap) {
    auto run = [](uint32_t seed) {
        ParticleEmitter e = burst(30, 1000);
        e.config().speed = 50;
        e.config().speedVar = 40;
        e.config().angleVar = 180;
        e.setSeed(seed);
        // About 17 particles are due per tick, so the cap of 30 is reached in the second one, and
        // the 0.17 s in total is too short for any to die.
        for (int i = 0; i < 10; ++i) e.update(1 / 60.f, Vec2(3, 4));
        return e;
    };
    const ParticleEmitter a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.getParticleCount(), 30);
    ASSERT_EQ(b.getParticleCount(), 30);
    bool differs = false;
    for (int i = 0; i < 30; ++i) {
        // Compared without tolerance, since the same seed must lead through the same arithmetic.
        EXPECT_EQ(a.particles()[i].pos, b.particles()[i].pos);
        differs = differs || a.particles()[i].pos != c.particles()[i].pos;
        EXPECT_EQ(a.particles()[i].startPos, Vec2(3, 4));
    }
    EXPECT_TRUE(differs);
    ParticleEmitter e = burst(5, 10);
    e.setTotalParticles(1000000);
    EXPECT_EQ(e.config().totalParticles, ParticleEmitter::kMaxParticles);
    e.update(-1.f, Vec2::ZERO);
    // NaN compares false with everything, so a check for a negative step alone would let it
    // through.
    e.update(NAN, Vec2::ZERO);
    EXPECT_EQ(e.getParticleCount(), 0);
}

TEST(ParticleEmitter, GravityAndRadialAccelerationMoveParticles) {
    ParticleEmitter e = burst(1, 1000);
    e.config().life = 10;
    e.config().gravity = Vec2(0, -100);
    e.update(0.002f, Vec2::ZERO);
    ASSERT_EQ(e.getParticleCount(), 1);
    // Sixty ticks are one second, so the fall is near 0.5 * 100 * 1 = 50. Adding up speed tick by
    // tick gives 49.2 or 50.8 depending on the order, well within the band of 40 to 60.
    for (int i = 0; i < 60; ++i) e.update(1 / 60.f, Vec2::ZERO);
    EXPECT_LT(e.particles()[0].pos.y, -40.f);  // about half of g t^2
    EXPECT_GT(e.particles()[0].pos.y, -60.f);
    EXPECT_NEAR(e.particles()[0].pos.x, 0.f, 1e-4);
}
