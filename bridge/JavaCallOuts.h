#pragma once
// The call-outs: one free function per static method of the Java part,
// exported under its plain name. Each looks its method up afresh, passes
// texts as Java strings, and on any failure (reported through the engine's
// Java bridge) returns false, 0, 0.0 or "". String results are owned copies.
#include <jni.h>

#include <string>

extern "C" {

// Advertising wrappers.
JNIEXPORT void showBanner();
JNIEXPORT void hideBanner();
JNIEXPORT void changeBannerToTop();
JNIEXPORT void changeBannerToBottom();
JNIEXPORT void showInterstitial();
JNIEXPORT void showInterstitialID();
JNIEXPORT void showInterstitialEN();
JNIEXPORT void showCrossPromotion();
JNIEXPORT void showInterstitialVideo();
JNIEXPORT bool isInterstitialVideoAvailable();
JNIEXPORT void showCloseAds();
JNIEXPORT void showCloseAdsMust();
JNIEXPORT bool isRewardVideoAvailable();
JNIEXPORT void showRewardVideo();
JNIEXPORT bool isTriggeredAdsReady();
JNIEXPORT void showTriggeredAds();
JNIEXPORT void showBannerAdmob();
JNIEXPORT void hideBannerAdmob();
JNIEXPORT void showInterstitialAdmob();

// Analytics wrappers (screens log through TavioAnalytics instead).
JNIEXPORT void logScreen(const char* screen);
JNIEXPORT void logEvent(const char* event);
JNIEXPORT void logAction(const char* category, const char* action);
JNIEXPORT void logScreenGA(const char* screen);
JNIEXPORT void logEventGA(const char* category, const char* action);

// Device, store and application services.
JNIEXPORT bool isBannerLoaded();
JNIEXPORT bool isInternetAvailable();
JNIEXPORT std::string getUUID();
JNIEXPORT std::string getCountry();
JNIEXPORT void displayToast(const char* message, int duration);
JNIEXPORT void showMore();
JNIEXPORT void showRate();
JNIEXPORT void showMail();
JNIEXPORT bool isAppInstalled(const char* packageName);
JNIEXPORT void openOtherApps(const char* packageName);
JNIEXPORT std::string getStringFromURL(const char* url);
JNIEXPORT std::string getPackageName();
JNIEXPORT void showLoadingDialog(const char* title, const char* message);
JNIEXPORT void hideLoadingDialog();
JNIEXPORT bool isTablet();
JNIEXPORT int getVersionSDK();
JNIEXPORT double getAvailableMemory();
JNIEXPORT int getDeviceCapabilityCode();
JNIEXPORT void showDialogUpdate(bool mandatory);
JNIEXPORT void copyScreenshot(const char* fullPath, const char* fileName);
JNIEXPORT void exitApp();

// Play-games services.
JNIEXPORT bool isGPGSignedIn();
JNIEXPORT void GPGOpenLeaderboard();
JNIEXPORT void GPGSubmitScore(int score, const char* leaderboard);
JNIEXPORT std::string GPGGetPlayerName();
JNIEXPORT bool GPGIsScoreLoaded(const char* leaderboard);
JNIEXPORT int GPGGetScore(const char* leaderboard);

// Sharing, login and notifications.
JNIEXPORT void shareFB();
JNIEXPORT void loginFB();
JNIEXPORT void clearAllNotification();
JNIEXPORT void updateNotification(int id, const char* title, const char* message);

}  // extern "C"
