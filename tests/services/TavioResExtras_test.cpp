// Labels, texture packs, packed-frame pictures and particle textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/engine/base/Log.h"
#include "platform/engine/render/Label.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Sprite3D.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/SpriteFrameCache.h"
#include "platform/engine/render/TextureCache.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"
#include "tests/services/ResTestEnv.h"

using namespace engine;

namespace {

// A font of the system, copied into the test's own folders under the names the code asks for. The
// tests that use it need it installed.
const char kDejaVu[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One frame of 12 x 8 that starts at x = 4 in the sheet, neither turned nor trimmed. The start
// away from zero shows whether a rectangle was counted from the frame or from the sheet.
const char kPackSheet[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>Bintang.png</key><dict>
      <key>frame</key><string>{{4,0},{12,8}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{12,8}}</string>
      <key>sourceSize</key><string>{12,8}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>)";

class TavioResExtrasTest : public restest::ResTestEnv {
protected:
    // ASSERT_TRUE returns from this helper only. When the font is missing the calling test runs on
    // and then fails at its own label check as well.
    void copyFont(const std::string& name) {
        std::ifstream in(kDejaVu, std::ios::binary);
        ASSERT_TRUE(in) << "fonts-dejavu-core is needed";
        writeText(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    // The sheet's metadata names no picture, so the two files belong together by their shared base
    // name, which is also the name given to loadTexturePack.
    void writePack() {
        writeText("tpack/ui.plist", kPackSheet);
        writePng("tpack/ui.png", 32, 16);
    }
};

// The font exists below R1/ alone, so a label can be made only if the root is put before the name.
// No gfx/ folder is added, unlike for pictures.
TEST_F(TavioResExtrasTest, LabelsFindTheirFontBelowTheRoot) {
    copyFont("R1/fonts/gothicB.ttf");
    TavioRes::respath = "R1/";
    Label* label = TavioRes::createLabelTTF("Halo", "fonts/gothicB.ttf", 18, Size::ZERO, TextHAlignment::LEFT,
                                            TextVAlignment::TOP);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Halo");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 18.f);

    // The form with a TTFConfig must resolve the font name inside the config in the same way.
    Label* fromConfig =
        TavioRes::createLabelTTF(TTFConfig("fonts/gothicB.ttf", 16), "Dua", TextHAlignment::CENTER, 100);
    ASSERT_NE(fromConfig, nullptr);
    EXPECT_EQ(fromConfig->getHorizontalAlignment(), TextHAlignment::CENTER);

    Label* system = TavioRes::createLabelSystemFont("Tiga", "fonts/gothicB.ttf", 14, Size(50, 20),
                                                    TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    ASSERT_NE(system, nullptr);
    // The label keeps the resolved path, root included, as its font name.
    EXPECT_EQ(system->getSystemFontName(), "R1/fonts/gothicB.ttf");
}

// Fonts are treated differently from pictures: the caller gets null, but nothing is logged and the
// assetLoaded flag is not set to false.
TEST_F(TavioResExtrasTest, MissingFontGivesNoLabelAndNoReport) {
    LogCapture capture;
    EXPECT_EQ(TavioRes::createLabelTTF("x", "fonts/none.ttf", 12, Size::ZERO, TextHAlignment::LEFT,
                                       TextVAlignment::TOP),
              nullptr);
    EXPECT_EQ(TavioRes::createLabelTTF(TTFConfig("fonts/none.ttf", 12), "x", TextHAlignment::LEFT, 0), nullptr);
    EXPECT_EQ(capture.count("HILANG"), 0u);
    EXPECT_TRUE(TavioUserData::LoadBoolData("assetLoaded", true));
}

TEST_F(TavioResExtrasTest, TexturePacksActOnlyInPackMode) {
    writePack();
    // Outside pack mode the call does nothing, even though both pack files exist.
    TavioRes::loadTexturePack("ui");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("Bintang.png"), nullptr);

    TavioRes::mode = 1;
    TavioRes::loadTexturePack("ui");
    // Loads are not counted: after two of them, the single unload further down removes the frames.
    TavioRes::loadTexturePack("ui");  // loaded once
    ASSERT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName("Bintang.png"), nullptr);
    Sprite* star = TavioRes::createSprite("Bintang.png", false);
    ASSERT_NE(star, nullptr);
    // This is the size of the frame, not of the 32 x 16 sheet.
    EXPECT_EQ(star->getContentSize(), Size(12, 8));
    // The rectangle counts from the frame's corner, so (2, 1) becomes (4 + 2, 0 + 1) = (6, 1) in
    // the sheet, with its size unchanged.
    SpriteFrame* part = TavioRes::getSpriteFrameWithAdditionalRect("Bintang.png", Rect(2, 1, 4, 4));
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->getRect().equals(Rect(6, 1, 4, 4)));  // cut inside the packed frame
    EXPECT_EQ(TavioRes::getSpriteFrameWithAdditionalRect("Lain.png", Rect(0, 0, 1, 1)), nullptr);

    TavioRes::unloadTexturePack("ui");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("Bintang.png"), nullptr);
    TavioRes::unloadTexturePack("ui");  // already gone: nothing happens
}

TEST_F(TavioResExtrasTest, MissingTexturePackIsReported) {
    TavioRes::mode = 1;
    LogCapture capture;
    TavioRes::loadTexturePack("none");
    // The report names the pack's path, without the sheet's ending.
    const std::vector<std::string> texts = capture.texts();
    // Whole log texts are compared here, so a report that carried an ending such as .plist would
    // not be counted.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "HILANG tpack/none"), 1);
    EXPECT_FALSE(TavioUserData::LoadBoolData("assetLoaded", true));
    // A failed load leaves no frames behind.
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
}

TEST_F(TavioResExtrasTest, ParticleTextureComesFromThePicture) {
    writePng("gfx/Kelip1.png", 8, 8);
    ParticleSystemQuad* particles = ParticleSystemQuad::createWithTotalParticles(10);
    ASSERT_NE(particles, nullptr);
    TavioRes::setParticleTexture(particles, "Kelip1.png");
    ASSERT_NE(particles->getTexture(), nullptr);
    // The texture is the one cached under gfx/Kelip1.png, so the name went through the usual
    // picture folder.
    EXPECT_EQ(particles->getTexture(), TextureCache::getInstance()->getTextureForKey("gfx/Kelip1.png"));
    // A null particle system is accepted and ignored.
    TavioRes::setParticleTexture(nullptr, "Kelip1.png");

    writePack();
    TavioRes::mode = 1;
    TavioRes::loadTexturePack("ui");
    // In pack mode the texture is the whole sheet, shared by its frames. The texture rectangle
    // must be set along with it, or the particles would show all of the 32 x 16 picture.
    TavioRes::setParticleTexture(particles, "Bintang.png");
    EXPECT_EQ(particles->getTexture(),
              SpriteFrameCache::getInstance()->getSpriteFrameByName("Bintang.png")->getTexture());
    EXPECT_TRUE(particles->getTextureRect().equals(Rect(4, 0, 12, 8)));  // the packed frame only
}

}  // namespace

namespace {

class TavioRes3DTest : public restest::ResTestEnv {};

TEST_F(TavioRes3DTest, ModelsResolveBelowTheRootWithoutGfx) {
    // The content is a placeholder word and not a real model; the test looks at paths and
    // textures, not at geometry.
    writeText("R3/models/layang.c3b", "model");
    writePng("R3/models/layang.png", 4, 4);
    TavioRes::respath = "R3/";
    Sprite3D* model = TavioRes::createSprite3D("models/layang.c3b");
    ASSERT_NE(model, nullptr);
    // The model path is the full path on disk, while the texture below is cached under its path
    // from the assets folder, root included.
    EXPECT_EQ(model->getModelPath(), dir() + "assets/R3/models/layang.c3b");
    TavioRes::setSprite3DTexture(model, "models/layang.png");
    EXPECT_EQ(model->getTexture(), TextureCache::getInstance()->getTextureForKey("R3/models/layang.png"));
    ASSERT_NE(model->getMesh(), nullptr);
    // The mesh must keep the texture set through the model above, so a failed lookup may not clear
    // it.
    TavioRes::setMeshTexture(model->getMesh(), "models/none.png");  // a missing texture changes nothing
    EXPECT_EQ(model->getMesh()->getTexture(), model->getTexture());
    writeText("R3/models/lain.c3b", "model");
    // The same node changes to another model. The last argument is optional, as the call with a
    // null node shows.
    TavioRes::initSprite3D(model, "models/lain.c3b", true);
    EXPECT_EQ(model->getModelPath(), dir() + "assets/R3/models/lain.c3b");
    TavioRes::initSprite3D(nullptr, "models/lain.c3b");
    TavioRes::setSprite3DTexture(nullptr, "x");
    TavioRes::setMeshTexture(nullptr, "x");
}

// A missing model is reported like a picture, but the path has no gfx/ and the flag is stored by
// another route.
TEST_F(TavioRes3DTest, MissingModelWritesThePlainSetting) {
    LogCapture capture;
    EXPECT_EQ(TavioRes::createSprite3D("models/none.c3b"), nullptr);
    EXPECT_TRUE(capture.contains("HILANG models/none.c3b"));
    // Read directly from UserDefault under the plain key. The default is true, so false proves
    // that the entry was written.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("assetLoaded", true));
    // Not the scrambled entry that pictures write.
    EXPECT_FALSE(UserDefault::getInstance()->isKeyExist(TavioUserData::storedKeyFor("assetLoaded")));
}

}  // namespace
