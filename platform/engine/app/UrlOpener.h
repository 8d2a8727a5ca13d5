#pragma once
// Opens a web address in the system browser. The host installs the real one;
// until then addresses are recorded (tests, headless runner).
#include <memory>
#include <string>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Whether the browser accepted the address.
    virtual bool openURL(const std::string& url) = 0;

    static std::shared_ptr<UrlOpener> current();
    // Null puts a fresh recording opener in place.
    static void setCurrent(std::shared_ptr<UrlOpener> opener);
};

}  // namespace engine
