package com.taviolab.library;

/** Stand-in for the application's AmazonInterstitialAdsWrapper, which only reports events to native code. */
public final class AmazonInterstitialAdsWrapper {
    private AmazonInterstitialAdsWrapper() {}

    public static native void onAmazonInterstitialShown();

    public static native void onAmazonInterstitialDismissed();
}
