/*
 * Chooses Java advertising wrappers through a table indexed by the configured network number.
 * Hiding the banner and the two readiness queries look up their row in that table and call the
 * class named there, while the show and placement requests do nothing. The flag cleared by
 * hideBanner is shared with TavioAdsListener, which repeats the hide when a banner report arrives
 * later.
 */
#include "bridge/TavioAds.h"

#include "bridge/JavaClassPaths.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

#ifndef LK_AD_SERVICE_ID
// Without a build setting the first row of kNetworks applies.
#define LK_AD_SERVICE_ID 0
#endif

int TavioAds::_AdServiceID = LK_AD_SERVICE_ID;
// Atomic because the Java part's callbacks read it too. In this file only hideBanner writes it,
// and only to false.
std::atomic<bool> TavioAds::_allowBanner{true};

namespace {
using namespace JavaClassPaths;

// A null class means: nothing is called and the answer is false.
struct AdNetwork {
    int value;
    const char* bannerHiddenThrough;
    const char* bannerReadinessOf;
    const char* interstitialReadinessOf;
    const char* interstitialFallback;  // asked when the first answers false
};

// Rows are found by their value, not by position, so each value must be unique: the first match
// wins.
constexpr AdNetwork kNetworks[] = {
    // Value  Banner hidden through  Banner readiness  Interstitial readiness  Interstitial fallback
    {0,       kAdMobBanner,          kAdMobBanner,     kAdMobInterstitial,     nullptr},             // AdMob
    {1,       kVmaxBanner,           nullptr,          kVmaxInterstitial,      nullptr},             // Vmax
    {2,       kKidozBanner,          kKidozBanner,     kKidozInterstitial,     nullptr},             // Kidoz
    {3,       kAdMobBanner,          kAdMobBanner,     kAdMobInterstitial,     kKidozInterstitial},  // AdMob, Kidoz
};
// Stands in for an unlisted number. Its null classes turn hiding into no call and readiness into
// false, so callers need no check of their own.
constexpr AdNetwork kNoNetwork{-1, nullptr, nullptr, nullptr, nullptr};

const AdNetwork& network(int value) {
    for (const AdNetwork& n : kNetworks)
        if (n.value == value) return n;
    return kNoNetwork;
}

bool askReady(const char* className, const char* method) {
    if (!className) return false;
    return JniCall::call<bool>(JniStaticMethod{className, method, "()Z"});
}
}  // namespace

void TavioAds::hideBanner() {
    const AdNetwork& n = network(_AdServiceID);
    // Cleared before the Java call, so a banner report that arrives during the call already finds
    // banners disallowed.
    _allowBanner = false;
    if (n.bannerHiddenThrough) JniCall::call<void>(JniStaticMethod{n.bannerHiddenThrough, "hideBanner", "()V"});
}

void TavioAds::showBanner() {}

void TavioAds::showInterstitial(bool) {}

bool TavioAds::isBannerReady() { return askReady(network(_AdServiceID).bannerReadinessOf, "isBannerReady"); }

bool TavioAds::isInterstitialReady() {
    const AdNetwork& n = network(_AdServiceID);
    if (askReady(n.interstitialReadinessOf, "isInterstitialReady")) return true;
    // Reached only after the first answer was false. For network 3 AdMob is asked, then Kidoz; for
    // network 0 the fallback is null, so the result stays false.
    return askReady(n.interstitialFallback, "isInterstitialReady");
}

void TavioAds::setBannerToTop() {}

void TavioAds::setBannerToBottom() {}

void TavioAds::setBannerBackdropVisible(bool) {}

void TavioAds::showCrossInterstitial() {}

void TavioAds::showTriggeredAds() {}

void TavioAds::showInterstitialVideo() {}

bool TavioAds::isTriggeredAdsReady() { return false; }

bool TavioAds::isInterstitialVideoAvailable() { return false; }
