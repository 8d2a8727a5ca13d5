// The library-load hook: the JVM calls it once when the Java part loads the
// library. It hands the JavaVM to the engine's Java bridge and then runs the
// system's initialisation entry point, when the system defines one. A host
// that runs the library without Java calls it with no JavaVM: the entry
// point then gets no environment and every call-out reports its failure.
#include <jni.h>

#include "platform/jni/AndroidAppInit.h"
#include "platform/jni/JniHelper.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    JNIEnv* env = vm ? engine::JniHelper::getEnv() : nullptr;
    if (vm && !env) return JNI_ERR;
    if (engine_android_app_init) engine_android_app_init(env);
    return JNI_VERSION_1_6;
}
