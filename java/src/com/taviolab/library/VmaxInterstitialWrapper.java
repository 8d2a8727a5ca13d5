package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's VmaxInterstitialWrapper: records each call; results are set by the test. */
public final class VmaxInterstitialWrapper {
    private static final String C = "com/taviolab/library/VmaxInterstitialWrapper";

    private VmaxInterstitialWrapper() {}

    public static void showInterstitial() { Recorder.enter(C, "showInterstitial"); }

    public static void showInterstitialMust() { Recorder.enter(C, "showInterstitialMust"); }

    public static boolean isInterstitialReady() {
        Recorder.enter(C, "isInterstitialReady");
        return Recorder.booleanResult(C + ".isInterstitialReady");
    }

    public static native void onInterstitialShown();

    public static native void onInterstitialDismissed();
}
