// The zip layer on any archive bytes: the engine's zip reader (names in
// directory order, entry data with minizip's inflate and CRC check, the
// empty-archive test) and the resource unpacking (entry names checked
// against the target folder, traditional decryption, raw inflate, CRC and
// size checks), which writes what it unpacks into a scratch folder emptied
// after every input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzScratch.h"
#include "fuzz/FuzzPasswords.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/ZipFile.h"
#include "services/TavioRes.h"

using engine::ZipFile;

namespace {

constexpr size_t kMaxEntriesRead = 8;  // each read by name walks the directory from its start

const std::string& unpackFolder() {
    static const std::string folder = lkfuzz::scratch() + "unpack/";
    return folder;
}

void readWithEngine(const std::string& path) {
    ZipFile zip(path);
    if (!zip.isOpen()) return;
    std::vector<std::string> names = zip.listFiles();
    if (names.size() > kMaxEntriesRead) names.resize(kMaxEntriesRead);
    // A first/next walk with data reads in between, as the key builder does.
    std::string name = zip.getFirstFilename();
    for (size_t i = 0; i < names.size() && !name.empty(); ++i) {
        bool ok = false;
        std::vector<uint8_t> data = zip.getFileData(name, &ok);
        if (!ok && !data.empty()) lkfuzz::fail("a failed entry read gave data");
        name = zip.getNextFilename();
    }
    bool ok = true;
    zip.getFileData("", &ok);
    if (ok) lkfuzz::fail("an empty entry name was read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = engine::FileUtils::getInstance()->createDirectory(unpackFolder());
    (void)ready;
    const std::string archive = unpackFolder() + "in.zip";
    lkfuzz::writeFile(archive, data, size);
    readWithEngine(archive);
    ZipFile::isEmptyArchive(archive);
    TavioRes::unzipFile(archive, true, lkfuzz::kZipPassword);
    lkfuzz::emptyFolder(unpackFolder());
    return 0;
}
