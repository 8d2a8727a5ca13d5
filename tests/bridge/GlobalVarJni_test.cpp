// The GlobalVar wrappers that use the engine instead of the Java part:
// pages in the system browser, the end of the application, version and name.
#include <gtest/gtest.h>

#include <set>

#include "PlatformPages.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/RecordingUrlOpener.h"
#include "platform/engine/app/UrlOpener.h"
#include "platform/engine/audio/RecordingAudioBackend.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/scene/Director.h"
#include "services/GlobalVar.h"

using namespace engine;

namespace {

// Application's three callbacks are overridden with the least that lets an object be built. The
// tests need only its existence, not a running application.
class HostApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// The director, the application settings, the URL opener and the audio engine outlive a single
// test, so the fixture puts them back on both sides: before, against leftovers of other tests, and
// after, for the tests that follow.
class GlobalVarJniTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::resetForTests();
        Application::setSettings(ApplicationSettings());
        // From here on the pages go to the recorder, so no browser is started and the addresses
        // can be compared.
        UrlOpener::setCurrent(opener);
    }
    void TearDown() override {
        UrlOpener::setCurrent(nullptr);
        Application::setSettings(ApplicationSettings());
        SimpleAudioEngine::end();
        Director::resetForTests();
    }
    // Created with the fixture object, before SetUp runs, so SetUp can already hand it over.
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
};

TEST_F(GlobalVarJniTest, PagesOpenInTheBrowserWithOrWithoutAnApplication) {
    // The open field takes the GlobalVar functions directly, which works as long as they are
    // static, take no arguments and return nothing.
    struct Row { const char* name; void (*open)(); const char* url; };
    const Row rows[] = {
        {"facebook", GlobalVar::jniShowFB, LK_PAGE_FACEBOOK},
        {"instagram", GlobalVar::jniShowInstagram, LK_PAGE_INSTAGRAM},
        {"twitter", GlobalVar::jniShowTwitter, LK_PAGE_TWITTER},
        {"google+", GlobalVar::jniShowGooglePlus, LK_PAGE_GOOGLE_PLUS},
    };
    for (bool withApp : {false, true}) {
        opener->clear();
        // In the first round the pointer is null and no application exists; in the second the
        // object lives until the end of the loop body.
        std::unique_ptr<HostApplication> app(withApp ? new HostApplication() : nullptr);
        std::vector<std::string> expected;
        for (const Row& row : rows) {
            row.open();
            expected.push_back(row.url);
            EXPECT_EQ(std::string(row.url).rfind("http", 0), 0u) << row.name;
        }
        GlobalVar::jniShowUrl("https://example.org/stiker?x=1&y=2");
        GlobalVar::jniShowUrl("");
        GlobalVar::jniShowUrl(nullptr);
        // The empty and the null address must both arrive as an empty string. They are passed on
        // to the opener, not swallowed, so each round records 4 + 3 = 7 addresses.
        expected.insert(expected.end(), {"https://example.org/stiker?x=1&y=2", "", ""});
        EXPECT_EQ(opener->urls(), expected) << (withApp ? "with" : "without") << " application";
    }
}

// A set keeps one copy of equal texts, so an address pasted twice into the build settings would
// leave 3 entries instead of 4.
TEST_F(GlobalVarJniTest, TheFourSocialPagesAreDistinct) {
    const std::set<std::string> pages{LK_PAGE_FACEBOOK, LK_PAGE_INSTAGRAM, LK_PAGE_TWITTER, LK_PAGE_GOOGLE_PLUS};
    EXPECT_EQ(pages.size(), 4u);
    EXPECT_FALSE(std::string(LK_STORE_HOST).empty());
}

// Notes, at the moment the audio engine shuts down, whether the director
// had already been asked to end.
class ExitOrderBackend : public RecordingAudioBackend {
public:
    // The state is read before the base class records the event, because only at this moment does
    // it tell whether the audio or the director went first.
    void engineEnded(double at) override {
        directorEndedFirst = Director::getInstance()->isEnded();
        RecordingAudioBackend::engineEnded(at);
    }
    // Starts as true, the failing value, so the test cannot pass if engineEnded is never called.
    bool directorEndedFirst = true;
};

TEST_F(GlobalVarJniTest, ExitShutsTheAudioDownThenEndsTheDirector) {
    auto backend = std::make_shared<ExitOrderBackend>();
    // The backend has to be in place before the exit call, since it is the one that must see the
    // end of the engine.
    SimpleAudioEngine::getInstance()->setBackend(backend);
    ASSERT_FALSE(Director::getInstance()->isEnded());
    GlobalVar::jniExitApp();
    EXPECT_EQ(backend->count(AudioEvent::End), 1u);
    EXPECT_FALSE(backend->directorEndedFirst);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    // The count of End events has to stay at 1, so ending twice is allowed but reaches the backend
    // only once.
    GlobalVar::jniExitApp();  // a second press finds both already down
    EXPECT_EQ(backend->count(AudioEvent::End), 1u);
}

// The version is read once without an application object and once with one, and has to come from
// the settings both times. The name stays empty on repeated calls, even though the settings are
// filled.
TEST_F(GlobalVarJniTest, VersionComesFromTheApplicationAndTheNameIsEmpty) {
    Application::setSettings(ApplicationSettings{"id", "3.1.4"});
    EXPECT_EQ(GlobalVar::jniGetVersion(), "3.1.4");
    {
        HostApplication app;
        EXPECT_EQ(GlobalVar::jniGetVersion(), "3.1.4");
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GlobalVar::jniGetName(), "");
}

}  // namespace
