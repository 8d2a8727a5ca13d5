// lk_monkey: the monkey over a range of seeds, for the long runs
// (tools/monkey-long runs several at once).
//   lk_monkey [--seeds FIRST-LAST] [--minutes M] [--java] [--assets road|menu|empty|DIR]
//             [--scratch DIR] [--run-minutes M] [--no-kill]
// Prints one line per seed and a closing line with the totals; exits 1 when
// any seed found a fault.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/monkey/MonkeyAssets.h"
#include "tests/monkey/MonkeyFarm.h"

// Runs the seeds one after another and adds up their results. Exit code 2 means that no seed ran,
// because of an unknown option or missing assets; 1 means that at least one seed was faulty.
int main(int argc, char** argv) {
    uint32_t first = 1, last = 1;
    double minutes = 10.0, runMinutes = 15.0;
    bool java = false, mayKill = true;
    std::string assets = "road", scratch = "/tmp/lk-monkey";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that needs a value matches only when another argument follows, so a trailing
        // "--seeds" ends up in the unknown option branch.
        const bool more = i + 1 < argc;
        if (a == "--seeds" && more) {
            const std::string v = argv[++i];
            // "3-8" runs seeds 3 to 8, both included; a single number such as "5" is both first
            // and last.
            const size_t dash = v.find('-');
            first = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
            last = dash == std::string::npos ? first : static_cast<uint32_t>(std::strtoul(v.c_str() + dash + 1, nullptr, 10));
        } else if (a == "--minutes" && more) minutes = std::atof(argv[++i]);
        else if (a == "--run-minutes" && more) runMinutes = std::atof(argv[++i]);
        else if (a == "--java") java = true;
        else if (a == "--no-kill") mayKill = false;
        else if (a == "--assets" && more) assets = argv[++i];
        else if (a == "--scratch" && more) scratch = argv[++i];
        else {
            std::fprintf(stderr, "lk_monkey: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    // Prepared once and shared by all seeds; an empty path means failure.
    const std::string root = MonkeyAssets::prepare(assets, scratch);
    if (root.empty()) {
        std::fprintf(stderr, "lk_monkey: no assets %s\n", assets.c_str());
        return 2;
    }
    // Started after the assets are prepared, so the wall time covers the seeds alone.
    const auto start = std::chrono::steady_clock::now();
    double simulated = 0.0;
    int faulty = 0, crashes = 0, failures = 0, appRuns = 0;
    for (uint32_t seed = first; seed <= last; ++seed) {
        FarmOptions o;
        o.seed = seed;
        o.java = java;
        o.jvm = LK_MONKEY_JVM;
        o.jar = LK_MONKEY_JAR;
        o.assets = root;
        // Each seed gets a folder of its own, such as /tmp/lk-monkey/seed-7, so that one seed's
        // files don't mix with another's.
        o.scratch = scratch + "/seed-" + std::to_string(seed);
        // The options are in minutes and the farm takes seconds: the defaults become 600 for the
        // seed and 900 for a run.
        o.seconds = minutes * 60.0;
        o.runSeconds = runMinutes * 60.0;
        o.mayKill = mayKill;
        const FarmResult r = MonkeyFarm::run(o);
        simulated += r.simulated;
        crashes += r.crashes;
        failures += r.failures;
        appRuns += r.appRuns;
        std::printf("seed %u: %.0f simulated s, %d app runs (%d ended, %d killed), %llu steps, %llu hand-overs%s\n", seed,
                    r.simulated, r.appRuns, r.ended, r.killed, static_cast<unsigned long long>(r.steps),
                    static_cast<unsigned long long>(r.handOvers), r.ok() ? "" : ": FAULT");
        std::string screens;
        for (const auto& [screen, n] : r.screens) screens += " " + screen + "=" + std::to_string(n);
        std::printf("  screens handed over:%s\n", screens.c_str());
        if (!r.ok()) {
            ++faulty;
            std::printf("%s", r.report.c_str());
        }
        // Output to a pipe or a file is normally held in a buffer; flushing shows each seed's
        // result as soon as it is done and keeps it if a later seed brings the process down.
        std::fflush(stdout);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // For the rate, 36000 simulated seconds in 120 wall seconds are 10 hours in 2 minutes, printed
    // as 5 hours per wall minute. A wall time of zero prints 0 instead of dividing by it.
    std::printf("monkey total: seeds %u-%u%s on %s: %.2f simulated hours in %.1f wall minutes (%.2f simulated hours "
                "per wall minute), %d app runs, %d crashes, %d failed checks\n",
                first, last, java ? " with Java" : "", assets.c_str(), simulated / 3600.0, wall / 60.0,
                wall > 0 ? simulated / 3600.0 / (wall / 60.0) : 0.0, appRuns, crashes, failures);
    return faulty ? 1 : 0;
}
