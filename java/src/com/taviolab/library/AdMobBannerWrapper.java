package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's AdMobBannerWrapper: records each call; results are set by the test. */
public final class AdMobBannerWrapper {
    private static final String C = "com/taviolab/library/AdMobBannerWrapper";

    private AdMobBannerWrapper() {}

    public static void showBanner() { Recorder.enter(C, "showBanner"); }

    public static void hideBanner() { Recorder.enter(C, "hideBanner"); }

    public static boolean isBannerReady() {
        Recorder.enter(C, "isBannerReady");
        return Recorder.booleanResult(C + ".isBannerReady");
    }

    public static native void onBannerLoaded();

    public static native void onBannerNotLoaded();
}
