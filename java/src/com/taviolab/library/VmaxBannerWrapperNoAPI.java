package com.taviolab.library;

import com.taviolab.stub.Recorder;

/** Stand-in for the application's VmaxBannerWrapperNoAPI: records each call; results are set by the test. */
public final class VmaxBannerWrapperNoAPI {
    private static final String C = "com/taviolab/library/VmaxBannerWrapperNoAPI";

    private VmaxBannerWrapperNoAPI() {}

    public static void showBanner() { Recorder.enter(C, "showBanner"); }

    public static void hideBanner() { Recorder.enter(C, "hideBanner"); }

    public static void changeBannerToTop() { Recorder.enter(C, "changeBannerToTop"); }

    public static void changeBannerToBottom() { Recorder.enter(C, "changeBannerToBottom"); }
}
