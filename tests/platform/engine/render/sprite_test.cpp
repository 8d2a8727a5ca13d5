/*
 * Checks how sprites get their picture and size from files, textures and sheet frames, and how the
 * shared caches hold on to both. Each case that needs a picture writes it to the fixture's
 * directory and then loads it through a sprite or a cache. A source that cannot be loaded gives a
 * null object, or a false result that leaves an existing sprite as it was. The exact cache counts
 * hold only if a case starts with empty caches. The last cases run actions on the clock to change
 * the frame or flip of a sprite in the running scene.
 */
#include "RenderFixture.h"
#include "platform/engine/render/ActionSprite.h"
#include "platform/engine/render/Animation.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Actions.h"

using namespace engine;

class SpriteTest : public RenderFixture {};

TEST_F(SpriteTest, ContentSizeIsThePixelSize) {
    ASSERT_TRUE(rendertest::writePng(dir.file("a.png"), 30, 12, 0xFF0000FF));
    ASSERT_TRUE(rendertest::writeJpeg(dir.file("b.jpg"), 9, 40, 0x00FF00));
    struct Case { std::string file; Size size; };
    // Neither picture is square, so swapped width and height would show up, for PNG and JPEG
    // alike.
    const Case cases[] = {{dir.file("a.png"), {30, 12}}, {dir.file("b.jpg"), {9, 40}}};
    for (const Case& c : cases) {
        Sprite* s = Sprite::create(c.file);
        ASSERT_NE(s, nullptr) << c.file;
        EXPECT_EQ(s->getContentSize(), c.size);
        EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    EXPECT_EQ(Sprite::create(dir.file("missing.png")), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    // Without an argument the result is a valid sprite with no texture and no size, unlike the
    // empty path above, which counts as a file that cannot be loaded.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
    EXPECT_EQ(empty->getTexture(), nullptr);
    Texture2D* tex = TextureCache::getInstance()->addImage(dir.file("a.png"));
    // The content size comes from the rectangle, 8 x 5, not from the 30 x 12 texture.
    Sprite* part = Sprite::createWithTexture(tex, Rect(10, 2, 8, 5));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(8, 5));
    EXPECT_EQ(Sprite::createWithTexture(nullptr, Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    // A frame needs its picture: none over a missing file or a null texture.
    EXPECT_EQ(SpriteFrame::create(dir.file("missing.png"), Rect(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(SpriteFrame::createWithTexture(nullptr, Rect(0, 0, 4, 4)), nullptr);
}

TEST_F(SpriteTest, ReinitialisingKeepsTheNodeAndFailureKeepsTheOldPicture) {
    ASSERT_TRUE(rendertest::writePng(dir.file("one.png"), 20, 10, 0xFF0000FF));
    ASSERT_TRUE(rendertest::writePng(dir.file("two.png"), 7, 33, 0x0000FFFF));
    Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    Sprite* s = Sprite::create(dir.file("one.png"));
    parent->addChild(s, 3, 42);
    s->setPosition(100, 50);
    s->setScale(2.f, 0.5f);
    s->setAnchorPoint(Vec2(0.2f, 0.8f));
    s->setRotation(30);
    s->setColor(Color3B(10, 20, 30));
    s->setOpacity(99);
    // The move takes 10 s, so after one short tick it is still running while the picture is
    // exchanged.
    s->runAction(MoveBy::create(10.f, Vec2(100, 0)));
    tick();

    // Only texture and content size may change. The anchor is a good witness: a new sprite starts
    // at (0.5, 0.5), so a full reset would lose (0.2, 0.8).
    ASSERT_TRUE(s->initWithFile(dir.file("two.png")));
    EXPECT_EQ(s->getContentSize(), Size(7, 33));
    EXPECT_EQ(s->getTexture()->getPath(), dir.file("two.png"));
    EXPECT_EQ(s->getParent(), parent);
    EXPECT_EQ(s->getTag(), 42);
    EXPECT_EQ(s->getLocalZOrder(), 3);
    EXPECT_EQ(s->getScaleX(), 2.f);
    EXPECT_EQ(s->getScaleY(), 0.5f);
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.2f, 0.8f));
    EXPECT_EQ(s->getRotation(), 30.f);
    EXPECT_EQ(s->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(s->getOpacity(), 99);
    EXPECT_EQ(s->getNumberOfRunningActions(), 1u);
    // Read after the exchange, so the next tick has to move the sprite from here; a count of
    // running actions alone would not prove that.
    const float x = s->getPositionX();
    tick();
    EXPECT_GT(s->getPositionX(), x);  // the move goes on

    Texture2D* before = s->getTexture();
    // A failed load must not clear the sprite first: texture and size still have to be those of
    // the second picture. The unknown frame name and the null texture below follow the same rule.
    EXPECT_FALSE(s->initWithFile(dir.file("absent.png")));
    EXPECT_EQ(s->getTexture(), before);
    EXPECT_EQ(s->getContentSize(), Size(7, 33));
    EXPECT_FALSE(s->initWithSpriteFrameName("absent"));
    EXPECT_FALSE(s->initWithTexture(nullptr));
    EXPECT_EQ(s->getTexture(), before);
}

TEST_F(SpriteTest, TextureCacheSharesAndRemovalKeepsTexturesInUse) {
    ASSERT_TRUE(rendertest::writePng(dir.file("t.png"), 4, 4, 0xFFFFFFFF));
    TextureCache* cache = TextureCache::getInstance();
    Sprite* a = Sprite::create(dir.file("t.png"));
    Sprite* b = Sprite::create(dir.file("t.png"));
    ASSERT_TRUE(a && b);
    // Both sprites load the same path, so the second gets the cached texture and the count stays
    // at 1.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(cache->getTextureForKey(dir.file("t.png")), a->getTexture());
    // This sprite is in no scene, so the test keeps its own reference until the release() below.
    a->retain();
    // Keeps the first texture alive to the end of the test. Its address then cannot be given to
    // the newly decoded one, which is what makes the pointer comparison below meaningful.
    RefPtr<Texture2D> seen(a->getTexture());
    cache->removeTexture(a->getTexture());
    EXPECT_EQ(cache->getTextureForKey(dir.file("t.png")), nullptr);
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 4);  // still alive for the picture
    Texture2D* fresh = cache->addImage(dir.file("t.png"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, seen.get());  // decoded anew after removal
    cache->removeTextureForKey(dir.file("t.png"));
    cache->removeTextureForKey(dir.file("t.png"));  // twice: nothing happens
    cache->removeTexture(nullptr);
    cache->removeTextureForKey("never added");
    EXPECT_EQ(cache->getTextureCount(), 0u);
    a->release();
    // A failed load leaves no entry behind, so the count stays 0.
    EXPECT_EQ(cache->addImage(dir.file("absent.png")), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(SpriteTest, SheetFramesFromPropertyLists) {
    ASSERT_TRUE(rendertest::makeImage(64, 32, [](int x, int) { return x < 32 ? 0xFF0000FFu : 0x00FF00FFu; })
                    .saveToPng(dir.file("sheet.png")));
    // Three kinds of entry: a complete frame, one trimmed from 32 x 24 to 30 x 20 with an offset,
    // and one whose rectangle has a single pair of numbers and cannot be parsed.
    const std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>left.png</key><dict>
      <key>frame</key><string>{{0,0},{32,32}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{32,32}</string></dict>
    <key>right.png</key><dict>
      <key>frame</key><string>{{32,4},{30,20}}</string><key>offset</key><string>{1,-1}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{32,24}</string></dict>
    <key>broken.png</key><dict><key>frame</key><string>{{1,2}}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";
    ASSERT_TRUE(rendertest::writeText(dir.file("sheet.plist"), plist));
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(dir.file("sheet.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(dir.file("sheet.plist")));
    EXPECT_EQ(frames->getSpriteFrameCount(), 2u);  // the malformed one is skipped
    SpriteFrame* right = frames->getSpriteFrameByName("right.png");
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(right->getRect().equals(Rect(32, 4, 30, 20)));
    EXPECT_EQ(right->getOriginalSize(), Size(32, 24));
    Sprite* s = Sprite::createWithSpriteFrameName("right.png");
    ASSERT_NE(s, nullptr);
    // The content size is that of the untrimmed picture, so trimming a sheet does not change the
    // layout.
    EXPECT_EQ(s->getContentSize(), Size(32, 24));
    // Half of the trimmed margin plus the offset from the list: x = (32 - 30) / 2 + 1 = 2 and y =
    // (24 - 20) / 2 - 1 = 1.
    EXPECT_EQ(s->getOffsetPosition(), Vec2(2, 1));
    EXPECT_TRUE(s->isFrameDisplayed(right));

    frames->removeSpriteFramesFromFile(dir.file("sheet.plist"));
    EXPECT_EQ(frames->getSpriteFrameByName("right.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(dir.file("sheet.plist")));
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 64);  // the picture keeps its texture

    // Bad sheets add nothing and never crash.
    rendertest::writeText(dir.file("bad.plist"), "<plist><dict><key>frames</key>");
    rendertest::writeText(dir.file("notex.plist"), "<plist><dict><key>frames</key><dict/></dict></plist>");
    frames->addSpriteFramesWithFile(dir.file("bad.plist"));
    frames->addSpriteFramesWithFile(dir.file("notex.plist"));
    frames->addSpriteFramesWithFile(dir.file("absent.plist"));
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    frames->addSpriteFrame(SpriteFrame::create(dir.file("sheet.png"), Rect(0, 0, 8, 8)), "eight");
    // Draining the pool drops the temporary reference from create() and leaves the cache as the
    // only holder. Without this step the frame would still count as used and would survive the
    // clean-up below.
    PoolManager::drain();
    ASSERT_NE(frames->getSpriteFrameByName("eight"), nullptr);
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameByName("eight"), nullptr);
}

TEST_F(SpriteTest, FrameAnimationShowsFramesOnTheTicks) {
    // The dog of the last page: the right pose three times, then the left, 0.1 s each.
    ASSERT_TRUE(rendertest::writePng(dir.file("dog.png"), 240, 121, 0xFFFFFFFF));
    Texture2D* tex = TextureCache::getInstance()->addImage(dir.file("dog.png"));
    // The two poses lie side by side, so the x of the texture rectangle, 0 or 120, tells which one
    // is shown.
    SpriteFrame* left = SpriteFrame::createWithTexture(tex, Rect(0, 0, 120, 121));
    SpriteFrame* right = SpriteFrame::createWithTexture(tex, Rect(120, 0, 120, 121));
    Scene* scene = runScene();
    Sprite* dog = Sprite::createWithSpriteFrame(left);
    scene->addChild(dog);
    Animate* animate = Animate::create(Animation::createWithSpriteFrames({right, right, right, left}, 0.1f));
    ASSERT_NE(animate, nullptr);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    dog->runAction(animate);
    struct Step { float dt; float rectX; };
    // The steps add up to 0.05, 0.15, 0.25, 0.35 and 0.45 s. The first four fall in the middle of
    // a frame, away from rounding at the borders; the last is past the 0.4 s and must keep the
    // final pose. The dog starts on the left pose, so the first step already has to change it.
    const Step steps[] = {{0.05f, 120}, {0.1f, 120}, {0.1f, 120}, {0.1f, 0}, {0.1f, 0}};
    tick(0.f);
    for (const Step& st : steps) {
        tick(st.dt);
        EXPECT_EQ(dog->getTextureRect().origin.x, st.rectX);
    }
    // A finished animation is taken off the sprite.
    EXPECT_EQ(dog->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(SpriteTest, FlipActionsActOnPicturesOnly) {
    ASSERT_TRUE(rendertest::writePng(dir.file("f.png"), 2, 2, 0xFFFFFFFF));
    Scene* scene = runScene();
    Sprite* s = Sprite::create(dir.file("f.png"));
    Node* plain = Node::create();
    scene->addChild(s);
    scene->addChild(plain);
    // Both flips are instant, so a single tick runs the whole sequence. The nullptr ends the
    // argument list.
    s->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), nullptr));
    // A plain node cannot be flipped; the action just has to run through without effect.
    plain->runAction(FlipX::create(true));
    tick();
    EXPECT_TRUE(s->isFlippedX());
    EXPECT_TRUE(s->isFlippedY());
    // The reverse of flipping to true is flipping to false, and the sprite is flipped at this
    // point, so the change can be seen.
    s->runAction(FlipX::create(true)->reverse());
    tick();
    EXPECT_FALSE(s->isFlippedX());
}
