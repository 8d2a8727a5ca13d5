/*
 * Ignores interstitial events and answers either banner report by hiding the configured network's
 * banner once banners are disallowed.
 */
#include "bridge/TavioAdsListener.h"

#include "bridge/TavioAds.h"

void TavioAdsListener::onInterstitialShown() {}

void TavioAdsListener::onInterstitialDismissed() {}

void TavioAdsListener::onBannerLoaded() {
    if (!TavioAds::_allowBanner) TavioAds::hideBanner();
}

void TavioAdsListener::onBannerFailedToLoad() {
    if (!TavioAds::_allowBanner) TavioAds::hideBanner();
}
