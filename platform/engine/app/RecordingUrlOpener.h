#pragma once
// Keeps every address it is asked to open, in order.
#include <string>
#include <vector>

#include "platform/engine/app/UrlOpener.h"

namespace engine {

class RecordingUrlOpener : public UrlOpener {
public:
    bool openURL(const std::string& url) override;
    const std::vector<std::string>& urls() const { return _urls; }
    void clear() { _urls.clear(); }

private:
    std::vector<std::string> _urls;
};

}  // namespace engine
