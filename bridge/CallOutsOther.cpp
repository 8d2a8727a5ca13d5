// Call-outs to the social share, login and notification statics.
#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

namespace {
using namespace JavaClassPaths;

// Call-out                            Class path              Method                  Signature
constexpr JniStaticMethod kShareFB              {kShareActivity,        "share",                "()V"};
// Addresses the library's wrapper class, whereas sharing goes to the activity class in
// kShareActivity.
constexpr JniStaticMethod kLoginFB              {kFacebook,             "login",                "()V"};
constexpr JniStaticMethod kClearAllNotification {kNotificationActivity, "clearAllNotification", "()V"};
// The signature reads int, text, text, for id, title and message. The two texts have the same
// type, so only their order keeps them apart.
constexpr JniStaticMethod kUpdateNotification   {kNotificationActivity, "updateNotification",
                                                 "(ILjava/lang/String;Ljava/lang/String;)V"};
}  // namespace

extern "C" {
void shareFB() { JniCall::call<void>(kShareFB); }
void loginFB() { JniCall::call<void>(kLoginFB); }
void clearAllNotification() { JniCall::call<void>(kClearAllNotification); }
// Keep the arguments in signature order; swapping title and message would still compile and still
// match the Java method.
void updateNotification(int id, const char* title, const char* message) {
    JniCall::call<void>(kUpdateNotification, id, title, message);
}
}  // extern "C"
