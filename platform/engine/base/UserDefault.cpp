/*
 * Serves typed settings from a map of texts in memory and writes changes through to a file. An
 * access takes the mutex, makes sure the map belongs to the current path, then reads or changes
 * it; setters format the value and go through put(), getters parse what find() returns.
 * ensureLoaded(), load(), save() and find() expect the lock to be held, while put() takes it
 * itself, so a setter must not lock first: the mutex is not recursive.
 */
#include "platform/engine/base/UserDefault.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/UserDefaultFormat.h"

namespace engine {
namespace {

const char kFileName[] = "UserDefault.txt";
const char kCorruptSuffix[] = ".corrupt";

// Whole-text parses: anything else (garbage, out of range) gives the default.
bool parseLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    // "12abc" stops at the a and fails. After a failure out may hold a partial value, so callers
    // test the result first.
    return errno == 0 && end && *end == '\0';
}

bool parseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return errno != ERANGE && end && *end == '\0';
}

std::string formatNumber(const char* format, double value) {
    // The longest %.17g text has 24 characters, so the buffer is ample; a plain %f could need over
    // 300.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::filePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void UserDefault::ensureLoaded() {
    std::string path = filePath();
    // The path is worked out at each access, so a changed writable folder is noticed by the next
    // one.
    if (path != _loadedPath) load(path);
}

void UserDefault::load(const std::string& path) {
    _entries.clear();
    // Set before reading, so that a missing or damaged file also counts as loaded and is not tried
    // again at every access.
    _loadedPath = path;
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) return;
    if (UserDefaultFormat::decode(files->getStringFromFile(path), _entries)) return;
    // Keep the damaged file for inspection and start afresh.
    std::string aside = path + kCorruptSuffix;
    // An earlier aside copy is removed first to free the name for the rename.
    bool moved = files->removeFile(aside) && files->renameFile(path, aside);
    log("UserDefault: settings file %s is damaged; %s, starting empty", path.c_str(),
        moved ? "set aside" : "could not set it aside");
    _entries.clear();
}

bool UserDefault::save() {
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(files->getWritablePath());
    // Needs ensureLoaded() beforehand, since _loadedPath is empty until then.
    if (files->writeStringToFile(UserDefaultFormat::encode(_entries), _loadedPath)) return true;
    log("UserDefault: could not write %s", _loadedPath.c_str());
    return false;
}

void UserDefault::put(const std::string& key, std::string text) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    auto it = _entries.find(key);
    // Storing the same text again costs no disk write; flush() writes regardless.
    if (it != _entries.end() && it->second == text) return;
    _entries[key] = std::move(text);
    // A failed write is logged by save(), and the new value stays in memory.
    save();
}

// The pointer leads into the map, so it is good only under the lock and until the entry is erased
// or the map cleared.
const std::string* UserDefault::find(const std::string& key) {
    ensureLoaded();
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string* text = find(key);
    if (!text) return defaultValue;
    // Only these exact spellings count: "TRUE" or "1" gives the default.
    if (*text == "true") return true;
    if (*text == "false") return false;
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { put(key, value ? "true" : "false"); }

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string* text = find(key);
    long value;
    // Where long has 64 bits, 3000000000 parses but does not fit an int, hence the range test.
    if (!text || !parseLong(*text, value) || value < INT_MIN || value > INT_MAX) return defaultValue;
    return static_cast<int>(value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { put(key, std::to_string(value)); }

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string* text = find(key);
    double value;
    if (!text || !parseDouble(*text, value)) return defaultValue;
    // A finite 1e39 is too large for a float and gives the default, while a stored infinity
    // passes.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return defaultValue;
    return static_cast<float>(value);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    // Nine significant digits bring back any finite float exactly: 0.1f is stored as 0.100000001.
    put(key, formatNumber("%.9g", value));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string* text = find(key);
    double value;
    if (!text || !parseDouble(*text, value)) return defaultValue;
    return value;
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    // Seventeen digits do the same for a double.
    put(key, formatNumber("%.17g", value));
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { put(key, value); }

bool UserDefault::isKeyExist(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    return find(key) != nullptr;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    if (_entries.erase(key) > 0) save();
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    return save();
}

std::map<std::string, std::string> UserDefault::rawEntries() {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    return _entries;
}

void UserDefault::reloadForTests() {
    std::lock_guard<std::mutex> lock(_mutex);
    // filePath() is never empty, so clearing this forces ensureLoaded() to read the file.
    _loadedPath.clear();
    ensureLoaded();
}

void UserDefault::resetForTests() {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string path = filePath();
    FileUtils::getInstance()->removeFile(path);
    FileUtils::getInstance()->removeFile(path + kCorruptSuffix);
    _entries.clear();
    _loadedPath.clear();
}

}  // namespace engine
