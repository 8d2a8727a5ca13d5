/*
 * Covers the parsing of atlas text from memory and from files, in two notations for regions, and
 * the log the recorder keeps of atlases created and disposed. The recorder is shared by the whole
 * process, so the fixture empties it before each test; otherwise the counts would include earlier
 * atlases.
 */
#include "platform/skeleton/Atlas.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/skeleton/SkeletonRecorder.h"
#include "tests/platform/skeleton/SkeletonTestFiles.h"

using namespace skeleton_test;

namespace {

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SkeletonRecorder::clear();
        dir = makeTempDir();
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { removeTree(dir); }
    std::string dir;
};

// Parses text without a file. "pics/" is the directory put in front of page names, which turns
// b.png into pics/b.png.
spAtlas* fromText(const std::string& text) {
    return spAtlas_create(text.data(), static_cast<int>(text.size()), "pics/", nullptr);
}

TEST_F(AtlasTest, ReadsPagesAndRegionsOfTheClassicForm) {
    writeFile(dir + "hero.atlas", kAtlas);
    spAtlas* atlas = spAtlas_createFromFile((dir + "hero.atlas").c_str(), nullptr);
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->pages.size(), 1u);
    const spAtlasPage& page = *atlas->pages[0];
    EXPECT_EQ(page.texturePath, dir + "hero.png");
    EXPECT_EQ(page.width, 64);
    EXPECT_EQ(page.minFilter, "Linear");
    spAtlasRegion* head = spAtlas_findRegion(atlas, "head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->page, &page);
    EXPECT_EQ(head->x, 2);
    EXPECT_EQ(head->height, 8);
    EXPECT_EQ(head->originalWidth, 20);
    EXPECT_EQ(head->offsetX, 1);
    // Texture coordinates are fractions of the page: the region starts at x = 2 and its right edge
    // at 18 is divided by the page width of 64.
    EXPECT_FLOAT_EQ(head->u2, 18.f / 64.f);
    spAtlasRegion* body = spAtlas_findRegion(atlas, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->degrees, 90);
    // A turned region covers height x width on the page.
    EXPECT_FLOAT_EQ(body->u2, 50.f / 64.f);
    EXPECT_FLOAT_EQ(body->v2, 10.f / 32.f);
    EXPECT_EQ(spAtlas_findRegion(atlas, "tail"), nullptr);
    spAtlas_dispose(atlas);
}

TEST_F(AtlasTest, ReadsTheLaterBoundsFormAndSeveralPages) {
    spAtlas* atlas = fromText(
        "a.png\nsize: 10,10\npma: true\nstar\nbounds: 1,2,3,4\noffsets: 1,1,5,6\n\n"
        "b.png\nsize: 8,8\nmoon\nbounds: 0,0,8,8\n");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->pages.size(), 2u);
    EXPECT_TRUE(atlas->pages[0]->pma);
    EXPECT_EQ(atlas->pages[1]->texturePath, "pics/b.png");
    spAtlasRegion* star = spAtlas_findRegion(atlas, "star");
    ASSERT_NE(star, nullptr);
    // bounds lists x, y, width and height, so 1,2,3,4 gives width 3. offsets ends with the
    // original size, so 1,1,5,6 gives an original height of 6.
    EXPECT_EQ(star->width, 3);
    EXPECT_EQ(star->originalHeight, 6);
    // The blank line closed the first page, so moon must point at the second. The region holds a
    // plain pointer, while the atlas's page list holds the page in a smart pointer.
    EXPECT_EQ(spAtlas_findRegion(atlas, "moon")->page, atlas->pages[1].get());
    spAtlas_dispose(atlas);
}

TEST_F(AtlasTest, BadTextGivesNoAtlas) {
    const char* cases[] = {
        "",                                  // nothing at all
        "\n\n",                              // blank lines only
        "size: 4,4\n",                       // a property before any page
        "a.png\nsize: four,4\n",             // not a number
        "a.png\nsize: 4,4\nr\n  xy: 1\n",    // too few values
        "a.png\nr\n  bounds: 1,2,3\n",       // bounds needs four
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(fromText(text), nullptr);
        // Only the presence of a message is checked, so its wording is free to change.
        EXPECT_STRNE(spAtlas_getLastError(), "");
    }
    // Rejected text must not even be recorded as created: a parser that registered the atlas first
    // and dropped it on an error would fail here.
    EXPECT_EQ(engine::SkeletonRecorder::createdCount(engine::SkeletonObject::Atlas), 0u);
}

TEST_F(AtlasTest, MissingFileGivesNoAtlas) {
    EXPECT_EQ(spAtlas_createFromFile((dir + "none.atlas").c_str(), nullptr), nullptr);
    EXPECT_EQ(spAtlas_createFromFile(nullptr, nullptr), nullptr);
    writeFile(dir + "empty.atlas", "");
    EXPECT_EQ(spAtlas_createFromFile((dir + "empty.atlas").c_str(), nullptr), nullptr);
    spAtlas_dispose(nullptr);  // harmless
}

TEST_F(AtlasTest, RecordsCreationWithItsFileAndDisposal) {
    writeFile(dir + "hero.atlas", kAtlas);
    spAtlas* atlas = spAtlas_createFromFile((dir + "hero.atlas").c_str(), nullptr);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(engine::SkeletonRecorder::liveCount(engine::SkeletonObject::Atlas), 1u);
    spAtlas_dispose(atlas);
    auto events = engine::SkeletonRecorder::events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].created);
    EXPECT_EQ(events[0].source, dir + "hero.atlas");
    EXPECT_FALSE(events[1].created);
    // Both events must name the same object, which pairs the disposal with its creation.
    EXPECT_EQ(events[1].object, events[0].object);
    EXPECT_EQ(engine::SkeletonRecorder::liveCount(engine::SkeletonObject::Atlas), 0u);
}

}  // namespace
