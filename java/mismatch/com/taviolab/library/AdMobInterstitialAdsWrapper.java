package com.taviolab.library;

import com.taviolab.stub.Recorder;

/**
 * A Java part whose interstitial wrapper declares only the boolean form of
 * showInterstitialAds, so a lookup of "()V" must fail without a call.
 */
public final class AdMobInterstitialAdsWrapper {
    private static final String C = "com/taviolab/library/AdMobInterstitialAdsWrapper";

    private AdMobInterstitialAdsWrapper() {}

    public static void showInterstitialAds(boolean mustShow) { Recorder.enter(C, "showInterstitialAds", mustShow); }
}
