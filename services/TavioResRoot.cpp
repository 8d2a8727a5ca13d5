// The resources root of TavioRes, kept through the user-data store.
#include "services/TavioRes.h"

#include "services/TavioUserData.h"

std::string TavioRes::respath;

namespace {
constexpr size_t kMaxUnsetRootLength = 4;
const char kRootKey[] = "resourcespath";
}  // namespace

std::string TavioRes::getResourcesPath() {
    if (respath.size() <= kMaxUnsetRootLength) respath = TavioUserData::LoadStringData(kRootKey, "");
    return respath;
}

std::string TavioRes::basename(const std::string& path) {
    size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return path;
    return path.substr(0, separator);
}
