// The resources root of TavioRes, kept through the user-data store.
#include "services/TavioRes.h"

#include "services/TavioUserData.h"

std::string TavioRes::respath;
const char* const TavioRes::kRootKey = "resourcespath";

// A path of four characters or fewer, the empty one included, counts as no root, so
// getResourcesPath() asks the store again.
bool TavioRes::_isRootUnset() { return respath.size() <= 4; }

std::string TavioRes::getResourcesPath() {
    if (_isRootUnset()) respath = TavioUserData::LoadStringData(kRootKey, "");
    return respath;
}

// Returns the folder part without its separator: "a/b.png" gives "a", while a name with no
// separator comes back whole.
std::string TavioRes::basename(const std::string& path) {
    size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return path;
    return path.substr(0, separator);
}
