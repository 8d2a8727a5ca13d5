// The advertising wrappers' native methods: each hands its event to
// TavioAdsListener. The environment and class arguments are not used.
#include <jni.h>

#include "bridge/TavioAdsListener.h"

// Defines one exported function per use. The Java VM finds a native method by its name, so
// javaName must spell Java_, the package, the class and the method exactly; renaming the Java side
// alone makes the call fail there with an UnsatisfiedLinkError. The parameters fit a static Java
// method that takes no arguments and returns nothing. The receiver must be a static
// TavioAdsListener member callable without arguments. Several wrappers share a receiver, so the
// listener cannot tell which one reported: KidozBannerWrapper's onBannerNotLoaded and
// AdMobBannerWrapper's both arrive as onBannerFailedToLoad.
#define LK_AD_CALLBACK(javaName, receiver) \
    extern "C" JNIEXPORT void JNICALL javaName(JNIEnv*, jclass) { TavioAdsListener::receiver(); }

// Exported function                                                               Receiver
LK_AD_CALLBACK(Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialShown,   onInterstitialShown)
LK_AD_CALLBACK(Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialShown,          onInterstitialShown)
LK_AD_CALLBACK(Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialShown,              onInterstitialShown)
LK_AD_CALLBACK(Java_com_taviolab_library_ChartboostWrapper_onInterstitialShown,                    onInterstitialShown)
LK_AD_CALLBACK(Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialShown,         onInterstitialShown)
LK_AD_CALLBACK(Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialShown,          onInterstitialShown)
LK_AD_CALLBACK(Java_com_taviolab_library_AmazonInterstitialAdsWrapper_onAmazonInterstitialDismissed, onInterstitialDismissed)
LK_AD_CALLBACK(Java_com_taviolab_library_AdMobInterstitialAdsWrapper_onInterstitialDismissed,      onInterstitialDismissed)
LK_AD_CALLBACK(Java_com_taviolab_library_VmaxInterstitialWrapper_onInterstitialDismissed,          onInterstitialDismissed)
LK_AD_CALLBACK(Java_com_taviolab_library_ChartboostWrapper_onInterstitialDismissed,                onInterstitialDismissed)
LK_AD_CALLBACK(Java_com_taviolab_library_InmobiInterstitialAdsWrapper_onInterstitialDismissed,     onInterstitialDismissed)
LK_AD_CALLBACK(Java_com_taviolab_library_KidozInterstitialAdsWrapper_onInterstitialDismissed,      onInterstitialDismissed)
LK_AD_CALLBACK(Java_com_taviolab_library_AdMobBannerWrapper_onBannerLoaded,                        onBannerLoaded)
LK_AD_CALLBACK(Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerLoaded,                    onBannerLoaded)
LK_AD_CALLBACK(Java_com_taviolab_library_KidozBannerWrapper_onBannerLoaded,                        onBannerLoaded)
LK_AD_CALLBACK(Java_com_taviolab_library_AdMobBannerWrapper_onBannerNotLoaded,                     onBannerFailedToLoad)
LK_AD_CALLBACK(Java_com_taviolab_library_InmobiBannerAdsWrapper_onBannerNotLoaded,                 onBannerFailedToLoad)
LK_AD_CALLBACK(Java_com_taviolab_library_KidozBannerWrapper_onBannerNotLoaded,                     onBannerFailedToLoad)
