package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's AdMobTriggeredAdsWrapper: records each call; results are set by the test. */
public final class AdMobTriggeredAdsWrapper {
    private static final String C = "com/taviolab/library/AdMobTriggeredAdsWrapper";

    private AdMobTriggeredAdsWrapper() {}

    public static boolean isTriggeredAdsReady() {
        Recorder.enter(C, "isTriggeredAdsReady");
        return Recorder.booleanResult(C + ".isTriggeredAdsReady");
    }

    public static void showTriggeredAds() { Recorder.enter(C, "showTriggeredAds"); }
}
