/*
 * Drives the skeleton JSON reader through its C-style functions and compares the resulting data
 * with known texts: plain reading, scaling, two skin layouts, refused documents, deep nesting,
 * file input and loader ownership. The fixture builds an atlas, a loader from the atlas and a
 * reader from the loader, then disposes them in reverse order. A successful read hands back data
 * that the test itself disposes, while a refused one returns null and leaves its reason in
 * json->error. Object counts and events come from a static recorder, so it is cleared before the
 * objects are made.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonRecorder.h"
#include "tests/platform/skeleton/SkeletonTestFiles.h"

using namespace skeleton_test;
using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {

class SkeletonJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkeletonRecorder::clear();
        atlas = spAtlas_create(kAtlas, static_cast<int>(std::strlen(kAtlas)), "", nullptr);
        // A null atlas ends SetUp here and the test body is then skipped, so no test runs with a
        // missing loader or reader.
        ASSERT_NE(atlas, nullptr);
        loader = spEngineAttachmentLoader_create(atlas);
        json = spSkeletonJson_createWithLoader(loader);
    }
    void TearDown() override {
        spSkeletonJson_dispose(json);
        spAttachmentLoader_dispose(loader);
        spAtlas_dispose(atlas);
    }
    spAtlas* atlas = nullptr;
    spAttachmentLoader* loader = nullptr;
    spSkeletonJson* json = nullptr;
};

TEST_F(SkeletonJsonTest, ReadsBonesSlotsSkinsEventsAndAnimations) {
    spSkeletonData* data = spSkeletonJson_readSkeletonData(json, kSkeleton);
    ASSERT_NE(data, nullptr) << json->error;
    // The version comes from the "spine" entry of the header object, not from a key of its own
    // name.
    EXPECT_EQ(data->version, "3.8.99");
    ASSERT_EQ(data->bones.size(), 2u);
    EXPECT_EQ(data->bones[1]->parent, data->bones[0].get());
    spSlotData* body = spSkeletonData_findSlot(data, "body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->boneData->name, "hip");
    EXPECT_FLOAT_EQ(body->r, 1.f);
    EXPECT_FLOAT_EQ(body->g, 0.f);
    // The colour "ff000080" is four hex pairs in the order red, green, blue, alpha. The last pair
    // is 0x80 = 128, giving 128 / 255, about 0.502.
    EXPECT_NEAR(body->a, 128.f / 255.f, 1e-6);
    ASSERT_NE(data->defaultSkin, nullptr);
    // Skins are searched by slot index and attachment name. "head" is the second slot in the text,
    // hence index 1.
    spAttachment* head2 = spSkin_getAttachment(data->defaultSkin, 1, "head2");
    ASSERT_NE(head2, nullptr);
    // The atlas has no "head2" region; the attachment is resolved through its "path" entry, so it
    // shares the region of "head".
    EXPECT_EQ(head2->region, spAtlas_findRegion(atlas, "head"));
    EXPECT_EQ(head2->rendererObject, atlas->pages[0].get());
    EXPECT_EQ(spSkeletonData_findEvent(data, "step")->intValue, 3);
    // The duration is the latest key time over all timelines: the rotation ends at 1.5, after the
    // event at 0.5. Those two timelines also make up the count of 2 below.
    EXPECT_FLOAT_EQ(spSkeletonData_findAnimation(data, "walk")->duration, 1.5f);
    EXPECT_EQ(spSkeletonData_findAnimation(data, "walk")->timelineCount, 2);
    EXPECT_FLOAT_EQ(spSkeletonData_findAnimation(data, "idle")->duration, 0.25f);
    EXPECT_EQ(spSkeletonData_findAnimation(data, "run"), nullptr);
    spSkeletonData_dispose(data);
}

TEST_F(SkeletonJsonTest, ScaleAppliesToLengthsAndGeometryNotToAngles) {
    // The scale must be set before reading, because it is applied while the data is built. Halving
    // turns the hip's x, y and length of 10, 20 and 5 into 5, 10 and 2.5, and leaves its rotation
    // at 90.
    json->scale = 0.5f;
    spSkeletonData* data = spSkeletonJson_readSkeletonData(json, kSkeleton);
    ASSERT_NE(data, nullptr) << json->error;
    const spBoneData& hip = *data->bones[1];
    EXPECT_FLOAT_EQ(hip.x, 5.f);
    EXPECT_FLOAT_EQ(hip.y, 10.f);
    EXPECT_FLOAT_EQ(hip.length, 2.5f);
    EXPECT_FLOAT_EQ(hip.rotation, 90.f);
    spAttachment* body = spSkin_getAttachment(data->defaultSkin, 0, "body");
    EXPECT_FLOAT_EQ(body->width, 5.f);
    EXPECT_FLOAT_EQ(body->y, 1.f);
    spSkeletonData_dispose(data);
}

TEST_F(SkeletonJsonTest, ReadsTheSkinListFormOfLaterExports) {
    // Here the skins are an array of named objects instead of an object keyed by skin name. The
    // empty "head" entry takes its region from its own name, and "red" must be kept although it
    // has no attachments.
    const char* text = R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root"}],
        "skins":[{"name":"default","attachments":{"s":{"head":{}}}},{"name":"red"}]})";
    spSkeletonData* data = spSkeletonJson_readSkeletonData(json, text);
    ASSERT_NE(data, nullptr) << json->error;
    ASSERT_EQ(data->skins.size(), 2u);
    EXPECT_NE(spSkin_getAttachment(data->defaultSkin, 0, "head"), nullptr);
    EXPECT_NE(spSkeletonData_findSkin(data, "red"), nullptr);
    spSkeletonData_dispose(data);
}

TEST_F(SkeletonJsonTest, FaultyDocumentsGiveNoDataAndSayWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule and leaves out sections it does not need. The "ghost" row has
    // neither bones nor slots and still gets as far as the slot lookup, so an absent section is
    // not an error in itself.
    const Case cases[] = {
        {"{", "Invalid skeleton JSON"},
        {"[1,2]", "not an object"},
        {R"({"bones":[{"name":"a","parent":"nobody"}]})", "Parent bone not found: nobody"},
        {R"({"bones":[{"x":1}]})", "Bone without a name"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"b"}]})", "Slot bone not found: b"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a","color":"zz"}]})", "Bad slot colour"},
        {R"({"skins":{"default":{"ghost":{}}}})", "Skin slot not found: ghost"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":{"default":{"s":{"tail":{}}}}})",
         "Region not found in atlas: tail"},
        {R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],"skins":{"default":{"s":{"x":{"type":"blob"}}}}})",
         "Unknown attachment type: blob"},
        {R"({"animations":{"a":{"bones":{"leg":{}}}}})", "Bone not found: leg"},
        {R"({"animations":{"a":{"slots":{"eye":{}}}}})", "Slot not found: eye"},
        {R"({"animations":{"a":{"events":[{"time":1,"name":"boom"}]}}})", "Event not found: boom"},
        {R"({"bones":{"name":"a"}})", "bones is not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The same reader serves all rows, so each failure has to replace the message of the row
        // before. Messages are matched as substrings, which leaves room for extra detail around
        // them.
        EXPECT_EQ(spSkeletonJson_readSkeletonData(json, c.text), nullptr);
        EXPECT_NE(json->error.find(c.error), std::string::npos) << json->error;
    }
    // A refused document must not even count as created: data that was recorded and then disposed
    // on failure would still show up here.
    EXPECT_EQ(SkeletonRecorder::createdCount(SkeletonObject::SkeletonData), 0u);
}

// Nesting deep enough to exhaust a recursive reader's stack: unclosed text is
// refused, closed text reads, and only its first levels count as keys.
TEST_F(SkeletonJsonTest, DeeplyNestedDocumentsNeitherCrashNorRecurseWithoutEnd) {
    constexpr size_t kDepth = 1000000;
    const std::string unclosed = R"({"animations":{"a":)" + std::string(kDepth, '[');
    EXPECT_EQ(spSkeletonJson_readSkeletonData(json, unclosed.c_str()), nullptr);
    EXPECT_NE(json->error.find("Invalid skeleton JSON"), std::string::npos) << json->error;

    std::string keys;
    // Each round opens an array and an object, so 100,000 rounds nest 200,000 levels. The second
    // loop closes them in mirrored order around the innermost 0.
    for (size_t i = 0; i < kDepth / 10; ++i) keys += R"([{"time":1,"k":)";
    keys += "0";
    for (size_t i = 0; i < kDepth / 10; ++i) keys += "}]";
    const std::string closed = R"({"animations":{"a":{"deform":)" + keys + "}}}";
    spSkeletonData* data = spSkeletonJson_readSkeletonData(json, closed.c_str());
    ASSERT_NE(data, nullptr) << json->error;
    ASSERT_EQ(data->animations.size(), 1u);
    // Every level carries time 1, so the duration is 1 however many levels the reader looks at.
    EXPECT_FLOAT_EQ(data->animations[0]->duration, 1.f);
    EXPECT_GT(data->animations[0]->timelineCount, 0);
    // With a key at each of 100,000 levels, a count below 100 shows that the search for keys stops
    // at a limited depth.
    EXPECT_LT(data->animations[0]->timelineCount, 100);
    spSkeletonData_dispose(data);
}

TEST_F(SkeletonJsonTest, NonRegionAttachmentsNeedNoAtlasRegion) {
    // Neither "box" nor "p" is a region of the atlas, so a region lookup for these types would
    // make the whole read fail.
    const char* text = R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"a"}],
        "skins":{"default":{"s":{"box":{"type":"boundingbox","vertexCount":4},"p":{"type":"point"}}}}})";
    spSkeletonData* data = spSkeletonJson_readSkeletonData(json, text);
    ASSERT_NE(data, nullptr) << json->error;
    spAttachment* box = spSkin_getAttachment(data->defaultSkin, 0, "box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, SP_ATTACHMENT_BOUNDING_BOX);
    EXPECT_EQ(box->vertexCount, 4);
    EXPECT_EQ(box->region, nullptr);
    spSkeletonData_dispose(data);
}

TEST_F(SkeletonJsonTest, FileReadingRecordsTheSourceAndMissingFilesFail) {
    std::string dir = makeTempDir();
    writeFile(dir + "hero.json", kSkeleton);
    // makeTempDir returns the folder with a trailing slash, so file names are appended directly.
    spSkeletonData* data = spSkeletonJson_readSkeletonDataFile(json, (dir + "hero.json").c_str());
    ASSERT_NE(data, nullptr) << json->error;
    EXPECT_EQ(data->source, dir + "hero.json");
    // The events are fetched before the data is disposed, so that the last one is still the
    // creation of the data and carries the file's path.
    auto events = SkeletonRecorder::events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, SkeletonObject::SkeletonData);
    EXPECT_EQ(events.back().source, dir + "hero.json");
    spSkeletonData_dispose(data);

    EXPECT_EQ(spSkeletonJson_readSkeletonDataFile(json, (dir + "none.json").c_str()), nullptr);
    EXPECT_NE(json->error.find("Unable to read skeleton file"), std::string::npos);
    // A null path and a null reader both have to give null. With no reader there is no error text
    // to look at, so only the result is checked.
    EXPECT_EQ(spSkeletonJson_readSkeletonDataFile(json, nullptr), nullptr);
    EXPECT_EQ(spSkeletonJson_readSkeletonDataFile(nullptr, "x"), nullptr);
    removeTree(dir);
}

// This test stays outside the fixture because the fixture's loader would be counted as well. A
// reader made straight from an atlas creates one loader and takes it along when disposed, unlike
// one made with createWithLoader, whose loader the caller disposes. The atlas remains the caller's
// in both cases.
TEST(SkeletonJsonOwnLoader, ReaderWithItsOwnLoaderDisposesIt) {
    SkeletonRecorder::clear();
    spAtlas* atlas = spAtlas_create(kAtlas, static_cast<int>(std::strlen(kAtlas)), "", nullptr);
    spSkeletonJson* json = spSkeletonJson_create(atlas);
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::AttachmentLoader), 1u);
    spSkeletonJson_dispose(json);
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::AttachmentLoader), 0u);
    spAtlas_dispose(atlas);
}

}  // namespace
