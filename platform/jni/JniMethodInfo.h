#pragma once
// The answer of a successful static-method lookup: the calling thread's
// environment, a local reference to the class (the caller deletes it) and the
// method id.
#include <jni.h>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

}  // namespace engine
