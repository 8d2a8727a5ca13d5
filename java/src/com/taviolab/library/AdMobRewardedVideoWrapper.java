package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's AdMobRewardedVideoWrapper: records each call; results are set by the test. */
public final class AdMobRewardedVideoWrapper {
    private static final String C = "com/taviolab/library/AdMobRewardedVideoWrapper";

    private AdMobRewardedVideoWrapper() {}

    public static boolean isRewardedVideoLoaded() {
        Recorder.enter(C, "isRewardedVideoLoaded");
        return Recorder.booleanResult(C + ".isRewardedVideoLoaded");
    }

    public static void showRewardedVideo() { Recorder.enter(C, "showRewardedVideo"); }
}
