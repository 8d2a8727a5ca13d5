// Music, themes, the "MUSIC" switch and the timed fade of the sound service.
#include "services/TavioAudio.h"

#include <cmath>
#include <limits>

#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "tests/services/SoundTestEnv.h"

using namespace engine;
using soundtest::SoundTestEnv;

namespace {

// Each piece lasts 3 seconds, which the timing tests below rely on.
class TavioAudioMusicTest : public SoundTestEnv {
protected:
    void SetUp() override {
        SoundTestEnv::SetUp();
        for (const char* name : {"sfx/theme.ogg", "sfx/gameplay.ogg", "sfx/gameplay2.ogg",
                                 "sfx/gameplay3.ogg", "sfx/gameplay4.ogg", "sfx/page1.ogg"}) {
            writeOgg(name, 3.0);
        }
    }
    // Not one of the themes, so tests can tell it apart from them by its path.
    void playPageMusic() { TavioAudio::playBackgroundMusic("sfx/page1", false); }
};

TEST_F(TavioAudioMusicTest, MainThemeStartsOnlyIntoSilenceWithMusicOn) {
    struct Row { const char* name; bool musicOn; bool otherPlaying; bool themeStarts; };
    const Row rows[] = {
        {"silence, music on", true, false, true},
        {"another piece plays", true, true, false},
        {"music switched off", false, false, false},
    };
    for (const Row& row : rows) {
        // The framework has already set up the world once, so each row takes it down before
        // building its own.
        TearDown();
        SetUp();
        TavioAudio::setMusicEnabled(row.musicOn);
        if (row.otherPlaying) playPageMusic();
        // The page music is itself a recorded start. Counting first and comparing only what
        // follows leaves the theme's own start, if there is one.
        size_t before = musicPaths().size();
        TavioAudio::playMainTheme();
        std::vector<std::string> all = musicPaths();
        std::vector<std::string> started(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(started, row.themeStarts ? std::vector<std::string>{"sfx/theme.ogg"} : std::vector<std::string>{})
            << row.name;
        if (row.themeStarts) {
            EXPECT_TRUE(audio->recordsOf(AudioEvent::MusicStart).back().params.loop);
        }
        EXPECT_EQ(audio->count(AudioEvent::MusicStop), 0u) << row.name;
    }
}

// The second call one second later has to stop the running piece and start it again: two starts,
// one stop, the last start at 1.0 s on the engine's clock.
TEST_F(TavioAudioMusicTest, GameThemeRestartsFromTheBeginning) {
    TavioAudio::playGameTheme();
    step(1.0f);
    TavioAudio::playGameTheme();
    EXPECT_EQ(musicPaths(), (std::vector<std::string>{"sfx/gameplay.ogg", "sfx/gameplay.ogg"}));
    EXPECT_EQ(audio->count(AudioEvent::MusicStop), 1u);
    EXPECT_NEAR(audio->recordsOf(AudioEvent::MusicStart).back().at, 1.0, 1e-6);

    TavioAudio::playGameTheme(3);
    EXPECT_EQ(musicPaths().back(), "sfx/gameplay3.ogg");
    // The range form may pick any piece from 2 to 4, both ends included. Twenty calls check that
    // no pick falls outside; they do not require each piece to turn up.
    for (int i = 0; i < 20; ++i) {
        TavioAudio::playGameTheme(2, 4);
        const std::string last = musicPaths().back();
        EXPECT_TRUE(last == "sfx/gameplay2.ogg" || last == "sfx/gameplay3.ogg" || last == "sfx/gameplay4.ogg")
            << last;
    }
}

// With the switch off, no theme call may start a piece or stop the one that plays, so the page
// music remains the only start on record.
TEST_F(TavioAudioMusicTest, MusicOffLeavesWhateverPlays) {
    playPageMusic();
    TavioAudio::setMusicEnabled(false);
    EXPECT_FALSE(TavioAudio::isMusicEnabled());
    TavioAudio::playGameTheme();
    TavioAudio::playGameTheme(2);
    TavioAudio::playGameTheme(2, 4);
    TavioAudio::playMainTheme();
    EXPECT_EQ(musicPaths(), std::vector<std::string>{"sfx/page1.ogg"});
    EXPECT_TRUE(TavioAudio::isBackgroundMusicPlaying());
    // Switching music back on starts nothing by itself.
    TavioAudio::stopBackgroundMusic();
    TavioAudio::setMusicEnabled(true);
    EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying());
}

TEST_F(TavioAudioMusicTest, PageMusicIgnoresTheSwitchAndRunsOut) {
    TavioAudio::setMusicEnabled(false);
    playPageMusic();
    EXPECT_TRUE(TavioAudio::isBackgroundMusicPlaying());
    TavioAudio::pauseBackgroundMusic();
    EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying());
    step(10.0f);
    TavioAudio::resumeBackgroundMusic();
    step(2.9f);
    EXPECT_TRUE(TavioAudio::isBackgroundMusicPlaying());
    step(0.2f);
    EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying());
}

// Fades run as actions on the layer, which therefore sits in the running scene. The records are
// cleared after the volume is set to 1, so volumes() lists only what the fades did.
class TavioAudioFadeTest : public TavioAudioMusicTest {
protected:
    void SetUp() override {
        TavioAudioMusicTest::SetUp();
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        Director::getInstance()->runWithScene(scene);
        SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
        audio->clear();
    }
    std::vector<float> volumes() const {
        std::vector<float> out;
        for (const auto& r : audio->recordsOf(AudioEvent::MusicVolume)) out.push_back(r.volume);
        return out;
    }
    Scene* scene = nullptr;
    Layer* layer = nullptr;
};

TEST_F(TavioAudioFadeTest, HalfSecondFadeRunsEightStepsOneEvery60Ms) {
    TavioAudio::setVolume(layer, 0.5f, 0.0f);
    // 0.5 s holds 8.33 intervals of 0.06 s, cut to 8, and the way from 1 to 0 in eight steps is
    // 0.125 each.
    EXPECT_EQ(TavioAudio::totalUpdate, 8);
    EXPECT_FLOAT_EQ(TavioAudio::difPerUpdate, 0.125f);
    step(0.03f);
    EXPECT_TRUE(volumes().empty());
    step(0.03f, 2);  // 0.09 s: the first step has run
    EXPECT_EQ(volumes(), std::vector<float>{0.875f});
    // Seventeen ticks so far make 0.51 s, past the 0.48 s that eight steps take. The ten ticks
    // after that must add nothing.
    step(0.03f, 14);
    EXPECT_EQ(volumes(), (std::vector<float>{0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}));
    step(0.03f, 10);
    EXPECT_EQ(volumes().size(), 8u);
    EXPECT_FLOAT_EQ(SimpleAudioEngine::getInstance()->getBackgroundMusicVolume(), 0.0f);
}

TEST_F(TavioAudioFadeTest, ShortFadeIsOneStepStraightToTheTarget) {
    // 0.03 s is half an interval and would give no step at all; zero, negative and NaN durations
    // have no usable count either. Each is raised to one step that covers the whole way from 1 to
    // 0.25.
    for (float duration : {0.03f, 0.0f, -1.0f, std::nanf("")}) {
        SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(1.0f);
        audio->clear();
        TavioAudio::setVolume(layer, duration, 0.25f);
        EXPECT_EQ(TavioAudio::totalUpdate, 1) << duration;
        step(0.07f);
        EXPECT_EQ(volumes(), std::vector<float>{0.25f}) << duration;
    }
}

// 1e30 / 0.06 is far beyond an int, and converting such a float would be undefined, so the count
// is held at the maximum. One step is then about 5e-10, too small to change a float near 1, yet
// the volume is still set at each interval: 0.21 s gives three records.
TEST_F(TavioAudioFadeTest, EndlessFadeHoldsTheLargestStepCount) {
    TavioAudio::setVolume(layer, 1e30f, 0.0f);
    EXPECT_EQ(TavioAudio::totalUpdate, std::numeric_limits<int>::max());
    step(0.07f, 3);
    // One step per 0.06 s as for any fade, each too small to be heard.
    std::vector<float> v = volumes();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v.back(), 1.0f, 1e-6);
}

TEST_F(TavioAudioFadeTest, FadeUpIsClampedAndStopsWithTheLayer) {
    SimpleAudioEngine::getInstance()->setBackgroundMusicVolume(0.5f);
    audio->clear();
    // From 0.5 the first step would reach 1.25 and is cut to 1.0; the second starts from there and
    // is cut again, so 1.0 is recorded twice.
    TavioAudio::setVolume(layer, 0.12f, 2.0f);  // two steps of 0.75
    step(0.07f, 2);
    EXPECT_EQ(volumes(), (std::vector<float>{1.0f, 1.0f}));

    audio->clear();
    TavioAudio::setVolume(layer, 0.6f, 0.0f);
    step(0.07f);
    // One step of the new fade has run by now. Stopping the layer's actions drops the other nine,
    // so the count stays at one.
    layer->stopAllActions();
    step(0.07f, 10);
    EXPECT_EQ(volumes().size(), 1u);
}

// Step size and target are shared statics, not kept per fade. After the first step to 0.9 the
// second call sets (0.9 - 0.5) / 2 = 0.2, and the older fade, still running, uses it too. Both
// fire in the same tick, which takes the volume to 0.7 and then 0.5.
TEST_F(TavioAudioFadeTest, NewFadeChangesTheRunningOnesStepSize) {
    TavioAudio::setVolume(layer, 0.6f, 0.0f);  // ten steps of 0.1
    step(0.07f);
    TavioAudio::setVolume(layer, 0.12f, 0.5f);  // from 0.9: two steps of 0.2
    step(0.07f);
    // Both fades now step by 0.2 towards 0.5 and stop there.
    std::vector<float> v = volumes();
    ASSERT_GE(v.size(), 3u);
    EXPECT_FLOAT_EQ(v[0], 0.9f);
    EXPECT_NEAR(v[1], 0.7f, 1e-6);
    EXPECT_NEAR(v[2], 0.5f, 1e-6);
}

// The statics are computed before the layer matters, so the count is 8 as in the half-second fade,
// but no action exists to apply the steps.
TEST_F(TavioAudioFadeTest, NullLayerSetsTheStepsButRunsNothing) {
    TavioAudio::setVolume(nullptr, 0.5f, 0.0f);
    EXPECT_EQ(TavioAudio::totalUpdate, 8);
    step(0.1f, 10);
    EXPECT_TRUE(volumes().empty());
}

}  // namespace
