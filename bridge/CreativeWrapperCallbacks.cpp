// The native methods of the Java class com/taviolab/wrapper/CreativeWrapper:
// each converts its argument, where it has one, and hands the event to
// CreativeWrapperListener. The environment and class are otherwise unused.
#include <jni.h>

#include "bridge/CreativeWrapperListener.h"
#include "platform/jni/JniHelper.h"

extern "C" JNIEXPORT void JNICALL
Java_com_taviolab_wrapper_CreativeWrapper_onCopyFileToSDSuccess(JNIEnv* env, jclass, jstring path) {
    // A null path arrives as "".
    std::string text = engine::JniHelper::jstring2string(env, path);
    CreativeWrapperListener::onCopyFileToSDSuccess(text);
}

extern "C" JNIEXPORT void JNICALL Java_com_taviolab_wrapper_CreativeWrapper_onAppPaused(JNIEnv*, jclass) {
    CreativeWrapperListener::onAppPaused();
}

extern "C" JNIEXPORT void JNICALL Java_com_taviolab_wrapper_CreativeWrapper_onAppResumed(JNIEnv*, jclass) {
    CreativeWrapperListener::onAppResumed();
}
