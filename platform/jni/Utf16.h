#pragma once
// UTF-8 <-> UTF-16 conversion for the Java bridge. Java strings are handed
// over as UTF-16 code units, never as the JVM's modified UTF-8, so every
// valid UTF-8 text (supplementary characters, embedded NULs) crosses intact.
// Ill-formed input is never rejected: each ill-formed part becomes U+FFFD.
#include <string>
#include <string_view>

namespace engine {

class Utf16 {
public:
    static std::u16string fromUtf8(std::string_view utf8);
    static std::string toUtf8(std::u16string_view utf16);
};

}  // namespace engine
