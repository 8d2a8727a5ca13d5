// The library's load and unload hooks. On load (once, on the Java thread that
// loads the library, where the application's class loader is in effect) it
// hands the JavaVM to the engine's Java bridge, looks up every class of the
// Java part once so that calls from threads native code attached also reach
// them, and then runs the system's initialisation entry point, when the
// system defines one. On unload it lets those classes go. A host that runs
// the library without Java calls the load hook with no JavaVM: the entry
// point then gets no environment and every call-out reports its failure.
#include <jni.h>

#include <iterator>

#include "bridge/JavaClassPaths.h"
#include "platform/jni/AndroidAppInit.h"
#include "platform/jni/JniClassCache.h"
#include "platform/jni/JniHelper.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    JNIEnv* env = vm ? engine::JniHelper::getEnv() : nullptr;
    if (vm && !env) return JNI_ERR;
    if (env) engine::JniClassCache::load(env, JavaClassPaths::kAll, std::size(JavaClassPaths::kAll));
    if (engine_android_app_init) engine_android_app_init(env);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) env = nullptr;
    // Without an environment the references cannot be deleted; they go with the VM.
    if (env) engine::JniClassCache::release(env);
    else engine::JniClassCache::forget();
}
