#pragma once
// Runs the monkey over one seed for a budget of simulated time: app run
// after app run, each in a child process of its own (a fresh process as on
// the device, and a crash, a sanitizer report or a leak stays a finding of
// that run), sharing one data folder so that each start opens what the last
// one left, killed or not. A failure is told with its seed, app run, faults,
// the end of the process's output and the input log that replays it.
#include <cstdint>
#include <map>
#include <set>
#include <ostream>
#include <string>

struct FarmOptions {
    uint32_t seed = 1;
    bool java = false;
    std::string jvm;
    std::string jar;
    std::string assets;       // with a trailing '/'
    std::string scratch;      // the seed's own folder (made; emptied first)
    double seconds = 600.0;   // simulated seconds over all app runs
    double runSeconds = 900.0;  // simulated seconds of one app run at most
    bool mayKill = true;
};

struct FarmResult {
    double simulated = 0.0;
    int appRuns = 0;
    int ended = 0;    // app runs that ended on the goodbye page
    int killed = 0;   // app runs killed on purpose
    int crashes = 0;  // a signal, a sanitizer report, a leak
    int failures = 0; // a check failed
    uint64_t steps = 0;
    uint64_t handOvers = 0;
    uint64_t missingLogged = 0;
    std::set<std::string> missingPaths;
    std::map<std::string, int> screens;
    std::string report;  // what went wrong, for a person
    bool ok() const { return crashes == 0 && failures == 0; }
};

class MonkeyFarm {
public:
    // Stops at the first failing app run.
    static FarmResult run(const FarmOptions& options);
};
