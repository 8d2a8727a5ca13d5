#pragma once
// A static Java method named by its three fixed texts: slash-separated class
// path, method name and JNI type signature.

namespace engine {

struct JniStaticMethod {
    const char* className;
    const char* methodName;
    const char* signature;
};

}  // namespace engine
