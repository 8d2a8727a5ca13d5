#pragma once
// The engine's Java bridge: keeps the JavaVM, gives each thread its JNIEnv
// (attaching threads on demand and detaching them when they end), looks up
// static methods, converts strings and reports failures. Between calls it
// keeps only the JavaVM and the class references of JniClassCache, which
// the library-load hook fills; method ids are looked up at every call.
#include <jni.h>

#include <string>

#include "platform/jni/JniMethodInfo.h"
#include "platform/jni/JniReport.h"
#include "platform/jni/JniStaticMethod.h"

namespace engine {

class JniHelper {
public:
    // A different JavaVM than before drops the cached class references.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment; a thread unknown to the JVM is
    // attached and is detached again when it ends. Null without a JavaVM.
    static JNIEnv* getEnv();

    // Looks the static method up afresh, in the class that JniClassCache
    // keeps (none when it was absent at load) or else in the class found by
    // name. On failure any pending Java exception is cleared and `info`
    // holds no reference.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);

    // Java string to UTF-8 (a null string gives ""). Uses the calling
    // thread's environment when none is given.
    static std::string jstring2string(jstring str);
    static std::string jstring2string(JNIEnv* env, jstring str);

    // UTF-8 to a new local Java string, or null (nothing pending) on failure.
    static jstring newJavaString(JNIEnv* env, const std::string& utf8);

    // The bridge's error report for a method that could not be found.
    static void reportError(const std::string& className, const std::string& methodName,
                            const std::string& signature);
    static void report(JniReport::Kind kind, const JniStaticMethod& method);

    // After a call: describes and clears a pending Java exception and reports
    // it. Answers whether there was one.
    static bool clearPendingException(JNIEnv* env, const JniStaticMethod& method);

    // Threads the bridge attached that have not ended yet.
    static int attachedThreadCount();
};

}  // namespace engine
