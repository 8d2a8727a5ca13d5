/*
 * Exercises the pose of a skeleton and the playback of animation tracks on data parsed from text
 * in memory. The fixture's listener turns a notice into a string such as "start walk", so tests
 * can compare the order of notices with exact lists. Time moves only through explicit update
 * calls, which makes the moment of each start and end predictable.
 */
#include "platform/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AttachmentLoader.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"
#include "tests/platform/skeleton/SkeletonTestFiles.h"

using namespace skeleton_test;

namespace {

class PoseAndTracksTest : public ::testing::Test {
protected:
    void SetUp() override {
        atlas = spAtlas_create(kAtlas, static_cast<int>(std::strlen(kAtlas)), "", nullptr);
        spSkeletonJson* json = spSkeletonJson_create(atlas);
        data = spSkeletonJson_readSkeletonData(json, kSkeleton);
        // The reader is needed only for parsing. Disposing it before the assertion keeps a failed
        // parse from leaving it behind.
        spSkeletonJson_dispose(json);
        ASSERT_NE(data, nullptr);
        state = spAnimationState_create(data);
        state->listener = [this](spAnimationState*, spEventType type, spTrackEntry* entry) {
            // The event type is used as an index, so the order of these names has to match the
            // values of spEventType.
            static const char* names[] = {"start", "interrupt", "end", "complete"};
            notices.push_back(std::string(names[type]) + " " + entry->animation->name);
        };
    }
    void TearDown() override {
        // Disposal runs in the reverse order of creation, since the state was made from the data
        // and the data was read with the atlas. GoogleTest also comes here when the assertion in
        // SetUp has failed.
        spAnimationState_dispose(state);
        spSkeletonData_dispose(data);
        spAtlas_dispose(atlas);
    }
    spAtlas* atlas = nullptr;
    spSkeletonData* data = nullptr;
    spAnimationState* state = nullptr;
    std::vector<std::string> notices;
};

TEST_F(PoseAndTracksTest, SkeletonStartsInTheSetUpPose) {
    spSkeleton* skeleton = spSkeleton_create(data);
    ASSERT_NE(skeleton, nullptr);
    spSlot* head = spSkeleton_findSlot(skeleton, "head");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->attachment, nullptr);
    EXPECT_EQ(head->attachment->name, "head");
    // Compared by pointer: the slot must refer to the very bone that a lookup in this skeleton
    // finds.
    EXPECT_EQ(head->bone, spSkeleton_findBone(skeleton, "hip"));
    EXPECT_EQ(spSkeleton_setAttachment(skeleton, "head", "head2"), 1);
    EXPECT_EQ(head->attachment->name, "head2");
    EXPECT_EQ(head->attachment->region->name, "head");  // drawn from the region its path names
    EXPECT_EQ(spSkeleton_setAttachment(skeleton, "head", "nothing"), 0);
    EXPECT_EQ(spSkeleton_setAttachment(skeleton, "head", ""), 1);
    EXPECT_EQ(head->attachment, nullptr);
    EXPECT_EQ(spSkeleton_setSkinByName(skeleton, "blue"), 0);
    EXPECT_EQ(spSkeleton_setSkinByName(skeleton, "default"), 1);
    EXPECT_NE(head->attachment, nullptr);  // skin change restores set-up attachments
    spSkeleton_dispose(skeleton);
    EXPECT_EQ(spSkeleton_create(nullptr), nullptr);
}

TEST_F(PoseAndTracksTest, OneShotCompletesOnceAndLoopsCompleteEveryRound) {
    ASSERT_NE(spAnimationState_setAnimationByName(state, 0, "walk", 0), nullptr);
    for (int i = 0; i < 4; ++i) spAnimationState_update(state, 0.5f);  // 2.0 s over a 1.5 s animation
    // The third step reaches the end at 1.5 s and the fourth must not report it again. No "end
    // walk" appears, because a finished one-shot stays on its track until something replaces it.
    EXPECT_EQ(notices, (std::vector<std::string>{"start walk", "complete walk"}));
    notices.clear();
    spTrackEntry* loop = spAnimationState_setAnimationByName(state, 0, "idle", 1);
    ASSERT_NE(loop, nullptr);
    spAnimationState_update(state, 0.6f);  // passes two ends of a 0.25 s loop
    // The finished walk gets its interrupt and end before the new start. An update of 0.6 s passes
    // 0.25 s and 0.5 s, hence two completions from one call.
    EXPECT_EQ(notices, (std::vector<std::string>{"interrupt walk", "end walk", "start idle", "complete idle",
                                                 "complete idle"}));
    EXPECT_EQ(spAnimationState_getCurrent(state, 0), loop);
}

TEST_F(PoseAndTracksTest, QueuedAnimationFollowsWhenThePreviousEnds) {
    spAnimationState_setAnimationByName(state, 1, "walk", 0);
    spTrackEntry* next = spAnimationState_addAnimationByName(state, 1, "idle", 0, 0.f);
    ASSERT_NE(next, nullptr);
    // The delay of 0 passed above is resolved to the length of the walk, so that idle begins where
    // the walk ends.
    EXPECT_FLOAT_EQ(next->delay, 1.5f);
    spAnimationState_update(state, 1.0f);
    EXPECT_EQ(spAnimationState_getCurrent(state, 1)->animation->name, "walk");
    spAnimationState_update(state, 0.6f);
    spTrackEntry* current = spAnimationState_getCurrent(state, 1);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animation->name, "idle");
    // The updates add up to 1.6 s; the 0.1 s beyond the walk's 1.5 s is carried into the queued
    // animation, not lost.
    EXPECT_NEAR(current->trackTime, 0.1f, 1e-5);
    EXPECT_EQ(spAnimationState_getCurrent(state, 0), nullptr);
}

TEST_F(PoseAndTracksTest, ListenersMayChangeTheTrackTheyHearAbout) {
    int reentries = 0;
    state->listener = [&](spAnimationState* s, spEventType type, spTrackEntry* entry) {
        static const char* names[] = {"start", "interrupt", "end", "complete"};
        notices.push_back(std::string(names[type]) + " " + entry->animation->name);
        if (++reentries > 20) return;  // a loop of notices would show here, not as a crash
        // On completion a one-shot hands over to the idle loop; when the loop
        // is ended, the walk starts again.
        if (type == SP_ANIMATION_COMPLETE && entry->animation->name == "walk")
            spAnimationState_setAnimationByName(s, 0, "idle", 1);
        if (type == SP_ANIMATION_END && entry->animation->name == "idle")
            spAnimationState_setAnimationByName(s, 0, "walk", 0);
    };
    spAnimationState_setAnimationByName(state, 0, "walk", 0);
    spAnimationState_update(state, 2.0f);  // past the walk's end, in one step
    // The listener puts idle on the track while update is still running. That entry must be the
    // current one once update returns.
    ASSERT_NE(spAnimationState_getCurrent(state, 0), nullptr);
    EXPECT_EQ(spAnimationState_getCurrent(state, 0)->animation->name, "idle");
    notices.clear();
    spAnimationState_clearTrack(state, 0);
    // Clearing reports the end of idle, and the listener starts the walk from within that notice.
    // The new entry has to survive the rest of the clearing, so the track is not empty afterwards.
    EXPECT_EQ(notices, (std::vector<std::string>{"end idle", "start walk"}));
    ASSERT_NE(spAnimationState_getCurrent(state, 0), nullptr);
    EXPECT_EQ(spAnimationState_getCurrent(state, 0)->animation->name, "walk");
}

TEST_F(PoseAndTracksTest, UnknownNamesAndBadTracksAreRefused) {
    EXPECT_EQ(spAnimationState_setAnimationByName(state, 0, "fly", 1), nullptr);
    EXPECT_EQ(spAnimationState_setAnimationByName(state, -1, "walk", 1), nullptr);
    EXPECT_EQ(spAnimationState_addAnimationByName(state, 0, nullptr, 1, 0.f), nullptr);
    EXPECT_EQ(spAnimationState_getCurrent(state, 7), nullptr);
    spAnimationState_update(state, -1.f);
    spAnimationState_clearTrack(state, 42);
    // The empty list covers both halves: the refused animations started nothing, and neither the
    // negative step nor the clearing of an unused track sent a notice.
    EXPECT_TRUE(notices.empty());
    spAnimationState_setAnimationByName(state, 0, "walk", 1);
    spAnimationState_clearTracks(state);
    EXPECT_EQ(spAnimationState_getCurrent(state, 0), nullptr);
    EXPECT_EQ(notices.back(), "end walk");
}

}  // namespace
