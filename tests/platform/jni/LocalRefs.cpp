/*
 * Asks JVMTI to walk the heap from its roots and tallies the references of one kind, local or
 * global. One JVMTI environment is obtained on first use and serves later counts, while the tally
 * lives on the stack of the counting function and reaches the callback through the user-data
 * pointer.
 */
#include "tests/platform/jni/LocalRefs.h"

#include <jvmti.h>

namespace {

struct Tally {
    jvmtiHeapReferenceKind kind;
    long count;
};

jint JNICALL countRoots(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong, jlong, jlong, jlong*,
                        jlong*, jint, void* data) {
    auto* tally = static_cast<Tally*>(data);
    if (kind == tally->kind) ++tally->count;
    return 0;  // roots only: follow nothing further
}

jvmtiEnv* heapWalker(JavaVM* vm) {
    // The static is initialised once, so a failed attempt is remembered too: later calls return
    // null again without a retry, whatever vm they pass.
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

namespace {
long countOf(JavaVM* vm, jvmtiHeapReferenceKind kind) {
    jvmtiEnv* jvmti = vm ? heapWalker(vm) : nullptr;
    if (!jvmti) return -1;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &countRoots;
    Tally tally{kind, 0};
    if (jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &tally) != JVMTI_ERROR_NONE) return -1;
    return tally.count;
}
}  // namespace

long LocalRefs::count(JavaVM* vm) { return countOf(vm, JVMTI_HEAP_REFERENCE_JNI_LOCAL); }

long LocalRefs::globalCount(JavaVM* vm) { return countOf(vm, JVMTI_HEAP_REFERENCE_JNI_GLOBAL); }
