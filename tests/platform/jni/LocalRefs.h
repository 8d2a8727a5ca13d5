#pragma once
// Counts the JNI local references that live threads hold, through JVMTI's
// heap walk (which reports each one as a root). Checked JNI does not catch
// a reference left behind, so tests compare this count before and after.
#include <jni.h>

class LocalRefs {
public:
    // -1 when JVMTI or its heap walk is not available.
    static long count(JavaVM* vm);
    // The JNI global references, counted the same way.
    static long globalCount(JavaVM* vm);
};
