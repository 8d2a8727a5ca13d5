/*
 * Drives progress bars and particle systems with the fixture's clock and checks the values they
 * report; no case here reads a drawn frame. The progress cases first compute the filled region
 * directly from midpoint, change rate and percentage, then let actions move the percentage as time
 * passes. The particle cases compare presets, follow a system from emission to the death of its
 * last particle, and load settings from property lists. Nodes join the running scene before the
 * clock moves, because the ticks reach actions and particles through that scene.
 */
#include "RenderFixture.h"
#include "platform/engine/render/ActionProgress.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/ProgressTimer.h"
#include "platform/engine/render/Sprite.h"

using namespace engine;

class ProgressTest : public RenderFixture {};

TEST_F(ProgressTest, BarRegionFollowsMidpointAndRate) {
    ASSERT_TRUE(rendertest::writePng(dir.file("bar.png"), 200, 20, 0xFFFFFFFF));
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(dir.file("bar.png")));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));
    bar->setType(ProgressTimer::Type::BAR);
    // Regions are fractions of the bar. Along an axis with rate 1 the size is the percentage and
    // the origin is midpoint * (1 - size): midpoint 1 at 25 % gives 1 * 0.75 = 0.75, midpoint 0.5
    // at 50 % gives 0.25. An axis with rate 0 stays full, so its origin is 0 whatever the
    // midpoint.
    struct Case { Vec2 mid; Vec2 rate; float pct; Rect region; };
    const Case cases[] = {
        {{0, 0}, {1, 0}, 0, {0, 0, 0, 1}},        // the splash bar, empty
        {{0, 0}, {1, 0}, 25, {0, 0, 0.25f, 1}},   // fills from the left edge
        {{0, 0}, {1, 0}, 100, {0, 0, 1, 1}},
        {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},  // from the right edge
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},  // from the middle
        {{0, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},    // upwards
    };
    for (const Case& c : cases) {
        bar->setMidpoint(c.mid);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.pct);
        const Rect r = bar->getBarRegion();
        EXPECT_NEAR(r.origin.x, c.region.origin.x, 1e-5);
        EXPECT_NEAR(r.origin.y, c.region.origin.y, 1e-5);
        EXPECT_NEAR(r.size.width, c.region.size.width, 1e-5);
        EXPECT_NEAR(r.size.height, c.region.size.height, 1e-5);
    }
    // Values outside 0 to 100 are clamped to the nearer bound, so the result can be compared
    // exactly.
    bar->setPercentage(250);
    EXPECT_EQ(bar->getPercentage(), 100.f);
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0.f);
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTest, ProgressToRunsOnTheTicks) {
    ASSERT_TRUE(rendertest::writePng(dir.file("bar.png"), 10, 10, 0xFFFFFFFF));
    Scene* scene = runScene();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(dir.file("bar.png")));
    scene->addChild(bar);
    bar->setPercentage(20);
    // The action starts from the bar's current 20. After 0.64 of 1.28 s it is half-way: 20 + 80 *
    // 0.5 = 60.
    bar->runAction(ProgressTo::create(1.28f, 100));
    tick(0.64f);
    EXPECT_NEAR(bar->getPercentage(), 60.f, 1e-3);
    // This tick is longer than the 0.64 s left; the value must stop exactly on the target and not
    // run past it.
    tick(1.f);
    EXPECT_EQ(bar->getPercentage(), 100.f);
    bar->runAction(ProgressFromTo::create(1.f, 100, 0));
    tick(0.25f);
    EXPECT_NEAR(bar->getPercentage(), 75.f, 1e-3);
    // On a node that is no bar nothing happens.
    Node* plain = Node::create();
    scene->addChild(plain);
    // The tick outlasts the action, so its start, its updates and its end all meet a plain node.
    // There is nothing to compare: the case passes by getting through.
    plain->runAction(ProgressTo::create(0.1f, 50));
    tick(0.2f);
}

class ParticleTest : public RenderFixture {};

TEST_F(ParticleTest, PresetsCarryTheirSettings) {
    ParticleSun* sun = ParticleSun::create();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->getTotalParticles(), 350);
    EXPECT_FLOAT_EQ(sun->getEmissionRate(), 350.f);
    EXPECT_EQ(sun->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_TRUE(sun->isBlendAdditive());
    EXPECT_EQ(sun->getAngleVar(), 360.f);
    EXPECT_EQ(sun->getEndSize(), ParticleSystem::START_SIZE_EQUAL_TO_END_SIZE);
    struct Case { const char* name; ParticleSystem* system; int total; bool additive; float duration; };
    const Case cases[] = {
        {"fire", ParticleFire::create(), 250, true, -1},
        {"flower", ParticleFlower::create(), 250, true, -1},
        {"explosion", ParticleExplosion::create(), 700, false, 0.1f},
        {"snow", ParticleSnow::createWithTotalParticles(80), 80, false, -1},
    };
    for (const Case& c : cases) {
        // The name in the message tells which row failed, as all rows share these lines.
        ASSERT_NE(c.system, nullptr) << c.name;
        EXPECT_EQ(c.system->getTotalParticles(), c.total) << c.name;
        EXPECT_EQ(c.system->isBlendAdditive(), c.additive) << c.name;
        EXPECT_FLOAT_EQ(c.system->getDuration(), c.duration) << c.name;
    }
}

TEST_F(ParticleTest, ClampedStartColourAndAutoRemovalAfterTheLastParticle) {
    // The bamboo's sparkles: sun preset, green 50, life 0.3, 1.3 s of emission.
    Scene* scene = runScene();
    ParticleSun* s = ParticleSun::create();
    s->setStartColor(Color4F(0.5f, 50.f, 0.f, 1.f));
    s->setLife(0.3f);
    s->setSpeed(80);
    s->setDuration(1.3f);
    s->setAutoRemoveOnFinish(true);
    scene->addChild(s);
    // Six ticks of 1/60 s make 0.1 s, well inside the emission time, so particles must be alive to
    // inspect.
    tick(1 / 60.f, 6);
    ASSERT_GT(s->getParticleCount(), 0);
    EXPECT_EQ(s->getStartColor().g, 50.f);  // kept as given
    for (const Particle& p : s->getEmitter().particles()) {
        EXPECT_LE(p.color.g, 1.f);
        EXPECT_GE(p.color.r, 0.f);
    }
    // Auto-removal drops the scene's reference, and the checks after the loop still read the
    // system, so the test holds one of its own.
    s->retain();
    int ticks = 6;
    // The limit of 600 ticks turns a system that is never removed into a failed check instead of
    // an endless loop. The count starts at 6 for the ticks already spent.
    while (s->getParent() && ticks < 600) {
        tick();
        ++ticks;
    }
    EXPECT_EQ(s->getParent(), nullptr);
    EXPECT_FALSE(s->isActive());
    EXPECT_EQ(s->getParticleCount(), 0);
    // Emission ends at 1.3 s; the last particles live at most 0.3 + 0.5 s.
    EXPECT_GE(ticks, 78);
    EXPECT_LE(ticks, 78 + 50);
    s->release();
}

TEST_F(ParticleTest, WithoutAutoRemoveTheSystemStays) {
    Scene* scene = runScene();
    ParticleFlower* f = ParticleFlower::create();
    f->setDuration(0.5f);
    f->setSpeed(150.5f);
    scene->addChild(f);
    // Ten seconds pass, far more than the 0.5 s of emission, so the system has finished but keeps
    // its place in the scene.
    tick(1 / 60.f, 600);
    EXPECT_EQ(f->getParent(), scene);
    EXPECT_FALSE(f->isActive());
    // A finished system can be started again in place, without being added to the scene anew.
    f->resetSystem();
    EXPECT_TRUE(f->isActive());
    tick(1 / 60.f, 5);
    EXPECT_GT(f->getParticleCount(), 0);
    f->stopSystem();
    EXPECT_FALSE(f->isActive());
}

TEST_F(ParticleTest, SystemsFromPropertyLists) {
    ASSERT_TRUE(rendertest::writePng(dir.file("dot.png"), 8, 8, 0xFFFFFFFF));
    // The texture is named without a directory and has to be found beside the list. Source 770
    // with destination 1 is the pair that must be read as additive blending.
    rendertest::writeText(dir.file("p.plist"), R"(<plist><dict>
      <key>maxParticles</key><integer>40</integer><key>duration</key><real>-1</real>
      <key>particleLifespan</key><real>2</real><key>speed</key><real>30</real>
      <key>startColorRed</key><real>3</real><key>startColorAlpha</key><real>1</real>
      <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
      <key>textureFileName</key><string>dot.png</string></dict></plist>)");
    ParticleSystemQuad* p = ParticleSystemQuad::create(dir.file("p.plist"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 40);
    // The list holds no rate; it follows from particles over lifespan, 40 / 2 = 20 per second.
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 20.f);
    EXPECT_TRUE(p->isBlendAdditive());
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->getPixelsWide(), 8);
    // Cut-off XML gives no system at all, not one with default settings.
    rendertest::writeText(dir.file("bad.plist"), "<plist><dict><key>x</key>");
    EXPECT_EQ(ParticleSystemQuad::create(dir.file("bad.plist")), nullptr);
    EXPECT_EQ(ParticleSystemQuad::create(dir.file("absent.plist")), nullptr);
}
