// The user-data store's reading of stored values: any stored text, under the
// scrambled or the plain form of any key, loaded as each of the four types.
// Input: one selector byte, the key, a zero byte, the stored text (without a
// zero byte the rest is the stored text under the key "k").
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/UserDefault.h"
#include "services/TavioUserData.h"

using engine::FileUtils;
using engine::UserDefault;

namespace {

bool setUp() {
    FileUtils* files = FileUtils::getInstance();
    files->setAssetsRoot(lkfuzz::scratch() + "assets/");  // no key files: the built-in key
    files->setWritablePath(lkfuzz::scratch() + "writable/");
    files->createDirectory(lkfuzz::scratch() + "assets/");
    TavioUserData::init();
    return true;
}

// Text that the store keeps as it is: bytes 1 to 127 (the built-in key is
// lower-case letters, so every position scrambles to a positive number).
bool storable(const std::string& text) {
    for (unsigned char c : text)
        if (c == 0 || c > 127) return false;
    return true;
}

void load(int type, const std::string& key, uint8_t selector) {
    switch (type) {
        case 0: TavioUserData::LoadStringData(key, "fallback"); break;
        case 1: TavioUserData::LoadIntData(key, selector >> 4); break;
        case 2: TavioUserData::LoadBoolData(key, (selector & 0x10) != 0); break;
        default: TavioUserData::LoadFloatData(key, static_cast<float>(selector >> 4) / 4.f); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    if (size == 0) return 0;
    const uint8_t selector = data[0];
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = rest.find('\0');
    const std::string key = cut == std::string::npos ? std::string("k") : rest.substr(0, cut);
    const std::string stored = cut == std::string::npos ? rest : rest.substr(cut + 1);

    UserDefault* settings = UserDefault::getInstance();
    settings->resetForTests();
    const bool plainEntry = (selector & 0x1) != 0;
    settings->setStringForKey(plainEntry ? key : TavioUserData::storedKeyFor(key), stored);
    load((selector >> 1) & 0x3, key, selector);

    // What the store saves it reads back, for the texts it can keep.
    if ((selector & 0x8) && storable(key) && storable(stored)) {
        settings->resetForTests();
        TavioUserData::SaveStringData(key, stored);
        if (TavioUserData::LoadStringData(key, stored + "x") != stored) lkfuzz::fail("a saved text read back otherwise");
    }
    return 0;
}
