/*
 * Gives a fuzzing process its own scratch folder, named after its process id, and the helpers to
 * fill and empty it. The first call of scratch removes folders left by ended processes, creates
 * this one and registers its removal at exit; later calls return the same path.
 */
#include "fuzz/FuzzScratch.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace lkfuzz {
namespace {

constexpr char kPrefix[] = "lk-fuzz-";

std::string baseFolder() {
    struct stat st;
    if (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm/";
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/";
}

// Folders of earlier fuzzing processes whose process is gone.
void removeStale(const std::string& base) {
    DIR* dir = ::opendir(base.c_str());
    if (!dir) return;
    const std::string prefix = kPrefix;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Signal 0 sends nothing and only probes the process. The pid check comes first because a
        // name without digits gives 0, and kill treats 0 and negative numbers as process groups.
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0) continue;
        std::error_code ec;
        std::filesystem::remove_all(base + name, ec);
    }
    ::closedir(dir);
}

std::string& folder() {
    static std::string path;
    return path;
}

void removeFolder() {
    std::error_code ec;
    if (!folder().empty()) std::filesystem::remove_all(folder(), ec);
}

}  // namespace

const std::string& scratch() {
    if (folder().empty()) {
        const std::string base = baseFolder();
        removeStale(base);
        const std::string path = base + kPrefix + std::to_string(::getpid()) + "/";
        std::error_code ec;
        // An earlier process may have had the same id, and create_directories returns false for a
        // folder that already exists.
        std::filesystem::remove_all(path, ec);
        if (!std::filesystem::create_directories(path, ec)) fail("cannot make the scratch folder");
        folder() = path;
        // The path string was constructed before this registration, so it is still alive when
        // removeFolder runs.
        std::atexit(removeFolder);
    }
    return folder();
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) fail("cannot open a scratch file");
    const bool ok = (size == 0 || std::fwrite(data, 1, size, f) == size);
    // Closing comes first in the test so that it happens even after a failed write.
    if (std::fclose(f) != 0 || !ok) fail("cannot write a scratch file");
}

void writeFile(const std::string& path, const std::string& text) {
    writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void emptyFolder(const std::string& path) {
    // Paths are collected before deleting, so the iteration never runs over a changing folder.
    std::vector<std::filesystem::path> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    for (const auto& entry : entries) std::filesystem::remove_all(entry, ec);
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    // Abort skips the exit handlers, so the folder stays until a later process's removeStale.
    std::abort();
}

}  // namespace lkfuzz
