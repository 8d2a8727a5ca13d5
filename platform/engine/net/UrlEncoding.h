#pragma once
// Percent-encoding of a query value: the unreserved characters of RFC 3986
// (letters, digits, "-", ".", "_", "~") stay as they are; every other byte
// becomes "%XX" with upper-case hex digits.
#include <string>

namespace engine {

std::string percentEncode(const std::string& value);

}  // namespace engine
