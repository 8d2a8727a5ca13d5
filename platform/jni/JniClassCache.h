#pragma once
// Global references to the Java part's classes, looked up once while the
// library loads. A lookup by name sees the class loader of the calling Java
// code; a thread that native code attached itself (an HTTP or unzip worker, a
// timer) has no such code and sees only the system class loader, which on
// Android does not know the application's classes. So the classes are looked
// up on the loading thread (JNI_OnLoad, where the application's loader is in
// effect) and every later call uses these references, on any thread.
//
// A listed class that is absent at load is logged once and stays absent: its
// calls fail as any call to a missing class does. A class that was not listed
// is looked up by name at each call, as before. The references belong to the
// JavaVM they were made in: a new JavaVM forgets them (without calling into
// the old one), and release() deletes them (the library's unload hook).
// Thread-safe.
#include <jni.h>

#include <cstddef>

namespace engine {

class JniClassCache {
public:
    enum class Lookup {
        NotListed,  // not looked up at load: look it up by name
        Absent,     // looked up at load and missing
        Found       // `cls` holds a new local reference
    };

    // Looks up each slash-separated class path with `env` (the loading
    // thread's) and keeps a global reference to each class found. Replaces
    // what an earlier load kept.
    static void load(JNIEnv* env, const char* const* classPaths, size_t count);
    // Deletes the global references; afterwards every class is NotListed.
    static void release(JNIEnv* env);
    // The JavaVM in use changed: drop everything without any JNI call.
    static void forget();

    static Lookup find(JNIEnv* env, const char* classPath, jclass& cls);
    // Listed classes (found or absent).
    static size_t listedCount();
};

}  // namespace engine
