#pragma once
// One call of a static Java method, the single way the system reaches Java:
// look the method up afresh (in the class kept since load, see
// JniClassCache), convert the arguments, call through the form of the result
// kind, clear any Java exception, release every local reference.
// Any failure is reported once and yields false, 0, 0.0f or "". Every call
// is traced (Trace::javaCall), reached or not.
//
//   bool ready = JniCall::call<bool>(JniStaticMethod{"a/B", "isReady", "()Z"});
#include <string>

#include "platform/engine/base/Trace.h"
#include "platform/jni/JniArgs.h"
#include "platform/jni/JniHelper.h"
#include "platform/jni/JniReturn.h"
#include "platform/jni/JniSignature.h"
#include "platform/jni/JniStaticMethod.h"

namespace engine {

class JniCall {
public:
    template <typename R, typename... Args>
    static R call(const JniStaticMethod& method, Args... args) {
        Trace::javaCall(method.className, method.methodName, method.signature);
        if (!method.signature || JniSignature::of<R, Args...>() != method.signature) {
            JniHelper::report(JniReport::Kind::SignatureMismatch, method);
            return JniReturn<R>::fallback();
        }
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, method.className, method.methodName, method.signature)) {
            JniHelper::report(JniReport::Kind::MethodNotFound, method);
            return JniReturn<R>::fallback();
        }
        ClassRef classRef{info.env, info.classID};
        JniArgs jargs(info.env);
        if (!(jargs.add(args) && ...)) {
            JniHelper::report(JniReport::Kind::ArgumentFailed, method);
            return JniReturn<R>::fallback();
        }
        return JniReturn<R>::call(info, jargs.values(), method);
    }

private:
    struct ClassRef {
        JNIEnv* env;
        jclass cls;
        ~ClassRef() { env->DeleteLocalRef(cls); }
    };
};

}  // namespace engine
