/*
 * Renders small scenes into an in-memory frame and compares chosen pixels, or whole frames, with
 * expected colours. A case builds nodes under the shared Director, ticks the clock where particles
 * or transitions need time, calls render() and reads the result through at(). Design space has y
 * pointing up while frame rows run downwards, so row() converts between them. The red and blue
 * picture written in SetUp makes a swapped, shifted or cropped side visible in a single pixel. The
 * last case compares a larger scene with a stored picture, within a tolerance.
 */
#include <cstdlib>

#include "GoldenScene.h"
#include "RenderFixture.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/ParticleExamples.h"
#include "platform/engine/render/ProgressTimer.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/scene/Transition.h"

using namespace engine;

namespace {

// Packs the four bytes of a pixel as 0xRRGGBBAA, the form of the literals in the tests. Shifting
// the bytes one by one keeps the result independent of the machine's byte order. Both x and y must
// lie inside the frame, as no range is checked. In a frame 1024 wide, (10, 757) starts at byte
// (757 * 1024 + 10) * 4 = 3100712.
uint32_t at(const Renderer& r, int x, int y) {
    const uint8_t* p = &r.frame()[(static_cast<size_t>(y) * r.getWidth() + x) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Frame row of a design y (1024 x 768 frame, y up in design space).
int row(float designY) { return 767 - static_cast<int>(designY); }

}  // namespace

class RendererTest : public RenderFixture {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case goes on without its
    // picture.
    void SetUp() override {
        RenderFixture::SetUp();
        // 4 x 2: left half red, right half blue.
        ASSERT_TRUE(rendertest::makeImage(4, 2, [](int x, int) { return x < 2 ? 0xFF0000FFu : 0x0000FFFFu; })
                        .saveToPng(dir.file("rb.png")));
    }
};

TEST_F(RendererTest, PicturesFollowPositionAnchorAndFlip) {
    Scene* scene = runScene();
    Sprite* s = Sprite::create(dir.file("rb.png"));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(10, 10);
    scene->addChild(s);
    Renderer r;
    // With the anchor at its lower left corner the 4 x 2 picture covers columns 10 to 13 and rows
    // 10 to 11 in design space. Flipping swaps the colours but must not move the covered area, so
    // columns 9 and 14 stay background both times.
    struct Case { bool flipX; uint32_t left, right; };
    const Case cases[] = {{false, 0xFF0000FF, 0x0000FFFF}, {true, 0x0000FFFF, 0xFF0000FF}};
    for (const Case& c : cases) {
        s->setFlippedX(c.flipX);
        r.render(Director::getInstance());
        EXPECT_EQ(at(r, 10, row(10.5f)), c.left);
        EXPECT_EQ(at(r, 13, row(11.5f)), c.right);
        EXPECT_EQ(at(r, 14, row(10.5f)), 0x000000FFu);  // just outside
        EXPECT_EQ(at(r, 9, row(10.5f)), 0x000000FFu);
    }
    // Centre anchor and scale 2 about it: 8 x 4 around (100, 100).
    s->setFlippedX(false);
    s->setAnchorPoint(Vec2(0.5f, 0.5f));
    s->setPosition(100, 100);
    s->setScale(2);
    r.render(Director::getInstance());
    // The picture spans columns 96 to 103, red up to 99 and blue from 100; column 104 is the first
    // one outside.
    EXPECT_EQ(at(r, 96, row(98.5f)), 0xFF0000FFu);
    EXPECT_EQ(at(r, 103, row(101.5f)), 0x0000FFFFu);
    EXPECT_EQ(at(r, 104, row(100)), 0x000000FFu);
}

TEST_F(RendererTest, ColourOpacityCascadeAndVisibility) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(0, 255, 0, 255)));
    Node* parent = Node::create();
    // Both cascade flags are needed for the parent's opacity and tint to reach the sprite. The
    // green layer is a sibling, not a child, so it stays opaque and untinted.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 255));
    scene->addChild(parent);
    Sprite* s = Sprite::create(dir.file("rb.png"));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(20, 20);
    parent->addChild(s);
    Renderer r;
    r.render(Director::getInstance());
    EXPECT_EQ(at(r, 500, 300), 0x00FF00FFu);
    // Red texel, magenta tint keeps red, half opacity over green.
    EXPECT_EQ(at(r, 20, row(20.5f)), 0x807F00FFu);
    // Blue texel with the green channel cut by the tint, over green.
    EXPECT_EQ(at(r, 23, row(20.5f)), 0x007F80FFu);
    // The sprite's own flag stays as it is; hiding the parent is enough to take the child off the
    // frame.
    parent->setVisible(false);
    r.render(Director::getInstance());
    EXPECT_EQ(at(r, 20, row(20.5f)), 0x00FF00FFu);
}

TEST_F(RendererTest, SameSceneSameBytes) {
    Scene* scene = runScene();
    scene->addChild(LayerColor::create(Color4B(10, 20, 30, 255)));
    ParticleExplosion* boom = ParticleExplosion::create();
    boom->setTexture(TextureCache::getInstance()->addImage(dir.file("rb.png")));
    boom->setBlendAdditive(true);
    scene->addChild(boom);
    Label* l = Label::createWithTTF("Halo", rendertest::dejaVuSans(), 30);
    l->setPosition(200, 200);
    l->setRotation(12);
    scene->addChild(l);
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(dir.file("rb.png")));
    bar->setScale(40);
    bar->setPosition(600, 600);
    bar->setPercentage(70);
    scene->addChild(bar);
    tick(1 / 60.f, 3);
    // No tick passes between the two renders, so both draw the same particle state and must agree
    // in every byte.
    Renderer a, b;
    a.render(Director::getInstance());
    b.render(Director::getInstance());
    EXPECT_EQ(a.frame(), b.frame());
    ASSERT_TRUE(a.writePng(dir.file("frame.png")));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(dir.file("frame.png")));
    EXPECT_EQ(back.getWidth(), 1024);
    EXPECT_EQ(back.getHeight(), 768);
    // PNG is lossless, so the file read back has to equal the frame byte for byte, alpha included.
    EXPECT_TRUE(std::equal(a.frame().begin(), a.frame().end(), back.getData()));
    // Radial bars draw, and every percentage is safe.
    bar->setType(ProgressTimer::Type::RADIAL);
    // Covers the empty and the full circle, a quarter and a half turn, and a nearly closed one.
    // The pixels are not compared; each value only has to get through a render.
    for (float p : {0.f, 1.f, 25.f, 50.f, 99.9f, 100.f}) {
        bar->setPercentage(p);
        a.render(Director::getInstance());
    }
}

TEST_F(RendererTest, ProgressBarShowsItsFilledPart) {
    Scene* scene = runScene();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(dir.file("rb.png")));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(0, 0);
    bar->setScale(100);  // 400 x 200
    scene->addChild(bar);
    Renderer r;
    // A quarter of 400 units is 100, so column 50 is filled and column 150 is not. The bar crops
    // the picture and does not squeeze it: squeezed into 100 units, column 50 would already be
    // blue.
    bar->setPercentage(25);
    r.render(Director::getInstance());
    EXPECT_EQ(at(r, 50, row(100)), 0xFF0000FFu);
    EXPECT_EQ(at(r, 150, row(100)), 0x000000FFu);
    bar->setPercentage(100);
    r.render(Director::getInstance());
    EXPECT_EQ(at(r, 350, row(100)), 0x0000FFFFu);
}

TEST_F(RendererTest, ParticlesDrawOnlyTheirTextureRectangle) {
    Scene* scene = runScene();
    Texture2D* tex = TextureCache::getInstance()->addImage(dir.file("rb.png"));
    struct Case { const char* what; Rect rect; uint32_t centre; };
    const Case cases[] = {
        {"left half", Rect(0, 0, 2, 2), 0xFF0000FFu},
        {"right half", Rect(2, 0, 2, 2), 0x0000FFFFu},
    };
    for (const Case& c : cases) {
        // One still particle, 40 units wide, at (300, 300).
        ParticleSystemQuad* p = ParticleSystemQuad::createWithTotalParticles(1);
        // At 100 per second one tick is enough to emit, and the total of 1 caps the count. The
        // long life keeps the particle there for the render, and white at start and end leaves the
        // texture's colours unchanged.
        p->setEmissionRate(100);
        p->setLife(10);
        p->setStartSize(40);
        p->setStartColor(Color4F(1, 1, 1, 1));
        p->setEndColor(Color4F(1, 1, 1, 1));
        p->setPosition(300, 300);
        p->setTextureWithRect(tex, c.rect);
        scene->addChild(p);
        tick();
        ASSERT_EQ(p->getParticleCount(), 1) << c.what;
        Renderer r;
        r.render(Director::getInstance());
        EXPECT_EQ(at(r, 300, row(300)), c.centre) << c.what;
        // The particle reaches from 280 to 320. If the whole texture were drawn, one of the
        // samples on either side would show the other half's colour.
        EXPECT_EQ(at(r, 285, row(300)), c.centre) << c.what;
        EXPECT_EQ(at(r, 315, row(300)), c.centre) << c.what;
        // The next row draws at the same spot, so the old particle has to go first.
        p->removeFromParent();
    }
}

TEST_F(RendererTest, TransitionsDrawBothScenes) {
    Scene* first = Scene::create();
    first->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    Director::getInstance()->runWithScene(first);
    tick();
    Renderer r;
    struct Case { const char* what; std::function<Scene*(Scene*)> wrap; };
    const Case cases[] = {
        {"fade", [](Scene* s) { return TransitionFade::create(1.f, s); }},
        {"fade-up", [](Scene* s) { return TransitionFadeUp::create(1.f, s); }},
        {"page turn", [](Scene* s) { return TransitionPageTurn::create(1.f, s, false); }},
        {"page turn back", [](Scene* s) { return TransitionPageTurn::create(1.f, s, true); }},
    };
    // Tells the colour of the outgoing scene: 255 for red, 0 for blue. The incoming scene takes
    // the other colour, so the two can be told apart in every round.
    uint8_t red = 255;
    for (const Case& c : cases) {
        Scene* next = Scene::create();
        next->addChild(LayerColor::create(red ? Color4B(0, 0, 255, 255) : Color4B(255, 0, 0, 255)));
        Director::getInstance()->replaceScene(c.wrap(next));
        tick();
        // The transitions last 1 s; this brings them to about the half-way point.
        tick(0.5f);
        ASSERT_TRUE(Director::getInstance()->isTransitionRunning()) << c.what;
        r.render(Director::getInstance());
        // The first renderer is used again in each round while this one is new, so equal frames
        // show that nothing from an earlier frame is left in the output.
        Renderer again;
        again.render(Director::getInstance());
        EXPECT_EQ(r.frame(), again.frame()) << c.what;
        // Frame rows count from the top: row 10 is near the upper edge, row 760 near the lower
        // one, both in the middle column.
        const uint8_t* top = &r.frame()[(10 * 1024 + 512) * 4];
        const uint8_t* bottom = &r.frame()[(760 * 1024 + 512) * 4];
        const std::string what = c.what;
        if (what == "fade") {
            EXPECT_LE(r.frame()[(384 * 1024 + 512) * 4], 10) << "half-way through a fade is black";
        } else if (what == "fade-up") {
            // The top still shows the outgoing scene; the risen half is a mix.
            EXPECT_EQ(red ? top[0] : top[2], 255) << what;
            EXPECT_GT(bottom[0], 60) << what;
            EXPECT_GT(bottom[2], 60) << what;
        } else {
            // Half-way, both colours are on the screen.
            bool sawRed = false, sawBlue = false;
            // Looks at every 97th pixel. The step is a multiple of 4, so i always points at a red
            // byte, and 97 does not divide the width of 1024, so the sampled columns shift from
            // row to row.
            for (size_t i = 0; i < r.frame().size(); i += 4 * 97) {
                sawRed = sawRed || (r.frame()[i] > 200 && r.frame()[i + 2] < 60);
                sawBlue = sawBlue || (r.frame()[i + 2] > 200 && r.frame()[i] < 60);
            }
            EXPECT_TRUE(sawRed && sawBlue) << what;
        }
        // The transition has to be over before the next round replaces the scene again.
        tick(1.f);
        tick();
        EXPECT_FALSE(Director::getInstance()->isTransitionRunning()) << c.what;
        red = red ? 0 : 255;
    }
}

TEST_F(RendererTest, GoldenSceneMatches) {
    // Clears the shared Director first, so the golden scene does not depend on what the fixture
    // has set up.
    Director::resetForTests();
    const Image frame = goldenscene::render(dir.path());
    Image golden;
    const std::string path = std::string(LK_RENDER_GOLDEN_DIR) + "/scene.png";
    ASSERT_TRUE(golden.initWithImageFile(path)) << path;
    // The loop below uses one offset for both pictures, so different sizes must stop the test
    // here.
    ASSERT_EQ(golden.getWidth(), frame.getWidth());
    ASSERT_EQ(golden.getHeight(), frame.getHeight());
    size_t off = 0;
    int worst = 0;
    for (size_t i = 0; i < frame.getDataLen(); i += 4) {
        int d = 0;
        // A pixel's difference is that of its worst channel. It counts as off from 25 upwards; 24
        // still passes.
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(frame.getData()[i + c]) - int(golden.getData()[i + c])));
        worst = std::max(worst, d);
        off += d > 24;
    }
    // Small tolerance: FreeType's hinting may move a glyph edge by a step.
    EXPECT_LT(off, frame.getDataLen() / 4 / 200) << "worst channel difference " << worst;
    // Saved as soon as one pixel is off, even when the test passes, so that the drift can be
    // looked at.
    if (off) frame.saveToPng(dir.file("scene-actual.png"));
}
