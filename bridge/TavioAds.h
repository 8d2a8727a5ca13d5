#pragma once
// The advertising service. No screen shows advertising: the service keeps
// the Java part's banner hidden, answers readiness queries from the
// configured network's wrappers, and treats every show request as one that
// shows nothing.
#include <atomic>

class TavioAds {
public:
    TavioAds() = delete;

    // Clears _allowBanner, then hides the configured network's banner.
    static void hideBanner();
    static void showBanner();
    static void showInterstitial(bool mustShow);
    static bool isBannerReady();
    static bool isInterstitialReady();
    static void setBannerToTop();
    static void setBannerToBottom();
    static void setBannerBackdropVisible(bool visible);
    static void showCrossInterstitial();
    static void showTriggeredAds();
    static void showInterstitialVideo();
    static bool isTriggeredAdsReady();
    static bool isInterstitialVideoAvailable();

private:
    friend class TavioAdsListener;
    friend struct TavioAdsTestAccess;

    // The network whose wrappers are addressed; a build setting.
    static int _AdServiceID;
    // Whether a banner may be on screen; read by the Java part's callbacks.
    static std::atomic<bool> _allowBanner;
};
