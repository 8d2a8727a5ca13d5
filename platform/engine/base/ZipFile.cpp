/*
 * Reads an archive through one minizip handle, kept as a void pointer that handle() casts back.
 * The constructor opens the file and, when minizip refuses it, tests for an archive without
 * entries; create() turns a failed open into nullptr. Name walks and data reads share the handle's
 * single current entry, so their order matters: listFiles() moves it to the end, while
 * getFileData() puts it back.
 */
#include "platform/engine/base/ZipFile.h"

#include <cstdio>
#include <unzip.h>

namespace engine {
namespace {
unzFile handle(void* p) { return static_cast<unzFile>(p); }

constexpr size_t kEndRecordSize = 22;

// Little-endian, as zip stores its numbers: bytes 0x34 0x12 give 0x1234.
unsigned le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
}  // namespace

ZipFile::ZipFile(const std::string& path) {
    if (path.empty()) return;
    _zip = unzOpen64(path.c_str());
    if (!_zip) _empty = isEmptyArchive(path);
}

bool ZipFile::isEmptyArchive(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // One byte more than the longest possible record (22 + 65535), so a longer file reads as 65558
    // bytes and fails the size test below.
    std::vector<uint8_t> record(kEndRecordSize + 0xffff + 1);
    size_t size = std::fread(record.data(), 1, record.size(), f);
    std::fclose(f);
    if (size < kEndRecordSize || record[0] != 'P' || record[1] != 'K' || record[2] != 5 || record[3] != 6)
        return false;
    for (size_t i = 4; i < 20; ++i)
        if (record[i] != 0) return false;  // disks, counts, directory size and offset all 0
    // The comment's length sits at offset 20 and must account for the rest of the file: a 5-byte
    // comment needs exactly 27 bytes.
    return size == kEndRecordSize + le16(record.data() + 20);
}

ZipFile::~ZipFile() {
    if (_zip) unzClose(handle(_zip));
}

std::unique_ptr<ZipFile> ZipFile::create(const std::string& path) {
    auto zip = std::make_unique<ZipFile>(path);
    if (!zip->isOpen()) return nullptr;
    return zip;
}

bool ZipFile::isOpen() const { return _zip != nullptr || _empty; }

std::string ZipFile::currentName() {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handle(_zip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    // The first call fetched just the length; the second fills a buffer of exactly that size,
    // without a terminator.
    std::string name(info.size_filename, '\0');
    if (name.empty()) return {};
    if (unzGetCurrentFileInfo64(handle(_zip), &info, name.data(), name.size(), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return {};
    return name;
}

std::string ZipFile::getFirstFilename() {
    if (!_zip || unzGoToFirstFile(handle(_zip)) != UNZ_OK) return {};
    return currentName();
}

std::string ZipFile::getNextFilename() {
    if (!_zip || unzGoToNextFile(handle(_zip)) != UNZ_OK) return {};
    return currentName();
}

std::vector<std::string> ZipFile::listFiles() {
    std::vector<std::string> names;
    for (std::string n = getFirstFilename(); !n.empty(); n = getNextFilename()) names.push_back(n);
    return names;
}

std::vector<uint8_t> ZipFile::getFileData(const std::string& name, bool* ok) {
    std::vector<uint8_t> data;
    if (ok) *ok = false;
    if (!_zip || name.empty()) return data;
    // Keep the caller's place in a first/next walk.
    unz64_file_pos place;
    bool hasPlace = unzGetFilePos64(handle(_zip), &place) == UNZ_OK;
    bool good = false;
    // The 1 makes the name comparison case-sensitive.
    if (unzLocateFile(handle(_zip), name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(handle(_zip)) == UNZ_OK) {
        good = true;
        uint8_t buffer[8192];
        int n;
        while ((n = unzReadCurrentFile(handle(_zip), buffer, sizeof buffer)) > 0)
            data.insert(data.end(), buffer, buffer + n);
        if (n < 0) good = false;
        // Closing checks the CRC of an entry read to its end.
        if (unzCloseCurrentFile(handle(_zip)) != UNZ_OK) good = false;
    }
    if (hasPlace) unzGoToFilePos64(handle(_zip), &place);
    // Bytes read before a failure are dropped. An entry of zero length also gives an empty vector,
    // so only `ok` tells the two apart.
    if (!good) data.clear();
    if (ok) *ok = good;
    return data;
}

}  // namespace engine
