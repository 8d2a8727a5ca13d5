/*
 * Finds, reads and writes files for the engine, resolving relative asset names below a
 * configurable root. Lookups and reads go through isFileExist(), which tells the observer; writes
 * take their path as given and replace the target by renaming a finished temporary file. One mutex
 * guards both roots and the observer. It is not recursive, so it is held only to copy or replace
 * these values, never while the observer runs or while calling a method that locks it too.
 */
#include "platform/engine/base/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/base/Log.h"

namespace engine {
namespace {

// An empty path stays empty, since adding a slash would turn it into the file system root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

std::string defaultAssetsRoot() {
    const char* env = std::getenv("LK_ASSETS");
    // A variable that is set but empty counts as unset.
    if (env && *env) return withSlash(env);
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) return withSlash(cwd) + "assets/";
    return "assets/";
}

std::string defaultWritablePath() {
    const char* env = std::getenv("LK_WRITABLE_PATH");
    if (env && *env) return withSlash(env);
    const char* home = std::getenv("HOME");
    if (home && *home) return withSlash(home) + ".lumakisa/";
    return "/tmp/lumakisa/";
}

// Gives the folder to sync after a rename: "/x/y.txt" gives "/x", "/y.txt" gives "/", and a bare
// "y.txt" gives ".".
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write() may take fewer bytes than asked, so the loop goes on with the rest: if 4 of 10 bytes are
// taken, the next call starts at byte 4 with 6 left. A call interrupted by a signal is repeated.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; failure here loses nothing already written.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils::FileUtils() : _assetsRoot(defaultAssetsRoot()), _writablePath(defaultWritablePath()) {}

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setAssetsRoot(const std::string& path) {
    // A relative root is taken from the working directory now: full paths
    // handed out must not be resolved below the root a second time.
    std::string root = path;
    if (!root.empty() && !isAbsolutePath(root)) {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) root = withSlash(cwd) + root;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _assetsRoot = withSlash(root);
}

std::string FileUtils::getAssetsRoot() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _assetsRoot;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    // An empty path brings back the default, read afresh from the environment.
    _writablePath = withSlash(path.empty() ? defaultWritablePath() : path);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

void FileUtils::resetForTests() {
    std::lock_guard<std::mutex> lock(_mutex);
    _assetsRoot = defaultAssetsRoot();
    _writablePath = defaultWritablePath();
    _observer.reset();
}

void FileUtils::setLookupObserver(LookupObserver observer) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (observer) {
        // Shared ownership lets isFileExist() go on calling an observer that another thread
        // replaces meanwhile.
        _observer = std::make_shared<const LookupObserver>(std::move(observer));
    } else {
        _observer.reset();
    }
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

// Locks the mutex through getAssetsRoot(), so it must not be called with the lock held.
std::string FileUtils::resolve(const std::string& name) const {
    if (isAbsolutePath(name)) return name;
    return getAssetsRoot() + name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    if (name.empty()) return false;
    const std::string path = resolve(name);
    struct stat st;
    // Only regular files count: a folder of that name is reported as not found, while a symbolic
    // link is judged by its target.
    const bool found = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    std::shared_ptr<const LookupObserver> observer;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        observer = _observer;
    }
    // Called outside the lock: the observer may use the file utilities too.
    if (observer) (*observer)(path, found);
    return found;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    return isFileExist(name) ? resolve(name) : std::string();
}

// An empty result can mean a missing file, a failed read or a file that is really empty; use
// isFileExist() to tell a missing one apart.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<uint8_t> data;
    if (!isFileExist(name)) return data;
    FILE* f = std::fopen(resolve(name).c_str(), "rb");
    if (!f) return data;
    uint8_t buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) data.insert(data.end(), buffer, buffer + n);
    // After a read error the bytes gathered so far are dropped, so callers never get a truncated
    // file.
    if (std::ferror(f)) data.clear();
    std::fclose(f);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<uint8_t> data = getDataFromFile(name);
    return std::string(data.begin(), data.end());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeBytesToFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) const {
    return writeBytesToFile(text.data(), text.size(), fullPath);
}

// Does not create folders: mkstemp() fails if the target's folder is missing, so call
// createDirectory() first. Until the rename, only the temporary file is touched.
bool FileUtils::writeBytesToFile(const void* data, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') return false;
    // The temporary file sits beside the target because rename() cannot cross file systems.
    // mkstemp() replaces the X's with a unique ending, so concurrent writers do not share a file.
    std::string temp = fullPath + ".tmp.XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    ::fchmod(fd, 0644);
    // close() comes first in the expression so that it runs even after a failed write; its own
    // failure also counts, since some file systems report write errors only then.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), fullPath.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folderOf(fullPath));
    return true;
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates each missing level from the top: for "/a/b" it tries "/a", then "/a/b".
bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    if (isDirectoryExist(path)) return true;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Starting at pos + 1 skips a leading slash. At the last part find() gives npos, so
        // substr() takes the whole path and the loop ends after it.
        pos = path.find('/', pos + 1);
        std::string part = path.substr(0, pos);
        if (part.empty() || isDirectoryExist(part)) continue;
        // Another thread or process may create the folder between the check and mkdir(), so EEXIST
        // is accepted if a folder is there now.
        if (::mkdir(part.c_str(), 0755) != 0 && !(errno == EEXIST && isDirectoryExist(part))) return false;
    }
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) const {
    if (path.empty()) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace engine
