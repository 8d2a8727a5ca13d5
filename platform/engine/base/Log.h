#pragma once
// The engine's printf-style log and an Android-style log with priority and
// tag; both write one line to stderr. Tests capture lines with LogCapture.
#include <string>
#include <vector>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void androidLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

struct LogLine {
    LogPriority priority;
    std::string tag;   // "" for the engine's plain log
    std::string text;  // without the trailing newline
};

// While a capture lives, every line is also recorded (thread-safe).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::vector<LogLine> lines() const;
    std::vector<std::string> texts() const;
    bool contains(const std::string& fragment) const;
    size_t count(const std::string& fragment) const;
    void clear();
};

}  // namespace engine
