package com.taviolab.library;

/** Stand-in for the application's InmobiInterstitialAdsWrapper, which only reports events to native code. */
public final class InmobiInterstitialAdsWrapper {
    private InmobiInterstitialAdsWrapper() {}

    public static native void onInterstitialShown();

    public static native void onInterstitialDismissed();
}
