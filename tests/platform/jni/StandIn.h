#pragma once
// Test-side access to the Java stand-in's recorder, in plain JNI so that it
// does not rely on the bridge under test. Strings go in and out as raw UTF-16.
// Every method leaves no Java exception pending; a failure is kept in
// lastError().
#include <jni.h>

#include <string>
#include <vector>

class StandIn {
public:
    // With a class loader, the stand-in's classes are loaded through it
    // (ClassLoader.loadClass); otherwise they are found by name.
    explicit StandIn(JNIEnv* env, jobject classLoader = nullptr);

    void reset();
    // Calls in order, as "class/path.method(args)" with texts quoted.
    std::vector<std::string> calls();
    // Argument k of call i as Java received it; false when it is not a String.
    bool argumentUnits(int call, int k, std::u16string& units);

    void setBoolean(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::u16string& units);
    void setThrows(const std::string& key);

    // Loads a native library from a Java frame of the stand-in.
    bool loadLibrary(const std::string& path);
    // Calls a static "()V" method as Java would; false if it threw.
    bool callStaticVoid(const char* className, const char* method);

    bool pendingException() const;
    const std::string& lastError() const { return _lastError; }

    // A local reference to the class, or null (the error kept).
    jclass findClass(const char* className);

private:
    jclass recorder();
    bool check(const char* what);
    std::string utf(jstring s);
    jstring str(const std::string& ascii);
    void callSetter(const char* name, const char* signature, const std::string& key, jvalue value);

    JNIEnv* _env;
    jobject _classLoader;
    std::string _lastError;
};
