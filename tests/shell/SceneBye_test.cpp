// The goodbye page: the application ends 2 s after the page opened, with or
// without its voice, whatever the child does meanwhile; after the end nothing
// runs, sounds no more, and the HTTP client's worker is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/engine/net/HttpClient.h"
#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/net/RecordingHttpTransport.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "services/TavioAudio.h"
#include "shell/SceneBye.h"
#include "tests/screens/ScreenWorld.h"

using namespace engine;
using namespace screentest;

namespace {

class ByeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        HttpClient::destroyInstance();
        pictures({{"BackgroundNotif.jpg", 1024, 768}, {"SplashNilo.png", 300, 300}});
        sounds({"sfx/touch", "sfx/theme"});
    }
    void TearDown() override {
        transport->release();
        HttpClient::destroyInstance();
        ScreenTest::TearDown();
    }
    // Opens the page; answers the time it opened (its first tick moves it).
    double openBye() {
        const double opened = now();
        run(SceneBye::scene());
        return opened;
    }
    // Steps until the director has ended (at most 5 s); answers when.
    double stepToTheEnd() {
        for (int tick = 0; tick < 300 && !Director::getInstance()->isEnded(); ++tick) step(kTick);
        return now();
    }

    std::shared_ptr<RecordingHttpTransport> transport = std::make_shared<RecordingHttpTransport>();
};

TEST_F(ByeTest, TheApplicationEndsTwoSecondsAfterThePageOpenedWithAndWithoutTheVoice) {
    for (bool voice : {true, false}) {
        SCOPED_TRACE(voice ? "with the voice" : "without the voice");
        if (voice) sound("sfx/tamat_bye", 1.2);
        TavioAudio::playBackgroundMusic("sfx/theme", true);
        const double opened = openBye();
        SceneBye* bye = screenAs<SceneBye>();
        ASSERT_NE(bye, nullptr);
        EXPECT_FALSE(musicPlaying());
        EXPECT_EQ(effectCount("sfx/tamat_bye"), voice ? 1u : 0u);

        const double ended = stepToTheEnd();
        EXPECT_NEAR(ended - opened, 2.0, kTick + 1e-6);
        ASSERT_EQ(audio->count(AudioEvent::End), 1u);
        EXPECT_NEAR(audio->records().back().at - opened, 2.0, kTick + 1e-6);
        EXPECT_EQ(audio->records().back().event, AudioEvent::End);
        setUp();
    }
}

TEST_F(ByeTest, TheMascotGrowsInWithAnOvershoot) {
    const double opened = openBye();
    SceneBye* bye = screenAs<SceneBye>();
    EXPECT_EQ(bye->background->getPosition(), Vec2(512, 384));
    EXPECT_EQ(bye->mascot->getPosition(), Vec2(512, 384));
    float largest = 0.f;
    while (now() - opened < 1.0 - kTick / 2) {
        largest = std::max(largest, bye->mascot->getScale());
        step(kTick);
    }
    EXPECT_GT(largest, 1.05f);  // the back-out ease goes past its target
    EXPECT_NEAR(bye->mascot->getScale(), 1.f, 0.001f);
}

TEST_F(ByeTest, TouchesAndTheBackKeyChangeNothing) {
    sound("sfx/tamat_bye");
    const double opened = openBye();
    for (double at : {0.1, 0.6, 1.2, 1.9}) {
        stepTo(opened + at);
        tap(512, 384);
        down(300, 300, 1);
        back();
        up(300, 300, 1);
    }
    const double ended = stepToTheEnd();
    EXPECT_NEAR(ended - opened, 2.0, kTick + 1e-6);
    EXPECT_EQ(effects().size(), 1u);  // the voice only
}

TEST_F(ByeTest, NothingRunsAfterTheEnd) {
    sound("sfx/tamat_bye");
    // A report on its way, never answered.
    HttpClient::getInstance()->setTransport(transport);
    transport->hold();
    int answers = 0;
    auto* request = new HttpRequest();
    request->setUrl("https://content.example.test/api/app_open");
    request->setResponseCallback([&](const HttpResponse&) { ++answers; });
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(transport->waitForRequests(1, std::chrono::milliseconds(5000)));

    openBye();
    const auto before = std::chrono::steady_clock::now();
    stepToTheEnd();
    const auto took = std::chrono::steady_clock::now() - before;
    ASSERT_TRUE(Director::getInstance()->isEnded());
    // The worker was stopped, within its bounded wait.
    EXPECT_EQ(transport->waitingCount(), 0u);
    EXPECT_LT(took, HttpClient::kDefaultShutdownWait + std::chrono::milliseconds(500));

    const size_t records = audio->records().size();
    const uint64_t frames = Director::getInstance()->getFrameCount();
    step(1.0);
    EXPECT_EQ(runningScene(), nullptr);  // purged at the tick after the end
    EXPECT_EQ(Director::getInstance()->getFrameCount(), frames);
    // Late sound calls start no fresh audio engine.
    EXPECT_EQ(TavioAudio::playEffect("sfx/touch", 1.0f, false, false), TavioAudio::kNoSound);
    TavioAudio::playBackgroundMusic("sfx/theme", true);
    EXPECT_FALSE(TavioAudio::isBackgroundMusicPlaying());
    TavioAudio::resumeAllEffects();
    EXPECT_EQ(audio->records().size(), records);
    EXPECT_EQ(answers, 0);
}

}  // namespace
