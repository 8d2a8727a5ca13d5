#pragma once
// Receives the advertising wrappers' events from the Java part. Once the
// banner is no longer allowed, any banner report hides it again.
class TavioAdsListener {
public:
    TavioAdsListener() = delete;

    static void onInterstitialShown();
    static void onInterstitialDismissed();
    static void onBannerLoaded();
    static void onBannerFailedToLoad();
};
