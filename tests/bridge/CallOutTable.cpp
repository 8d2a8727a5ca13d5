/*
 * Lists the native functions that call out to Java, each with the class, method and JNI signature
 * it should reach and the expected call written out as text. Each row also carries a lambda that
 * makes the call with fixed arguments and gives its result as a string, so rows of different
 * result types can be handled by one loop. Building the table calls nothing; a call-out runs only
 * when its row's lambda is invoked. The text for a result and the text for a kind's default value
 * are produced separately and have to keep the same format.
 */
#include "tests/bridge/CallOutTable.h"

#include <cstdio>

#include "bridge/JavaCallOuts.h"

namespace {

// The overload is picked by the C++ type of the call's result. Without this one a bool would be
// promoted to int and come out as "1" or "0" instead of "true" or "false".
std::string text(bool b) { return b ? "true" : "false"; }
std::string text(int i) { return std::to_string(i); }
// Also takes float results, since float promotes to double rather than converting to int. The %g
// format keeps six significant digits and drops trailing zeros: 512.5 gives "512.5", 0.0 gives "0"
// and 1234567 gives "1.23457e+06". The longest such text is well under the 32 characters of the
// buffer.
std::string text(double d) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", d);
    return buffer;
}
// Needs a real std::string. A const char* would sooner convert to bool, a built-in conversion,
// than to std::string, and every non-null pointer would then read "true".
std::string text(const std::string& s) { return s; }

// A row for a call-out without a result: the lambda makes the call and returns an empty string.
// The lambda captures nothing, so the arguments in a row must be literals or other constants.
// Commas between a call's own parentheses do not split the macro argument, so logAction("menu",
// "play") arrives as one piece.
#define LK_ROW_V(callOut, cls, method, sig, java, call) \
    {callOut, cls, method, sig, java, ResultKind::None, [] { call; return std::string(); }}
#define LK_ROW(callOut, cls, method, sig, java, kind, call) \
    {callOut, cls, method, sig, java, ResultKind::kind, [] { return text(call); }}

// Class names are written with slashes, the form JNI uses for looking up a class. The expected
// call text in the rows keeps the slashes too and puts a dot only before the method name.
constexpr const char* kVmaxBanner = "com/taviolab/library/VmaxBannerWrapperNoAPI";
constexpr const char* kChartboost = "com/taviolab/library/ChartboostWrapper";
constexpr const char* kVmaxVideo = "com/taviolab/library/VmaxInterstitialVideoWrapper";
constexpr const char* kVmaxInter = "com/taviolab/library/VmaxInterstitialWrapper";
constexpr const char* kRewarded = "com/taviolab/library/AdMobRewardedVideoWrapper";
constexpr const char* kTriggered = "com/taviolab/library/AdMobTriggeredAdsWrapper";
// Method names repeat across classes: this class and kVmaxBanner both have showBanner and
// hideBanner. The class constant in a row therefore decides which one is meant.
constexpr const char* kAdMobBanner = "com/taviolab/library/AdMobBannerWrapper";
constexpr const char* kAdMobInter = "com/taviolab/library/AdMobInterstitialAdsWrapper";
constexpr const char* kFirebase = "com/taviolab/library/FirebaseWrapper";
constexpr const char* kAnalytics = "com/taviolab/library/AnalyticsWrapper";
// This class and the next sit in the wrapper package, not in library like the ones above; a class
// name with the wrong package would not be found.
constexpr const char* kCreative = "com/taviolab/wrapper/CreativeWrapper";
constexpr const char* kPlayGames = "com/taviolab/wrapper/CreativePlayGames";
// JNI signatures list the parameter types in parentheses and then the return type. This one takes
// one string and returns nothing, the next takes two strings, and kString takes nothing and
// returns a string. Signatures of other shapes are spelled out in their rows.
constexpr const char* kS = "(Ljava/lang/String;)V";
constexpr const char* kSS = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kString = "()Ljava/lang/String;";

}  // namespace

// The table is built on the first call and kept until the program ends, so the reference stays
// valid and later calls cost nothing. The local static is initialised once even if several threads
// ask for it together.
const std::vector<CallOutCase>& callOutTable() {
    // The first column is the native name, which may differ from the Java method: logAction
    // reaches logEvent, and showInterstitial and showCrossPromotion both reach
    // showCrossInterstitial. The expected text joins class, method and arguments, with strings in
    // quotes, numbers and booleans bare, and no space after a comma. GPGSubmitScore(120, "board")
    // has the signature (ILjava/lang/String;)V, an int and a string with no result, and its text
    // ends in submitScoreGPGS(120,"board"). When an argument in a row's call changes, the text
    // beside it must change too.
    static const std::vector<CallOutCase> table = {
        // Advertising wrappers.
        LK_ROW_V("showBanner", kVmaxBanner, "showBanner", "()V", "com/taviolab/library/VmaxBannerWrapperNoAPI.showBanner()", showBanner()),
        LK_ROW_V("hideBanner", kVmaxBanner, "hideBanner", "()V", "com/taviolab/library/VmaxBannerWrapperNoAPI.hideBanner()", hideBanner()),
        LK_ROW_V("changeBannerToTop", kVmaxBanner, "changeBannerToTop", "()V", "com/taviolab/library/VmaxBannerWrapperNoAPI.changeBannerToTop()", changeBannerToTop()),
        LK_ROW_V("changeBannerToBottom", kVmaxBanner, "changeBannerToBottom", "()V", "com/taviolab/library/VmaxBannerWrapperNoAPI.changeBannerToBottom()", changeBannerToBottom()),
        LK_ROW_V("showInterstitial", kChartboost, "showCrossInterstitial", "()V", "com/taviolab/library/ChartboostWrapper.showCrossInterstitial()", showInterstitial()),
        LK_ROW_V("showInterstitialID", kChartboost, "showInterstitialID", "()V", "com/taviolab/library/ChartboostWrapper.showInterstitialID()", showInterstitialID()),
        LK_ROW_V("showInterstitialEN", kChartboost, "showInterstitialEN", "()V", "com/taviolab/library/ChartboostWrapper.showInterstitialEN()", showInterstitialEN()),
        LK_ROW_V("showCrossPromotion", kChartboost, "showCrossInterstitial", "()V", "com/taviolab/library/ChartboostWrapper.showCrossInterstitial()", showCrossPromotion()),
        LK_ROW_V("showInterstitialVideo", kVmaxVideo, "showInterstitialVideo", "()V", "com/taviolab/library/VmaxInterstitialVideoWrapper.showInterstitialVideo()", showInterstitialVideo()),
        LK_ROW("isInterstitialVideoAvailable", kVmaxVideo, "isInterstitialVideoAvailable", "()Z", "com/taviolab/library/VmaxInterstitialVideoWrapper.isInterstitialVideoAvailable()", Bool, isInterstitialVideoAvailable()),
        LK_ROW_V("showCloseAds", kVmaxInter, "showInterstitial", "()V", "com/taviolab/library/VmaxInterstitialWrapper.showInterstitial()", showCloseAds()),
        LK_ROW_V("showCloseAdsMust", kVmaxInter, "showInterstitialMust", "()V", "com/taviolab/library/VmaxInterstitialWrapper.showInterstitialMust()", showCloseAdsMust()),
        LK_ROW("isRewardVideoAvailable", kRewarded, "isRewardedVideoLoaded", "()Z", "com/taviolab/library/AdMobRewardedVideoWrapper.isRewardedVideoLoaded()", Bool, isRewardVideoAvailable()),
        LK_ROW_V("showRewardVideo", kRewarded, "showRewardedVideo", "()V", "com/taviolab/library/AdMobRewardedVideoWrapper.showRewardedVideo()", showRewardVideo()),
        LK_ROW("isTriggeredAdsReady", kTriggered, "isTriggeredAdsReady", "()Z", "com/taviolab/library/AdMobTriggeredAdsWrapper.isTriggeredAdsReady()", Bool, isTriggeredAdsReady()),
        LK_ROW_V("showTriggeredAds", kTriggered, "showTriggeredAds", "()V", "com/taviolab/library/AdMobTriggeredAdsWrapper.showTriggeredAds()", showTriggeredAds()),
        LK_ROW_V("showBannerAdmob", kAdMobBanner, "showBanner", "()V", "com/taviolab/library/AdMobBannerWrapper.showBanner()", showBannerAdmob()),
        LK_ROW_V("hideBannerAdmob", kAdMobBanner, "hideBanner", "()V", "com/taviolab/library/AdMobBannerWrapper.hideBanner()", hideBannerAdmob()),
        LK_ROW_V("showInterstitialAdmob", kAdMobInter, "showInterstitialAds", "()V", "com/taviolab/library/AdMobInterstitialAdsWrapper.showInterstitialAds()", showInterstitialAdmob()),

        // Analytics wrappers.
        LK_ROW_V("logScreen", kFirebase, "logScreen", kS, "com/taviolab/library/FirebaseWrapper.logScreen(\"SceneMenu\")", logScreen("SceneMenu")),
        LK_ROW_V("logEvent", kFirebase, "logScreen", kS, "com/taviolab/library/FirebaseWrapper.logScreen(\"tap\")", logEvent("tap")),
        LK_ROW_V("logAction", kFirebase, "logEvent", kSS, "com/taviolab/library/FirebaseWrapper.logEvent(\"menu\",\"play\")", logAction("menu", "play")),
        LK_ROW_V("logScreenGA", kAnalytics, "logScreen", kS, "com/taviolab/library/AnalyticsWrapper.logScreen(\"SceneRead01\")", logScreenGA("SceneRead01")),
        LK_ROW_V("logEventGA", kAnalytics, "logEvent", kSS, "com/taviolab/library/AnalyticsWrapper.logEvent(\"game\",\"end\")", logEventGA("game", "end")),

        // Device, store and application services.
        LK_ROW("isBannerLoaded", kCreative, "hasInternetAccess", "()Z", "com/taviolab/wrapper/CreativeWrapper.hasInternetAccess()", Bool, isBannerLoaded()),
        LK_ROW("isInternetAvailable", kCreative, "hasInternetAccess", "()Z", "com/taviolab/wrapper/CreativeWrapper.hasInternetAccess()", Bool, isInternetAvailable()),
        LK_ROW("getUUID", kCreative, "getUUID", kString, "com/taviolab/wrapper/CreativeWrapper.getUUID()", String, getUUID()),
        LK_ROW("getCountry", kCreative, "getCountry", kString, "com/taviolab/wrapper/CreativeWrapper.getCountry()", String, getCountry()),
        LK_ROW_V("displayToast", kCreative, "showToast", "(Ljava/lang/String;I)V", "com/taviolab/wrapper/CreativeWrapper.showToast(\"Halo Tito\",7)", displayToast("Halo Tito", 7)),
        LK_ROW_V("showMore", kCreative, "showMore", "()V", "com/taviolab/wrapper/CreativeWrapper.showMore()", showMore()),
        LK_ROW_V("showRate", kCreative, "showRate", "()V", "com/taviolab/wrapper/CreativeWrapper.showRate()", showRate()),
        LK_ROW_V("showMail", kCreative, "showMail", "()V", "com/taviolab/wrapper/CreativeWrapper.showMail()", showMail()),
        LK_ROW("isAppInstalled", kCreative, "isAppInstalled", "(Ljava/lang/String;)Z", "com/taviolab/wrapper/CreativeWrapper.isAppInstalled(\"com.taviolab.other\")", Bool, isAppInstalled("com.taviolab.other")),
        LK_ROW_V("openOtherApps", kCreative, "openOtherApp", kS, "com/taviolab/wrapper/CreativeWrapper.openOtherApp(\"com.taviolab.other\")", openOtherApps("com.taviolab.other")),
        LK_ROW("getStringFromURL", kCreative, "getStringFromURL", "(Ljava/lang/String;)Ljava/lang/String;", "com/taviolab/wrapper/CreativeWrapper.getStringFromURL(\"http://example.test/a?b=c\")", String, getStringFromURL("http://example.test/a?b=c")),
        LK_ROW("getPackageName", kCreative, "getPackageName", kString, "com/taviolab/wrapper/CreativeWrapper.getPackageName()", String, getPackageName()),
        LK_ROW_V("showLoadingDialog", kCreative, "showLoadingDialog", kSS, "com/taviolab/wrapper/CreativeWrapper.showLoadingDialog(\"Tunggu\",\"Memuat\")", showLoadingDialog("Tunggu", "Memuat")),
        LK_ROW_V("hideLoadingDialog", kCreative, "hideLoadingDialog", "()V", "com/taviolab/wrapper/CreativeWrapper.hideLoadingDialog()", hideLoadingDialog()),
        LK_ROW("isTablet", kCreative, "isTablet", "()Z", "com/taviolab/wrapper/CreativeWrapper.isTablet()", Bool, isTablet()),
        LK_ROW("getVersionSDK", kCreative, "getVersionSDK", "()I", "com/taviolab/wrapper/CreativeWrapper.getVersionSDK()", Int, getVersionSDK()),
        LK_ROW("getAvailableMemory", kCreative, "getAvailableMemory", "()F", "com/taviolab/wrapper/CreativeWrapper.getAvailableMemory()", Float, getAvailableMemory()),
        LK_ROW("getDeviceCapabilityCode", kCreative, "getDeviceCapabilityCode", "()I", "com/taviolab/wrapper/CreativeWrapper.getDeviceCapabilityCode()", Int, getDeviceCapabilityCode()),
        LK_ROW_V("showDialogUpdate", kCreative, "showDialogUpdate", "(Z)V", "com/taviolab/wrapper/CreativeWrapper.showDialogUpdate(true)", showDialogUpdate(true)),
        LK_ROW_V("copyScreenshot", kCreative, "copyFileToSD", kSS, "com/taviolab/wrapper/CreativeWrapper.copyFileToSD(\"/data/files/shot.png\",\"shot.png\")", copyScreenshot("/data/files/shot.png", "shot.png")),
        LK_ROW_V("exitApp", kCreative, "exit", "()V", "com/taviolab/wrapper/CreativeWrapper.exit()", exitApp()),

        // Play-games services.
        LK_ROW("isGPGSignedIn", kPlayGames, "getSignedInGPGS", "()Z", "com/taviolab/wrapper/CreativePlayGames.getSignedInGPGS()", Bool, isGPGSignedIn()),
        LK_ROW_V("GPGOpenLeaderboard", kPlayGames, "getLeaderboardGPGS", "()V", "com/taviolab/wrapper/CreativePlayGames.getLeaderboardGPGS()", GPGOpenLeaderboard()),
        LK_ROW_V("GPGSubmitScore", kPlayGames, "submitScoreGPGS", "(ILjava/lang/String;)V", "com/taviolab/wrapper/CreativePlayGames.submitScoreGPGS(120,\"board\")", GPGSubmitScore(120, "board")),
        LK_ROW("GPGGetPlayerName", kPlayGames, "getPlayerNameGPGS", kString, "com/taviolab/wrapper/CreativePlayGames.getPlayerNameGPGS()", String, GPGGetPlayerName()),
        LK_ROW("GPGIsScoreLoaded", kPlayGames, "isScoreLoaded", "(Ljava/lang/String;)Z", "com/taviolab/wrapper/CreativePlayGames.isScoreLoaded(\"board\")", Bool, GPGIsScoreLoaded("board")),
        LK_ROW("GPGGetScore", kPlayGames, "getScore", "(Ljava/lang/String;)I", "com/taviolab/wrapper/CreativePlayGames.getScore(\"board\")", Int, GPGGetScore("board")),

        // Sharing, login and notifications.
        LK_ROW_V("shareFB", "com/korvath/pelmaro/AppActivity", "share", "()V", "com/korvath/pelmaro/AppActivity.share()", shareFB()),
        LK_ROW_V("loginFB", "com/taviolab/library/FacebookWrapper", "login", "()V", "com/taviolab/library/FacebookWrapper.login()", loginFB()),
        LK_ROW_V("clearAllNotification", "com/taviolab/sunavir/AppActivity", "clearAllNotification", "()V", "com/taviolab/sunavir/AppActivity.clearAllNotification()", clearAllNotification()),
        LK_ROW_V("updateNotification", "com/taviolab/sunavir/AppActivity", "updateNotification", "(ILjava/lang/String;Ljava/lang/String;)V", "com/taviolab/sunavir/AppActivity.updateNotification(3,\"Judul\",\"Pesan\")", updateNotification(3, "Judul", "Pesan")),
    };
    // The vector is const, so nothing can be added after it is built, and pointers to its rows
    // stay valid as well.
    return table;
}

// Gives the zero value of each kind exactly as the text overloads would print it, so the two can
// be compared as strings. None and String both give an empty text and can be told apart only by
// their kind.
std::string defaultResultText(ResultKind kind) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
        case ResultKind::None: return "";
        case ResultKind::Bool: return "false";
        case ResultKind::Int: return "0";
        // Matches what %g prints for 0.0, which is "0" and not "0.0" or "0.000000".
        case ResultKind::Float: return "0";
        case ResultKind::String: return "";
    }
    // Reached only by a value outside the listed kinds; it keeps every path returning a string.
    return "";
}

// The native name serves as a row's label because it differs in every row, while a Java method
// name can occur in several. The names consist of letters only.
std::string callOutName(const CallOutCase& c) { return c.callOut; }
