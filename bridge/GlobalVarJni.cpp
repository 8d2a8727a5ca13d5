// The `jni` members of GlobalVar: the screens' way to the Java part's store,
// mail, sharing and device services, and to the engine's open-URL and exit.
#include <string>

#include "PlatformPages.h"
#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/UrlOpener.h"
#include "platform/engine/audio/SimpleAudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/scene/Director.h"
#include "platform/jni/JniCall.h"
#include "services/GlobalVar.h"

using namespace engine;

namespace {

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

void shareText(const char* className, const std::string& text) {
    JniCall::call<void>(JniStaticMethod{className, "shareText", "(Ljava/lang/String;)V"}, text);
}

}  // namespace

// --- Forwarders to the call-outs --------------------------------------------

void GlobalVar::jniShowRate() { showRate(); }
void GlobalVar::jniShowMore() { showMore(); }
void GlobalVar::jniShowMail() { showMail(); }
std::string GlobalVar::jniGetPackageName() { return getPackageName(); }
int GlobalVar::jniGetDeviceCapabilityCode() { return getDeviceCapabilityCode(); }
bool GlobalVar::jniIsTablet() { return isTablet(); }
bool GlobalVar::jniHasInternet() { return isInternetAvailable(); }
std::string GlobalVar::jniGetUUID() { return getUUID(); }
std::string GlobalVar::jniGetCountry() { return getCountry(); }
int GlobalVar::jniGetSDKVersionInt() { return getVersionSDK(); }
int GlobalVar::jniGetAndroidSDKVersion() { return getVersionSDK(); }
std::string GlobalVar::jniGetStringFromURL(const char* url) { return getStringFromURL(url); }
void GlobalVar::jniOpenOtherApps(const char* packageName) { openOtherApps(packageName); }
void GlobalVar::jniDisplayToast(const char* message, int duration) { displayToast(message, duration); }
void GlobalVar::jniShowLoadingDialog(const char* title, const char* message) { showLoadingDialog(title, message); }
void GlobalVar::jniHideLoadingDialog() { hideLoadingDialog(); }

// --- Pages in the system browser ---------------------------------------------

void GlobalVar::jniShowUrl(const char* url) {
    // The answer of the browser is not needed by any caller.
    std::string address = textOf(url);
    if (Application* app = Application::getInstance()) {
        app->openURL(address);
    } else {
        UrlOpener::current()->openURL(address);
    }
}

void GlobalVar::jniShowFB() { jniShowUrl(LK_PAGE_FACEBOOK); }
void GlobalVar::jniShowInstagram() { jniShowUrl(LK_PAGE_INSTAGRAM); }
void GlobalVar::jniShowTwitter() { jniShowUrl(LK_PAGE_TWITTER); }
void GlobalVar::jniShowGooglePlus() { jniShowUrl(LK_PAGE_GOOGLE_PLUS); }

// --- The end of the application ------------------------------------------------

void GlobalVar::jniExitApp() {
    SimpleAudioEngine::end();
    Director::getInstance()->end();
    // A report still on its way is dropped; the worker gets a bounded wait,
    // so the end is never held up by the network.
    HttpClient::destroyInstance();
}

// --- Sharing, files and versions ------------------------------------------------

void GlobalVar::jniShareApp() {
    const std::string text = std::string("http://") + LK_STORE_HOST + "/store/apps/details?id=" + jniGetPackageName();
    shareText(JavaClassPaths::kCreative, text);
}

void GlobalVar::jniShareUrl(std::string text) { shareText(JavaClassPaths::kCreativeLibrary, text); }

void GlobalVar::jniCopyScreenshot(const char* fileName) {
    const std::string name = textOf(fileName);
    const std::string fullPath = FileUtils::getInstance()->getWritablePath() + name;
    copyScreenshot(fullPath.c_str(), name.c_str());
}

std::string GlobalVar::jniGetVersion() {
    if (Application* app = Application::getInstance()) return app->getVersion();
    return Application::getSettings().version;
}

std::string GlobalVar::jniGetName() { return std::string(); }
