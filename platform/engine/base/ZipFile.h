#pragma once
// The engine's zip-file reader on minizip: entry names in directory order and
// entry data. Read-only; one object per archive, not shared across threads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ZipFile {
public:
    explicit ZipFile(const std::string& path);
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    // nullptr when the archive cannot be opened.
    static std::unique_ptr<ZipFile> create(const std::string& path);

    // An archive with no entries counts as open (minizip itself refuses it).
    bool isOpen() const;
    // In the archive's directory order (not sorted); "" at the end.
    std::string getFirstFilename();
    std::string getNextFilename();
    // Names in directory order.
    std::vector<std::string> listFiles();
    // Empty and *ok false on failure (missing entry, corrupt data, bad CRC).
    std::vector<uint8_t> getFileData(const std::string& name, bool* ok = nullptr);

    // True for a well-formed archive without entries: only the end record
    // (and its comment), which minizip cannot open.
    static bool isEmptyArchive(const std::string& path);

private:
    std::string currentName();
    void* _zip = nullptr;  // unzFile
    bool _empty = false;   // an archive with no entries
};

}  // namespace engine
