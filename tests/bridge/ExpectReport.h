#pragma once
// The check every failure test of the bridge makes: exactly one report, of
// the given kind, naming the given (class, method, signature).
#include <string>

#include "platform/jni/JniReportCapture.h"

void expectOneReport(const engine::JniReportCapture& reports, engine::JniReport::Kind kind, const char* className,
                     const char* methodName, const char* signature, const std::string& why);
