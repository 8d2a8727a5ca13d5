/*
 * Stores typed values as scrambled text in UserDefault and reads them back. A save turns the value
 * into text, XORs it with the key in _raw and writes it under a scrambled form of its name; a load
 * looks for that entry first, then for a plain one, then returns the fallback. The key is shared
 * by all saves and loads, so init() must come first and the same key must be built in every run,
 * or earlier entries are no longer found.
 */
#include "services/TavioUserData.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "StoreSecrets.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/base/ZipFile.h"

using namespace engine;

const char* const TavioUserData::kKeyFileFirst = "internal/data/aadt.tavio";
const char* const TavioUserData::kKeyFileSecond = "internal/data/abdt.tavio";
const char* const TavioUserData::kKeyArchive = "tbbt.zip";

std::string TavioUserData::_raw;
std::string TavioUserData::_alphabets = LK_USERDATA_ALPHABET;
bool TavioUserData::_runtimeKey = false;

namespace {

constexpr size_t kFirstEntryBytes = 100;
constexpr size_t kSecondEntryBytes = 3;
constexpr int kLettersDrawn = 41;
constexpr size_t kMinKeyLength = 5;  // a shorter key means init() has not run

// The 128 bytes suffice for the largest float under "%f": 39 digits, a sign, the point and six
// decimals.
std::string formatted(const char* format, double value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string intText(int value) { return std::to_string(value); }
// Six decimals are kept, so 0.1f is stored as "0.100000" and 0.0000001f as "0.000000".
std::string floatText(float value) { return formatted("%f", value); }
std::string boolText(bool value) { return value ? "true" : "false"; }

UserDefault* settings() { return UserDefault::getInstance(); }

}  // namespace

void TavioUserData::init() { _setSuperKey(); }

// Every failure in _setSuperKey() ends here, so a key is set even without the key files. Entries
// saved under one key are not found under the other.
void TavioUserData::_setKey() {
    _raw = LK_USERDATA_FALLBACK_KEY;
    _runtimeKey = false;
}

// The key archive is the two key files joined; the key is the first 3 bytes
// of its second entry and the first 100 of its first, in directory order.
bool TavioUserData::_setSuperKey() {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(kKeyFileFirst) || !files->isFileExist(kKeyFileSecond)) {
        _setKey();
        return false;
    }
    // The two assets are halves of one zip archive, so they must be joined in this order before it
    // can be read.
    std::vector<uint8_t> joined = files->getDataFromFile(kKeyFileFirst);
    std::vector<uint8_t> second = files->getDataFromFile(kKeyFileSecond);
    joined.insert(joined.end(), second.begin(), second.end());
    // ZipFile is given a path, so the joined bytes go through a file in the writable folder.
    const std::string archive = files->getWritablePath() + kKeyArchive;
    files->createDirectory(files->getWritablePath());
    if (!files->writeDataToFile(joined, archive)) {
        _setKey();
        return false;
    }
    ZipFile zip(archive);
    // The two calls step through the directory, so their order decides which entry supplies which
    // part of the key.
    const std::string firstName = zip.getFirstFilename();
    const std::string secondName = zip.getNextFilename();
    bool firstOk = false, secondOk = false;
    std::vector<uint8_t> firstData = zip.getFileData(firstName, &firstOk);
    std::vector<uint8_t> secondData = zip.getFileData(secondName, &secondOk);
    // Checked before any byte is taken, because the copies below assume at least 100 and 3 bytes.
    if (!firstOk || !secondOk || firstData.size() < kFirstEntryBytes || secondData.size() < kSecondEntryBytes) {
        _setKey();
        return false;
    }
    // The second entry's bytes come first, which gives a key of 3 + 100 = 103 bytes. Changing the
    // order or the lengths would make stored entries unreadable.
    _raw.assign(secondData.begin(), secondData.begin() + kSecondEntryBytes);
    _raw.append(firstData.begin(), firstData.begin() + kFirstEntryBytes);
    _runtimeKey = true;
    return true;
}

// Every save and load passes through here first; this also keeps _raw from being empty when the
// cipher takes an index modulo its size.
void TavioUserData::_checkSuperKey() {
    if (_raw.size() >= kMinKeyLength) return;
    _setSuperKey();
    log("WARNING : Key Belum di set di awal");
    throw std::invalid_argument("Belum di init");
}

char TavioUserData::_randomLetter() { return _alphabets[RandomEngine::randomInt(0, kLettersDrawn - 1)]; }

// Texts longer than the key wrap around it, so every text that fits keeps
// the stored form it always had and longer ones still read back.
std::string TavioUserData::_EncryptString(const std::string& text, bool keyForm) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t key = static_cast<uint8_t>(_raw[i % _raw.size()]);
        const int8_t value = static_cast<int8_t>(static_cast<uint8_t>(text[i]) ^ key);
        out += std::to_string(static_cast<int>(value));
        // Entry names need a fixed letter, since the same name must give the same text on each
        // lookup. Values are only read back, so their letters may vary.
        out += keyForm ? 'O' : _randomLetter();
    }
    return out;
}

// Collects digits until another character ends the number, then XORs it with the next key byte:
// "32x" with key byte 97 gives 65, 'A'. Which letter follows does not matter, and trailing digits
// without one are dropped.
std::string TavioUserData::_DecryptString(const std::string& text) {
    std::string out;
    uint32_t number = 0;
    size_t n = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // Capped: a tampered run of digits cannot overflow.
            number = std::min<uint32_t>(number * 10 + static_cast<uint32_t>(c - '0'), 100000u);
            continue;
        }
        const uint8_t key = static_cast<uint8_t>(_raw[n % _raw.size()]);
        out += static_cast<char>(static_cast<uint8_t>(number & 0xffu) ^ key);
        number = 0;
        ++n;
    }
    return out;
}

std::string TavioUserData::_EncryptInt(int value) { return _EncryptString(intText(value), false); }

std::string TavioUserData::_EncryptFloat(float value) { return _EncryptString(floatText(value), false); }

// The word, three drawn letters, the word again. Readers test the prefix
// only, so entries of the earlier form (the word and the letters) still read.
std::string TavioUserData::_EncryptBool(bool value) {
    std::string text = boolText(value);
    for (int i = 0; i < 3; ++i) text += _randomLetter();
    text += boolText(value);
    return _EncryptString(text, false);
}

// Text that does not start with a number reads as 0. The limits matter where long is wider than
// int: 3000000000 becomes INT_MAX rather than being cut to 32 bits.
int TavioUserData::_DecryptInt(const std::string& text) {
    const std::string plain = _DecryptString(text);
    long value = std::strtol(plain.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float TavioUserData::_DecryptFloat(const std::string& text) {
    const std::string plain = _DecryptString(text);
    // strtof() does not clear errno on success, so a value left by an earlier call would be
    // mistaken for an overflow.
    errno = 0;
    float value = std::strtof(plain.c_str(), nullptr);
    // ERANGE is also reported for results too small, hence the test for infinity. An overflowing
    // text becomes the largest finite float with its sign kept.
    if (errno == ERANGE && std::isinf(value)) return std::copysign(FLT_MAX, value);
    return value;
}

// Anything that does not begin with "true", damaged text included, reads as false.
bool TavioUserData::_DecryptBool(const std::string& text) { return _DecryptString(text).rfind("true", 0) == 0; }

// The fallback text doubles as the sign of an absent entry. On true, text receives the entry still
// scrambled and the callers decrypt it; on false it is left untouched.
bool TavioUserData::_readStored(const std::string& key, const std::string& fallbackText, std::string& text) {
    const std::string stored = settings()->getStringForKey(_EncryptString(key, true), fallbackText);
    if (stored == fallbackText) return false;
    text = stored;
    return true;
}

void TavioUserData::SaveStringData(const std::string& key, const std::string& value) {
    _checkSuperKey();
    settings()->setStringForKey(_EncryptString(key, true), _EncryptString(value, false));
}

void TavioUserData::SaveIntData(const std::string& key, int value) {
    _checkSuperKey();
    settings()->setStringForKey(_EncryptString(key, true), _EncryptInt(value));
}

void TavioUserData::SaveBoolData(const std::string& key, bool value) {
    _checkSuperKey();
    settings()->setStringForKey(_EncryptString(key, true), _EncryptBool(value));
}

void TavioUserData::SaveFloatData(const std::string& key, float value) {
    _checkSuperKey();
    settings()->setStringForKey(_EncryptString(key, true), _EncryptFloat(value));
}

// Loads: the scrambled entry when it differs from the fallback text, else a
// plain entry of an earlier version, which is moved into the scrambled form.
std::string TavioUserData::LoadStringData(const std::string& key, const std::string& fallback) {
    _checkSuperKey();
    std::string stored;
    if (_readStored(key, fallback, stored)) return _DecryptString(stored);
    const std::string plain = settings()->getStringForKey(key, fallback);
    if (plain == fallback) return fallback;
    // Saved again under the scrambled name, so later loads find it in the first step. A plain
    // value equal to the fallback is not converted.
    SaveStringData(key, plain);
    return plain;
}

int TavioUserData::LoadIntData(const std::string& key, int fallback) {
    _checkSuperKey();
    std::string stored;
    // The fallback goes through the same text form as a plain value; a scrambled number ends in a
    // letter, so it cannot equal the text of an int.
    if (_readStored(key, intText(fallback), stored)) return _DecryptInt(stored);
    const int plain = settings()->getIntegerForKey(key, fallback);
    if (plain == fallback) return fallback;
    SaveIntData(key, plain);
    return plain;
}

bool TavioUserData::LoadBoolData(const std::string& key, bool fallback) {
    _checkSuperKey();
    std::string stored;
    if (_readStored(key, boolText(fallback), stored)) return _DecryptBool(stored);
    const bool plain = settings()->getBoolForKey(key, fallback);
    if (plain == fallback) return fallback;
    SaveBoolData(key, plain);
    return plain;
}

float TavioUserData::LoadFloatData(const std::string& key, float fallback) {
    _checkSuperKey();
    std::string stored;
    if (_readStored(key, floatText(fallback), stored)) return _DecryptFloat(stored);
    const float plain = settings()->getFloatForKey(key, fallback);
    if (plain == fallback) return fallback;
    SaveFloatData(key, plain);
    return plain;
}

// Before a key exists this returns an empty string, where saves and loads would throw.
std::string TavioUserData::storedKeyFor(const std::string& key) {
    return _raw.size() >= kMinKeyLength ? _EncryptString(key, true) : std::string();
}

bool TavioUserData::usingRuntimeKey() { return _raw.size() >= kMinKeyLength && _runtimeKey; }

// An empty key is below kMinKeyLength, so the next save or load behaves as if init() had never
// run.
void TavioUserData::resetForTests() {
    _raw.clear();
    _runtimeKey = false;
}
