#pragma once
// A fresh folder for one test (under $LK_TEST_TMP, else /tmp), removed with
// everything in it when the object goes.
#include <cstdint>
#include <string>
#include <vector>

namespace lktest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, with a trailing '/'.
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + name; }

    // Names (relative to the folder) of every file below it, sorted.
    std::vector<std::string> listFiles() const;

private:
    std::string _path;
};

bool writeFile(const std::string& path, const std::vector<uint8_t>& data);
bool writeFile(const std::string& path, const std::string& text);
std::vector<uint8_t> readFile(const std::string& path);
std::vector<uint8_t> bytesOf(const std::string& text);

}  // namespace lktest
