// The advertising wrappers' native callbacks, called as C functions in this
// process's copy of the bridge: once the banner is no longer allowed, each
// banner report hides it again through the configured network.
#include "bridge/TavioAds.h"
#include "tests/bridge/TavioAdsTestAccess.h"
#include "tests/platform/jni/JvmTest.h"

extern "C" {
// These are declared by hand because the test calls the exported symbols directly. With C linkage
// the linker matches on the name alone, so a misspelt name fails at link time, but a wrong
// parameter list would not be noticed.
void Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown(JNIEnv*, jclass);
void Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass);
void Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialShown(JNIEnv*, jclass);
void Java_com_taviolab_library_ChartboostWrapper_onInterstitialShown(JNIEnv*, jclass);
void Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass);
void Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialShown(JNIEnv*, jclass);
void Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed(JNIEnv*, jclass);
void Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass);
void Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialDismissed(JNIEnv*, jclass);
void Java_com_taviolab_library_ChartboostWrapper_onInterstitialDismissed(JNIEnv*, jclass);
void Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass);
void Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialDismissed(JNIEnv*, jclass);
void Java_com_taviolab_library_AdMobBannerWrapper_onBannerLoaded(JNIEnv*, jclass);
void Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerLoaded(JNIEnv*, jclass);
void Java_com_taviolab_library_KidozBannerWrapper_onBannerLoaded(JNIEnv*, jclass);
void Java_com_taviolab_library_AdMobBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass);
void Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerNotLoaded(JNIEnv*, jclass);
void Java_com_taviolab_library_KidozBannerWrapper_onBannerNotLoaded(JNIEnv*, jclass);
}

namespace {

// One row of the table the tests walk. The name is there only for failure messages, and the
// function is called the way Java would call it, but with a null class.
struct Callback {
    const char* name;
    void (*fn)(JNIEnv*, jclass);
    // True for loaded and not-loaded reports alike, since both must hide the banner again.
    // Interstitial reports are false and must cause no Java call.
    bool bannerReport;
};

// The # operator turns the function's name into the message text, so name and pointer in a row
// cannot drift apart.
#define LK_CB(fn, banner) {#fn, fn, banner}
// A further callback needs both a declaration above and a row here; one that is only declared goes
// untested. The flag decides which call list the second test expects.
const Callback kCallbacks[] = {
    LK_CB(Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown, false),
    LK_CB(Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialShown, false),
    LK_CB(Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialShown, false),
    LK_CB(Java_com_taviolab_library_ChartboostWrapper_onInterstitialShown, false),
    LK_CB(Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialShown, false),
    LK_CB(Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialShown, false),
    LK_CB(Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed, false),
    LK_CB(Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed, false),
    LK_CB(Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialDismissed, false),
    LK_CB(Java_com_taviolab_library_ChartboostWrapper_onInterstitialDismissed, false),
    LK_CB(Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed, false),
    LK_CB(Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialDismissed, false),
    LK_CB(Java_com_taviolab_library_AdMobBannerWrapper_onBannerLoaded, true),
    LK_CB(Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerLoaded, true),
    LK_CB(Java_com_taviolab_library_KidozBannerWrapper_onBannerLoaded, true),
    LK_CB(Java_com_taviolab_library_AdMobBannerWrapper_onBannerNotLoaded, true),
    LK_CB(Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerNotLoaded, true),
    LK_CB(Java_com_taviolab_library_KidozBannerWrapper_onBannerNotLoaded, true),
};

class AdCallbacks : public JvmTest {
protected:
    // As a member it is built after the JvmTest base and destroyed before it. Each test therefore
    // begins with the banner allowed, and the service number it changed is put back afterwards.
    TavioAdsStateGuard state;
};

// The recorded calls are not cleared between callbacks, so the list has to stay empty through the
// whole walk; a stray call would also fail the rows after it.
TEST_F(AdCallbacks, NoReportChangesAnythingWhileTheBannerIsAllowed) {
    for (const Callback& cb : kCallbacks) {
        cb.fn(env, nullptr);
        EXPECT_TRUE(standIn.calls().empty()) << cb.name;
        EXPECT_TRUE(TavioAdsTestAccess::allowBanner()) << cb.name;
    }
}

// The hide goes to the configured network, not to the one that reported. With service 2, for
// example, a loaded report from AdMob must hide the Kidoz banner. Services 0 and 3 both lead to
// the AdMob wrapper.
TEST_F(AdCallbacks, AfterTheFirstHideEachBannerReportHidesAgain) {
    const struct {
        int service;
        const char* hide;
    } networks[] = {
        {0, "com/taviolab/library/AdMobBannerWrapper.hideBanner()"},
        {1, "com/taviolab/library/VmaxBannerWrapperNoAPI.hideBanner()"},
        {2, "com/taviolab/library/KidozBannerWrapper.hideBanner()"},
        {3, "com/taviolab/library/AdMobBannerWrapper.hideBanner()"},
    };
    for (const auto& n : networks) {
        TavioAdsTestAccess::setService(n.service);
        // This call makes the reports below act: without it the same callbacks cause no Java call,
        // as the test above shows. The service is set first so that the hide already uses this
        // row's network.
        TavioAds::hideBanner();
        for (const Callback& cb : kCallbacks) {
            // Drops the hide made just above and the previous callback's calls, so the comparison
            // sees this callback's calls alone.
            standIn.reset();
            cb.fn(env, nullptr);
            // The full list is compared, so a banner report that hides twice fails just as one
            // that does not hide.
            const std::vector<std::string> expected =
                cb.bannerReport ? std::vector<std::string>{n.hide} : std::vector<std::string>{};
            EXPECT_EQ(standIn.calls(), expected) << cb.name << " with network " << n.service;
        }
    }
    // Checked once at the end, so it covers the callbacks under all four networks.
    EXPECT_EQ(reports.count(), 0u);
}

TEST_F(AdCallbacks, LeavingTheMenuDoesNotLetALoadedBannerStay) {
    // The menu hides the banner when it is set up and "shows" it when it is
    // left; a banner that loads afterwards is hidden again all the same.
    TavioAdsTestAccess::setService(0);
    TavioAds::hideBanner();
    TavioAds::showBanner();
    // Clears what hideBanner and showBanner called themselves; what remains must come from the
    // load report.
    standIn.reset();
    Java_com_taviolab_library_AdMobBannerWrapper_onBannerLoaded(env, nullptr);
    EXPECT_EQ(standIn.calls(), std::vector<std::string>{"com/taviolab/library/AdMobBannerWrapper.hideBanner()"});
}

}  // namespace
