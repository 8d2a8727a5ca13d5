// The stored-settings file ("LKUD 1" header, escaped key/value lines, closing
// count and CRC) on any bytes: decoded in memory as it is and with a closing
// line that fits its body (so damaged bodies get past the CRC), and loaded
// through the settings store from its file, typed getters included.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/base/UserDefaultFormat.h"

using namespace engine;

namespace {

constexpr size_t kMaxKeysRead = 16;

bool setUp() {
    FileUtils::getInstance()->setWritablePath(lkfuzz::scratch() + "settings/");
    FileUtils::getInstance()->createDirectory(lkfuzz::scratch() + "settings/");
    return true;
}

// The text with a closing line that matches it: as many entries as it has
// lines after the first, and its CRC-32.
std::string withClosingLine(std::string body) {
    if (body.empty() || body.back() != '\n') body += '\n';
    size_t lines = 0;
    for (char c : body) lines += c == '\n';
    const unsigned long crc =
        crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    char closing[64];
    std::snprintf(closing, sizeof closing, "END %zu %08lx\n", lines - 1, crc);
    return body + closing;
}

// What decodes encodes back to a file that decodes to the same entries.
void decodeAndCheck(const std::string& text) {
    std::map<std::string, std::string> entries{{"untouched", "on failure"}};
    if (!UserDefaultFormat::decode(text, entries)) {
        if (entries.size() != 1 || entries.count("untouched") != 1) lkfuzz::fail("a failed decode changed the entries");
        return;
    }
    std::map<std::string, std::string> again;
    if (!UserDefaultFormat::decode(UserDefaultFormat::encode(entries), again) || again != entries)
        lkfuzz::fail("decoded entries did not survive an encode");
}

void loadThroughStore(const std::string& text) {
    UserDefault* store = UserDefault::getInstance();
    lkfuzz::writeFile(store->filePath(), text);
    store->reloadForTests();
    size_t n = 0;
    for (const auto& entry : store->rawEntries()) {
        if (++n > kMaxKeysRead) break;
        store->getBoolForKey(entry.first);
        store->getIntegerForKey(entry.first);
        store->getFloatForKey(entry.first);
        store->getDoubleForKey(entry.first);
        if (store->getStringForKey(entry.first, "?") != entry.second) lkfuzz::fail("a stored text read back otherwise");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string fitted = withClosingLine(text);
    decodeAndCheck(text);
    decodeAndCheck(fitted);
    loadThroughStore(fitted);
    UserDefault::getInstance()->resetForTests();
    return 0;
}
