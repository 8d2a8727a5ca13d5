// Call-outs to the advertising wrappers.
#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

namespace {
using namespace JavaClassPaths;

// Call-out                                     Class path          Method                          Signature
constexpr JniStaticMethod kShowBanner                   {kVmaxBanner,        "showBanner",                   "()V"};
// The end of each signature must fit the template argument at the call below: V for void, Z for a
// Java boolean read as bool. Names and signatures are plain strings, so the C++ compiler cannot
// notice when one stops matching the Java class.
constexpr JniStaticMethod kHideBanner                   {kVmaxBanner,        "hideBanner",                   "()V"};
constexpr JniStaticMethod kChangeBannerToTop            {kVmaxBanner,        "changeBannerToTop",            "()V"};
constexpr JniStaticMethod kChangeBannerToBottom         {kVmaxBanner,        "changeBannerToBottom",         "()V"};
// Call-out and Java names differ here: showInterstitial() ends in showCrossInterstitial on the
// kChartboost class, while the Java method named showInterstitial is reached through
// kShowCloseAds.
constexpr JniStaticMethod kShowInterstitial             {kChartboost,        "showCrossInterstitial",        "()V"};
constexpr JniStaticMethod kShowInterstitialID           {kChartboost,        "showInterstitialID",           "()V"};
constexpr JniStaticMethod kShowInterstitialEN           {kChartboost,        "showInterstitialEN",           "()V"};
// Class, method and signature equal those of kShowInterstitial, so showCrossPromotion() and
// showInterstitial() run the same Java method, and a change to it affects both.
constexpr JniStaticMethod kShowCrossPromotion           {kChartboost,        "showCrossInterstitial",        "()V"};
constexpr JniStaticMethod kShowInterstitialVideo        {kVmaxVideo,         "showInterstitialVideo",        "()V"};
constexpr JniStaticMethod kIsInterstitialVideoAvailable {kVmaxVideo,         "isInterstitialVideoAvailable", "()Z"};
constexpr JniStaticMethod kShowCloseAds                 {kVmaxInterstitial,  "showInterstitial",             "()V"};
constexpr JniStaticMethod kShowCloseAdsMust             {kVmaxInterstitial,  "showInterstitialMust",         "()V"};
constexpr JniStaticMethod kIsRewardVideoAvailable       {kAdMobRewarded,     "isRewardedVideoLoaded",        "()Z"};
constexpr JniStaticMethod kShowRewardVideo              {kAdMobRewarded,     "showRewardedVideo",            "()V"};
constexpr JniStaticMethod kIsTriggeredAdsReady          {kAdMobTriggered,    "isTriggeredAdsReady",          "()Z"};
constexpr JniStaticMethod kShowTriggeredAds             {kAdMobTriggered,    "showTriggeredAds",             "()V"};
// The method names repeat those of the kVmaxBanner rows, so the class path alone decides which
// banner is meant. A banner shown through this row is hidden through kHideBannerAdmob, not
// kHideBanner.
constexpr JniStaticMethod kShowBannerAdmob              {kAdMobBanner,       "showBanner",                   "()V"};
constexpr JniStaticMethod kHideBannerAdmob              {kAdMobBanner,       "hideBanner",                   "()V"};
constexpr JniStaticMethod kShowInterstitialAdmob        {kAdMobInterstitial, "showInterstitialAds",          "()V"};
}  // namespace

extern "C" {
// C linkage allows one function per name, with no overloads, so a call-out for another class needs
// a name of its own, as showBannerAdmob() has.
void showBanner() { JniCall::call<void>(kShowBanner); }
void hideBanner() { JniCall::call<void>(kHideBanner); }
void changeBannerToTop() { JniCall::call<void>(kChangeBannerToTop); }
void changeBannerToBottom() { JniCall::call<void>(kChangeBannerToBottom); }
void showInterstitial() { JniCall::call<void>(kShowInterstitial); }
void showInterstitialID() { JniCall::call<void>(kShowInterstitialID); }
void showInterstitialEN() { JniCall::call<void>(kShowInterstitialEN); }
void showCrossPromotion() { JniCall::call<void>(kShowCrossPromotion); }
void showInterstitialVideo() { JniCall::call<void>(kShowInterstitialVideo); }
bool isInterstitialVideoAvailable() { return JniCall::call<bool>(kIsInterstitialVideoAvailable); }
void showCloseAds() { JniCall::call<void>(kShowCloseAds); }
void showCloseAdsMust() { JniCall::call<void>(kShowCloseAdsMust); }
bool isRewardVideoAvailable() { return JniCall::call<bool>(kIsRewardVideoAvailable); }
// This does not ask isRewardVideoAvailable() first; a caller that depends on a loaded video has to
// ask before calling.
void showRewardVideo() { JniCall::call<void>(kShowRewardVideo); }
bool isTriggeredAdsReady() { return JniCall::call<bool>(kIsTriggeredAdsReady); }
// Readiness is a separate question here too, answered by isTriggeredAdsReady(), and the answer is
// not kept between the two calls.
void showTriggeredAds() { JniCall::call<void>(kShowTriggeredAds); }
void showBannerAdmob() { JniCall::call<void>(kShowBannerAdmob); }
void hideBannerAdmob() { JniCall::call<void>(kHideBannerAdmob); }
void showInterstitialAdmob() { JniCall::call<void>(kShowInterstitialAdmob); }
}  // extern "C"
