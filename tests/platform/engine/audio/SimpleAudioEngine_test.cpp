/*
 * Tests the sound engine against a clock set by hand and a backend that records what it is told,
 * so nothing is heard and no test waits. Each test moves the time, calls the engine and then
 * compares its answers with the recorded events. The sound files are real streams of one and two
 * seconds, because the engine takes the length of an effect or a piece of music from the file. The
 * shared instance is tested apart from the fixture, which builds engines of its own.
 */
#include "platform/engine/audio/SimpleAudioEngine.h"

#include <gtest/gtest.h>

#include "platform/engine/audio/OggProbe.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/base/Log.h"
#include "tests/platform/engine/audio/OggFixture.h"

using namespace engine;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        fresh();
        oneSecond = dir.writeOgg("one.ogg", 1.0);
        twoSeconds = dir.writeOgg("two.ogg", 2.0);
        notOgg = dir.writeText("bad.ogg", "this is not an ogg stream at all");
    }

    // A new engine, clock and recording, for each row of a table.
    void fresh() {
        now = 0.0;
        rec = std::make_shared<RecordingAudioBackend>();
        AudioEngineSettings settings;
        settings.backend = rec;
        // The clock reads the fixture's field on each call, so assigning to now is all it takes to
        // move the engine's time.
        settings.clock = [this] { return now; };
        audio = std::make_unique<SimpleAudioEngine>(settings);
    }

    unsigned play(const std::string& path, bool loop = false, float pitch = 1.f) {
        return audio->playEffect(path.c_str(), loop, pitch, 0.f, 1.f);
    }

    // Members are destroyed in reverse order: the engine goes before the clock value, the
    // recording and the folder declared above it.
    lktest::TempDir dir;
    std::shared_ptr<RecordingAudioBackend> rec = std::make_shared<RecordingAudioBackend>();
    double now = 0.0;
    std::unique_ptr<SimpleAudioEngine> audio;
    std::string oneSecond, twoSeconds, notOgg;
};

TEST(OggProbeTest, TellsPlayableStreamsAndTheirLength) {
    std::vector<uint8_t> good = lktest::makeOgg(1.5);
    std::optional<OggInfo> info = OggProbe::probe(good);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->seconds, 1.5, 1e-3);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 8000);

    struct Case { const char* name; std::vector<uint8_t> bytes; };
    // Starts with the four bytes that open an Ogg page, so a probe that looked no further would
    // accept it.
    std::string text = "OggS but not really";
    std::vector<Case> rejected = {
        {"empty", {}},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
        {"first page only", std::vector<uint8_t>(good.begin(), good.begin() + 60)},
        {"header pages cut", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 8)},
    };
    for (const auto& c : rejected) EXPECT_FALSE(OggProbe::probe(c.bytes)) << c.name;
}

TEST_F(AudioEngineTest, EffectIdsAreNeverZeroAndNeverReused) {
    unsigned a = play(oneSecond);
    audio->stopEffect(a);
    unsigned b = play(oneSecond);
    now = 5.0;  // b has run out
    unsigned c = play(twoSeconds);
    EXPECT_NE(a, SimpleAudioEngine::kNoEffect);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

// An id that is zero, used up or never given out must neither fail nor send anything to the
// backend.
TEST_F(AudioEngineTest, UnknownAndFinishedIdsAreIgnored) {
    unsigned finished = play(oneSecond);
    now = 1.5;
    // Lets the engine record the end of the effect now; otherwise that event could arrive inside
    // the loop and change the count taken next.
    audio->update();
    size_t before = rec->records().size();
    for (unsigned id : {0u, finished, finished + 100, 0xFFFFFFFFu}) {
        audio->stopEffect(id);
        audio->pauseEffect(id);
        audio->resumeEffect(id);
        EXPECT_FALSE(audio->isEffectPlaying(id));
    }
    EXPECT_EQ(rec->records().size(), before);
}

TEST_F(AudioEngineTest, EffectEndsAfterItsTrueLengthInEngineTime) {
    // A pauseAt of -1 means no pause. In the paused row 0.4 s have played by the pause, so 0.6 s
    // remain at 2.0 and the end is at 2.6. Double speed halves 1.0 to 0.5, and a pitch of 0 counts
    // as 1.
    struct Case { const char* name; float pitch; double pauseAt; double resumeAt; double endsAt; };
    const Case cases[] = {
        {"plain", 1.f, -1, -1, 1.0},
        {"paused for 1.6 s", 1.f, 0.4, 2.0, 2.6},
        {"double speed", 2.f, -1, -1, 0.5},
        {"no speed plays at its own", 0.f, -1, -1, 1.0},
    };
    for (const auto& c : cases) {
        fresh();
        unsigned id = play(oneSecond, false, c.pitch);
        if (c.pauseAt >= 0) {
            now = c.pauseAt;
            audio->pauseEffect(id);
            now = c.resumeAt;
            audio->resumeEffect(id);
        }
        now = c.endsAt - 0.01;
        EXPECT_TRUE(audio->isEffectPlaying(id)) << c.name;
        now = c.endsAt + 0.01;
        EXPECT_FALSE(audio->isEffectPlaying(id)) << c.name;
        // No update is called here: asking whether the effect plays is enough to have its end
        // recorded.
        auto ends = rec->recordsOf(AudioEvent::EffectEnd);
        ASSERT_EQ(ends.size(), 1u) << c.name;
        EXPECT_EQ(ends[0].id, id);
        // The event carries the moment the sound ran out, not the moment it was noticed, which is
        // 0.01 s later and outside this tolerance.
        EXPECT_NEAR(ends[0].at, c.endsAt, 1e-3) << c.name;
    }
}

TEST_F(AudioEngineTest, PausedEffectDoesNotRunOut) {
    unsigned id = play(oneSecond);
    now = 0.5;
    audio->pauseAllEffects();
    now = 100.0;
    EXPECT_EQ(audio->getActiveEffectCount(), 1u);
    audio->resumeAllEffects();
    // Half of the second was left at the pause, so after resuming at 100.0 the end falls at 100.5,
    // between the two checks.
    now = 100.49;
    EXPECT_TRUE(audio->isEffectPlaying(id));
    now = 100.51;
    EXPECT_FALSE(audio->isEffectPlaying(id));
}

TEST_F(AudioEngineTest, LoopingEffectPlaysUntilStopped) {
    unsigned id = play(oneSecond, true);
    now = 1000.0;
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->stopEffect(id);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    // EffectEnd stands for running out and EffectStop for being stopped; one effect must not
    // report both.
    EXPECT_EQ(rec->count(AudioEvent::EffectEnd), 0u);
    EXPECT_EQ(rec->count(AudioEvent::EffectStop), 1u);
}

TEST_F(AudioEngineTest, StreamLimitStopsTheOldestEffect) {
    audio->setMaxStream(2);
    unsigned a = play(twoSeconds);
    unsigned b = play(twoSeconds, true);
    audio->pauseEffect(b);  // a paused effect still holds its stream
    unsigned c = play(twoSeconds);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_EQ(audio->getActiveEffectCount(), 2u);
    auto stops = rec->recordsOf(AudioEvent::EffectStop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].id, a);
    // The streams are now held by b and c. The older one gives way, even though b is paused and
    // looping.
    unsigned d = play(twoSeconds);
    EXPECT_EQ(rec->recordsOf(AudioEvent::EffectStop).back().id, b);
    EXPECT_TRUE(audio->isEffectPlaying(c));
    EXPECT_TRUE(audio->isEffectPlaying(d));

    audio->setMaxStream(0);  // counts as one
    play(oneSecond);
    EXPECT_EQ(audio->getActiveEffectCount(), 1u);
}

// Effects that are over must be cleared before the limit is applied. With the opposite order the
// second play would record a stop for a sound that had already ended.
TEST_F(AudioEngineTest, EffectsThatRanOutFreeTheirStreams) {
    audio->setMaxStream(1);
    play(oneSecond);
    now = 1.5;
    play(oneSecond);
    EXPECT_EQ(rec->count(AudioEvent::EffectStop), 0u);
    EXPECT_EQ(rec->count(AudioEvent::EffectEnd), 1u);
}

TEST_F(AudioEngineTest, UnloadingAPlayingEffectStopsIt) {
    audio->preloadEffect(oneSecond.c_str());
    audio->preloadEffect(oneSecond.c_str());
    EXPECT_EQ(rec->count(AudioEvent::Preload), 1u);
    unsigned a = play(oneSecond, true);
    unsigned other = play(twoSeconds, true);
    // Unloading goes by file: it stops the effects started from this path and leaves those of
    // other files running.
    audio->unloadEffect(oneSecond.c_str());
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(other));
    audio->stopEffect(a);  // already gone: nothing more happens
    EXPECT_EQ(rec->count(AudioEvent::EffectStop), 1u);
    EXPECT_EQ(rec->count(AudioEvent::Unload), 1u);
    audio->unloadEffect(oneSecond.c_str());  // twice is harmless
    audio->unloadEffect(nullptr);
    EXPECT_EQ(rec->count(AudioEvent::Unload), 1u);
    EXPECT_NE(play(oneSecond), SimpleAudioEngine::kNoEffect);  // reads it again
}

// Text, a missing file, an empty path and a null path are refused alike by effects, preloading and
// music, and the backend hears of none of them.
TEST_F(AudioEngineTest, UnplayableFilesAreRejected) {
    LogCapture logs;
    const char* paths[] = {notOgg.c_str(), "/no/such/file.ogg", "", nullptr};
    for (const char* path : paths) {
        EXPECT_EQ(audio->playEffect(path), SimpleAudioEngine::kNoEffect);
        audio->preloadEffect(path);
        audio->playBackgroundMusic(path, true);
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    }
    EXPECT_TRUE(rec->records().empty());
    EXPECT_TRUE(logs.contains("not a playable Ogg Vorbis file"));
}

TEST_F(AudioEngineTest, MusicRunsOutUnlessLooping) {
    audio->playBackgroundMusic(twoSeconds.c_str(), false);
    now = 1.99;
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    now = 2.01;
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    ASSERT_EQ(rec->count(AudioEvent::MusicEnd), 1u);
    // As with effects, the end is dated at 2.0, when the music ran out, although it was asked
    // about at 2.01.
    EXPECT_NEAR(rec->recordsOf(AudioEvent::MusicEnd)[0].at, 2.0, 1e-3);

    audio->playBackgroundMusic(twoSeconds.c_str(), true);
    now = 500.0;
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, MusicPauseResumeStopAndRewind) {
    audio->resumeBackgroundMusic();  // nothing to resume
    audio->pauseBackgroundMusic();
    EXPECT_TRUE(rec->records().empty());

    audio->playBackgroundMusic(twoSeconds.c_str(), false);
    now = 1.0;
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    now = 10.0;
    audio->resumeBackgroundMusic();
    // One second had played before the pause, so the piece would last until 11.0 and is still
    // running here.
    now = 10.9;
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();  // a stopped piece does not resume
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Stopping keeps the piece at hand, so it can be rewound and played again. Passing true below
    // lets go of it as well.
    EXPECT_TRUE(audio->willPlayBackgroundMusic());
    audio->rewindBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->willPlayBackgroundMusic());
}

// The playing piece is stopped even though the new file cannot be played, so a failed change
// leaves silence and not the old music.
TEST_F(AudioEngineTest, UnplayableMusicReplacesThePlayingPiece) {
    audio->playBackgroundMusic(twoSeconds.c_str(), true);
    audio->playBackgroundMusic(notOgg.c_str(), true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(rec->count(AudioEvent::MusicStop), 1u);
}

TEST_F(AudioEngineTest, AllEffectCallsLeaveTheMusicAlone) {
    audio->playBackgroundMusic(twoSeconds.c_str(), true);
    unsigned id = play(twoSeconds);
    audio->pauseAllEffects();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // A paused effect answers false here although it is still active and can be resumed.
    EXPECT_FALSE(audio->isEffectPlaying(id));
    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(id));
    audio->stopAllEffects();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getActiveEffectCount(), 0u);
}

TEST_F(AudioEngineTest, MusicVolumeIsClamped) {
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.f, 0.f}, {3.f, 1.f}};
    for (auto [given, kept] : cases) {
        audio->setBackgroundMusicVolume(given);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), kept);
        // The backend must be given the limited value too, not the one passed in: 3 arrives as 1
        // and -1 as 0.
        EXPECT_FLOAT_EQ(rec->records().back().volume, kept);
    }
}

TEST_F(AudioEngineTest, EffectStartCarriesItsParameters) {
    audio->playEffect(oneSecond.c_str(), true, 1.5f, -0.5f, 0.25f);
    auto starts = rec->recordsOf(AudioEvent::EffectStart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].path, oneSecond);
    EXPECT_TRUE(starts[0].params.loop);
    EXPECT_FLOAT_EQ(starts[0].params.pitch, 1.5f);
    EXPECT_FLOAT_EQ(starts[0].params.pan, -0.5f);
    EXPECT_FLOAT_EQ(starts[0].params.gain, 0.25f);
}

TEST(SharedAudioEngineTest, EndShutsDownAndTheNextInstanceIsFresh) {
    // The instance is shared by the whole process, so one left by earlier code is closed first and
    // the test starts from a new one.
    SimpleAudioEngine::end();
    auto rec = std::make_shared<RecordingAudioBackend>();
    SimpleAudioEngine* first = SimpleAudioEngine::getInstance();
    first->setBackend(rec);
    first->setMaxStream(12);
    SimpleAudioEngine::end();
    SimpleAudioEngine::end();  // twice is harmless
    ASSERT_EQ(rec->count(AudioEvent::End), 1u);
    SimpleAudioEngine* second = SimpleAudioEngine::getInstance();
    // Neither the limit of 12 nor the backend set on the first instance may carry over to the
    // second.
    EXPECT_EQ(second->getMaxStream(), 5);
    EXPECT_NE(second->getBackend(), rec);
    SimpleAudioEngine::end();
}

}  // namespace
