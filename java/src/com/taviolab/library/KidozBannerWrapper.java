package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's KidozBannerWrapper: records each call; results are set by the test. */
public final class KidozBannerWrapper {
    private static final String C = "com/taviolab/library/KidozBannerWrapper";

    private KidozBannerWrapper() {}

    public static void hideBanner() { Recorder.enter(C, "hideBanner"); }

    public static boolean isBannerReady() {
        Recorder.enter(C, "isBannerReady");
        return Recorder.booleanResult(C + ".isBannerReady");
    }

    public static native void onBannerLoaded();

    public static native void onBannerNotLoaded();
}
