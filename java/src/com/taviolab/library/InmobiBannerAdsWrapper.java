package com.taviolab.library;

/** Stand-in for the application's InmobiBannerAdsWrapper, which only reports events to native code. */
public final class InmobiBannerAdsWrapper {
    private InmobiBannerAdsWrapper() {}

    public static native void onBannerLoaded();

    public static native void onBannerNotLoaded();
}
