#pragma once
// The engine's file access: the application's assets (read-only) and the
// writable folder (settings, unpacked resources). Safe from worker threads.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Relative names resolve below this folder. Default: env LK_ASSETS, else
    // "<working directory>/assets/". Stored with a trailing '/'; a relative
    // folder is taken below the working directory of the moment.
    void setAssetsRoot(const std::string& path);
    std::string getAssetsRoot() const;

    // Default: env LK_WRITABLE_PATH, else "$HOME/.lumakisa/", else
    // "/tmp/lumakisa/". Always ends with '/'. Not created until written to.
    void setWritablePath(const std::string& path);
    std::string getWritablePath() const;

    // Absolute names are used as they are; others resolve below the assets root.
    bool isFileExist(const std::string& name) const;
    // The full path of an existing regular file; "" when it does not exist.
    std::string fullPathForFilename(const std::string& name) const;
    // Empty when missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    // Atomic: a temporary file in the same folder, fsync, then rename.
    // False on any failure (the old file, if any, is left as it was).
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool writeStringToFile(const std::string& text, const std::string& fullPath) const;
    bool writeBytesToFile(const void* data, size_t size, const std::string& fullPath) const;

    // Recursive; true when the folder exists afterwards.
    bool createDirectory(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;
    // True when the file is gone afterwards (also when it never existed).
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;

    static bool isAbsolutePath(const std::string& path);

    // Told of every existence test (and so of every read) with the resolved
    // path and its answer, on the thread that asked; for tools that list
    // what a run looked for. Empty: nobody is told.
    using LookupObserver = std::function<void(const std::string& path, bool found)>;
    void setLookupObserver(LookupObserver observer);

    // Back to the default roots, without an observer.
    void resetForTests();

private:
    FileUtils();
    std::string resolve(const std::string& name) const;

    mutable std::mutex _mutex;
    std::string _assetsRoot;
    std::string _writablePath;
    std::shared_ptr<const LookupObserver> _observer;
};

}  // namespace engine
