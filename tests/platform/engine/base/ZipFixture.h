#pragma once
// Builds small zip archives for tests with minizip's writer, which keeps
// entry names exactly as given (hostile names included) and in the order
// they are added.
#include <cstdint>
#include <string>
#include <vector>

namespace lktest {

struct ZipEntryDef {
    std::string name;
    std::vector<uint8_t> data;
    bool deflate = true;
};

// False when the archive could not be written.
bool writeZip(const std::string& path, const std::vector<ZipEntryDef>& entries);

}  // namespace lktest
