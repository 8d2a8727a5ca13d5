// The analytics service against the real JVM and the Firebase stand-in.
#include <functional>

#include "bridge/TavioAnalytics.h"
#include "tests/platform/jni/JvmTest.h"

namespace {

using TavioAnalyticsOnJvm = JvmTest;

// The Java names do not mirror the C++ ones: logAction arrives as logEvent, while logEvent arrives
// as logCustom. The quotes in the expected text tell the addEvent overloads apart, \"3\" for a
// string and 3 for an int.
TEST_F(TavioAnalyticsOnJvm, EachOperationCallsItsFirebaseMethodWithItsArgumentsInOrder) {
    const struct {
        std::function<void()> operation;
        const char* javaCall;
    } cases[] = {
        {[] { TavioAnalytics::logScreen("SceneMenu"); }, "com/taviolab/library/FirebaseWrapper.logScreen(\"SceneMenu\")"},
        {[] { TavioAnalytics::logScreen("SceneTamat - AutoPlay"); },
         "com/taviolab/library/FirebaseWrapper.logScreen(\"SceneTamat - AutoPlay\")"},
        {[] { TavioAnalytics::logScreen(""); }, "com/taviolab/library/FirebaseWrapper.logScreen(\"\")"},
        {[] { TavioAnalytics::logAction("menu", "play"); },
         "com/taviolab/library/FirebaseWrapper.logEvent(\"menu\",\"play\")"},
        {[] { TavioAnalytics::logEvent("story_done"); }, "com/taviolab/library/FirebaseWrapper.logCustom(\"story_done\")"},
        {[] { TavioAnalytics::addEvent("page", "3"); },
         "com/taviolab/library/FirebaseWrapper.addToBundle(\"page\",\"3\")"},
        {[] { TavioAnalytics::addEvent("page", 3); }, "com/taviolab/library/FirebaseWrapper.addToBundle(\"page\",3)"},
        {[] { TavioAnalytics::addEvent("stars", -5); },
         "com/taviolab/library/FirebaseWrapper.addToBundle(\"stars\",-5)"},
        {[] { TavioAnalytics::addEvent("", ""); }, "com/taviolab/library/FirebaseWrapper.addToBundle(\"\",\"\")"},
    };
    for (const auto& c : cases) {
        // Without the reset the one-element comparison would fail from the second case on.
        standIn.reset();
        c.operation();
        EXPECT_EQ(standIn.calls(), std::vector<std::string>{c.javaCall});
    }
    EXPECT_EQ(reports.count(), 0u);
}

// Repeats are not merged, so callers that must log a screen once have to see to it themselves.
TEST_F(TavioAnalyticsOnJvm, SameScreenLoggedTwiceArrivesTwice) {
    TavioAnalytics::logScreen("SceneMenu");
    TavioAnalytics::logScreen("SceneMenu");
    EXPECT_EQ(standIn.calls().size(), 2u);
}

TEST_F(TavioAnalyticsOnJvm, ThrowingWrapperDoesNotStopTheCaller) {
    standIn.setThrows("com/taviolab/library/FirebaseWrapper.logScreen");
    TavioAnalytics::logScreen("SceneResult");
    // A Java exception left pending would make most further JNI calls invalid, so it must be
    // cleared before logScreen returns.
    EXPECT_FALSE(env->ExceptionCheck());
    TavioAnalytics::logEvent("after");
    // Only the last call is examined, so the check holds whether or not the throwing call was
    // recorded.
    EXPECT_EQ(standIn.calls().back(), "com/taviolab/library/FirebaseWrapper.logCustom(\"after\")");
    // An assert, because the next line indexes the first report.
    ASSERT_EQ(reports.count(), 1u);
    EXPECT_EQ(reports.reports()[0].kind, engine::JniReport::Kind::JavaException);
}

}  // namespace
