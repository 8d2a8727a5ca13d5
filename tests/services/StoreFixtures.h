#pragma once
// Fixtures for the user-data store and resource-unpacking tests: key files,
// password-protected archives made with the `zip` tool, and byte patches.
#include <cstdint>
#include <string>
#include <vector>

namespace lktest {

struct PlainFile {
    std::string name;   // relative path inside the archive
    std::vector<uint8_t> data;
};

// Runs `zip` in `folder` with the arguments (no shell); true on exit 0.
// Output is discarded so that no password reaches the test log.
bool runZip(const std::string& folder, const std::vector<std::string>& args);

// Writes the files below `folder/src` and zips them with `zip -P` into
// `archive`, taking every name under `roots` (folders recurse). `stored`
// keeps entries uncompressed (-0). `crcForm` makes every entry use the
// CRC form of the encryption header check (see the .cpp).
bool makeEncryptedZip(const std::string& folder, const std::string& archive, const std::string& password,
                      const std::vector<PlainFile>& files, const std::vector<std::string>& folders,
                      const std::vector<std::string>& roots, bool stored, bool crcForm);

// Offsets of every local header ("PK\3\4") in a zip.
std::vector<size_t> localHeaders(const std::vector<uint8_t>& zip);
// The data of the n-th local entry starts here.
size_t entryDataOffset(const std::vector<uint8_t>& zip, size_t header);

std::vector<uint8_t> patternBytes(size_t size, uint32_t seed, bool compressible);

}  // namespace lktest
