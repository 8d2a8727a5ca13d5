// Call-outs to the device, store and application services of the Java
// part's CreativeWrapper.
#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

namespace {
using JavaClassPaths::kCreative;

// Call-out                                Method                     Signature
constexpr JniStaticMethod kIsBannerLoaded          {kCreative, "hasInternetAccess",       "()Z"};
constexpr JniStaticMethod kIsInternetAvailable     {kCreative, "hasInternetAccess",       "()Z"};
constexpr JniStaticMethod kGetUUID                 {kCreative, "getUUID",                 "()Ljava/lang/String;"};
constexpr JniStaticMethod kGetCountry              {kCreative, "getCountry",              "()Ljava/lang/String;"};
// The text comes first and the int second, the order in which displayToast passes them.
constexpr JniStaticMethod kDisplayToast            {kCreative, "showToast",               "(Ljava/lang/String;I)V"};
constexpr JniStaticMethod kShowMore                {kCreative, "showMore",                "()V"};
constexpr JniStaticMethod kShowRate                {kCreative, "showRate",                "()V"};
constexpr JniStaticMethod kShowMail                {kCreative, "showMail",                "()V"};
constexpr JniStaticMethod kIsAppInstalled          {kCreative, "isAppInstalled",          "(Ljava/lang/String;)Z"};
constexpr JniStaticMethod kOpenOtherApps           {kCreative, "openOtherApp",            "(Ljava/lang/String;)V"};
constexpr JniStaticMethod kGetStringFromURL        {kCreative, "getStringFromURL",        "(Ljava/lang/String;)Ljava/lang/String;"};
constexpr JniStaticMethod kGetPackageName          {kCreative, "getPackageName",          "()Ljava/lang/String;"};
// Both parameters are strings, so the signature cannot catch a swap: title must stay first,
// message second.
constexpr JniStaticMethod kShowLoadingDialog       {kCreative, "showLoadingDialog",       "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JniStaticMethod kHideLoadingDialog       {kCreative, "hideLoadingDialog",       "()V"};
constexpr JniStaticMethod kIsTablet                {kCreative, "isTablet",                "()Z"};
constexpr JniStaticMethod kGetVersionSDK           {kCreative, "getVersionSDK",           "()I"};
// The Java method returns a 32-bit float, although the exported function returns double.
constexpr JniStaticMethod kGetAvailableMemory      {kCreative, "getAvailableMemory",      "()F"};
constexpr JniStaticMethod kGetDeviceCapabilityCode {kCreative, "getDeviceCapabilityCode", "()I"};
constexpr JniStaticMethod kShowDialogUpdate        {kCreative, "showDialogUpdate",        "(Z)V"};
// The Java side calls this copyFileToSD; the same Java class has the native method
// onCopyFileToSDSuccess, which brings a path back to CreativeWrapperListener.
constexpr JniStaticMethod kCopyScreenshot          {kCreative, "copyFileToSD",            "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JniStaticMethod kExitApp                 {kCreative, "exit",                    "()V"};
}  // namespace

extern "C" {
bool isBannerLoaded() { return JniCall::call<bool>(kIsBannerLoaded); }
// False means either that Java answered no or that the call failed; the caller cannot tell the two
// apart.
bool isInternetAvailable() { return JniCall::call<bool>(kIsInternetAvailable); }
std::string getUUID() { return JniCall::call<std::string>(kGetUUID); }
std::string getCountry() { return JniCall::call<std::string>(kGetCountry); }
void displayToast(const char* message, int duration) { JniCall::call<void>(kDisplayToast, message, duration); }
void showMore() { JniCall::call<void>(kShowMore); }
void showRate() { JniCall::call<void>(kShowRate); }
void showMail() { JniCall::call<void>(kShowMail); }
bool isAppInstalled(const char* packageName) { return JniCall::call<bool>(kIsAppInstalled, packageName); }
void openOtherApps(const char* packageName) { JniCall::call<void>(kOpenOtherApps, packageName); }
// The text is the return value, so the calling thread is held until the Java method has finished.
// An empty result may also be a failed call.
std::string getStringFromURL(const char* url) { return JniCall::call<std::string>(kGetStringFromURL, url); }
std::string getPackageName() { return JniCall::call<std::string>(kGetPackageName); }
void showLoadingDialog(const char* title, const char* message) {
    JniCall::call<void>(kShowLoadingDialog, title, message);
}
void hideLoadingDialog() { JniCall::call<void>(kHideLoadingDialog); }
bool isTablet() { return JniCall::call<bool>(kIsTablet); }
// Both GlobalVar::jniGetSDKVersionInt and GlobalVar::jniGetAndroidSDKVersion end here, so a change
// affects the two alike.
int getVersionSDK() { return JniCall::call<int>(kGetVersionSDK); }
double getAvailableMemory() { return static_cast<double>(JniCall::call<float>(kGetAvailableMemory)); }
int getDeviceCapabilityCode() { return JniCall::call<int>(kGetDeviceCapabilityCode); }
void showDialogUpdate(bool mandatory) { JniCall::call<void>(kShowDialogUpdate, mandatory); }
// GlobalVar::jniCopyScreenshot builds the first argument by joining the writable path and the
// name: with "/data/app/" and "shot.png" this receives "/data/app/shot.png" and "shot.png".
void copyScreenshot(const char* fullPath, const char* fileName) {
    JniCall::call<void>(kCopyScreenshot, fullPath, fileName);
}
// GlobalVar::jniExitApp does not come through here; it ends the audio, the Director and the HTTP
// client itself.
void exitApp() { JniCall::call<void>(kExitApp); }
}  // extern "C"
