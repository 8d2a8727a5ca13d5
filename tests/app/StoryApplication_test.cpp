// The application object: its launch on screens of several shapes, the
// background and foreground steps, the GL context and the entry point.
#include "app/StoryApplication.h"

#include "bridge/CreativeWrapperListener.h"
#include "platform/engine/app/GLView.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/TavioAudio.h"
#include "services/TavioUserData.h"
#include "shell/SceneSplash.h"
#include "tests/services/SoundTestEnv.h"

// Declared by hand and left incomplete, so the entry point can be named here without the JNI
// headers; only a pointer to it is passed.
struct _JNIEnv;
extern "C" void engine_android_app_init(_JNIEnv* env);

using namespace engine;

namespace {

// Base of the launch and life-cycle tests. The director and the GL view settings are shared by the
// whole process, so both ends of a test clear them; a view left set would be kept by the next
// launch instead of a new one being created.
class StoryApplicationTest : public soundtest::SoundTestEnv {
protected:
    void SetUp() override {
        SoundTestEnv::SetUp();
        GLView::resetForTests();
        Director::getInstance()->setOpenGLView(nullptr);
    }
    // Undoes SetUp in reverse: the application goes first, while the view and the sound
    // environment still stand. Tests also call this by hand between table rows, when app may still
    // be null; resetting an empty pointer does nothing.
    void TearDown() override {
        app.reset();
        Director::getInstance()->setOpenGLView(nullptr);
        GLView::resetForTests();
        SoundTestEnv::TearDown();
    }
    // The frame size has to be set before run(), because the launch creates its view from these
    // defaults. An ASSERT that fails here leaves only this helper, so the calling test still goes
    // on to its own checks.
    void launchOn(const Size& frame) {
        GLView::setDefaultSettings(GLViewSettings{frame});
        app = std::make_unique<StoryApplication>();
        // Driven as the host drives it: through the shared application.
        ASSERT_NE(Application::getInstance(), nullptr);
        ASSERT_EQ(Application::getInstance()->run(), 0);
    }
    std::unique_ptr<StoryApplication> app;
};

// The design space is 1024 x 768, a ratio of 4:3. Frames up to that ratio keep the height of 768
// and let the width follow: 1280 x 1024 gives 768 * 1.25 = 960. Wider frames show the whole design
// space, and 1025 x 768 pins the boundary to a single pixel.
TEST_F(StoryApplicationTest, LaunchFitsTheDesignSpaceToTheScreen) {
    struct Row { const char* name; Size frame; ResolutionPolicy policy; Size win; };
    const Row rows[] = {
        {"4:3 tablet", {2048, 1536}, ResolutionPolicy::FIXED_HEIGHT, {1024, 768}},
        {"4:3 at design size", {1024, 768}, ResolutionPolicy::FIXED_HEIGHT, {1024, 768}},
        {"16:9 phone", {1920, 1080}, ResolutionPolicy::SHOW_ALL, {1024, 768}},
        {"16:10 tablet", {2560, 1600}, ResolutionPolicy::SHOW_ALL, {1024, 768}},
        {"one pixel wider", {1025, 768}, ResolutionPolicy::SHOW_ALL, {1024, 768}},
        {"5:4, narrower", {1280, 1024}, ResolutionPolicy::FIXED_HEIGHT, {960, 768}},
        {"square", {1000, 1000}, ResolutionPolicy::FIXED_HEIGHT, {768, 768}},
    };
    for (const Row& row : rows) {
        // The framework has already run SetUp once, so each row first tears down what stands and
        // then builds anew. The last row's environment is left to the framework's own TearDown.
        TearDown();
        SetUp();
        launchOn(row.frame);
        GLView* view = Director::getInstance()->getOpenGLView();
        ASSERT_NE(view, nullptr) << row.name;
        EXPECT_EQ(view->getViewName(), "Lumakisa");
        EXPECT_EQ(view->getResolutionPolicy(), row.policy) << row.name;
        EXPECT_EQ(Director::getInstance()->getWinSize(), row.win) << row.name;
    }
}

TEST_F(StoryApplicationTest, LaunchSetsTheFrameLoopSoundStreamsStoreAndLayout) {
    Director* director = Director::getInstance();
    // The values set before the launch all differ from the expected ones, so the checks below pass
    // only if the launch really writes them.
    director->setDisplayStats(true);
    director->setAnimationInterval(1.0 / 30.0);
    CustomVar::dyNextPrev = 7.5f;
    TavioUserData::resetForTests();
    launchOn(Size(1920, 1080));
    EXPECT_FALSE(director->isDisplayStats());
    // One sixtieth of a second in float precision. The tolerance accepts the float and the double
    // form alike, but not the 1/30 set above.
    EXPECT_NEAR(director->getAnimationInterval(), 0.016666668, 1e-7);
    EXPECT_EQ(SimpleAudioEngine::getInstance()->getMaxStream(), 12);
    EXPECT_EQ(CustomVar::dyNextPrev, 0.0f);
    EXPECT_NO_THROW(TavioUserData::LoadStringData("resourcespath", ""));
    // The splash is the first scene, without a transition.
    Scene* first = director->getRunningScene();
    ASSERT_NE(first, nullptr);
    // The splash is looked up as the scene's child with tag 1. A missing child or one of another
    // type both give null here.
    EXPECT_NE(dynamic_cast<SceneSplash*>(first->getChildByTag(1)), nullptr);
    EXPECT_FALSE(director->isTransitionRunning());
}

TEST_F(StoryApplicationTest, ContextAttributesApplyToTheViewItCreates) {
    launchOn(Size(2048, 1536));
    const GLContextAttrs& attrs = Director::getInstance()->getOpenGLView()->getContextAttrs();
    // Both arrays list red, green, blue, alpha, depth and stencil in that order, so the index
    // printed on a failure tells which one differs: 4 is depth, 5 is stencil.
    const int bits[] = {attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                        attrs.stencilBits};
    const int expected[] = {8, 8, 8, 8, 24, 8};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bits[i], expected[i]) << i;
}

// The two frames are chosen to give different policies: the host's 1920 x 1080 is wider than 4:3
// and gives SHOW_ALL, while 640 x 480 is exactly 4:3 and would give FIXED_HEIGHT.
TEST_F(StoryApplicationTest, ExistingViewIsKept) {
    RefPtr<GLView> host(GLView::createWithFrameSize("host view", Size(1920, 1080)));
    Director::getInstance()->setOpenGLView(host.get());
    launchOn(Size(640, 480));  // the default frame is not used
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), host.get());
    EXPECT_EQ(host->getViewName(), "host view");
    EXPECT_EQ(host->getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
}

// The second launch runs on the same object after a pause has noted playing music. It has to clear
// that note, or the foreground step would resume the theme.
TEST_F(StoryApplicationTest, LaunchAgainStartsFromAForgottenMusicFlag) {
    writeOgg("sfx/theme.ogg", 30.0);
    launchOn(Size(2048, 1536));
    TavioAudio::playBackgroundMusic("sfx/theme", true);
    app->applicationDidEnterBackground();  // remembers the music
    EXPECT_TRUE(app->applicationDidFinishLaunching());
    app->applicationWillEnterForeground();
    EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(audio->count(AudioEvent::MusicResume), 0u);
}

// Starts every test from a launched application with one music and one effect file on disk. Their
// thirty seconds outlast the five that a test steps through, so neither ends by itself.
class LifeCycleTest : public StoryApplicationTest {
protected:
    void SetUp() override {
        StoryApplicationTest::SetUp();
        writeOgg("sfx/theme.ogg", 30.0);
        writeOgg("sfx/touch.ogg", 30.0);
        launchOn(Size(2048, 1536));
    }
    void startMusic() { TavioAudio::playBackgroundMusic("sfx/theme", true); }
    unsigned startEffect() { return TavioAudio::playEffect("sfx/touch", 1.0f, true, false); }
    bool effectPlays(unsigned id) { return SimpleAudioEngine::getInstance()->isEffectPlaying(id); }
    void background() { app->applicationDidEnterBackground(); }
    void foreground() { app->applicationWillEnterForeground(); }
};

TEST_F(LifeCycleTest, MusicResumesOnlyWhenItPlayedAtThisPause) {
    struct Row {
        const char* name;
        bool musicAtEarlierPause;  // a full background and foreground first
        bool musicAtThisPause;
        bool musicAfter;
    };
    // The third row guards against a stale note: the first pause notes true and the music resumes,
    // then it is paused by hand, so the second pause must note false and the foreground must leave
    // it silent.
    const Row rows[] = {
        {"music plays", false, true, true},
        {"no music", false, false, false},
        {"music only at an earlier pause", true, false, false},
        {"music at both pauses", true, true, true},
    };
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        startMusic();
        if (row.musicAtEarlierPause) {
            background();
            foreground();
            ASSERT_TRUE(TavioAudio::isBackgroundMusicPlaying()) << row.name;
        }
        // A screen that pauses its music leaves it resumable but not playing.
        if (!row.musicAtThisPause) TavioAudio::pauseBackgroundMusic();
        unsigned effect = startEffect();
        background();
        EXPECT_FALSE(Director::getInstance()->isAnimating()) << row.name;
        EXPECT_FALSE(effectPlays(effect)) << row.name;
        EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying()) << row.name;
        step(5.0f);  // nothing runs meanwhile
        foreground();
        EXPECT_TRUE(Director::getInstance()->isAnimating()) << row.name;
        EXPECT_TRUE(effectPlays(effect)) << row.name;
        EXPECT_EQ(TavioAudio::isBackgroundMusicPlaying(), row.musicAfter) << row.name;
    }
}

TEST_F(LifeCycleTest, ForegroundReadsNoStoredSettingAgain) {
    startMusic();
    background();
    TavioAudio::setMusicEnabled(false);  // the switch does not govern a resume
    foreground();
    EXPECT_TRUE(TavioAudio::isBackgroundMusicPlaying());
}

// Each background step writes its note anew. The first stores true, the second finds the music
// already paused and stores false, so neither foreground step resumes it.
TEST_F(LifeCycleTest, RepeatedBackgroundKeepsTheFirstAnswer) {
    startMusic();
    background();
    background();  // the music is paused now: this pause sees none
    foreground();
    EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying());
    foreground();
    EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying());
}

TEST_F(LifeCycleTest, EffectsPauseAndResumeWithoutMusic) {
    unsigned first = startEffect();
    unsigned second = startEffect();
    background();
    // Pause events are counted per effect, hence two. The music count stays at zero because a
    // background step with no music playing sends no music pause at all.
    EXPECT_EQ(audio->count(AudioEvent::EffectPause), 2u);
    EXPECT_EQ(audio->count(AudioEvent::MusicPause), 0u);
    foreground();
    EXPECT_TRUE(effectPlays(first));
    EXPECT_TRUE(effectPlays(second));
    EXPECT_EQ(audio->count(AudioEvent::MusicResume), 0u);
}

// The Java listener and the application's own step can both report the same pause. In whatever
// order they arrive, the music must be paused once and resumed once.
TEST_F(LifeCycleTest, OnePauseReachingBothPathsStillEndsWithMusic) {
    struct Row {
        const char* name;
        bool applicationPausesFirst;
        bool javaResumesFirst;
    };
    const Row rows[] = {
        {"Java pauses first, Java resumes first", false, true},
        {"Java pauses first, application resumes first", false, false},
        {"application pauses first, Java resumes first", true, true},
        {"application pauses first, application resumes first", true, false},
    };
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        startMusic();
        if (row.applicationPausesFirst) background();
        CreativeWrapperListener::onAppPaused();  // paused music is not paused again
        if (!row.applicationPausesFirst) background();  // nothing playing to remember
        EXPECT_EQ(audio->count(AudioEvent::MusicPause), 1u) << row.name;
        if (row.javaResumesFirst) CreativeWrapperListener::onAppResumed();
        foreground();
        // The application's own step resumes only what it paused itself.
        if (!row.javaResumesFirst) {
            // If the application paused first, it noted the music and resumes it here. If Java
            // paused first, the application noted nothing, and the music waits for the Java resume
            // below.
            EXPECT_EQ(TavioAudio::isBackgroundMusicPlaying(), row.applicationPausesFirst) << row.name;
            CreativeWrapperListener::onAppResumed();
        }
        EXPECT_TRUE(TavioAudio::isBackgroundMusicPlaying()) << row.name;
        // A single resume event shows that whichever path comes second leaves music that is
        // already playing alone.
        EXPECT_EQ(audio->count(AudioEvent::MusicResume), 1u) << row.name;
        EXPECT_TRUE(Director::getInstance()->isAnimating()) << row.name;
    }
}

class EntryPointTest : public ::testing::Test {
protected:
    void TearDown() override { Director::getInstance()->setOpenGLView(nullptr); }
};

// The earlier object's destruction on a later call is checked by the leak
// checker of the sanitizer build: an object left alive would be unreachable.
TEST_F(EntryPointTest, LogsOnceAndKeepsOneApplication) {
    LogCapture logs;
    engine_android_app_init(nullptr);
    Application* first = Application::getInstance();
    ASSERT_NE(first, nullptr);
    engine_android_app_init(nullptr);
    EXPECT_NE(Application::getInstance(), nullptr);
    // Only addresses are compared, and first may already be destroyed, so it must not be
    // dereferenced here. The check relies on the second object lying at another address than the
    // first.
    EXPECT_NE(Application::getInstance(), first);
    size_t lines = 0;
    for (const LogLine& line : logs.lines()) {
        if (line.tag != "main") continue;
        ++lines;
        EXPECT_EQ(line.priority, LogPriority::Debug);
        EXPECT_EQ(line.text, "engine_android_app_init");
    }
    // One line for each of the two calls; lines under other tags are skipped above.
    EXPECT_EQ(lines, 2u);
}

}  // namespace
