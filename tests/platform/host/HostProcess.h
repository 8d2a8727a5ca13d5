#pragma once
// Runs build/lumakisa as its own process and reads back its trace: one event
// a line, each a JSON object whose first members are "t" and "ev".
#include <map>
#include <string>
#include <vector>

struct HostExit {
    int code = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

struct TraceEvent {
    double t = 0.0;
    std::string ev;
    std::map<std::string, std::string> fields;
    std::string field(const std::string& name) const;
};

class HostProcess {
public:
    // `args` after the program name; output goes through files in `scratch`.
    static HostExit run(const std::vector<std::string>& args, const std::string& scratch);
    // The trace's events; a line that is not such an object fails the test.
    static std::vector<TraceEvent> readTrace(const std::string& path);
    static std::string readFile(const std::string& path);
};
