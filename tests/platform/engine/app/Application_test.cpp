#include "platform/engine/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/app/MessageBox.h"
#include "platform/engine/app/RecordingMessageBox.h"
#include "platform/engine/app/RecordingUrlOpener.h"
#include "platform/engine/app/UrlOpener.h"
#include "platform/engine/scene/Director.h"

using namespace engine;

namespace {

class ProbeApplication : public Application {
public:
    // The list is borrowed and has to outlive the probe. `launches` is what
    // applicationDidFinishLaunching() answers, which decides whether run() reports success.
    explicit ProbeApplication(std::vector<std::string>* calls, bool launches = true)
        : _calls(calls), _launches(launches) {}
    bool applicationDidFinishLaunching() override { _calls->push_back("launch"); return _launches; }
    void applicationDidEnterBackground() override { _calls->push_back("background"); }
    void applicationWillEnterForeground() override { _calls->push_back("foreground"); }
    void initGLContextAttrs() override { _calls->push_back("context"); }

private:
    std::vector<std::string>* _calls;
    bool _launches;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::setSettings(ApplicationSettings());
        UrlOpener::setCurrent(nullptr);
        MessageBoxPresenter::setCurrent(nullptr);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(ApplicationTest, RegistersWhileAliveAndALaterOneTakesOver) {
    std::vector<std::string> calls;
    EXPECT_EQ(Application::getInstance(), nullptr);
    auto first = std::make_unique<ProbeApplication>(&calls);
    EXPECT_EQ(Application::getInstance(), first.get());
    auto second = std::make_unique<ProbeApplication>(&calls);
    EXPECT_EQ(Application::getInstance(), second.get());
    first.reset();  // the older one going away leaves the newer in place
    // Destroying an application clears the registration only if it is the current one; otherwise
    // the newer one would be lost here.
    EXPECT_EQ(Application::getInstance(), second.get());
    second.reset();
    // The registration falls back to null, not to an earlier application.
    EXPECT_EQ(Application::getInstance(), nullptr);
}

TEST_F(ApplicationTest, RunAsksForTheContextBeforeLaunching) {
    std::vector<std::string> calls;
    ProbeApplication app(&calls);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"context", "launch"}));
    ProbeApplication failing(&calls, false);
    // A refused launch shows as a non-zero exit code.
    EXPECT_NE(failing.run(), 0);
}

TEST_F(ApplicationTest, LanguageAndVersionComeFromTheHost) {
    std::vector<std::string> calls;
    ProbeApplication app(&calls);
    // `shortCode` is the part before the underscore, so "in_ID" gives "in". An unknown or empty
    // code falls back to English as the language, yet its own text is still returned.
    struct Case { const char* code; LanguageType language; const char* shortCode; };
    const Case cases[] = {
        {"en", LanguageType::ENGLISH, "en"},   {"id", LanguageType::INDONESIAN, "id"},
        {"in_ID", LanguageType::INDONESIAN, "in"}, {"ja", LanguageType::JAPANESE, "ja"},
        {"xx", LanguageType::ENGLISH, "xx"},   {"", LanguageType::ENGLISH, ""},
    };
    for (const auto& c : cases) {
        // Changed while `app` already exists, so the getters have to read the settings at the time
        // of the call.
        Application::setSettings(ApplicationSettings{c.code, "2.3.1"});
        EXPECT_EQ(app.getCurrentLanguage(), c.language) << c.code;
        EXPECT_STREQ(app.getCurrentLanguageCode(), c.shortCode) << c.code;
    }
    EXPECT_EQ(app.getVersion(), "2.3.1");
    EXPECT_EQ(app.getTargetPlatform(), Application::Platform::OS_ANDROID);
}

TEST_F(ApplicationTest, AnimationIntervalReachesTheDirector) {
    std::vector<std::string> calls;
    ProbeApplication app(&calls);
    app.setAnimationInterval(1.f / 30.f);
    // The tolerance is for the interval passing through float.
    EXPECT_NEAR(Director::getInstance()->getAnimationInterval(), 1.0 / 30.0, 1e-6);
    Director::resetForTests();
}

TEST_F(ApplicationTest, OpenUrlGoesToTheInstalledOpener) {
    std::vector<std::string> calls;
    ProbeApplication app(&calls);
    auto opener = std::make_shared<RecordingUrlOpener>();
    UrlOpener::setCurrent(opener);
    EXPECT_TRUE(app.openURL("https://example.org/a?b=c"));
    // An empty address is handed on like any other, and the result is the opener's.
    EXPECT_TRUE(app.openURL(""));
    EXPECT_EQ(opener->urls(), (std::vector<std::string>{"https://example.org/a?b=c", ""}));
}

TEST_F(ApplicationTest, MessageBoxIsRecordedWithNullTextsAsEmpty) {
    auto boxes = std::make_shared<RecordingMessageBox>();
    MessageBoxPresenter::setCurrent(boxes);
    // The percent sign followed by ".p" would be read as a conversion if the text were used as a
    // format string; it has to arrive unchanged.
    MessageBox("/sdcard/shot 100%.png", "Screenshot Captured");
    MessageBox(nullptr, nullptr);
    ASSERT_EQ(boxes->shown().size(), 2u);
    EXPECT_EQ(boxes->shown()[0].message, "/sdcard/shot 100%.png");
    EXPECT_EQ(boxes->shown()[0].title, "Screenshot Captured");
    EXPECT_EQ(boxes->shown()[1].message, "");
    EXPECT_EQ(boxes->shown()[1].title, "");
}

}  // namespace
