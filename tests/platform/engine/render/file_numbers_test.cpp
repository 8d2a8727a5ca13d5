// Numbers of any size in sheet and particle files: values no float can hold
// make a frame malformed or read as the key's default, counts beyond an
// int's range are the nearest int, and texture bounds of any size draw.
#include "RenderFixture.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Plist.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SpriteFrameCache.h"

using namespace engine;

namespace {

// Both helpers write to one fixed name in the fixture's directory and return its path, so a second
// call in the same test reuses the path of the first. A test must be done with one file before it
// asks for the next.
class FileNumbersTest : public RenderFixture {
protected:
    // The format argument is a whole value element, not a bare number, so a case can choose
    // between an integer and a real. The frames argument is the key and dict pairs that go inside
    // the frames dict.
    std::string sheet(const std::string& format, const std::string& frames) {
        const std::string path = dir.file("sheet.plist");
        rendertest::writeText(path, "<plist><dict><key>frames</key><dict>" + frames +
                                        "</dict><key>metadata</key><dict><key>format</key>" + format +
                                        "</dict></dict></plist>");
        return path;
    }
    std::string particles(const std::string& keys) {
        const std::string path = dir.file("p.plist");
        rendertest::writeText(path, "<plist><dict>" + keys + "</dict></plist>");
        return path;
    }
};

TEST_F(FileNumbersTest, BraceFormsWithNumbersBeyondFloatAreMalformed) {
    Rect r;
    Vec2 p;
    // The largest float is about 3.4e38. One number beyond it, in the origin or in the size,
    // refuses the whole rectangle.
    EXPECT_FALSE(parsePlistRect("{{2.6e69,2},{5,3}}", &r));
    EXPECT_FALSE(parsePlistRect("{{0,0},{1e39,3}}", &r));
    EXPECT_FALSE(parsePlistPoint("{-4e38,0}", &p));
    // 3e38 is still below 3.4e38, so the limit is the float's range and not some smaller bound.
    ASSERT_TRUE(parsePlistRect("{{3e38,2},{5,3}}", &r));  // the largest floats still read
    EXPECT_FLOAT_EQ(r.origin.x, 3e38f);
}

TEST_F(FileNumbersTest, FramesWithNumbersBeyondFloatAreSkipped) {
    Texture2D* texture = Texture2D::createWithImage(rendertest::solidImage(4, 4, 0xFF0000FF));
    struct Case { const char* what; std::string format, frame; };
    const Case cases[] = {
        {"format 2 origin", "<integer>2</integer>", "<key>frame</key><string>{{2.6e69,2},{5,3}}</string>"},
        {"format 3 size", "<integer>3</integer>", "<key>textureRect</key><string>{{0,0},{1e40,1}}</string>"},
        {"format 0 width", "<integer>0</integer>", "<key>width</key><real>1e300</real>"},
        {"format 0 offset", "<integer>0</integer>", "<key>offsetX</key><real>-1e39</real>"},
        {"format beyond int", "<real>1e300</real>", "<key>frame</key><string>{{0,0},{1,1}}</string>"},
    };
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        // The good frame carries the keys of several formats at once: frame, textureRect, and x
        // with width and height. One text can so be read under the different formats of the table,
        // and it shows that a bad neighbour does not cost the sheet its other frames.
        const std::string path = sheet(c.format, "<key>bad</key><dict>" + c.frame +
                                                     "</dict><key>good</key><dict><key>frame</key>"
                                                     "<string>{{0,0},{2,2}}</string><key>textureRect</key>"
                                                     "<string>{{0,0},{2,2}}</string><key>x</key>"
                                                     "<real>1</real><key>width</key><real>2</real>"
                                                     "<key>height</key><real>2</real></dict>");
        cache->addSpriteFramesWithFile(path, texture);
        EXPECT_EQ(cache->getSpriteFrameByName("bad"), nullptr) << c.what;
        // When the format number itself cannot be read, the test makes no demand on the good
        // frame. The text is wrapped in std::string because comparing two char pointers would
        // compare addresses.
        if (std::string(c.what) != "format beyond int") {
            EXPECT_NE(cache->getSpriteFrameByName("good"), nullptr) << c.what;
        }
        // The cache is shared and the cases use the same path and frame names. Without this reset,
        // the good frame of one case could answer the lookup of the next.
        cache->resetForTests();
    }
}

TEST_F(FileNumbersTest, ParticleCountsBeyondIntAreTheNearestInt) {
    struct Case { const char* count; int total; };
    // 3e9 is past the largest int, 2147483647, and must end at the emitter's cap; wrapped around
    // it would be -1294967296. The int nearest to -1e70 is negative, and the total expected for it
    // is 0.
    const Case cases[] = {{"<integer>1e70</integer>", ParticleEmitter::kMaxParticles},
                          {"<real>-1e70</real>", 0},
                          {"<real>3e9</real>", ParticleEmitter::kMaxParticles},
                          {"<integer>25</integer>", 25}};
    for (const Case& c : cases) {
        ParticleSystemQuad* p = ParticleSystemQuad::create(particles(
            std::string("<key>maxParticles</key>") + c.count +
            "<key>blendFuncSource</key><real>1e300</real><key>blendFuncDestination</key><integer>1</integer>"));
        ASSERT_NE(p, nullptr) << c.count;
        EXPECT_EQ(p->getTotalParticles(), c.total) << c.count;
        // A blend source that no float holds must not make the emitter additive.
        EXPECT_FALSE(p->isBlendAdditive()) << c.count;
    }
}

TEST_F(FileNumbersTest, ParticleValuesBeyondFloatReadAsTheDefault) {
    ParticleSystemQuad* p = ParticleSystemQuad::create(particles(
        "<key>maxParticles</key><integer>5</integer><key>speed</key><real>1e39</real>"
        "<key>duration</key><real>-1e300</real><key>angle</key><real>3e38</real>"));
    ASSERT_NE(p, nullptr);
    // 1e39 does not fit a float, so the speed reads as if its key were absent, and so does the
    // duration. The angle of 3e38 fits and is kept.
    EXPECT_EQ(p->getSpeed(), 0.f);
    EXPECT_EQ(p->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_FLOAT_EQ(p->getAngle(), 3e38f);
}

// Texel bounds beyond an int's range still draw the texture inside them.
TEST_F(FileNumbersTest, TextureBoundsOfAnySizeDraw) {
    const Image texture = rendertest::solidImage(2, 2, 0x00FF00FF);
    // The renderer's whole design space (1024 x 768) onto the 2 x 2 texture.
    const Vec2 square[4] = {{0, 0}, {1024, 0}, {1024, 768}, {0, 768}};
    // The other fields stay as an identity transform has them, so the corner (1024, 768) lands on
    // texel (2, 2).
    AffineTransform localToTexel;
    localToTexel.a = 2.f / 1024.f;
    localToTexel.d = 2.f / 768.f;
    // 3e9 is just past an int's range and 1e30 is past that of a 64-bit integer too.
    for (float bound : {3e9f, 1e30f}) {
        // A new renderer for each bound keeps the pixels of the first pass from satisfying the
        // second.
        Renderer r(4, 4);
        r.drawTexturedPolygon(texture, square, 4, AffineTransform(), localToTexel,
                              Rect(-bound, -bound, 2 * bound, 2 * bound), Color4B(255, 255, 255, 255),
                              BlendMode::NORMAL);
        // Pixel (1, 1) of a frame 4 pixels wide starts at byte (1 * 4 + 1) * 4 = 20. Green at 255
        // with red at 0 shows that the texture was drawn there.
        const uint8_t* pixel = &r.frame()[(1 * 4 + 1) * 4];
        EXPECT_EQ(pixel[1], 255) << bound;
        EXPECT_EQ(pixel[0], 0) << bound;
    }
}

}  // namespace
