#include "shell/MoreAppsLinks.h"

#include <cctype>

#include "ShellPages.h"

namespace {

// The Android store's links to an application's page.
const char* const kStoreScheme = "market";

// The scheme, lower-cased, or "" when the address does not begin with one
// (a letter, then letters, digits, "+", "-" or ".", then ":").
std::string schemeOf(const std::string& url) {
    std::string scheme;
    for (char c : url) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == ':') return scheme;
        const bool letter = std::isalpha(u) != 0;
        const bool other = std::isdigit(u) != 0 || c == '+' || c == '-' || c == '.';
        if (!letter && !(other && !scheme.empty())) return std::string();
        scheme.push_back(static_cast<char>(std::tolower(u)));
    }
    return std::string();
}

}  // namespace

std::string MoreAppsLinks::pageAddress(int language) {
    std::string address = std::string("https://") + LK_MORE_APPS_HOST + "/brand/nilo";
    if (language != 0) address += "?lang=en";
    return address;
}

bool MoreAppsLinks::isClose(const std::string& url) { return url.find(LK_MORE_APPS_CLOSE_MARKER) != std::string::npos; }

bool MoreAppsLinks::isAllowed(const std::string& url) {
    const std::string scheme = schemeOf(url);
    return scheme == "http" || scheme == "https" || scheme == kStoreScheme;
}
