/*
 * Creates a uniquely named folder, walks it with nftw to list or delete its contents, and reads
 * and writes whole files as bytes. An nftw callback gets no user argument, so listFiles hands its
 * vector and prefix length over in file-level variables; two listings must not run at the same
 * time.
 */
#include "tests/platform/engine/base/TempDir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace lktest {
namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

std::vector<std::string>* g_listing = nullptr;
size_t g_prefix = 0;
int listEntry(const char* path, const struct stat*, int type, struct FTW*) {
    // Cuts the folder off the front: below "/tmp/lktest-ab12cd/", the file "w/a.txt" is listed as
    // "w/a.txt". Folders are not listed.
    if (type == FTW_F) g_listing->push_back(std::string(path).substr(g_prefix));
    return 0;
}

}  // namespace

TempDir::TempDir() {
    const char* base = std::getenv("LK_TEST_TMP");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/lktest-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern + "/";
}

// FTW_DEPTH visits contents before their folder, since remove fails on a folder that isn't empty.
// FTW_PHYS does not follow symbolic links, so their targets stay.
TempDir::~TempDir() { ::nftw(_path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

std::vector<std::string> TempDir::listFiles() const {
    std::vector<std::string> names;
    g_listing = &names;
    g_prefix = _path.size();
    ::nftw(_path.c_str(), listEntry, 16, FTW_PHYS);
    g_listing = nullptr;
    // nftw promises no order among siblings; sorting makes lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose runs first so the file is closed even after a short write; it can also fail itself
    // when it flushes buffered bytes.
    return std::fclose(f) == 0 && ok;
}

bool writeFile(const std::string& path, const std::string& text) { return writeFile(path, bytesOf(text)); }

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> data;
    FILE* f = std::fopen(path.c_str(), "rb");
    // A file that can't be opened looks the same as an empty one.
    if (!f) return data;
    int c;
    while ((c = std::fgetc(f)) != EOF) data.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return data;
}

std::vector<uint8_t> bytesOf(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace lktest
