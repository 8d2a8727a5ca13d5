#pragma once
// The test process's one JVM. It is created on first use with checked JNI
// (-Xcheck:jni) and the given class path, and lives until the process ends.
// Everything the JVM itself prints (checked-JNI warnings included) is kept,
// so a test can assert that its calls drew no complaint.
#include <jni.h>

#include <string>

class JvmHost {
public:
    // The calling thread's environment; the first call starts the JVM.
    static JNIEnv* start(const std::string& classPath);
    static JavaVM* vm();
    // What the JVM has printed since the last call.
    static std::string takeOutput();
};
