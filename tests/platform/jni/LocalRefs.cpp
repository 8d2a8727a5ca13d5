#include "tests/platform/jni/LocalRefs.h"

#include <jvmti.h>

namespace {

jint JNICALL countLocal(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                        jlong*, jint, void* data) {
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL) ++*static_cast<long*>(data);
    return 0;  // roots only: follow nothing further
}

jvmtiEnv* heapWalker(JavaVM* vm) {
    static jvmtiEnv* jvmti = [vm]() -> jvmtiEnv* {
        jvmtiEnv* env = nullptr;
        if (vm->GetEnv(reinterpret_cast<void**>(&env), JVMTI_VERSION_1_2) != JNI_OK) return nullptr;
        jvmtiCapabilities wanted{};
        wanted.can_tag_objects = 1;  // needed by FollowReferences
        if (env->AddCapabilities(&wanted) != JVMTI_ERROR_NONE) return nullptr;
        return env;
    }();
    return jvmti;
}

}  // namespace

long LocalRefs::count(JavaVM* vm) {
    jvmtiEnv* jvmti = vm ? heapWalker(vm) : nullptr;
    if (!jvmti) return -1;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &countLocal;
    long locals = 0;
    if (jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &locals) != JVMTI_ERROR_NONE) return -1;
    return locals;
}
