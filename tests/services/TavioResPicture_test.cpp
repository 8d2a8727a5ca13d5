/*
 * Checks how a picture name becomes a path and what happens when nothing is there. The path is
 * built from the static root, a gfx/ folder unless the name is raw, and in double-resolution mode
 * a further folder before the name. Since root, mode and resolution switch are static members of
 * TavioRes, a test sets them before the call they should affect. Further tests cover cutting
 * frames out of a file, finding the containing folder and reading the root from the store.
 */
#include <gtest/gtest.h>

#include "platform/engine/base/Log.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteFrame.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"
#include "tests/services/ResTestEnv.h"

using namespace engine;

namespace {

class TavioResPictureTest : public restest::ResTestEnv {};

TEST_F(TavioResPictureTest, NamesResolveBelowTheRootAndGfx) {
    // The four pictures have different widths, 30, 31, 32 and 12, so the width alone tells which
    // path was opened.
    writePng("gfx/ButtonHome.png", 30, 20);
    writePng("R1/gfx/ButtonHome.png", 31, 21);
    writePng("R1/ButtonHome.png", 32, 22);
    writeJpeg("gfx/SceneRead1/BGScene1.jpg", 12, 8);
    struct Case {
        const char* root;
        const char* name;
        bool rawPath;
        float width;  // tells which file was opened
    };
    // With root R1/, a plain name opens R1/gfx/ButtonHome.png and a raw one R1/ButtonHome.png. A
    // raw name has to bring its own gfx/.
    const Case cases[] = {
        {"", "ButtonHome.png", false, 30},
        {"R1/", "ButtonHome.png", false, 31},
        {"R1/", "ButtonHome.png", true, 32},
        {"", "gfx/ButtonHome.png", true, 30},
        {"", "SceneRead1/BGScene1.jpg", false, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + c.name + (c.rawPath ? " raw" : ""));
        TavioRes::respath = c.root;
        Sprite* sprite = TavioRes::createSprite(c.name, c.rawPath);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, c.width);
    }
}

TEST_F(TavioResPictureTest, MissingPictureLogsStoresTheFlagAndGivesNothing) {
    writePng("gfx/Ada.png", 4, 4);
    LogCapture capture;
    EXPECT_EQ(TavioRes::createSprite("Hilang.png", false), nullptr);
    // The whole list is compared: one missing picture gives exactly one line, with the path that
    // was tried.
    EXPECT_EQ(capture.texts(), std::vector<std::string>{"HILANG gfx/Hilang.png"});
    EXPECT_FALSE(TavioUserData::LoadBoolData("assetLoaded", true));
    // A later picture that exists does not set the flag back.
    EXPECT_NE(TavioRes::createSprite("Ada.png", false), nullptr);
    EXPECT_FALSE(TavioUserData::LoadBoolData("assetLoaded", true));
    EXPECT_EQ(capture.count("HILANG"), 1u);
}

TEST_F(TavioResPictureTest, MissingPictureLogLinesCarryTheRoot) {
    TavioRes::respath = "somewhere/";
    LogCapture capture;
    // The name is raw, so the reported path has the root but no gfx/.
    EXPECT_EQ(TavioRes::createSprite("X.png", true), nullptr);
    EXPECT_TRUE(capture.contains("HILANG somewhere/X.png"));
}

// In mode 2 even an existing picture is not opened. The missing one is not reported either, so
// null from createSprite does not always mean that the flag was set.
TEST_F(TavioResPictureTest, NoPictureAndNoFlagInAnUnknownMode) {
    writePng("gfx/Ada.png", 4, 4);
    TavioRes::mode = 2;
    LogCapture capture;
    EXPECT_EQ(TavioRes::createSprite("Ada.png", false), nullptr);
    EXPECT_EQ(TavioRes::createSprite("Hilang.png", false), nullptr);
    EXPECT_EQ(capture.count("HILANG"), 0u);
    EXPECT_TRUE(TavioUserData::LoadBoolData("assetLoaded", true));
}

TEST_F(TavioResPictureTest, DoubleResolutionFolderGoesBeforeTheName) {
    // The picture exists in hd_res/ alone, so the sprite can be made only if that folder is put
    // between gfx/ and the name.
    writePng("gfx/hd_res/Ada.png", 8, 8);
    TavioRes::USING_DOUBLE_RESOURCES = true;
    // Without a Java part the device query answers 0: the high-definition set.
    Sprite* sprite = TavioRes::createSprite("Ada.png", false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 8);
}

TEST_F(TavioResPictureTest, InitSpriteChangesThePictureWithoutReport) {
    writePng("gfx/A.png", 4, 4);
    writePng("gfx/B.png", 9, 3);
    Sprite* sprite = TavioRes::createSprite("A.png", false);
    ASSERT_NE(sprite, nullptr);
    TavioRes::initSprite(sprite, "B.png", false);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 9);
    LogCapture capture;
    // A failed change keeps the old picture, 9 wide, and stays silent, where createSprite would
    // log and store the flag.
    TavioRes::initSprite(sprite, "None.png", false);
    TavioRes::initSprite(nullptr, "B.png", false);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 9);
    EXPECT_EQ(capture.count("HILANG"), 0u);
}

TEST_F(TavioResPictureTest, FrameWithRectNeedsItsFile) {
    writePng("sheet.png", 16, 8);
    // Outside pack mode the name is a file path without gfx/, and the rectangle is used as given
    // because there is no frame to count from.
    SpriteFrame* frame = TavioRes::getSpriteFrameWithAdditionalRect("sheet.png", Rect(8, 0, 8, 8));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->getRect().equals(Rect(8, 0, 8, 8)));
    EXPECT_NE(frame->getTexture(), nullptr);
    EXPECT_EQ(TavioRes::getSpriteFrameWithAdditionalRect("none.png", Rect(0, 0, 4, 4)), nullptr);
}

// The path is cut at its last slash or backslash, whichever comes later. Without either, the whole
// name comes back, so c.zip stays c.zip; a lone leading slash leaves an empty string.
TEST_F(TavioResPictureTest, BasenameIsTheContainingFolder) {
    struct Case {
        const char* path;
        const char* folder;
    };
    const Case cases[] = {
        {"a/b/c.zip", "a/b"}, {"c.zip", "c.zip"}, {"a\\b\\c.txt", "a\\b"}, {"a/b\\c", "a/b"},
        {"dir/", "dir"},      {"/top", ""},       {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TavioRes::basename(c.path), c.folder) << c.path;
}

TEST_F(TavioResPictureTest, ShortRootIsReadFromTheStoreAtEveryCall) {
    EXPECT_EQ(TavioRes::getResourcesPath(), "");
    // Four characters are below the limit of five, so the next call reads the store again and sees
    // the new value.
    TavioUserData::SaveStringData("resourcespath", "abcd");
    EXPECT_EQ(TavioRes::getResourcesPath(), "abcd");
    TavioUserData::SaveStringData("resourcespath", "wxyz");
    EXPECT_EQ(TavioRes::getResourcesPath(), "wxyz");
    TavioUserData::SaveStringData("resourcespath", "/data/Resources/");
    EXPECT_EQ(TavioRes::getResourcesPath(), "/data/Resources/");
    // Once five characters or more, the root stays for the process.
    TavioUserData::SaveStringData("resourcespath", "/other/");
    EXPECT_EQ(TavioRes::getResourcesPath(), "/data/Resources/");
    // The call also writes the root into respath, the member that the picture functions build
    // their paths from.
    EXPECT_EQ(TavioRes::respath, "/data/Resources/");
}

TEST_F(TavioResPictureTest, PictureFactoriesUseTheRootAsItIsWithoutReadingTheStore) {
    writePng("gfx/A.png", 5, 5);
    // Nothing exists below /nowhere/, so success shows that createSprite used the unset respath. A
    // stored root takes effect for pictures only after getResourcesPath has been called.
    TavioUserData::SaveStringData("resourcespath", "/nowhere/");
    EXPECT_NE(TavioRes::createSprite("A.png", false), nullptr);
}

}  // namespace
