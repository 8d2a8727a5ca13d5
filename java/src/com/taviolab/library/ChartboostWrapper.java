package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's ChartboostWrapper: records each call; results are set by the test. */
public final class ChartboostWrapper {
    private static final String C = "com/taviolab/library/ChartboostWrapper";

    private ChartboostWrapper() {}

    public static void showCrossInterstitial() { Recorder.enter(C, "showCrossInterstitial"); }

    public static void showInterstitialID() { Recorder.enter(C, "showInterstitialID"); }

    public static void showInterstitialEN() { Recorder.enter(C, "showInterstitialEN"); }

    public static native void onInterstitialShown();

    public static native void onInterstitialDismissed();
}
