#pragma once
// The system's initialisation entry point. The library-load hook (JNI_OnLoad)
// hands the JavaVM to JniHelper and then calls this once, on the loading
// thread, with that thread's environment. The system defines it next to its
// application object; it is weak so that the library links and loads (and
// the hook skips the call) while no definition exists.
#include <jni.h>

extern "C" void engine_android_app_init(JNIEnv* env) __attribute__((weak));
