#pragma once
// UTF-8 to code points. Malformed sequences (stray continuation bytes,
// overlong forms, surrogates, truncation) become U+FFFD, one per bad byte run,
// so any byte string can be shown without reading past its end.
#include <string>
#include <vector>

namespace engine {

std::u32string utf8ToCodePoints(const std::string& text);

}  // namespace engine
