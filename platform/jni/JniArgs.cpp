/*
 * Builds the argument array that the CallStatic*MethodA functions read, one value per add(), in
 * call order. Text also leaves a local reference that the destructor deletes, so the object must
 * outlive the call.
 */
#include "platform/jni/JniArgs.h"

#include "platform/jni/JniHelper.h"

namespace engine {

JniArgs::JniArgs(JNIEnv* env) : _env(env) {}

JniArgs::~JniArgs() {
    for (jobject local : _locals) _env->DeleteLocalRef(local);
}

bool JniArgs::add(const char* text) { return add(std::string(text ? text : "")); }

bool JniArgs::add(const std::string& text) {
    jstring str = JniHelper::newJavaString(_env, text);
    if (!str) return false;
    _locals.push_back(str);
    jvalue v;
    v.l = str;
    _values.push_back(v);
    return true;
}

bool JniArgs::add(int value) {
    jvalue v;
    v.i = static_cast<jint>(value);
    _values.push_back(v);
    return true;
}

bool JniArgs::add(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    _values.push_back(v);
    return true;
}

// Not null even without arguments; a later add() may move the array.
const jvalue* JniArgs::values() const {
    static const jvalue kNone{};
    return _values.empty() ? &kNone : _values.data();
}

}  // namespace engine
