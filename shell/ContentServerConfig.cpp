/*
 * Keeps the server address and key in one record guarded by a mutex. The record starts from the
 * two build macros and can be changed while the program runs. Setters store what they are given
 * without checking it; the format checks run when isConfigured asks, so a malformed value stays
 * readable but makes that answer false. Getters return copies made under the lock, so a caller's
 * string is not affected by a later set.
 */
#include "shell/ContentServerConfig.h"

#include <mutex>

#include "ContentServer.h"

namespace {

struct Values {
    std::mutex mutex;
    std::string address = LK_CONTENT_SERVER;
    std::string key = LK_API_KEY;
};

Values& values() {
    // Built on the first call, so the mutex and both strings exist before anyone locks or reads
    // them, even when called from another static initialiser.
    static Values v;
    return v;
}

bool isHostChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string ContentServerConfig::baseAddress() {
    std::lock_guard<std::mutex> lock(values().mutex);
    return values().address;
}

std::string ContentServerConfig::apiKey() {
    std::lock_guard<std::mutex> lock(values().mutex);
    return values().key;
}

void ContentServerConfig::setBaseAddress(const std::string& address) {
    std::lock_guard<std::mutex> lock(values().mutex);
    values().address = address;
}

void ContentServerConfig::setApiKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(values().mutex);
    values().key = key;
}

void ContentServerConfig::applyOverrides(const char* address, const char* key) {
    // Each setter takes the lock itself. The mutex is not recursive, so holding it here would
    // deadlock.
    if (address) setBaseAddress(address);
    if (key) setApiKey(key);
}

void ContentServerConfig::resetToBuildSettings() {
    setBaseAddress(LK_CONTENT_SERVER);
    setApiKey(LK_API_KEY);
}

bool ContentServerConfig::isConfigured() {
    std::lock_guard<std::mutex> lock(values().mutex);
    return isValidBaseAddress(values().address) && isValidApiKey(values().key);
}

bool ContentServerConfig::isValidBaseAddress(const std::string& address) {
    static const std::string kScheme = "https://";
    // A string shorter than the scheme, the empty one included, compares unequal and is refused
    // here.
    if (address.compare(0, kScheme.size(), kScheme) != 0) return false;
    size_t i = kScheme.size();
    const size_t hostStart = i;
    while (i < address.size() && isHostChar(address[i])) ++i;
    if (i == hostStart) return false;
    if (i < address.size() && address[i] == ':') {
        const size_t portStart = ++i;
        while (i < address.size() && isDigit(address[i])) ++i;
        if (i == portStart) return false;
    }
    if (i == address.size()) return true;
    if (address[i] != '/') return false;
    for (; i < address.size(); ++i)
        if (!isHostChar(address[i]) && address[i] != '/') return false;
    return true;
}

bool ContentServerConfig::isValidApiKey(const std::string& key) {
    if (key.size() != 32) return false;
    for (char c : key)
        if (!isDigit(c) && !(c >= 'a' && c <= 'f')) return false;
    return true;
}
