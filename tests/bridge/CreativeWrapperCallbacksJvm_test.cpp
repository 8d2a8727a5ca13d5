// The native methods of com/taviolab/wrapper/CreativeWrapper, fired from Java
// through the real JVM. The test binds them to this executable's own copy of
// the exported functions (so their effects are visible here), and separately
// checks that the JVM links them to the shared library's exports by name.
#include <jni.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "bridge/CreativeWrapperListener.h"
#include "platform/engine/app/MessageBox.h"
#include "platform/engine/app/RecordingMessageBox.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/scene/Director.h"
#include "services/TavioAudio.h"
#include "tests/platform/engine/audio/OggFixture.h"
#include "tests/platform/jni/JvmTest.h"
#include "tests/services/SoundTestEnv.h"

extern "C" {
JNIEXPORT void JNICALL Java_com_taviolab_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv*, jclass, jstring);
JNIEXPORT void JNICALL Java_com_taviolab_wrapper_CreativeWrapper_onAppPaused(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_com_taviolab_wrapper_CreativeWrapper_onAppResumed(JNIEnv*, jclass);
}

using namespace engine;

namespace {

const char* const kCreative = "com/taviolab/wrapper/CreativeWrapper";

class CreativeWrapperOnJvm : public JvmTest, public soundtest::SoundWorld {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        setUp();
        MessageBoxPresenter::setCurrent(boxes);
        writeOgg("sfx/theme.ogg", 30.0);
        writeOgg("sfx/touch.ogg", 30.0);
        bind();
    }
    void TearDown() override {
        unbind();
        MessageBoxPresenter::setCurrent(nullptr);
        tearDown();
        JvmTest::TearDown();
    }

    void bind() {
        JNINativeMethod methods[] = {
            {const_cast<char*>("onCopyFileToSDSuccess"), const_cast<char*>("(Ljava/lang/String;)V"),
             reinterpret_cast<void*>(&Java_com_taviolab_wrapper_CreativeWrapper_onCopyFileToSDSuccess)},
            {const_cast<char*>("onAppPaused"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_taviolab_wrapper_CreativeWrapper_onAppPaused)},
            {const_cast<char*>("onAppResumed"), const_cast<char*>("()V"),
             reinterpret_cast<void*>(&Java_com_taviolab_wrapper_CreativeWrapper_onAppResumed)},
        };
        jclass cls = env->FindClass(kCreative);
        ASSERT_NE(cls, nullptr);
        ASSERT_EQ(env->RegisterNatives(cls, methods, 3), JNI_OK);
        env->DeleteLocalRef(cls);
    }
    void unbind() {
        jclass cls = env->FindClass(kCreative);
        if (!cls) return;
        env->UnregisterNatives(cls);
        env->DeleteLocalRef(cls);
    }

    // The copied-file report as Java makes it; null for a null path.
    bool copied(const char16_t* path) {
        jclass cls = env->FindClass(kCreative);
        jmethodID id = env->GetStaticMethodID(cls, "onCopyFileToSDSuccess", "(Ljava/lang/String;)V");
        std::u16string units = path ? std::u16string(path) : std::u16string();
        jstring text = path ? env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                             static_cast<jsize>(units.size()))
                            : nullptr;
        env->CallStaticVoidMethod(cls, id, text);
        bool ok = !env->ExceptionCheck();
        env->ExceptionClear();
        if (text) env->DeleteLocalRef(text);
        env->DeleteLocalRef(cls);
        return ok;
    }
    bool fire(const char* method) { return standIn.callStaticVoid(kCreative, method); }

    void playMusicAndEffect() {
        TavioAudio::playBackgroundMusic("sfx/theme", true);
        effect = TavioAudio::playEffect("sfx/touch", 1.0f, false, false);
        ASSERT_NE(effect, TavioAudio::kNoSound);
    }
    bool effectPlaying() const { return SimpleAudioEngine::getInstance()->isEffectPlaying(effect); }

    std::shared_ptr<RecordingMessageBox> boxes = std::make_shared<RecordingMessageBox>();
    unsigned effect = 0;
};

TEST_F(CreativeWrapperOnJvm, CopiedFilePathIsShownAsItIs) {
    struct Row { const char16_t* path; std::string message; };
    const Row rows[] = {
        {u"/sdcard/Pictures/shot.png", "/sdcard/Pictures/shot.png"},
        {u"/sdcard/100%s %d %n.png", "/sdcard/100%s %d %n.png"},  // never a format
        {u"/sdcard/gambar-\u00f1-\u4e2d.png", "/sdcard/gambar-\xc3\xb1-\xe4\xb8\xad.png"},
        {u"", ""},
        {nullptr, ""},
    };
    for (const Row& row : rows) {
        boxes->clear();
        ASSERT_TRUE(copied(row.path));
        ASSERT_EQ(boxes->shown().size(), 1u) << row.message;
        EXPECT_EQ(boxes->shown()[0].message, row.message);
        EXPECT_EQ(boxes->shown()[0].title, "Screenshot Captured");
    }
}

// One row per pause or resume report: what the frame loop, the effects and
// the music are afterwards.
struct LifeRow {
    const char* name;
    std::function<void()> before;  // run after the music and effect start
    const char* report;
    bool animating;
    bool effectPlays;
    bool musicPlays;
};

TEST_F(CreativeWrapperOnJvm, PauseAndResumeReports) {
    const LifeRow rows[] = {
        {"pause while music plays", [] {}, "onAppPaused", false, false, false},
        {"pause without music", [] { TavioAudio::stopBackgroundMusic(); }, "onAppPaused", false, false, false},
        {"resume after own pause", [] { TavioAudio::pauseAllEffects(); TavioAudio::pauseBackgroundMusic(); },
         "onAppResumed", true, true, true},
        {"resume with nothing paused", [] {}, "onAppResumed", true, true, true},
        {"resume after the music stopped", [] { TavioAudio::stopBackgroundMusic(); }, "onAppResumed", true, true,
         false},
    };
    for (const LifeRow& row : rows) {
        audio->clear();
        Director::getInstance()->startAnimation();
        TavioAudio::stopAllEffects();
        playMusicAndEffect();
        row.before();
        ASSERT_TRUE(fire(row.report)) << standIn.lastError();
        EXPECT_EQ(Director::getInstance()->isAnimating(), row.animating) << row.name;
        EXPECT_EQ(effectPlaying(), row.effectPlays) << row.name;
        EXPECT_EQ(TavioAudio::isBackgroundMusicPlaying(), row.musicPlays) << row.name;
    }
    EXPECT_TRUE(standIn.calls().empty());
}

TEST_F(CreativeWrapperOnJvm, PauseWithoutMusicDoesNotAskTheMusicToPauseButResumeDoes) {
    playMusicAndEffect();
    TavioAudio::pauseBackgroundMusic();  // resumable, but not playing
    audio->clear();
    ASSERT_TRUE(fire("onAppPaused"));
    EXPECT_EQ(audio->count(AudioEvent::MusicPause), 0u);
    EXPECT_EQ(audio->count(AudioEvent::EffectPause), 1u);
    ASSERT_TRUE(fire("onAppResumed"));
    EXPECT_EQ(audio->count(AudioEvent::MusicResume), 1u);
    EXPECT_TRUE(TavioAudio::isBackgroundMusicPlaying());
}

TEST_F(CreativeWrapperOnJvm, RepeatedReportsAreHarmless) {
    playMusicAndEffect();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(fire("onAppPaused"));
    EXPECT_EQ(audio->count(AudioEvent::MusicPause), 1u);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(fire("onAppResumed"));
    EXPECT_EQ(audio->count(AudioEvent::MusicResume), 1u);
    EXPECT_TRUE(TavioAudio::isBackgroundMusicPlaying());
    EXPECT_TRUE(effectPlaying());
}

TEST_F(CreativeWrapperOnJvm, StoppedFrameLoopHoldsTheClock) {
    ASSERT_TRUE(fire("onAppPaused"));
    double before = Director::getInstance()->getTotalTime();
    step(0.5f, 4);
    EXPECT_EQ(Director::getInstance()->getTotalTime(), before);
    ASSERT_TRUE(fire("onAppResumed"));
    step(0.5f);
    EXPECT_GT(Director::getInstance()->getTotalTime(), before);
}

class CreativeWrapperLibrary : public JvmTest {
protected:
    // What the process writes to its standard error while `run` runs (the
    // library's own log goes there, apart from this executable's capture).
    std::string standardErrorOf(const std::function<void()>& run) {
        const std::string file = dir.path() + "stderr.txt";
        std::fflush(stderr);
        int saved = dup(2);
        int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (saved < 0 || fd < 0) {
            ADD_FAILURE() << "cannot redirect the standard error";
            if (saved >= 0) close(saved);
            if (fd >= 0) close(fd);
            return std::string();
        }
        dup2(fd, 2);
        close(fd);
        run();
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    lktest::TempDir dir;
};

TEST_F(CreativeWrapperLibrary, TheJvmLinksEachCallbackToTheLibrarysExport) {
    jclass cls = env->FindClass(kCreative);
    ASSERT_NE(cls, nullptr);
    env->UnregisterNatives(cls);  // no binding left by another test
    bool loaded = false;
    const std::string log = standardErrorOf([&] { loaded = standIn.loadLibrary(LK_TEST_LIBRARY); });
    ASSERT_TRUE(loaded) << standIn.lastError();
    // The load hook ran the initialisation entry point once.
    size_t first = log.find("D/main: engine_android_app_init\n");
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("D/main: engine_android_app_init\n", first + 1), std::string::npos) << log;
    for (const char* method : {"onAppPaused", "onAppResumed"}) {
        EXPECT_TRUE(standIn.callStaticVoid(kCreative, method)) << method << ": " << standIn.lastError();
    }
    jmethodID copiedId = env->GetStaticMethodID(cls, "onCopyFileToSDSuccess", "(Ljava/lang/String;)V");
    jstring path = env->NewStringUTF("/sdcard/shot.png");
    env->CallStaticVoidMethod(cls, copiedId, path);
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    env->CallStaticVoidMethod(cls, copiedId, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(cls);
    EXPECT_TRUE(standIn.calls().empty());
}

}  // namespace
