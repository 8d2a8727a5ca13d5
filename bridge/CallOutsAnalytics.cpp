// Call-outs to the analytics wrappers. The screens log through
// TavioAnalytics; these keep the Java part's older entry points reachable.
#include "bridge/JavaCallOuts.h"
#include "bridge/JavaClassPaths.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

namespace {
using namespace JavaClassPaths;

// Call-out                          Class path   Method        Signature
constexpr JniStaticMethod kLogScreen   {kFirebase,  "logScreen",  "(Ljava/lang/String;)V"};
constexpr JniStaticMethod kLogEvent    {kFirebase,  "logScreen",  "(Ljava/lang/String;)V"};
constexpr JniStaticMethod kLogAction   {kFirebase,  "logEvent",   "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JniStaticMethod kLogScreenGA {kAnalytics, "logScreen",  "(Ljava/lang/String;)V"};
constexpr JniStaticMethod kLogEventGA  {kAnalytics, "logEvent",   "(Ljava/lang/String;Ljava/lang/String;)V"};
}  // namespace

extern "C" {
void logScreen(const char* screen) { JniCall::call<void>(kLogScreen, screen); }
void logEvent(const char* event) { JniCall::call<void>(kLogEvent, event); }
void logAction(const char* category, const char* action) { JniCall::call<void>(kLogAction, category, action); }
void logScreenGA(const char* screen) { JniCall::call<void>(kLogScreenGA, screen); }
void logEventGA(const char* category, const char* action) { JniCall::call<void>(kLogEventGA, category, action); }
}  // extern "C"
