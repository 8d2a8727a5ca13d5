// The advertising service's routing over the network setting, against the
// real JVM and the full Java stand-in.
#include "bridge/TavioAds.h"
#include "tests/bridge/TavioAdsTestAccess.h"
#include "tests/platform/jni/JvmTest.h"

using namespace engine;

namespace {

constexpr const char* kAdMobBanner = "com/taviolab/library/AdMobBannerWrapper";
constexpr const char* kVmaxBanner = "com/taviolab/library/VmaxBannerWrapperNoAPI";
constexpr const char* kKidozBanner = "com/taviolab/library/KidozBannerWrapper";
constexpr const char* kAdMobInter = "com/taviolab/library/AdMobInterstitialAdsWrapper";
constexpr const char* kVmaxInter = "com/taviolab/library/VmaxInterstitialWrapper";
constexpr const char* kKidozInter = "com/taviolab/library/KidozInterstitialAdsWrapper";

std::string call(const char* cls, const char* method) { return std::string(cls) + "." + method + "()"; }
std::string key(const char* cls, const char* method) { return std::string(cls) + "." + method; }

class TavioAdsOnJvm : public JvmTest {
protected:
    // As a member it exists from before the test body until after it, so it spans the changes a
    // test makes to the network and the banner flag.
    TavioAdsStateGuard state;
};

// One row holds the expected routing for one value of the network setting. A null stands for "no
// Java call", which the tests compare with an empty list of calls.
struct Route {
    int value;
    const char* bannerHidden;       // null: nothing is called
    const char* bannerReady;        // null: false without a call
    const char* interstitialReady;  // null: false without a call
};

// The values 4, -1 and 1000 lie outside the known networks 0 to 3 and must lead to no call at all.
// For value 3 the last column names only the wrapper asked first.
const Route kRoutes[] = {
    // Value  Banner hidden through  Banner readiness  Interstitial readiness
    {0,       kAdMobBanner,          kAdMobBanner,     kAdMobInter},
    {1,       kVmaxBanner,           nullptr,          kVmaxInter},
    {2,       kKidozBanner,          kKidozBanner,     kKidozInter},
    {3,       kAdMobBanner,          kAdMobBanner,     kAdMobInter},
    {4,       nullptr,               nullptr,          nullptr},
    {-1,      nullptr,               nullptr,          nullptr},
    {1000,    nullptr,               nullptr,          nullptr},
};

// Turns a table cell into the full list of expected calls: empty for null, otherwise exactly one.
// Tests can then compare whole lists without treating unknown networks separately.
std::vector<std::string> callsTo(const char* cls, const char* method) {
    if (!cls) return {};
    return {call(cls, method)};
}

// Reads the setting before anything in this test has changed it, so it holds only if earlier tests
// in the same process have left the build's value in place.
TEST_F(TavioAdsOnJvm, DefaultNetworkIsTheBuildSetting) { EXPECT_EQ(TavioAdsTestAccess::service(), LK_AD_SERVICE_ID); }

TEST_F(TavioAdsOnJvm, HideBannerClearsTheFlagAndHidesThroughTheNetworksWrapper) {
    for (const Route& r : kRoutes) {
        standIn.reset();
        TavioAdsTestAccess::setService(r.value);
        // Allowed again before each row, since the hide of the row before has cleared it. For
        // unknown networks the flag must still be cleared although no wrapper is called.
        TavioAdsTestAccess::setAllowBanner(true);
        TavioAds::hideBanner();
        EXPECT_FALSE(TavioAdsTestAccess::allowBanner()) << r.value;
        EXPECT_EQ(standIn.calls(), callsTo(r.bannerHidden, "hideBanner")) << r.value;
    }
    EXPECT_EQ(reports.count(), 0u);
}

TEST_F(TavioAdsOnJvm, BannerReadinessIsTheAnswerOfTheNetworksWrapper) {
    for (const Route& r : kRoutes) {
        standIn.reset();
        // Every banner wrapper would say yes; only the routed one is asked.
        for (const char* cls : {kAdMobBanner, kKidozBanner}) standIn.setBoolean(key(cls, "isBannerReady"), true);
        TavioAdsTestAccess::setService(r.value);
        // As both wrappers that can be asked would answer yes, the result is true exactly when the
        // network has one. For network 1 it must be false, with no call recorded.
        EXPECT_EQ(TavioAds::isBannerReady(), r.bannerReady != nullptr) << r.value;
        EXPECT_EQ(standIn.calls(), callsTo(r.bannerReady, "isBannerReady")) << r.value;
    }
    EXPECT_EQ(reports.count(), 0u);
}

TEST_F(TavioAdsOnJvm, InterstitialReadinessIsTheAnswerOfTheNetworksWrapper) {
    for (const Route& r : kRoutes) {
        // With network 3 a no from AdMob leads to a second call, which the single expected call of
        // this table cannot express.
        if (r.value == 3) continue;  // the fallback network has its own table below
        for (bool answer : {true, false}) {
            standIn.reset();
            // Networks without a wrapper have nothing to prepare; for them both rounds expect
            // false and no call.
            if (r.interstitialReady) standIn.setBoolean(key(r.interstitialReady, "isInterstitialReady"), answer);
            TavioAdsTestAccess::setService(r.value);
            // The pointer counts as true when there is a wrapper, so the expected result is true
            // only when a wrapper exists and says yes.
            EXPECT_EQ(TavioAds::isInterstitialReady(), r.interstitialReady && answer) << r.value;
            EXPECT_EQ(standIn.calls(), callsTo(r.interstitialReady, "isInterstitialReady")) << r.value;
        }
    }
}

// With AdMob ready, the list holds one call whatever Kidoz would say. With AdMob not ready, Kidoz
// is asked second and its answer decides, as in the row false, true, true.
TEST_F(TavioAdsOnJvm, AdMobWithKidozFallbackAsksKidozOnlyWhenAdMobIsNotReady) {
    const struct {
        bool adMob, kidoz, result;
        std::vector<std::string> calls;
    } cases[] = {
        {true, true, true, {call(kAdMobInter, "isInterstitialReady")}},
        {true, false, true, {call(kAdMobInter, "isInterstitialReady")}},
        {false, true, true, {call(kAdMobInter, "isInterstitialReady"), call(kKidozInter, "isInterstitialReady")}},
        {false, false, false, {call(kAdMobInter, "isInterstitialReady"), call(kKidozInter, "isInterstitialReady")}},
    };
    TavioAdsTestAccess::setService(3);
    for (const auto& c : cases) {
        standIn.reset();
        standIn.setBoolean(key(kAdMobInter, "isInterstitialReady"), c.adMob);
        standIn.setBoolean(key(kKidozInter, "isInterstitialReady"), c.kidoz);
        EXPECT_EQ(TavioAds::isInterstitialReady(), c.result) << c.adMob << c.kidoz;
        EXPECT_EQ(standIn.calls(), c.calls) << c.adMob << c.kidoz;
    }
}

// The cleared flag must not be used as a shortcut: three hides give three Java calls, though the
// flag is already false after the first.
TEST_F(TavioAdsOnJvm, EveryHideCallsTheWrapperEvenWhenAlreadyHidden) {
    TavioAdsTestAccess::setService(0);
    for (int i = 0; i < 3; ++i) TavioAds::hideBanner();
    EXPECT_EQ(standIn.calls().size(), 3u);
}

TEST_F(TavioAdsOnJvm, ShowRequestsShowNothingAndCallNothing) {
    // Java would answer yes to everything; the service must not even ask.
    standIn.setBoolean("com/taviolab/library/AdMobTriggeredAdsWrapper.isTriggeredAdsReady", true);
    // The yes prepared here and above makes the two false answers below meaningful, as false would
    // otherwise also be what an unprepared method gives.
    standIn.setBoolean("com/taviolab/library/VmaxInterstitialVideoWrapper.isInterstitialVideoAvailable", true);
    for (int value : {0, 1, 2, 3}) {
        TavioAdsTestAccess::setService(value);
        // Repeated so that a request that took effect only after several tries would be noticed as
        // well.
        for (int i = 0; i < 4; ++i) TavioAds::showInterstitial(false);
        TavioAds::showInterstitial(true);
        TavioAds::showBanner();
        TavioAds::setBannerToTop();
        TavioAds::setBannerToBottom();
        TavioAds::setBannerBackdropVisible(true);
        TavioAds::showCrossInterstitial();
        TavioAds::showTriggeredAds();
        TavioAds::showInterstitialVideo();
        EXPECT_FALSE(TavioAds::isTriggeredAdsReady());
        EXPECT_FALSE(TavioAds::isInterstitialVideoAvailable());
    }
    EXPECT_TRUE(standIn.calls().empty());
    // None of the requests may clear the flag either, as hideBanner does. The test never sets it,
    // so it relies on the flag being true at the start.
    EXPECT_TRUE(TavioAdsTestAccess::allowBanner());
}

// Once hideBanner has cleared the flag, showBanner leaves it cleared, so a caller cannot use it to
// undo a hide.
TEST_F(TavioAdsOnJvm, ShowBannerDoesNotAllowTheBannerAgain) {
    TavioAds::hideBanner();
    TavioAds::showBanner();
    EXPECT_FALSE(TavioAdsTestAccess::allowBanner());
}

}  // namespace
