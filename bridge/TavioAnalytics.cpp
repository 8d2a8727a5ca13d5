/*
 * Forwards each analytics operation straight to a static method of the Firebase wrapper class.
 * Nothing is stored or queued here, and no result comes back to the caller.
 */
#include "bridge/TavioAnalytics.h"

#include "bridge/JavaClassPaths.h"
#include "platform/jni/JniCall.h"

using engine::JniCall;
using engine::JniStaticMethod;

namespace {
using JavaClassPaths::kFirebase;

// Operation                              Method          Signature
constexpr JniStaticMethod kLogScreen      {kFirebase, "logScreen",   "(Ljava/lang/String;)V"};
// The names cross over: logAction calls the Java logEvent, while the C++ logEvent calls logCustom.
constexpr JniStaticMethod kLogAction      {kFirebase, "logEvent",    "(Ljava/lang/String;Ljava/lang/String;)V"};
constexpr JniStaticMethod kLogEvent       {kFirebase, "logCustom",   "(Ljava/lang/String;)V"};
constexpr JniStaticMethod kAddEventString {kFirebase, "addToBundle", "(Ljava/lang/String;Ljava/lang/String;)V"};
// Same Java name as the entry above; the signature alone picks the overload. addEvent("level", 3)
// takes this one, addEvent("level", "3") the text one.
constexpr JniStaticMethod kAddEventInt    {kFirebase, "addToBundle", "(Ljava/lang/String;I)V"};
}  // namespace

void TavioAnalytics::logScreen(const char* screen) { JniCall::call<void>(kLogScreen, screen); }

void TavioAnalytics::logAction(const char* category, const char* action) {
    JniCall::call<void>(kLogAction, category, action);
}

void TavioAnalytics::logEvent(std::string event) { JniCall::call<void>(kLogEvent, event); }

void TavioAnalytics::addEvent(std::string key, std::string value) { JniCall::call<void>(kAddEventString, key, value); }

void TavioAnalytics::addEvent(std::string key, int value) { JniCall::call<void>(kAddEventInt, key, value); }
