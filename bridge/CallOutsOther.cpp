// Call-outs to the social share, login and notification statics.
#include "bridge/JavaCallOuts.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

namespace {
// Call-out                            Class path                            Method                  Signature
constexpr JniStaticMethod kShareFB              {"com/korvath/pelmaro/AppActivity",    "share",                "()V"};
constexpr JniStaticMethod kLoginFB              {"com/taviolab/library/FacebookWrapper", "login",               "()V"};
constexpr JniStaticMethod kClearAllNotification {"com/taviolab/sunavir/AppActivity",   "clearAllNotification", "()V"};
constexpr JniStaticMethod kUpdateNotification   {"com/taviolab/sunavir/AppActivity",   "updateNotification",
                                                 "(ILjava/lang/String;Ljava/lang/String;)V"};
}  // namespace

extern "C" {
void shareFB() { JniCall::call<void>(kShareFB); }
void loginFB() { JniCall::call<void>(kLoginFB); }
void clearAllNotification() { JniCall::call<void>(kClearAllNotification); }
void updateNotification(int id, const char* title, const char* message) {
    JniCall::call<void>(kUpdateNotification, id, title, message);
}
}  // extern "C"
