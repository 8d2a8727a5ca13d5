#pragma once
// Class paths of the Java part's classes that the bridge calls, written once
// so that the call-outs and the services name the same classes.
namespace JavaClassPaths {

// Advertising wrappers.
constexpr const char* kAdMobBanner = "com/taviolab/library/AdMobBannerWrapper";
constexpr const char* kAdMobInterstitial = "com/taviolab/library/AdMobInterstitialAdsWrapper";
constexpr const char* kAdMobRewarded = "com/taviolab/library/AdMobRewardedVideoWrapper";
constexpr const char* kAdMobTriggered = "com/taviolab/library/AdMobTriggeredAdsWrapper";
constexpr const char* kChartboost = "com/taviolab/library/ChartboostWrapper";
constexpr const char* kKidozBanner = "com/taviolab/library/KidozBannerWrapper";
constexpr const char* kKidozInterstitial = "com/taviolab/library/KidozInterstitialAdsWrapper";
constexpr const char* kVmaxBanner = "com/taviolab/library/VmaxBannerWrapperNoAPI";
constexpr const char* kVmaxInterstitial = "com/taviolab/library/VmaxInterstitialWrapper";
constexpr const char* kVmaxVideo = "com/taviolab/library/VmaxInterstitialVideoWrapper";

// Analytics wrappers.
constexpr const char* kFirebase = "com/taviolab/library/FirebaseWrapper";
constexpr const char* kAnalytics = "com/taviolab/library/AnalyticsWrapper";

// Device, store, application and play-games services (the library's
// CreativeWrapper only shares texts).
constexpr const char* kCreative = "com/taviolab/wrapper/CreativeWrapper";
constexpr const char* kCreativeLibrary = "com/taviolab/library/CreativeWrapper";
constexpr const char* kPlayGames = "com/taviolab/wrapper/CreativePlayGames";

// Sharing, login and notifications.
constexpr const char* kShareActivity = "com/korvath/pelmaro/AppActivity";
constexpr const char* kFacebook = "com/taviolab/library/FacebookWrapper";
constexpr const char* kNotificationActivity = "com/taviolab/sunavir/AppActivity";

// Every class above: looked up once while the library loads (see
// engine::JniClassCache), so calls from any thread reach them.
constexpr const char* kAll[] = {
    kAdMobBanner, kAdMobInterstitial, kAdMobRewarded, kAdMobTriggered, kChartboost,
    kKidozBanner, kKidozInterstitial, kVmaxBanner, kVmaxInterstitial, kVmaxVideo,
    kFirebase, kAnalytics, kCreative, kCreativeLibrary, kPlayGames,
    kShareActivity, kFacebook, kNotificationActivity,
};

}  // namespace JavaClassPaths
