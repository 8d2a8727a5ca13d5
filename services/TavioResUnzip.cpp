// Unpacking of the password-protected resource archive on a worker thread.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <unzip.h>
#include <vector>

#include "StoreSecrets.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/ZipFile.h"
#include "services/TavioRes.h"
#include "services/TavioUserData.h"
#include "services/ZipEntryReader.h"

using namespace engine;

const char* const TavioRes::kPackedArchive = "internal/data/tavio.app";
const char* const TavioRes::kPasswordAsset = "internal/data/log_xs.bdc";
const char* const TavioRes::kTempArchive = "dat.zip";
const char* const TavioRes::kResourcesDir = "Resources/";

// These four are atomic because the worker writes them while other threads poll them through the
// getters.
std::atomic<int> TavioRes::unzTotal{0};
std::atomic<int> TavioRes::unzProcessed{0};
std::atomic<bool> TavioRes::unzDone{false};
std::atomic<bool> TavioRes::unzRunning{false};

namespace {

constexpr size_t kMarkerSearchPositions = 20000;
constexpr size_t kNameBufferSize = 512;
constexpr size_t kChunkSize = 8192;

// Where the marker starts: the first of the positions 0..19,999 where it
// stands whole (never reading past the data), else 0.
size_t findMarker(const std::vector<uint8_t>& data, const std::string& marker) {
    // The caller must ensure that the data is at least as long as the marker, otherwise this
    // unsigned subtraction wraps. With 100 bytes and a marker of 8, the last position tried is 92.
    const size_t last = std::min(kMarkerSearchPositions - 1, data.size() - marker.size());
    for (size_t pos = 0; pos <= last; ++pos)
        if (std::memcmp(data.data() + pos, marker.data(), marker.size()) == 0) return pos;
    return 0;
}

bool isParentComponent(const std::string& name, size_t begin, size_t end) {
    return end - begin == 2 && name.compare(begin, 2, "..") == 0;
}

// Entry names must stay inside the target folder.
bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
    // Walks the name component by component, taking both kinds of slash as separators. "a/../b" is
    // refused, while "a/..b" passes because only a component of exactly two dots counts.
    size_t begin = 0;
    while (begin <= name.size()) {
        size_t end = name.find_first_of("/\\", begin);
        if (end == std::string::npos) end = name.size();
        if (isParentComponent(name, begin, end)) return false;
        begin = end + 1;
    }
    return true;
}

// The current entry's name; false when it is too long or holds a zero byte.
bool currentEntryName(unzFile zip, std::string& name) {
    unz_file_info64 info;
    char buffer[kNameBufferSize];
    if (unzGetCurrentFileInfo64(zip, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    // A name of 512 bytes or more would be cut short and leave no room for the terminator, so 511
    // is the longest accepted.
    if (info.size_filename >= kNameBufferSize) return false;
    buffer[info.size_filename] = '\0';
    // A zero byte inside the name makes strlen() stop early; the name used for the path would then
    // differ from the one in the archive.
    if (std::strlen(buffer) != info.size_filename) return false;
    name = buffer;
    return true;
}

// Ends well only when the reader returns 0, which it does after its size and CRC checks have
// passed. Chunks are written before that, so on false the output may hold bad data.
bool copyEntry(ZipEntryReader& reader, FILE* out) {
    uint8_t chunk[kChunkSize];
    for (;;) {
        int n = reader.read(chunk, sizeof chunk);
        if (n < 0) return false;
        if (n == 0) return true;
        if (std::fwrite(chunk, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) return false;
    }
}

bool unpackFileEntry(unzFile zip, const std::string& outPath, const std::string& password) {
    FileUtils* files = FileUtils::getInstance();
    // Archives need not list folders as entries of their own, so the parent folder is made here
    // when it is absent.
    const std::string folder = TavioRes::basename(outPath);
    if (!files->isDirectoryExist(folder) && !files->createDirectory(folder)) return false;
    ZipEntryReader reader(zip);
    // Opened before the output file, so a wrong password or unsupported method leaves no empty
    // file behind.
    if (!reader.open(password)) return false;
    FILE* out = std::fopen(outPath.c_str(), "wb");
    if (!out) return false;
    bool ok = copyEntry(reader, out);
    // The close calls stand on the left of && so that they run even after a failed copy. A failing
    // fclose() counts as well, since buffered bytes may be written only then.
    ok = (std::fclose(out) == 0) && ok;
    ok = reader.close() && ok;
    // A partial or damaged file must not pass for a resource.
    if (!ok) files->removeFile(outPath);
    return ok;
}

bool unpackEntry(unzFile zip, const std::string& target, const std::string& password) {
    std::string name;
    if (!currentEntryName(zip, name) || !isSafeEntryName(name)) return false;
    const std::string outPath = target + name;
    // A trailing slash marks a folder entry; basename() drops just that slash, so "spine/" creates
    // "spine" below the target.
    if (name.back() == '/') return FileUtils::getInstance()->createDirectory(TavioRes::basename(outPath));
    return unpackFileEntry(zip, outPath, password);
}

// Starts at the archive's current entry, which is the first one after opening, and stops at the
// first failure. Files unpacked before that stay on disk.
bool unpackAll(unzFile zip, uint64_t count, const std::string& target, const std::string& password) {
    for (uint64_t i = 1; i <= count; ++i) {
        // Holds the 1-based number of the entry being worked on, capped to fit an int.
        TavioRes::unzProcessed = static_cast<int>(std::min<uint64_t>(i, INT32_MAX));
        if (!unpackEntry(zip, target, password)) return false;
        if (i < count && unzGoToNextFile(zip) != UNZ_OK) return false;
    }
    return true;
}

// Reached on success only: a failed run keeps its archive and leaves unzDone false.
bool finish(const std::string& zipPath, bool removeAfter) {
    if (removeAfter) FileUtils::getInstance()->removeFile(zipPath);
    TavioRes::unzDone = true;
    return true;
}

void resetProgress() {
    TavioRes::unzDone = false;
    TavioRes::unzTotal = 0;
    TavioRes::unzProcessed = 0;
}

}  // namespace

// Unpacks into the folder that holds the archive, so zipPath must contain a separator. It blocks
// until finished; unzipResources() therefore calls it on a worker.
bool TavioRes::unzipFile(const std::string& zipPath, bool removeAfter, std::string password) {
    resetProgress();
    const size_t separator = zipPath.find_last_of("/\\");
    if (separator == std::string::npos) return false;
    // Keeps the separator, because entry names are appended directly.
    const std::string target = zipPath.substr(0, separator + 1);
    unzFile zip = unzOpen64(zipPath.c_str());
    // An archive without entries may fail to open here, so it is tested separately and counts as a
    // success with nothing to unpack.
    if (!zip) return ZipFile::isEmptyArchive(zipPath) && finish(zipPath, removeAfter);
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        unzClose(zip);
        return false;
    }
    unzTotal = static_cast<int>(std::min<uint64_t>(global.number_entry, INT32_MAX));
    bool ok = unpackAll(zip, global.number_entry, target, password);
    ok = (unzClose(zip) == UNZ_OK) && ok;
    return ok && finish(zipPath, removeAfter);
}

// Prepares everything on the calling thread and leaves only the unpacking to the worker. Returning
// does not mean success: callers watch isUnzipRunning() and getUnzIsDone(), and a run that has
// stopped without being done has failed.
void TavioRes::unzipResources() {
    if (unzRunning) {
        log("unzipResources: an unpacking is already running");
        return;
    }
    FileUtils* files = FileUtils::getInstance();
    // A root saved earlier wins; the default below the writable path is used, and saved, only when
    // none is stored.
    respath = TavioUserData::LoadStringData(kRootKey, "");
    if (_isRootUnset()) {
        respath = files->getWritablePath() + kResourcesDir;
        TavioUserData::SaveStringData(kRootKey, respath);
    }
    const std::string password = std::string(LK_UNZIP_PASSWORD_PREFIX) + files->getStringFromFile(kPasswordAsset);
    std::vector<uint8_t> data = files->getDataFromFile(kPackedArchive);
    const std::string marker = LK_UNZIP_MARKER;
    // Also catches a missing asset, which arrives as empty data, and meets the length condition of
    // findMarker().
    if (data.size() < marker.size()) {
        log("unzipResources: %s is missing or too short", kPackedArchive);
        return;
    }
    const size_t at = findMarker(data, marker);
    data.erase(data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + marker.size()));
    const std::string zipPath = files->getWritablePath() + kTempArchive;
    files->createDirectory(files->getWritablePath());
    if (!files->writeDataToFile(data, zipPath)) {
        log("unzipResources: could not write %s", zipPath.c_str());
        return;
    }
    // Done here as well as in unzipFile(), so that a poll made before the worker gets going does
    // not see the result of an earlier run.
    resetProgress();
    // Set before the thread starts; set afterwards, it could overwrite the false of a worker that
    // had already finished.
    unzRunning = true;
    try {
        // The worker owns copies of everything it uses.
        std::thread([zipPath, password]() {
            unzipFile(zipPath, true, password);
            unzRunning = false;
        }).detach();
    } catch (const std::system_error&) {
        // No worker exists to clear the flag in this case, and leaving it set would block every
        // later call.
        unzRunning = false;
        log("unzipResources: could not start the worker");
    }
}

std::string TavioRes::getUnzipProgress() {
    // Each counter is read once, so the comparison and the printed text use the same numbers even
    // while the worker moves on. Before a total is known the text is "(0/0)".
    const int total = unzTotal, processed = unzProcessed;
    if (total > 0 && total == processed) return "(done)";
    char text[48];
    std::snprintf(text, sizeof text, "(%d/%d)", processed, total);
    return text;
}

bool TavioRes::getUnzIsDone() { return unzDone; }

bool TavioRes::isUnzipRunning() { return unzRunning; }
