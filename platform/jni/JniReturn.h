/*
 * Makes the Java call for one result type and turns the outcome into a C++ value. JniCall picks
 * the specialisation by its result type, takes fallback() when the lookup or an argument fails,
 * and otherwise runs call(), which gives that same value after a Java exception.
 */
#pragma once
// The call form for each result kind: which CallStatic*MethodA to use, the
// value a failed call yields, and how the Java result becomes a C++ value.
// Each form checks for a Java exception right after the call.
#include <jni.h>

#include <string>

#include "platform/jni/JniHelper.h"
#include "platform/jni/JniMethodInfo.h"
#include "platform/jni/JniStaticMethod.h"

namespace engine {

// Declared without a body, so a result type that has no specialisation does not compile.
template <typename R>
struct JniReturn;

template <>
struct JniReturn<void> {
    static void fallback() {}
    static void call(const JniMethodInfo& i, const jvalue* args, const JniStaticMethod& m) {
        i.env->CallStaticVoidMethodA(i.classID, i.methodID, args);
        // There is no value to replace, but the exception must still be cleared before the
        // thread's next JNI call.
        JniHelper::clearPendingException(i.env, m);
    }
};

template <>
struct JniReturn<bool> {
    static bool fallback() { return false; }
    static bool call(const JniMethodInfo& i, const jvalue* args, const JniStaticMethod& m) {
        const jboolean v = i.env->CallStaticBooleanMethodA(i.classID, i.methodID, args);
        // After an exception v means nothing, so it is dropped.
        if (JniHelper::clearPendingException(i.env, m)) return fallback();
        return v == JNI_TRUE;
    }
};

template <>
struct JniReturn<int> {
    static int fallback() { return 0; }
    static int call(const JniMethodInfo& i, const jvalue* args, const JniStaticMethod& m) {
        const jint v = i.env->CallStaticIntMethodA(i.classID, i.methodID, args);
        if (JniHelper::clearPendingException(i.env, m)) return fallback();
        return static_cast<int>(v);
    }
};

template <>
struct JniReturn<float> {
    static float fallback() { return 0.0f; }
    static float call(const JniMethodInfo& i, const jvalue* args, const JniStaticMethod& m) {
        const jfloat v = i.env->CallStaticFloatMethodA(i.classID, i.methodID, args);
        if (JniHelper::clearPendingException(i.env, m)) return fallback();
        return static_cast<float>(v);
    }
};

template <>
struct JniReturn<std::string> {
    static std::string fallback() { return {}; }
    static std::string call(const JniMethodInfo& i, const jvalue* args, const JniStaticMethod& m) {
        jobject result = i.env->CallStaticObjectMethodA(i.classID, i.methodID, args);
        std::string text;
        // The check comes first because the string functions must not run with an exception
        // pending. A null result gives "" too.
        if (!JniHelper::clearPendingException(i.env, m))
            text = JniHelper::jstring2string(i.env, static_cast<jstring>(result));
        // Released at once: on an attached native thread, local references otherwise pile up until
        // it detaches.
        if (result) i.env->DeleteLocalRef(result);
        return text;
    }
};

}  // namespace engine
