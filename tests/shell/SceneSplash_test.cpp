// The splash: its timeline, the start reports it sends, the menu at 10 s
// whatever the network does, input that changes nothing, and the star that
// the burst still draws during the fade.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/base/UserDefault.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/net/RecordingHttpTransport.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "shell/ContentServerConfig.h"
#include "shell/SceneMenu.h"
#include "shell/SceneSplash.h"
#include "tests/platform/engine/net/HttpClientTestAccess.h"
#include "tests/screens/ScreenWorld.h"

using namespace engine;
using namespace screentest;

namespace {

const char* const kKey = "0123456789abcdef0123456789abcdef";

// Opens the splash against a recording transport, so the start reports are kept in a list and
// nothing goes out to a network.
class SplashTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fresh client gets the transport before any splash opens, since the reports are queued
        // as soon as it starts.
        HttpClient::destroyInstance();
        HttpClient::getInstance()->setTransport(transport);
        ContentServerConfig::setBaseAddress("https://content.example.test");
        ContentServerConfig::setApiKey(kKey);
        pictures({{"SplashBackground.jpg", 1024, 768}, {"LogoTavio.png", 100, 60}, {"SplashTitle.png", 500, 200},
                  {"SplashNilo.png", 300, 300},       {"SplashBar.png", 600, 40},  {"SplashBarFull.png", 580, 30},
                  {"SplashStar.png", 32, 32},         {"SplashTavioLab.jpg", 1024, 768}});
        sounds({"sfx/taviolab", "sfx/splash_nilo", "sfx/splash_star"});
    }
    void TearDown() override {
        // Requests still on hold are let go first, so that destroying the client does not have to
        // deal with one that is stuck.
        transport->release();
        HttpClient::destroyInstance();
        ContentServerConfig::resetToBuildSettings();
        ScreenTest::TearDown();
    }
    SceneSplash* openSplash() {
        run(SceneSplash::scene());
        return screenAs<SceneSplash>();
    }
    // Waits until the client has nothing left to send, then cuts each address at the question
    // mark, so the tests compare paths without the key. An address without a query would be kept
    // whole.
    std::vector<std::string> paths() {
        EXPECT_TRUE(HttpClientTestAccess::waitUntilIdle());
        std::vector<std::string> out;
        for (const std::string& url : transport->urls()) out.push_back(url.substr(0, url.find('?')));
        return out;
    }

    std::shared_ptr<RecordingHttpTransport> transport = std::make_shared<RecordingHttpTransport>();
};

TEST_F(SplashTest, TheFirstStartReportsTheInstallThenTheStartLaterStartsOnlyTheStart) {
    openSplash();
    EXPECT_EQ(paths(), (std::vector<std::string>{"https://content.example.test/api/app_install",
                                                 "https://content.example.test/api/app_open"}));
    // The default is true, so false can only come from a stored value: the first start has written
    // the flag.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("f_st", true));
    transport->clear();
    openSplash();
    EXPECT_EQ(paths(), (std::vector<std::string>{"https://content.example.test/api/app_open"}));
    // The key travels in the query, so a log line that printed a full address would fail here.
    for (const std::string& line : logs->texts()) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

// The transport stays on hold throughout, so each step that arrives on time shows that the splash
// does not wait for an answer. The menu follows at 10 s, with a transition of about 1 s behind it.
TEST_F(SplashTest, TimelineRunsToTheMenuAtTenSecondsWhileTheServerNeverAnswers) {
    transport->hold();
    SceneSplash* splash = openSplash();
    const double start = now() - kTick;
    struct Row { const char* sound; double at; };
    const Row rows[] = {{"sfx/taviolab", 0.0}, {"sfx/splash_nilo", 4.0}, {"sfx/splash_star", 6.0}};
    stepTo(start + 4.05);
    EXPECT_FALSE(splash->makerPicture->isVisible());
    EXPECT_TRUE(splash->freeze);
    stepTo(start + 9.9);
    for (const Row& r : rows) {
        auto played = effects(r.sound);
        // Exactly one play each; the line after reads element 0, so an empty list has to end the
        // test here.
        ASSERT_EQ(played.size(), 1u) << r.sound;
        EXPECT_NEAR(played[0].at - start, r.at, 0.03) << r.sound;
    }
    EXPECT_NEAR(splash->star->getScale(), 1.f, 0.001f);
    EXPECT_EQ(screenAs<SceneSplash>(), splash);
    stepTo(start + 10.05);
    ASSERT_TRUE(Director::getInstance()->isTransitionRunning());
    stepTo(start + 11.1);
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
    EXPECT_EQ(audio->count(AudioEvent::Unload), 2u);  // the jingle and the mascot's sound
}

TEST_F(SplashTest, TouchesAndTheBackKeyChangeNothing) {
    SceneSplash* splash = openSplash();
    const double start = now() - kTick;
    // The times are spread over the timeline: one during each of the first two sounds' stretches
    // and two after the star's sound at 6 s.
    for (double at : {0.5, 4.5, 7.2, 9.5}) {
        stepTo(start + at);
        tap(512, 384);
        back();
    }
    stepTo(start + 9.9);
    EXPECT_EQ(screenAs<SceneSplash>(), splash);
    // Three is the number of sounds the timeline plays by itself; a touch sound or a repeated step
    // would raise it.
    EXPECT_EQ(effects().size(), 3u);
    stepTo(start + 11.1);
    EXPECT_NE(screenAs<SceneMenu>(), nullptr);
}

// The cache drops the star's picture while the burst is still on screen, so the burst has to keep
// its own hold on the texture. Nothing is asserted about the drawing: the two render calls, during
// and after the fade, only have to run through.
TEST_F(SplashTest, TheBurstStillDrawsItsStarDuringTheFade) {
    openSplash();
    const double start = now() - kTick;
    stepTo(start + 10.3);  // the cache has let the star go; the fade runs
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("gfx/SplashStar.png"), nullptr);
    Renderer renderer;
    renderer.render(Director::getInstance());  // draws the burst's particles
    stepTo(start + 11.5);
    renderer.render(Director::getInstance());
}

}  // namespace
