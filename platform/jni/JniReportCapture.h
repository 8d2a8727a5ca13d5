#pragma once
// Records the Java bridge's failure reports while alive, so tests see which
// (class, method, signature) failed and how. Reports are always logged; they
// are kept only while a capture exists, so a long run does not accumulate them.
#include <vector>

#include "platform/jni/JniReport.h"

namespace engine {

class JniReportCapture {
public:
    JniReportCapture();
    ~JniReportCapture();
    JniReportCapture(const JniReportCapture&) = delete;
    JniReportCapture& operator=(const JniReportCapture&) = delete;

    std::vector<JniReport> reports() const;
    size_t count() const;
    void clear();

    // Called by the bridge for every failure (thread-safe).
    static void record(const JniReport& report);
};

}  // namespace engine
