// The engine's Android glue: one launch, frames that tick the director and
// move the trace clock (also while the director is stopped), touches turned
// into design units, the back key, the end traced once, screenshots, and the
// trace's observers on scenes, sounds, addresses and message boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/android/AndroidGlue.h"
#include "platform/android/SceneName.h"
#include "platform/android/TracingAudioBackend.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/GLView.h"
#include "platform/engine/app/MessageBox.h"
#include "platform/engine/app/RecordingMessageBox.h"
#include "platform/engine/app/RecordingUrlOpener.h"
#include "platform/engine/app/UrlOpener.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Touch.h"
#include "platform/engine/scene/Transition.h"
#include "tests/platform/engine/audio/OggFixture.h"

namespace engine {

struct TraceTestAccess {
    static void reset() { Trace::reset(); }
};

// The glue keeps its state in statics that outlive a test, so without this a second test in the
// same process would find the application already launched. The size goes back to the 1024 by 768
// that the refused surface test expects.
struct AndroidGlueTestAccess {
    static void reset() {
        AndroidGlue::s_launched = false;
        AndroidGlue::s_endTraced = false;
        AndroidGlue::s_clock = 0.0;
        AndroidGlue::s_width = 1024;
        AndroidGlue::s_height = 768;
    }
};

}  // namespace engine

using namespace engine;

namespace gluetest {

// One callback as the layer received it. For touches `id` is the touch's id and `at` its place;
// for keys `id` is the key code and `at` stays at its default.
struct Seen {
    std::string what;
    int id;
    Vec2 at;
};

// Notes each touch and key callback in the order of arrival. The class name with its namespace is
// part of the expected trace lines, so renaming either breaks those tests.
class ProbeLayer : public Layer {
public:
    // The caller gets an autoreleased layer and has to add it to a parent before the pool is
    // drained if it is to live on.
    static ProbeLayer* make() {
        auto* layer = new ProbeLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
    bool init() override {
        if (!Layer::init()) return false;
        listenForTouches(true);
        listenForKeys();
        return true;
    }
    bool onTouchBegan(Touch* t, Event*) override {
        seen.push_back({"began", t->getID(), t->getLocation()});
        return true;
    }
    void onTouchMoved(Touch* t, Event*) override { seen.push_back({"moved", t->getID(), t->getLocation()}); }
    void onTouchEnded(Touch* t, Event*) override { seen.push_back({"ended", t->getID(), t->getLocation()}); }
    void onKeyPressed(EventKeyboard::KeyCode c, Event*) override {
        seen.push_back({"pressed", static_cast<int>(c), {}});
    }
    void onKeyReleased(EventKeyboard::KeyCode c, Event*) override {
        seen.push_back({"released", static_cast<int>(c), {}});
    }
    std::vector<Seen> seen;
};

// A small application that counts its life cycle calls and shows one probe layer. No test passes
// it to the glue; having constructed it is enough for init to launch it.
class ProbeApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        ++launches;
        GLView* view = GLView::create("Probe");
        Director::getInstance()->setOpenGLView(view);
        // The design size equals the surface the tests use, so one pixel is one design unit and
        // only the y axis has to be turned over.
        view->setDesignResolutionSize(1024, 768, ResolutionPolicy::FIXED_HEIGHT);
        Scene* scene = Scene::create();
        layer = ProbeLayer::make();
        layer->setTag(1);
        scene->addChild(layer);
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    // Stopping the animation here is what holds the director's time still while the trace clock
    // goes on; the launch test checks both.
    void applicationDidEnterBackground() override {
        ++backgrounds;
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foregrounds;
        Director::getInstance()->startAnimation();
    }
    int launches = 0, backgrounds = 0, foregrounds = 0;
    // Not owned: the scene holds the layer, so the pointer is good only while that scene lives.
    ProbeLayer* layer = nullptr;
};

// A second layer class, so that the name tests can tell which child was chosen.
class OtherLayer : public Layer {
public:
    static OtherLayer* make() {
        auto* layer = new OtherLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

}  // namespace gluetest

using namespace gluetest;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Gives each test fresh statics, a folder of its own for the trace and an application that has not
// launched yet.
class AndroidGlueTest : public ::testing::Test {
protected:
    void SetUp() override {
        TraceTestAccess::reset();
        AndroidGlueTestAccess::reset();
        Director::resetForTests();
        GLView::resetForTests();
        tracePath = dir.path() + "trace.jsonl";
    }
    // The director is reset before the pool is drained, so objects it leaves to the pool go here
    // and not in the next test. The trace is reset last, after everything that might still write
    // to it.
    void TearDown() override {
        Director::resetForTests();
        PoolManager::drain();
        SimpleAudioEngine::end();
        AndroidGlueTestAccess::reset();
        TraceTestAccess::reset();
    }
    // Starts with a trace file and the probe application.
    void launch() {
        // The trace is opened before init, because the launch itself writes the first scene line
        // at time 0.
        ASSERT_TRUE(AndroidGlue::setTrace(tracePath));
        AndroidGlue::init(1024, 768);
    }
    // Renders `count` frames of 1/60 s, so 60 of them are one second on the trace clock.
    void frames(int count) {
        for (int i = 0; i < count; ++i) AndroidGlue::render(kFrame);
    }
    // Call this last in a test: it closes the trace, so whatever happens later is missing from the
    // file. With an event name it returns only the lines of that event, otherwise all of them.
    std::vector<std::string> trace(const std::string& event = "") {
        AndroidGlue::setTrace("");  // flushes and closes
        std::ifstream in(tracePath);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (event.empty() || line.find("\"ev\":\"" + event + "\"") != std::string::npos) lines.push_back(line);
        return lines;
    }

    lktest::TempDir dir;
    std::string tracePath;
    ProbeApp app;
};

TEST_F(AndroidGlueTest, LaunchesOnceAndFramesMoveTheDirectorAndTheTraceClock) {
    launch();
    AndroidGlue::init(1024, 768);  // the surface again: no second launch
    EXPECT_EQ(app.launches, 1);
    frames(60);
    EXPECT_NEAR(Director::getInstance()->getTotalTime(), 1.0, 1e-5);
    EXPECT_NEAR(Trace::time(), 1.0, 1e-5);
    AndroidGlue::onPause();
    frames(30);  // the device's clock goes on while the frame loop is stopped
    EXPECT_NEAR(Director::getInstance()->getTotalTime(), 1.0, 1e-5);
    // 60 frames before the pause and 30 during it make 1.5 s here, while the director stays at 1.0
    // s.
    EXPECT_NEAR(Trace::time(), 1.5, 1e-5);
    AndroidGlue::onResume();
    AndroidGlue::render(-1.f);  // broken frame times move nothing
    AndroidGlue::render(std::nanf(""));
    EXPECT_NEAR(Trace::time(), 1.5, 1e-5);
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
    // A single scene line also shows that the second init did not start another scene.
    EXPECT_EQ(trace("scene"), std::vector<std::string>{R"({"t":0.000,"ev":"scene","name":"gluetest::ProbeLayer"})"});
}

TEST_F(AndroidGlueTest, FramesBeforeTheLaunchDoNothing) {
    frames(10);
    EXPECT_EQ(Director::getInstance()->getFrameCount(), 0u);
    // The launch still takes place; only the impossible size is ignored.
    AndroidGlue::init(0, -5);  // refused surface: the default size stays
    EXPECT_EQ(app.launches, 1);
    EXPECT_FLOAT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize().width, 1024.f);
}

TEST_F(AndroidGlueTest, TouchesArriveInDesignUnitsAndOnlyTheBackKeyIsQueued) {
    launch();
    frames(1);
    AndroidGlue::touchBegan(3, 100.f, 700.f);  // surface pixels, y down
    AndroidGlue::touchMoved(3, 110.f, 690.f);
    AndroidGlue::touchEnded(3, 120.f, 680.f);
    AndroidGlue::keyEvent(AndroidGlue::kAndroidKeyBack, true);
    AndroidGlue::keyEvent(AndroidGlue::kAndroidKeyBack, false);
    AndroidGlue::keyEvent(24, true);  // volume up: not the engine's
    // Three touches and the back key's press and release make five; the volume key is not queued.
    // The layer receives them in the next frame.
    EXPECT_EQ(Director::getInstance()->getQueuedInputCount(), 5u);
    frames(1);
    const std::vector<Seen>& seen = app.layer->seen;
    ASSERT_EQ(seen.size(), 5u);
    const struct {
        const char* what;
        int id;
        float x, y;
    } rows[] = {{"began", 3, 100, 68}, {"moved", 3, 110, 78}, {"ended", 3, 120, 88}};
    // The surface counts y from the top and the design from the bottom: 768 - 700 = 68, 768 - 690
    // = 78 and 768 - 680 = 88.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].what, rows[i].what);
        EXPECT_EQ(seen[i].id, rows[i].id);
        EXPECT_FLOAT_EQ(seen[i].at.x, rows[i].x) << rows[i].what;
        EXPECT_FLOAT_EQ(seen[i].at.y, rows[i].y) << rows[i].what;
    }
    EXPECT_EQ(seen[3].what, "pressed");
    EXPECT_EQ(seen[3].id, static_cast<int>(EventKeyboard::KeyCode::KEY_BACK));
    EXPECT_EQ(seen[4].what, "released");
}

TEST_F(AndroidGlueTest, TheEndIsTracedOnceAndScreenshotsArePngs) {
    launch();
    frames(2);
    const std::string shot = dir.path() + "shot.png";
    ASSERT_TRUE(AndroidGlue::screenshot(shot));
    Image image;
    ASSERT_TRUE(image.initWithImageFile(shot));
    EXPECT_EQ(image.getWidth(), 1024);
    EXPECT_EQ(image.getHeight(), 768);
    // The folder does not exist, so the file can't be written and the call has to report that.
    EXPECT_FALSE(AndroidGlue::screenshot(dir.path() + "no/folder/shot.png"));
    EXPECT_FALSE(AndroidGlue::isEnded());
    Director::getInstance()->end();
    // The first of these frames traces the exit, at 3/60 = 0.050 s after the two earlier ones; the
    // other two must not add a second line.
    frames(3);
    EXPECT_TRUE(AndroidGlue::isEnded());
    EXPECT_EQ(trace("exit"), std::vector<std::string>{R"({"t":0.050,"ev":"exit"})"});
}

TEST_F(AndroidGlueTest, AddressesMessageBoxesAndSoundsAreTracedAndHandedOn) {
    auto opener = std::make_shared<RecordingUrlOpener>();
    auto boxes = std::make_shared<RecordingMessageBox>();
    // The recorders are set before the launch, and the test expects each call to reach both the
    // trace and them, so tracing must not replace what was installed.
    UrlOpener::setCurrent(opener);
    MessageBoxPresenter::setCurrent(boxes);
    FileUtils::getInstance()->setAssetsRoot(dir.path());
    // A real sound of half a second, since the trace has to show it ending by itself.
    dir.writeOgg("sfx/touch.ogg", 0.5);
    launch();
    frames(1);
    EXPECT_TRUE(Application::getInstance()->openURL("https://example.invalid/stickers"));
    MessageBox("/sdcard/shot.png", "Screenshot Captured");
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    const unsigned id = audio->playEffect("sfx/touch.ogg");
    // Pause and resume fall within the same frame, so no playing time is lost and the end still
    // comes 0.5 s after the start, at 0.517.
    audio->pauseEffect(id);
    audio->resumeEffect(id);
    // 40 frames are 0.667 s, longer than the sound, and bring the clock to 41/60 = 0.683 for the
    // lines that follow.
    frames(40);  // it runs out
    audio->playEffect("sfx/touch.ogg");
    // Only the second effect is still playing, so a single stop line is expected.
    audio->stopAllEffects();
    audio->playBackgroundMusic("sfx/touch.ogg", true);
    audio->pauseBackgroundMusic();
    audio->stopBackgroundMusic();
    EXPECT_EQ(opener->urls(), std::vector<std::string>{"https://example.invalid/stickers"});
    ASSERT_EQ(boxes->shown().size(), 1u);
    const std::vector<std::string> expected = {
        R"({"t":0.017,"ev":"url","url":"https://example.invalid/stickers"})",
        R"({"t":0.017,"ev":"messagebox","title":"Screenshot Captured","message":"/sdcard/shot.png"})",
        R"({"t":0.017,"ev":"effect","file":"sfx/touch.ogg","action":"play"})",
        R"({"t":0.017,"ev":"effect","file":"sfx/touch.ogg","action":"pause"})",
        R"({"t":0.017,"ev":"effect","file":"sfx/touch.ogg","action":"resume"})",
        R"({"t":0.517,"ev":"effect","file":"sfx/touch.ogg","action":"end"})",
        R"({"t":0.683,"ev":"effect","file":"sfx/touch.ogg","action":"play"})",
        R"({"t":0.683,"ev":"effect","file":"sfx/touch.ogg","action":"stop"})",
        R"({"t":0.683,"ev":"music","file":"sfx/touch.ogg","action":"play"})",
        R"({"t":0.683,"ev":"music","file":"sfx/touch.ogg","action":"pause"})",
        R"({"t":0.683,"ev":"music","file":"sfx/touch.ogg","action":"stop"})",
    };
    // Log and scene lines are left out because they are not the subject here; the rest must match
    // in content and in order.
    std::vector<std::string> lines;
    for (const std::string& line : trace())
        if (line.find("\"ev\":\"log\"") == std::string::npos && line.find("\"ev\":\"scene\"") == std::string::npos)
            lines.push_back(line);
    EXPECT_EQ(lines, expected);
}

TEST_F(AndroidGlueTest, TheAudioTeeHandsEverythingOnAndForgetsTheFileOfAnEffectThatIsOver) {
    // The trace is opened without launching the glue, so its clock stays at 0. The lines therefore
    // read 0.000 although the calls carry times from 1.0 to 4.0.
    ASSERT_TRUE(Trace::open(tracePath));
    auto next = std::make_shared<RecordingAudioBackend>();
    TracingAudioBackend tee(next);
    SoundClip clip;
    clip.path = "sfx/vid01a.ogg";
    tee.effectStarted(7, clip, EffectParams{}, 1.0);
    tee.effectEnded(7, 2.0);
    tee.effectStopped(7, 3.0);  // already over: no file known
    tee.effectPreloaded(clip, 3.0);
    tee.musicVolumeChanged(0.5f, 3.0);
    tee.engineEnded(4.0);
    // All six calls must reach the next backend, also those the trace leaves out.
    ASSERT_EQ(next->records().size(), 6u);
    EXPECT_EQ(next->records()[1].event, AudioEvent::EffectEnd);
    EXPECT_EQ(next->records()[5].event, AudioEvent::End);
    // Preloading, the volume change and the engine's end write no line. The late stop has an empty
    // file because the end of effect 7 removed its entry.
    const std::vector<std::string> expected = {
        R"({"t":0.000,"ev":"effect","file":"sfx/vid01a.ogg","action":"play"})",
        R"({"t":0.000,"ev":"effect","file":"sfx/vid01a.ogg","action":"end"})",
        R"({"t":0.000,"ev":"effect","file":"","action":"stop"})",
    };
    EXPECT_EQ(trace(), expected);
}

// The rows go from the scene's own class, when it has no layer, to its only layer, and then to the
// layer with tag 1.
TEST(SceneName, NamesTheScreenOfTheSceneOrOfTheSceneATransitionLeadsTo) {
    Scene* plain = Scene::create();
    EXPECT_EQ(SceneName::of(plain), "engine::Scene");
    Scene* untagged = Scene::create();
    untagged->addChild(OtherLayer::make());
    EXPECT_EQ(SceneName::of(untagged), "gluetest::OtherLayer");
    Scene* tagged = Scene::create();
    tagged->addChild(OtherLayer::make());
    ProbeLayer* screen = ProbeLayer::make();
    // Added second on purpose: tag 1 has to win over the layer that comes first.
    screen->setTag(1);
    tagged->addChild(screen);
    EXPECT_EQ(SceneName::of(tagged), "gluetest::ProbeLayer");
    EXPECT_EQ(SceneName::of(TransitionFade::create(1.0f, tagged)), "gluetest::ProbeLayer");
    EXPECT_EQ(SceneName::of(nullptr), "");
    // These scenes were never handed to the director, so the pool is drained here and not left to
    // a later test.
    PoolManager::drain();
}

}  // namespace
