package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's KidozInterstitialAdsWrapper: records each call; results are set by the test. */
public final class KidozInterstitialAdsWrapper {
    private static final String C = "com/taviolab/library/KidozInterstitialAdsWrapper";

    private KidozInterstitialAdsWrapper() {}

    public static boolean isInterstitialReady() {
        Recorder.enter(C, "isInterstitialReady");
        return Recorder.booleanResult(C + ".isInterstitialReady");
    }

    public static native void onInterstitialShown();

    public static native void onInterstitialDismissed();
}
