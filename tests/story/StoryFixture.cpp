/*
 * Holds the checks that the tests of the story pages share. A test takes a snapshot of the parts
 * at rest, lets them move, and passes the same list with that snapshot to expectAtRest.
 * expectObjectRun taps an object, takes the start of its first sound as time zero, and measures
 * the busy window and, through timesOf, the other sounds from there.
 */
#include "tests/story/StoryFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/render/Label.h"
#include "platform/engine/render/Sprite.h"

using namespace engine;

void StoryPageTest::writeFramePictures() const {
    pictures({{"ButtonHome.png", 80, 80},
              {"ButtonPrev.png", 90, 80},
              {"ButtonNext.png", 90, 80},
              {"ButtonVoiceOn.png", 80, 80},
              {"ButtonVoiceOff.png", 80, 80},
              {"PanelTeks.png", 1000, 140}});
}

void StoryPageTest::expectOnlyRed(const std::vector<Label*>& labels, int red) {
    for (size_t i = 0; i < labels.size(); ++i) {
        const Color3B want = static_cast<int>(i) == red ? Color3B(255, 0, 0) : Color3B(0, 0, 0);
        const Color3B got = labels[i]->getColor();
        // Messages count sentences from 1, while `red` counts from 0.
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b) << "sentence " << i + 1;
    }
}

std::vector<PartPose> StoryPageTest::snapshot(const std::vector<Sprite*>& parts) {
    std::vector<PartPose> poses;
    for (Sprite* s : parts)
        poses.push_back({s->getPosition(), s->getRotation(), s->getScaleX(), s->getScaleY(), s->getOpacity(),
                         s->isVisible()});
    return poses;
}

// Poses are matched by position, so `parts` must have the order used for the snapshot. Rotation
// goes through std::remainder, which gives the nearest distance to a whole turn: 359.995 becomes
// -0.005 and passes.
void StoryPageTest::expectAtRest(const std::vector<Sprite*>& parts, const std::vector<PartPose>& rest) {
    ASSERT_EQ(parts.size(), rest.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const PartPose now = snapshot({parts[i]})[0];
        EXPECT_NEAR(now.position.x, rest[i].position.x, 0.01f) << "part " << i;
        EXPECT_NEAR(now.position.y, rest[i].position.y, 0.01f) << "part " << i;
        // A whole turn is at rest too.
        EXPECT_NEAR(std::remainder(now.rotation - rest[i].rotation, 360.f), 0.f, 0.01f) << "part " << i;
        EXPECT_NEAR(now.scaleX, rest[i].scaleX, 0.001f) << "part " << i;
        EXPECT_NEAR(now.scaleY, rest[i].scaleY, 0.001f) << "part " << i;
        EXPECT_EQ(now.opacity, rest[i].opacity) << "part " << i;
        EXPECT_EQ(now.visible, rest[i].visible) << "part " << i;
    }
}

std::vector<double> StoryPageTest::timesOf(const std::string& name, double since) const {
    std::vector<double> out;
    for (const screentest::Played& p : effects(name)) out.push_back(p.at - since);
    return out;
}

// `animReady` must refer to the page's live flags, since it is read again after each step; a copy
// would never change. `r.sounds` needs at least one entry, the one that sets time zero.
void StoryPageTest::expectObjectRun(const std::vector<bool>& animReady, const ObjectRun& r) {
    SCOPED_TRACE(r.sounds[0].name);
    const double before = now();
    tap(r.tap.x, r.tap.y);
    step(2 * screentest::kTick);
    auto first = effects(r.sounds[0].name);
    ASSERT_FALSE(first.empty());
    // The last start is the one from this tap; earlier ones may come from previous runs of the
    // same object.
    const double start = first.back().at;
    EXPECT_FALSE(animReady[r.hotspot]);
    // The object must be busy 0.05 s before its length is over and free 0.05 s after it.
    stepTo(start + r.length - 0.05);
    EXPECT_FALSE(animReady[r.hotspot]);
    stepTo(start + r.length + 0.05);
    EXPECT_TRUE(animReady[r.hotspot]);
    for (const ObjectSound& s : r.sounds) {
        std::vector<double> times;
        // Drops sounds from before the tap. With the tap at 20.0 and the start at 20.02, the limit
        // is -0.02; a start at 12.0 counts as -8.02 and is left out.
        for (double t : timesOf(s.name, start))
            if (t > before - start) times.push_back(t);
        ASSERT_EQ(times.size(), s.at.size()) << s.name;
        for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], s.at[i], 0.04) << s.name << " #" << i;
    }
}
