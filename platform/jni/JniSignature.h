#pragma once
// JNI type codes of the C++ types the bridge passes and returns, and the
// signature they form, so a call can be checked against its fixed signature
// text before any value crosses.
#include <string>
#include <type_traits>

namespace engine {

template <typename T>
struct JniTypeCode;  // deliberately undefined: only the kinds below cross
template <> struct JniTypeCode<void> { static constexpr const char* value = "V"; };
template <> struct JniTypeCode<bool> { static constexpr const char* value = "Z"; };
template <> struct JniTypeCode<int> { static constexpr const char* value = "I"; };
template <> struct JniTypeCode<float> { static constexpr const char* value = "F"; };
template <> struct JniTypeCode<std::string> { static constexpr const char* value = "Ljava/lang/String;"; };
template <> struct JniTypeCode<const char*> { static constexpr const char* value = "Ljava/lang/String;"; };
template <> struct JniTypeCode<char*> { static constexpr const char* value = "Ljava/lang/String;"; };

class JniSignature {
public:
    // "(" + argument codes + ")" + result code.
    template <typename R, typename... Args>
    static std::string of() {
        std::string sig = "(";
        (sig.append(JniTypeCode<std::decay_t<Args>>::value), ...);
        sig.append(")");
        sig.append(JniTypeCode<R>::value);
        return sig;
    }
};

}  // namespace engine
