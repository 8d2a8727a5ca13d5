/*
 * Keeps one mutex-guarded list of class paths with their global references, filled by load() and
 * read by find(). Whoever replaces or drops the list swaps it out under the lock and deletes the
 * references afterwards. find() makes its local reference while it holds the lock, so a release()
 * on another thread cannot delete the global one in between.
 */
#include "platform/jni/JniClassCache.h"

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"

namespace engine {
namespace {

struct Entry {
    std::string classPath;
    jclass global;  // null: absent at load
};

std::mutex s_mutex;
std::vector<Entry> s_entries;

bool listed(const std::vector<Entry>& entries, const char* classPath) {
    for (const Entry& e : entries)
        if (e.classPath == classPath) return true;
    return false;
}

// Without an environment the entries are dropped and their references are not deleted.
void deleteAll(JNIEnv* env, std::vector<Entry>& entries) {
    if (env) {
        for (Entry& e : entries)
            if (e.global) env->DeleteGlobalRef(e.global);
    }
    entries.clear();
}

std::vector<Entry> takeAll() {
    std::lock_guard<std::mutex> lock(s_mutex);
    std::vector<Entry> taken;
    taken.swap(s_entries);
    return taken;
}

}  // namespace

// The lookups run outside the lock: FindClass may run the class loader's
// Java code.
void JniClassCache::load(JNIEnv* env, const char* const* classPaths, size_t count) {
    if (!env) return;
    std::vector<Entry> fresh;
    for (size_t i = 0; i < count; ++i) {
        const char* path = classPaths[i];
        // A path given twice is looked up once.
        if (!path || listed(fresh, path)) continue;
        jclass local = env->FindClass(path);
        if (!local) {
            // The pending exception has to go before the next FindClass.
            env->ExceptionClear();  // NoClassDefFoundError
            log("JniClassCache: class %s is missing from the Java part; its calls answer their defaults", path);
            // The null entry makes find() answer Absent, so callers do not try the name again.
            fresh.push_back(Entry{path, nullptr});
            continue;
        }
        jclass global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        if (!global) {
            env->ExceptionClear();
            log("JniClassCache: no global reference for class %s; it is looked up by name", path);
            // Not put in the list, so find() answers NotListed.
            continue;
        }
        fresh.push_back(Entry{path, global});
    }
    std::vector<Entry> old;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        old.swap(s_entries);
        s_entries.swap(fresh);
    }
    deleteAll(env, old);
}

// Taken out under the lock first, so no lookup can hand out a reference
// that is being deleted.
void JniClassCache::release(JNIEnv* env) {
    std::vector<Entry> old = takeAll();
    deleteAll(env, old);
}

// The returned list is destroyed here; jclass is a plain handle, so that makes no JNI call.
void JniClassCache::forget() { takeAll(); }

JniClassCache::Lookup JniClassCache::find(JNIEnv* env, const char* classPath, jclass& cls) {
    cls = nullptr;
    if (!env || !classPath) return Lookup::NotListed;
    std::lock_guard<std::mutex> lock(s_mutex);
    for (const Entry& e : s_entries) {
        if (std::strcmp(e.classPath.c_str(), classPath) != 0) continue;
        if (!e.global) return Lookup::Absent;
        // The caller owns this local reference, which stays valid even if the global one is
        // deleted later.
        cls = static_cast<jclass>(env->NewLocalRef(e.global));
        if (cls) return Lookup::Found;
        env->ExceptionClear();  // no room for a local reference
        return Lookup::Absent;
    }
    return Lookup::NotListed;
}

size_t JniClassCache::listedCount() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_entries.size();
}

}  // namespace engine
