#pragma once
// The arguments of one call as JNI values, in order. Text arguments become
// new local Java strings that are deleted with this object.
#include <jni.h>

#include <string>
#include <vector>

namespace engine {

class JniArgs {
public:
    explicit JniArgs(JNIEnv* env);
    ~JniArgs();
    JniArgs(const JniArgs&) = delete;
    JniArgs& operator=(const JniArgs&) = delete;

    // Each answers false when the value could not be converted.
    bool add(const char* text);  // null is passed as ""
    bool add(const std::string& text);
    bool add(int value);
    bool add(bool value);

    const jvalue* values() const;

private:
    JNIEnv* _env;
    std::vector<jvalue> _values;
    std::vector<jobject> _locals;
};

}  // namespace engine
