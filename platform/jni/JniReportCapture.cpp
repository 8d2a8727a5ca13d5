/*
 * Counts the live captures and keeps one report list that they share, behind one mutex. record()
 * adds to the list only while the count is above zero.
 */
#include "platform/jni/JniReportCapture.h"

#include <mutex>

namespace engine {
namespace {
struct Store {
    std::mutex mutex;
    int captures = 0;
    std::vector<JniReport> reports;
};
// Built at first use, so it is ready even for a call during static initialisation.
Store& store() {
    static Store s;
    return s;
}
}  // namespace

JniReportCapture::JniReportCapture() {
    std::lock_guard<std::mutex> lock(store().mutex);
    // Only the first capture empties the list; a nested one also sees the earlier reports.
    if (store().captures++ == 0) store().reports.clear();
}

JniReportCapture::~JniReportCapture() {
    std::lock_guard<std::mutex> lock(store().mutex);
    if (--store().captures == 0) store().reports.clear();
}

std::vector<JniReport> JniReportCapture::reports() const {
    std::lock_guard<std::mutex> lock(store().mutex);
    return store().reports;
}

size_t JniReportCapture::count() const {
    std::lock_guard<std::mutex> lock(store().mutex);
    return store().reports.size();
}

// Empties the list for all live captures.
void JniReportCapture::clear() {
    std::lock_guard<std::mutex> lock(store().mutex);
    store().reports.clear();
}

void JniReportCapture::record(const JniReport& report) {
    std::lock_guard<std::mutex> lock(store().mutex);
    if (store().captures > 0) store().reports.push_back(report);
}

}  // namespace engine
