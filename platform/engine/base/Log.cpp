/*
 * Formats messages, prints them to stderr and passes them to the trace, keeping copies while at
 * least one LogCapture exists. Both log functions format through vformat() and finish in emit().
 * Captures share a single process-wide recorder, so they see lines from every thread, and its
 * mutex guards the line list and the capture count.
 */
#include "platform/engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/engine/base/Trace.h"

namespace engine {
namespace {
struct Recorder {
    std::mutex mutex;
    // The number of live LogCapture objects; lines are stored only while it is above 0.
    int captures = 0;
    std::vector<LogLine> lines;
};
Recorder& recorder() {
    static Recorder r;
    return r;
}

std::string vformat(const char* format, va_list args) {
    if (!format) return {};
    va_list copy;
    // Measuring the text uses up an argument list, so it works on a copy and leaves args for the
    // real formatting.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<size_t>(n), '\0');
    // The size passed includes the terminating zero, which lands on the string's own terminator:
    // for "abc", n is 3 and the size is 4.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

const char* priorityLetter(LogPriority p) {
    switch (p) {
        case LogPriority::Verbose: return "V";
        case LogPriority::Debug: return "D";
        case LogPriority::Info: return "I";
        case LogPriority::Warn: return "W";
        case LogPriority::Error: return "E";
    }
    return "?";
}

void emit(LogPriority priority, const char* tag, std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    {
        Recorder& r = recorder();
        // Printing and recording share one lock, so captured lines have the same order as those on
        // stderr.
        std::lock_guard<std::mutex> lock(r.mutex);
        if (tag[0]) std::fprintf(stderr, "%s/%s: %s\n", priorityLetter(priority), tag, text.c_str());
        else std::fprintf(stderr, "engine: %s\n", text.c_str());
        if (r.captures > 0) r.lines.push_back({priority, tag, text});
    }
    // Outside the log's lock: the trace has a lock of its own.
    Trace::logLine(priority, tag, text);
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    emit(LogPriority::Debug, "", std::move(text));
}

void androidLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    // emit() looks at the tag's first character, so a null tag must become an empty one.
    emit(priority, tag ? tag : "", std::move(text));
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(recorder().mutex);
    // Only the first of several overlapping captures empties the list; one made inside another
    // keeps what the outer has gathered and sees those lines too.
    if (recorder().captures++ == 0) recorder().lines.clear();
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(recorder().mutex);
    --recorder().captures;
}

// Returns a copy, as other threads may add lines once the lock is released.
std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(recorder().mutex);
    return recorder().lines;
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const LogLine& l : lines()) out.push_back(l.text);
    return out;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds 1. An empty fragment
// matches every line.
size_t LogCapture::count(const std::string& fragment) const {
    size_t n = 0;
    for (const LogLine& l : lines())
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(recorder().mutex);
    // The list is shared, so this empties it for all live captures.
    recorder().lines.clear();
}

}  // namespace engine
