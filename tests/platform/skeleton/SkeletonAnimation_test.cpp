/*
 * Tests who owns the skeleton data behind a scene node and how the director drives the node's
 * tracks. Nodes come from factory functions and are released by draining the pool, after which the
 * recorder's live counts show whether what they owned has gone. Director, pool and recorder are
 * process-wide, so the fixture resets them between tests.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/skeleton/SkeletonRecorder.h"
#include "tests/platform/skeleton/SkeletonTestFiles.h"

using namespace skeleton_test;
using engine::SkeletonAnimation;
using engine::SkeletonObject;
using engine::SkeletonRecorder;

namespace {

class SkeletonNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkeletonRecorder::clear();
        engine::Director::resetForTests();
        dir = makeTempDir();
        ASSERT_FALSE(dir.empty());
        writeFile(dir + "hero.json", kSkeleton);
        writeFile(dir + "hero.atlas", kAtlas);
    }
    void TearDown() override {
        // The director is reset before the drain, so that references it hands to the pool are
        // released within this test and not during the next.
        engine::Director::resetForTests();
        engine::PoolManager::drain();
        removeTree(dir);
    }
    // Adds up the live counts of the kinds listed here, so that one comparison with zero covers
    // them together. A further kind would be noticed only once it is added to this list.
    size_t live() const {
        size_t n = 0;
        for (SkeletonObject kind : {SkeletonObject::Atlas, SkeletonObject::AttachmentLoader, SkeletonObject::SkeletonJson,
                                    SkeletonObject::SkeletonData, SkeletonObject::Skeleton,
                                    SkeletonObject::AnimationState})
            n += SkeletonRecorder::liveCount(kind);
        return n;
    }
    std::string dir;
};

TEST_F(SkeletonNodeTest, FileMadeNodeOwnsAndDisposesEverything) {
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(dir + "hero.json", dir + "hero.atlas", 2.f);
    ASSERT_NE(node, nullptr) << "";
    EXPECT_TRUE(node->ownsSkeletonData());
    EXPECT_EQ(node->getContentSize(), engine::Size(40, 60));
    EXPECT_FLOAT_EQ(node->getSkeleton()->bones[1]->x, 20.f);
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::SkeletonJson), 0u);  // the reader is gone at once
    // Nothing retained the node, so the drain releases its last reference, and its destruction
    // must take the atlas, data, skeleton and state with it.
    engine::PoolManager::drain();
    EXPECT_EQ(live(), 0u);
}

TEST_F(SkeletonNodeTest, UnreadableFilesGiveNoNodeAndLeaveNothingBehind) {
    writeFile(dir + "bad.json", "{\"slots\":[{\"name\":\"s\",\"bone\":\"none\"}]}");
    struct Case {
        std::string json, atlas;
    };
    const Case cases[] = {
        {dir + "hero.json", dir + "none.atlas"},
        {dir + "none.json", dir + "hero.atlas"},
        {dir + "bad.json", dir + "hero.atlas"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json + " " + c.atlas);
        EXPECT_EQ(SkeletonAnimation::createWithJsonFile(c.json, c.atlas), nullptr);
        // Checked without draining the pool: a failed factory must have cleaned up before it
        // returns, for instance the atlas when only the JSON is bad.
        EXPECT_EQ(live(), 0u);
    }
    EXPECT_EQ(SkeletonAnimation::createWithData(nullptr), nullptr);
}

TEST_F(SkeletonNodeTest, SharedDataOutlivesItsNodes) {
    spAtlas* atlas = spAtlas_createFromFile((dir + "hero.atlas").c_str(), nullptr);
    spSkeletonJson* json = spSkeletonJson_create(atlas);
    spSkeletonData* data = spSkeletonJson_readSkeletonDataFile(json, (dir + "hero.json").c_str());
    spSkeletonJson_dispose(json);
    ASSERT_NE(data, nullptr);
    SkeletonAnimation* a = SkeletonAnimation::createWithData(data);
    SkeletonAnimation* b = SkeletonAnimation::createWithData(data);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->getSkeleton(), b->getSkeleton());
    engine::PoolManager::drain();
    // Both nodes are gone along with their skeletons, but data given to createWithData still
    // belongs to the caller, who disposes of it before the atlas it was read with.
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::SkeletonData), 1u);
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::Skeleton), 0u);
    spSkeletonData_dispose(data);
    spAtlas_dispose(atlas);
}

TEST_F(SkeletonNodeTest, ReinitOverItsOwnDataKeepsIt) {
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(dir + "hero.json", dir + "hero.atlas");
    ASSERT_NE(node, nullptr);
    spSkeletonData* data = node->getSkeletonData();
    // Initialising again with the data the node already holds must not dispose of it on the way,
    // and the false passed here does not take the node's ownership away.
    EXPECT_TRUE(node->initWithData(data, false));
    EXPECT_EQ(node->getSkeletonData(), data);
    EXPECT_TRUE(node->ownsSkeletonData());
    EXPECT_EQ(SkeletonRecorder::liveCount(SkeletonObject::Atlas), 1u);
    EXPECT_FALSE(node->initWithJsonFile(dir + "none.json", dir + "hero.atlas"));
    // A failed init leaves the node empty instead of restoring the earlier data.
    EXPECT_EQ(node->getSkeletonData(), nullptr);
    EXPECT_EQ(node->setAnimation(0, "walk", true), nullptr);  // an empty node refuses quietly
    node->update(0.1f);
    engine::PoolManager::drain();
    EXPECT_EQ(live(), 0u);
}

TEST_F(SkeletonNodeTest, TracksAdvanceWithTheDirector) {
    engine::Scene* scene = engine::Scene::create();
    SkeletonAnimation* node = SkeletonAnimation::createWithJsonFile(dir + "hero.json", dir + "hero.atlas");
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    engine::Director::getInstance()->runWithScene(scene);
    ASSERT_NE(node->setAnimation(0, "walk", false), nullptr);
    node->addAnimation(0, "idle", true);
    for (int i = 0; i < 10; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    ASSERT_NE(node->getCurrent(), nullptr);
    EXPECT_EQ(node->getCurrent()->animation->name, "walk");
    EXPECT_NEAR(node->getCurrent()->trackTime, 1.0f, 1e-4);
    node->setTimeScale(2.f);
    // At time scale 2 these five frames add 1.0 s to the 1.0 s already played. The resulting 2.0 s
    // lies past the walk's 1.5 s, so the queued idle has taken over.
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    EXPECT_EQ(node->getCurrent()->animation->name, "idle");
    EXPECT_TRUE(node->setSkin("default"));
    EXPECT_FALSE(node->setSkin("gold"));
}

}  // namespace
