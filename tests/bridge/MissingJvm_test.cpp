// A Java part that lacks the wrapper classes (only the stand-in's recorder
// and a interstitial wrapper with another signature are on the class path):
// every call answers its default, reports its (class, method, signature)
// once, and leaves no exception pending.
#include "bridge/TavioAds.h"
#include "bridge/TavioAdsListener.h"
#include "bridge/TavioAnalytics.h"
#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/engine/base/Log.h"
#include "platform/jni/JniClassCache.h"
#include "tests/bridge/CallOutTable.h"
#include "tests/bridge/ExpectReport.h"
#include "tests/bridge/TavioAdsTestAccess.h"
#include "tests/platform/jni/JvmTest.h"

#include <iterator>

using namespace engine;

namespace {

// Fixes the report kind for this whole file: an absent class and an absent method both count as
// MethodNotFound. The last argument only labels the failure message.
void expectNotFound(const JniReportCapture& reports, const char* cls, const char* method, const char* sig,
                    const std::string& why) {
    expectOneReport(reports, JniReport::Kind::MethodNotFound, cls, method, sig, why);
}

class CallOutsWithClassesMissing : public JvmTest, public ::testing::WithParamInterface<CallOutCase> {};

// Runs once for each row of the table, so each call-out has its own test result and a fresh
// fixture.
TEST_P(CallOutsWithClassesMissing, AnswersTheDefaultAndReportsOnce) {
    const CallOutCase& c = GetParam();
    // Results are compared as text, which lets one test body serve call-outs with different return
    // types.
    EXPECT_EQ(c.invoke(), defaultResultText(c.result));
    // A failed JNI lookup leaves a Java exception pending, and with one pending only a few JNI
    // functions may be called. If it were not cleared, the next unrelated JNI call would be the
    // one to suffer.
    EXPECT_FALSE(env->ExceptionCheck());
    expectNotFound(reports, c.className, c.methodName, c.signature, c.callOut);
    EXPECT_TRUE(standIn.calls().empty());
}

// The generator turns each row into its test name. GoogleTest requires such names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, CallOutsWithClassesMissing, ::testing::ValuesIn(callOutTable()),
                         [](const auto& info) { return callOutName(info.param); });

using ClassesMissing = JvmTest;

TEST_F(ClassesMissing, InterstitialWithOnlyABooleanFormIsNotCalled) {
    // Proves the premise first: if the class were absent too, the report below would look the same
    // and the test would say nothing about signatures. FindClass returns a local reference, which
    // is released once the check is done.
    jclass cls = env->FindClass("com/taviolab/library/AdMobInterstitialAdsWrapper");
    ASSERT_NE(cls, nullptr) << "the class itself must be present for this case";
    env->DeleteLocalRef(cls);
    showInterstitialAdmob();
    expectNotFound(reports, "com/taviolab/library/AdMobInterstitialAdsWrapper", "showInterstitialAds", "()V",
                    "showInterstitialAdmob");
    EXPECT_TRUE(standIn.calls().empty());
}

// Network 3 is the special row: it hides through AdMob alone but may ask two wrappers for
// interstitials. Network 1 has no readiness call for banners, hence its null.
TEST_F(ClassesMissing, AdvertisingServiceReportsEachFailedCallAndAnswersFalse) {
    TavioAdsStateGuard state;
    const struct {
        int service;
        const char* banner;             // hidden through and asked for readiness (null: none)
        const char* bannerReady;
        std::vector<const char*> interstitial;  // asked in order
    } cases[] = {
        {0, "com/taviolab/library/AdMobBannerWrapper", "com/taviolab/library/AdMobBannerWrapper",
         {"com/taviolab/library/AdMobInterstitialAdsWrapper"}},
        {1, "com/taviolab/library/VmaxBannerWrapperNoAPI", nullptr, {"com/taviolab/library/VmaxInterstitialWrapper"}},
        {2, "com/taviolab/library/KidozBannerWrapper", "com/taviolab/library/KidozBannerWrapper",
         {"com/taviolab/library/KidozInterstitialAdsWrapper"}},
        {3, "com/taviolab/library/AdMobBannerWrapper", "com/taviolab/library/AdMobBannerWrapper",
         {"com/taviolab/library/AdMobInterstitialAdsWrapper", "com/taviolab/library/KidozInterstitialAdsWrapper"}},
    };
    for (const auto& c : cases) {
        const std::string why = "network " + std::to_string(c.service);
        TavioAdsTestAccess::setService(c.service);
        // Set to true again for each network, because the hide of the previous one has cleared it
        // and the check below would otherwise prove nothing.
        TavioAdsTestAccess::setAllowBanner(true);

        reports.clear();
        TavioAds::hideBanner();
        // The flag must be cleared even though the Java call fails, so a missing wrapper cannot
        // keep the banner allowed.
        EXPECT_FALSE(TavioAdsTestAccess::allowBanner()) << why;
        expectNotFound(reports, c.banner, "hideBanner", "()V", why);

        reports.clear();
        EXPECT_FALSE(TavioAds::isBannerReady()) << why;
        // With a null wrapper the answer false has to come without a call, so there must be no
        // report either.
        if (c.bannerReady) expectNotFound(reports, c.bannerReady, "isBannerReady", "()Z", why);
        else EXPECT_EQ(reports.count(), 0u) << why;

        reports.clear();
        EXPECT_FALSE(TavioAds::isInterstitialReady()) << why;
        const auto r = reports.reports();
        // The loop below indexes both lists by the same number, so their sizes must agree first.
        // For network 3 that is 2: the failed AdMob call counts as not ready, which makes the
        // service go on to Kidoz.
        ASSERT_EQ(r.size(), c.interstitial.size()) << why;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].className, c.interstitial[i]) << why;
            EXPECT_EQ(r[i].methodName, "isInterstitialReady") << why;
            EXPECT_EQ(r[i].signature, "()Z") << why;
        }
    }
    EXPECT_TRUE(standIn.calls().empty());
}

TEST_F(ClassesMissing, BannerReportAfterTheFirstHideReportsTheFailedHideOnly) {
    TavioAdsStateGuard state;
    TavioAdsTestAccess::setService(0);
    // This first hide is what makes later banner reports hide the banner again. Its own failed
    // call is reported too, so the reports are cleared before the part under test.
    TavioAds::hideBanner();
    reports.clear();
    TavioAdsListener::onBannerLoaded();
    TavioAdsListener::onBannerFailedToLoad();
    const auto r = reports.reports();
    // One failed hide for each of the two listener calls: a banner that loaded and one that failed
    // to load are handled alike here.
    ASSERT_EQ(r.size(), 2u);
    for (const JniReport& report : r) EXPECT_EQ(report.methodName, "hideBanner");
}

// The two addEvent rows differ only in the type of the value: text must select the signature with
// two strings, the number 1 the one ending in I.
TEST_F(ClassesMissing, AnalyticsReportsEachCallOnce) {
    const struct {
        std::function<void()> operation;
        const char* method;
        const char* signature;
    } cases[] = {
        {[] { TavioAnalytics::logScreen("SceneMenu"); }, "logScreen", "(Ljava/lang/String;)V"},
        {[] { TavioAnalytics::logAction("a", "b"); }, "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { TavioAnalytics::logEvent("e"); }, "logCustom", "(Ljava/lang/String;)V"},
        {[] { TavioAnalytics::addEvent("k", "v"); }, "addToBundle", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { TavioAnalytics::addEvent("k", 1); }, "addToBundle", "(Ljava/lang/String;I)V"},
    };
    for (const auto& c : cases) {
        reports.clear();
        c.operation();
        expectNotFound(reports, "com/taviolab/library/FirebaseWrapper", c.method, c.signature, c.method);
    }
}

// As the library's load hook does it: the classes the Java part lacks are
// logged once at load, and each call to them still answers its default and
// makes its one report.
TEST_F(ClassesMissing, ClassesAbsentAtLoadAreLoggedOnceAndTheirCallsAnswerDefaults) {
    // Its destructor releases the class cache when the test body is left, so the classes loaded
    // here do not stay cached for later tests.
    struct Release {
        JNIEnv* env;
        ~Release() { JniClassCache::release(env); }
    } release{env};
    // Must exist before the load, since the messages counted below are written during it.
    LogCapture logs;
    JniClassCache::load(env, JavaClassPaths::kAll, std::size(JavaClassPaths::kAll));
    EXPECT_FALSE(env->ExceptionCheck());
    // Of the listed classes only the interstitial wrapper with another signature is there.
    EXPECT_EQ(JniClassCache::listedCount(), std::size(JavaClassPaths::kAll));
    // The one class that is present accounts for the minus 1. The next check makes sure that it is
    // this very class, and not another, that was left out of the messages.
    EXPECT_EQ(logs.count("is missing from the Java part"), std::size(JavaClassPaths::kAll) - 1);
    EXPECT_FALSE(logs.contains("com/taviolab/library/AdMobInterstitialAdsWrapper is missing"));
    // The second round shows that a report is made for each call, not just for the first one to a
    // missing class.
    for (int round = 0; round < 2; ++round) {
        for (const CallOutCase& c : callOutTable()) {
            reports.clear();
            EXPECT_EQ(c.invoke(), defaultResultText(c.result)) << c.callOut;
            expectNotFound(reports, c.className, c.methodName, c.signature, c.callOut);
        }
    }
    // The same number as right after the load: two rounds of failing calls must not have logged
    // the absence again.
    EXPECT_EQ(logs.count("is missing from the Java part"), std::size(JavaClassPaths::kAll) - 1);
    EXPECT_TRUE(standIn.calls().empty());
}

}  // namespace
