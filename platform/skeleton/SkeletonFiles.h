#pragma once
// Where the skeleton runtime gets file contents from. The default reader goes
// through the engine's file lookup, so asset-relative names work as they do
// for pictures; tests may put their own reader in place.
#include <functional>
#include <string>

namespace engine {

class SkeletonFiles {
public:
    // Answers false when the file cannot be read.
    using Reader = std::function<bool(const std::string& path, std::string& contents)>;

    static bool read(const std::string& path, std::string& contents);
    static void setReader(Reader reader);  // an empty reader restores the default
    // Folder part of a path including its last separator ("" when none).
    static std::string directoryOf(const std::string& path);
};

}  // namespace engine
