package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's VmaxInterstitialVideoWrapper: records each call; results are set by the test. */
public final class VmaxInterstitialVideoWrapper {
    private static final String C = "com/taviolab/library/VmaxInterstitialVideoWrapper";

    private VmaxInterstitialVideoWrapper() {}

    public static void showInterstitialVideo() { Recorder.enter(C, "showInterstitialVideo"); }

    public static boolean isInterstitialVideoAvailable() {
        Recorder.enter(C, "isInterstitialVideoAvailable");
        return Recorder.booleanResult(C + ".isInterstitialVideoAvailable");
    }
}
