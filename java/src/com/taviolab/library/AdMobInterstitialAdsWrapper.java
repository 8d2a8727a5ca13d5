package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's AdMobInterstitialAdsWrapper: records each call; results are set by the test. */
public final class AdMobInterstitialAdsWrapper {
    private static final String C = "com/taviolab/library/AdMobInterstitialAdsWrapper";

    private AdMobInterstitialAdsWrapper() {}

    public static void showInterstitialAds() { Recorder.enter(C, "showInterstitialAds"); }

    public static boolean isInterstitialReady() {
        Recorder.enter(C, "isInterstitialReady");
        return Recorder.booleanResult(C + ".isInterstitialReady");
    }

    public static native void onInterstitialShown();

    public static native void onInterstitialDismissed();
}
