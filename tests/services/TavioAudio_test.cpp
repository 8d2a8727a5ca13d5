// Sound names, the voice-folder fallback, the "EFFECT" switch and the effect
// calls of the sound service.
#include "services/TavioAudio.h"

#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/Log.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/JniReportCapture.h"
#include "services/GlobalVar.h"
#include "services/TavioRes.h"
#include "tests/services/SoundTestEnv.h"
#include "tests/services/TavioAudioTestAccess.h"

using namespace engine;
using soundtest::SoundTestEnv;

namespace {

// The text the service logs when a sound is found neither at the root nor in the voice folder.
// Counting it tells a failed lookup from a sound that was silenced or could not be played.
const char* const kMissing = "path/format SALAH!";

class TavioAudioTest : public SoundTestEnv {};

struct Resolution {
    const char* name;
    std::vector<const char*> files;  // assets present
    int language;
    const char* played;              // null: nothing plays
};

// The voice folder goes in after "sfx", ahead of any subfolder, as the Shared row shows. A file at
// the root wins over a voice of the same name, and language 1 does not fall back to the voices of
// language 0.
TEST_F(TavioAudioTest, NamesResolveAtTheRootThenInTheVoiceFolder) {
    const Resolution rows[] = {
        {"sfx/touch", {"sfx/touch.ogg"}, 0, "sfx/touch.ogg"},
        {"sfx/vid01a", {"sfx/voices_id/vid01a.ogg"}, 0, "sfx/voices_id/vid01a.ogg"},
        {"sfx/vid01a", {"sfx/voices_en/vid01a.ogg"}, 1, "sfx/voices_en/vid01a.ogg"},
        {"sfx/vid01a", {"sfx/voices_id/vid01a.ogg"}, 1, nullptr},
        {"sfx/vid01a", {"sfx/vid01a.ogg", "sfx/voices_id/vid01a.ogg"}, 0, "sfx/vid01a.ogg"},
        {"sfx/Shared/01Tito", {"sfx/voices_id/Shared/01Tito.ogg"}, 0, "sfx/voices_id/Shared/01Tito.ogg"},
        {"sfx/nothing", {}, 0, nullptr},
        {"", {}, 0, nullptr},
    };
    for (const Resolution& row : rows) {
        TearDown();
        SetUp();
        for (const char* file : row.files) writeOgg(file);
        // Set after SetUp, which puts the language back to 0.
        GlobalVar::language = row.language;
        LogCapture logs;
        unsigned id = TavioAudio::playEffect(row.name, 1.0f, false, false);
        if (row.played) {
            EXPECT_NE(id, TavioAudio::kNoSound) << row.name;
            EXPECT_EQ(effectPaths(), std::vector<std::string>{row.played}) << row.name;
            EXPECT_EQ(logs.count(kMissing), 0u) << row.name;
        } else {
            EXPECT_EQ(id, TavioAudio::kNoSound) << row.name;
            EXPECT_TRUE(effectPaths().empty()) << row.name;
            EXPECT_EQ(logs.count(kMissing), 1u) << row.name;
        }
    }
}

// The root is put before the whole name, so the voice folder is looked for inside the pack.
// Nothing is written outside it, which rules out a hit at the plain assets root.
TEST_F(TavioAudioTest, ResourcesRootGoesInFront) {
    TavioRes::respath = dir.path() + "assets/pack/";
    writeOgg("pack/sfx/touch.ogg");
    writeOgg("pack/sfx/voices_id/vid01a.ogg");
    EXPECT_NE(TavioAudio::playEffect("sfx/touch", 1.0f, false, false), TavioAudio::kNoSound);
    EXPECT_NE(TavioAudio::playEffect("sfx/vid01a", 1.0f, false, false), TavioAudio::kNoSound);
    EXPECT_EQ(effectPaths(), (std::vector<std::string>{TavioRes::respath + "sfx/touch.ogg",
                                                       TavioRes::respath + "sfx/voices_id/vid01a.ogg"}));
}

// The rows agree with one rule: drop the first three characters, cut a trailing ".ogg" only with
// auto language on and more than four characters left, then join the voice folder, the rest and
// ".ogg". "sfx/a.ogg" leaves "/a.ogg", which is cut to "/a"; "ab" leaves nothing. Language 5 has
// no folder, so its path begins with the bare rest.
TEST_F(TavioAudioTest, VoiceFolderPathOfANameWithExtension) {
    struct Row { const char* name; int language; bool autoLanguage; const char* path; };
    const Row rows[] = {
        {"sfx/vid01a.ogg", 0, true, "sfx/voices_id/vid01a.ogg"},
        {"sfx/vid01a.ogg", 1, true, "sfx/voices_en/vid01a.ogg"},
        {"sfx/vid01a.ogg", 5, true, "/vid01a.ogg"},
        {"sfx/vid01a.ogg", 0, false, "sfx/voices_id/vid01a.ogg.ogg"},
        {"sfx/a.ogg", 0, true, "sfx/voices_id/a.ogg"},
        {"sfx.ogg", 0, true, "sfx/voices_id.ogg.ogg"},  // ".ogg" alone is not longer than 4
        {"ab", 0, true, "sfx/voices_id.ogg"},
    };
    for (const Row& row : rows) {
        GlobalVar::language = row.language;
        // Set for every row, because the setting stays as the row before left it.
        TavioAudio::setAutoLanguage(row.autoLanguage);
        EXPECT_EQ(TavioAudio::getNewPath(row.name), row.path) << row.name << " " << row.language;
    }
}

// With auto language off, the existence query answers 1 even for a missing file. The failure then
// comes from the engine and not from the lookup, which is why nothing is logged.
TEST_F(TavioAudioTest, WithoutAutoLanguageNothingIsTested) {
    TavioAudio::setAutoLanguage(false);
    LogCapture logs;
    EXPECT_EQ(TavioAudio::isSFXExist("sfx/nothing.ogg"), 1);
    // The missing file reaches the audio engine, which cannot play it.
    EXPECT_EQ(TavioAudio::playEffect("sfx/nothing", 1.0f, false, false), TavioAudio::kNoSound);
    EXPECT_EQ(logs.count(kMissing), 0u);
}

// The lookup runs before the switch is consulted, so a missing sound is logged even while effects
// are off, and a present one is dropped silently. Voices and preloads obey the switch too: the
// backend has no record of any kind until skipCheck is used.
TEST_F(TavioAudioTest, EffectSwitchSilencesAfterTheExistenceTest) {
    writeOgg("sfx/touch.ogg");
    TavioAudio::setEffectEnabled(false);
    EXPECT_FALSE(TavioAudio::isEffectEnabled());
    LogCapture logs;
    EXPECT_EQ(TavioAudio::playEffect("sfx/touch", 1.0f, false, false), TavioAudio::kNoSound);
    EXPECT_EQ(logs.count(kMissing), 0u);
    EXPECT_EQ(TavioAudio::playEffect("sfx/nothing", 1.0f, false, false), TavioAudio::kNoSound);
    EXPECT_EQ(logs.count(kMissing), 1u);
    EXPECT_EQ(TavioAudio::playVoice("sfx/touch", false), TavioAudio::kNoSound);
    TavioAudio::preloadEffect("sfx/touch", false);
    EXPECT_TRUE(audio->records().empty());

    // With skipCheck the bare name plays, switch or not.
    EXPECT_NE(TavioAudio::playEffect("sfx/touch", 0.5f, false, true), TavioAudio::kNoSound);
    ASSERT_EQ(effectPaths(), std::vector<std::string>{"sfx/touch.ogg"});
    EXPECT_FLOAT_EQ(audio->recordsOf(AudioEvent::EffectStart)[0].params.gain, 0.5f);

    TavioAudio::setEffectEnabled(true);
    EXPECT_NE(TavioAudio::playEffect("sfx/touch", 1.0f, false, false), TavioAudio::kNoSound);
}

// The file lies outside the pack, so it can play only if skipCheck leaves out the resources root
// as well as the lookup.
TEST_F(TavioAudioTest, SkipCheckTakesTheNameRelativeToTheAssets) {
    TavioRes::respath = dir.path() + "assets/pack/";
    writeOgg("sfx/touch.ogg");
    EXPECT_NE(TavioAudio::playEffect("sfx/touch", 1.0f, false, true), TavioAudio::kNoSound);
    EXPECT_EQ(effectPaths(), std::vector<std::string>{"sfx/touch.ogg"});
}

// The lookup asks only whether the file exists, so this one passes it and fails in the engine; the
// caller sees the same kNoSound.
TEST_F(TavioAudioTest, PresentButUnplayableFileIsNothingPlayed) {
    writeText("sfx/broken.ogg", "not a sound");
    EXPECT_EQ(TavioAudio::playEffect("sfx/broken", 1.0f, false, false), TavioAudio::kNoSound);
}

TEST_F(TavioAudioTest, EffectCallsReachTheAudioEngine) {
    writeOgg("sfx/touch.ogg", 2.0);
    writeOgg("sfx/loop.ogg", 1.0);
    unsigned once = TavioAudio::playEffect("sfx/touch", 1.0f, false, false);
    unsigned looped = TavioAudio::playEffectLoop("sfx/loop", false);
    ASSERT_EQ(audio->recordsOf(AudioEvent::EffectStart).size(), 2u);
    EXPECT_TRUE(audio->recordsOf(AudioEvent::EffectStart)[1].params.loop);
    SimpleAudioEngine* engine = SimpleAudioEngine::getInstance();

    // The service takes signed ids where the engine returns unsigned ones, hence the casts.
    TavioAudio::pause(static_cast<int>(once));
    EXPECT_FALSE(engine->isEffectPlaying(once));
    TavioAudio::resume(static_cast<int>(once));
    EXPECT_TRUE(engine->isEffectPlaying(once));
    TavioAudio::stop(static_cast<int>(once));
    EXPECT_FALSE(engine->isEffectPlaying(once));
    TavioAudio::stop(static_cast<int>(TavioAudio::kNoSound));  // harmless

    // The single sound has been stopped by now, so the looping one alone shows the effect of the
    // calls for all sounds.
    TavioAudio::pauseAllEffects();
    EXPECT_FALSE(engine->isEffectPlaying(looped));
    TavioAudio::resumeAllEffects();
    EXPECT_TRUE(engine->isEffectPlaying(looped));
    TavioAudio::stopAllEffects();
    EXPECT_EQ(engine->getActiveEffectCount(), 0u);
}

// The name without a file leaves no preload record, so one record is expected for two calls.
// Unloading resolves the name like playing does and also ends the running sound; no time is
// stepped, so the clip cannot have run out by itself.
TEST_F(TavioAudioTest, PreloadAndUnloadFollowTheResolution) {
    writeOgg("sfx/voices_id/vid01a.ogg");
    TavioAudio::preloadEffect("sfx/vid01a", false);
    TavioAudio::preloadEffect("sfx/nothing", false);
    unsigned id = TavioAudio::playEffect("sfx/vid01a", 1.0f, true, false);
    TavioAudio::unloadEffect("sfx/vid01a", false);
    auto preloads = audio->recordsOf(AudioEvent::Preload);
    ASSERT_EQ(preloads.size(), 1u);
    EXPECT_EQ(preloads[0].path, "sfx/voices_id/vid01a.ogg");
    EXPECT_EQ(audio->count(AudioEvent::Unload), 1u);
    EXPECT_FALSE(SimpleAudioEngine::getInstance()->isEffectPlaying(id));
}

TEST_F(TavioAudioTest, StreamLimitAndEnd) {
    writeOgg("sfx/touch.ogg", 5.0);
    TavioAudio::setMaxStream(2);
    // Each sound lasts 5 s and the clock stands still, so only the limit can keep the third from
    // raising the count to 3.
    for (int i = 0; i < 3; ++i) TavioAudio::playEffect("sfx/touch", 1.0f, false, false);
    EXPECT_EQ(SimpleAudioEngine::getInstance()->getActiveEffectCount(), 2u);
    TavioAudio::end();
    EXPECT_EQ(audio->count(AudioEvent::End), 1u);
}

// Only the first 4 goes and the order of the rest is kept; an id that is not in the list changes
// nothing.
TEST_F(TavioAudioTest, RemoveEffectTakesTheFirstEqualEntry) {
    TavioAudioTestAccess::effectsId() = {4, 7, 4};
    TavioAudio::removeEffect(4);
    EXPECT_EQ(TavioAudioTestAccess::effectsId(), (std::vector<int>{7, 4}));
    TavioAudio::removeEffect(99);
    EXPECT_EQ(TavioAudioTestAccess::effectsId(), (std::vector<int>{7, 4}));
}

// The clip starts at 0.5 s and lasts 1 s, so it ends at 1.5. Three ticks lead to 1.25, where it
// still plays; two more lead to 1.75, and the record carries 1.5, the time of the end itself.
TEST_F(TavioAudioTest, NarrationClipEndsOnItsOwnInEngineTime) {
    writeOgg("sfx/voices_id/vid01a.ogg", 1.0);
    step(0.5f);  // the clock starts anywhere
    unsigned id = TavioAudio::playEffect("sfx/vid01a", 1.0f, false, false);
    step(0.25f, 3);
    EXPECT_TRUE(SimpleAudioEngine::getInstance()->isEffectPlaying(id));
    EXPECT_EQ(audio->count(AudioEvent::EffectEnd), 0u);
    step(0.25f, 2);  // the tick itself tells the backend
    auto ends = audio->recordsOf(AudioEvent::EffectEnd);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].id, id);
    EXPECT_NEAR(ends[0].at, 1.5, 1e-3);
}

}  // namespace

namespace {

// Without a Java VM the answer is 0, not the 3.0 passed in, and the failed call is reported once.
// The signature stands for a method that takes a String and returns a float.
TEST_F(TavioAudioTest, DurationWithoutTheJavaPartIsZeroAndReported) {
    engine::JniHelper::setJavaVM(nullptr);
    engine::JniReportCapture reports;
    EXPECT_EQ(TavioAudio::getDuration("sfx/vid01a", 3.0f), 0.0f);
    ASSERT_EQ(reports.count(), 1u);
    EXPECT_EQ(reports.reports()[0].methodName, "getSoundDuration");
    EXPECT_EQ(reports.reports()[0].signature, "(Ljava/lang/String;)F");
}

}  // namespace
