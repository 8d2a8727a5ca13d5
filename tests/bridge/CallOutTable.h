#pragma once
// Every call-out with fixed arguments, the static Java method it must reach,
// and how the stand-in's recorder describes that call. Shared by the runs
// with the full stand-in, with the classes missing, and with no JVM.
#include <functional>
#include <string>
#include <vector>

enum class ResultKind { None, Bool, Int, Float, String };

struct CallOutCase {
    const char* callOut;
    const char* className;
    const char* methodName;
    const char* signature;
    const char* javaCall;  // "class/path.method(args)", texts quoted
    ResultKind result;
    std::function<std::string()> invoke;  // runs the call-out; its result as text
};

const std::vector<CallOutCase>& callOutTable();

// The text invoke() gives for a call-out's default result.
std::string defaultResultText(ResultKind kind);

// gtest parameter names.
std::string callOutName(const CallOutCase& c);
