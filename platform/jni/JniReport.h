#pragma once
// One failure of the Java bridge: which static method, and what went wrong.
#include <string>

namespace engine {

struct JniReport {
    enum class Kind {
        MethodNotFound,    // no JVM, class missing, or no method of that name and signature
        JavaException,     // the Java method threw; the exception was described and cleared
        ArgumentFailed,    // a text argument could not be made into a Java string
        SignatureMismatch  // the C++ argument and result types do not match the signature
    };
    Kind kind;
    std::string className;
    std::string methodName;
    std::string signature;
};

}  // namespace engine
