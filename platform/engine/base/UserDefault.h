#pragma once
// The engine's small key/value settings store, kept in one file in the
// writable folder ("UserDefault.txt"). Every set writes the file at once,
// atomically (temporary file, fsync, rename), so a crash never leaves a torn
// file and nothing waits on flush(). A corrupt or truncated file is logged,
// renamed aside ("UserDefault.txt.corrupt") and the store starts empty.
// Values are kept as text; a typed getter whose text does not parse as that
// type (or is out of its range) answers the default. The store follows the
// writable folder: a new folder means a new file. Thread-safe.
#include <map>
#include <mutex>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    float getFloatForKey(const std::string& key, float defaultValue = 0.f);
    void setFloatForKey(const std::string& key, float value);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    void setDoubleForKey(const std::string& key, double value);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setStringForKey(const std::string& key, const std::string& value);

    bool isKeyExist(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Writes the file (sets already do; kept for callers that expect it).
    bool flush();

    // Full path of the store's file.
    std::string filePath() const;

    // key -> stored text, as held in the file.
    std::map<std::string, std::string> rawEntries();
    // Drop memory state and read the file again (a restart).
    void reloadForTests();
    // Forget everything and delete the file.
    void resetForTests();

private:
    UserDefault() = default;
    void ensureLoaded();
    void load(const std::string& path);
    bool save();
    void put(const std::string& key, std::string text);
    const std::string* find(const std::string& key);

    std::mutex _mutex;
    std::string _loadedPath;  // the file the memory state came from ("" = not loaded)
    std::map<std::string, std::string> _entries;  // key -> stored text
};

}  // namespace engine
