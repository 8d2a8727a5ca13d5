/*
 * Spends a budget of simulated seconds by forking one child per app run and waiting for it before
 * the next one starts. The child sends its output to a file, plays the monkey and leaves its
 * counts in result.txt; the parent adds these up and judges the run by its exit status or, after a
 * deliberate kill, by its input log. Results pass between the two through files, so the writer and
 * the reader of result.txt must change together. The loop ends when the budget is used up or at
 * the first failing run, whose folder then stays in place.
 */
#include "tests/monkey/MonkeyFarm.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/monkey/MonkeyRun.h"

namespace fs = std::filesystem;

namespace {

// Only kFaultExit is counted as a failed check; the parent puts kStartExit and other nonzero codes
// under crashes.
constexpr int kFaultExit = 3;
constexpr int kStartExit = 4;
constexpr size_t kTailLines = 60;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Walks back over one newline more than `lines`, because the first one met is normally the end of
// the last line. With "a\nb\n" and 1 line it passes the newline at 3, stops at the one at 1 and
// returns "b\n". Text with fewer lines comes back whole.
std::string tail(const std::string& text, size_t lines) {
    size_t pos = text.size();
    for (size_t n = 0; pos > 0 && n <= lines; ) {
        --pos;
        if (text[pos] == '\n') ++n;
    }
    return pos == 0 ? text : text.substr(pos + 1);
}

void writeResult(const std::string& path, const MonkeyRunResult& r) {
    std::ofstream out(path);
    out << "simulated " << r.simulated << "\nended " << r.ended << "\nsteps " << r.steps << "\nhandovers "
        << r.handOvers << "\nmissing " << r.missingLogged << "\n";
    for (const auto& [screen, count] : r.screens) out << "screen " << screen << " " << count << "\n";
    for (const std::string& p : r.missingPaths) out << "missing-path " << p << "\n";
    for (const std::string& f : r.faults) out << "fault " << f << "\n";
}

struct ChildResult {
    double simulated = 0.0;
    bool ended = false;
    uint64_t steps = 0, handOvers = 0, missing = 0;
    std::map<std::string, int> screens;
    std::set<std::string> missingPaths;
    std::vector<std::string> faults;
};

// Reads what writeResult wrote, a keyword and then its value. If there is no file, the loop does
// not run and the defaults stand, which is what a killed or crashed child leaves.
ChildResult readResult(const std::string& path) {
    ChildResult r;
    std::ifstream in(path);
    std::string word;
    while (in >> word) {
        if (word == "simulated") in >> r.simulated;
        else if (word == "ended") in >> r.ended;
        else if (word == "steps") in >> r.steps;
        else if (word == "handovers") in >> r.handOvers;
        else if (word == "missing") in >> r.missing;
        else if (word == "screen") {
            std::string name;
            int n = 0;
            in >> name >> n;
            r.screens[name] += n;
        } else if (word == "missing-path") {
            std::string path;
            in >> path;
            r.missingPaths.insert(path);
        } else if (word == "fault") {
            std::string rest;
            std::getline(in, rest);
            // getline keeps the blank after the keyword, so the first character is cut off: "
            // stuck" becomes "stuck".
            r.faults.push_back(rest.size() > 1 ? rest.substr(1) : rest);
        }
    }
    return r;
}

// The child: one app run, its output into the run's folder.
[[noreturn]] void child(const MonkeyOptions& options) {
    // The output is redirected before the run, so that what the app prints from its start on lands
    // in the file the report quotes. If the file cannot be opened, the output stays with the
    // parent's.
    const int out = ::open((options.scratch + "/output.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::close(out);
    }
    const MonkeyRunResult r = MonkeyRun::run(options);
    writeResult(options.scratch + "/result.txt", r);
    std::fflush(nullptr);
    // exit, not _exit: the leak check runs at exit.
    std::exit(r.faults.empty() ? 0 : (r.simulated == 0.0 ? kStartExit : kFaultExit));
}

std::string describeStatus(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

}  // namespace

FarmResult MonkeyFarm::run(const FarmOptions& o) {
    FarmResult result;
    std::error_code ignored;
    fs::remove_all(o.scratch, ignored);
    const std::string data = o.scratch + "/data/";
    fs::create_directories(data, ignored);
    // The small tolerance keeps a rounding error in the sum from starting one more run with next
    // to no time.
    for (int run = 0; result.simulated < o.seconds - 1e-9; ++run) {
        MonkeyOptions m;
        m.seed = o.seed;
        m.run = run;
        m.java = o.java;
        m.jvm = o.jvm;
        m.jar = o.jar;
        m.assets = o.assets;
        m.data = data;
        m.scratch = o.scratch + "/run-" + std::to_string(run);
        // The last run gets only what is left: a budget of 2000 with 900 per run gives 900, 900
        // and 200, if each run uses exactly its share.
        m.seconds = std::min(o.runSeconds, o.seconds - result.simulated);
        m.mayKill = o.mayKill;
        fs::create_directories(m.scratch, ignored);
        // The data folder as this run finds it, for a replay.
        fs::copy(data, m.scratch + "/data-before", fs::copy_options::recursive, ignored);
        // Text still buffered here would be copied by fork and written out by both processes.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) child(m);
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
            result.crashes++;
            result.report = "the app run could not be started";
            return result;
        }
        ++result.appRuns;
        // SIGKILL can also come from the system, so the marker file that the monkey writes just
        // before raising it must be there too.
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && fs::exists(m.scratch + "/killed");
        const ChildResult r = readResult(m.scratch + "/result.txt");
        result.simulated += killed ? 0.0 : r.simulated;
        result.steps += r.steps;
        result.handOvers += r.handOvers;
        result.missingLogged += r.missing;
        for (const auto& [screen, n] : r.screens) result.screens[screen] += n;
        result.missingPaths.insert(r.missingPaths.begin(), r.missingPaths.end());
        if (killed) {
            ++result.killed;
            // A killed run tells nothing of its length: count what its log shows.
            const std::string log = readFile(m.scratch + "/input.script");
            // The search starts before the final newline and so finds the one in front of the last
            // line. For a log ending in "\n12.5 tap 3 4\n", t becomes 12.5. If the header is the
            // only line, nothing is found and t stays 0.
            const size_t last = log.rfind('\n', log.size() >= 2 ? log.size() - 2 : 0);
            double t = 0.0;
            if (last != std::string::npos) std::sscanf(log.c_str() + last + 1, "%lf", &t);
            // At least one second is counted, so that runs killed at once still use up the budget
            // and the loop comes to an end.
            result.simulated += std::max(t, 1.0);
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            if (r.ended) ++result.ended;
        } else {
            const bool checkFailed = WIFEXITED(status) && WEXITSTATUS(status) == kFaultExit;
            (checkFailed ? result.failures : result.crashes)++;
            std::ostringstream report;
            report << "monkey seed " << o.seed << ", app run " << run << (o.java ? " with Java" : " without Java")
                   << " on " << o.assets << ": " << (checkFailed ? "a check failed" : "the process failed") << " ("
                   << describeStatus(status) << ")\n";
            for (const std::string& f : r.faults) report << "  fault: " << f << "\n";
            report << "--- the process's last output (" << m.scratch << "/output.txt):\n"
                   << tail(readFile(m.scratch + "/output.txt"), kTailLines) << "--- the input log ("
                   << m.scratch << "/input.script, the data folder it started with: " << m.scratch
                   << "/data-before), its end:\n"
                   << tail(readFile(m.scratch + "/input.script"), kTailLines)
                   << "--- replay: the same seed and budget give the same input; or run build/lumakisa with the "
                      "log's first line\n";
            result.report = report.str();
            return result;
        }
        // A sound run leaves nothing behind (unless asked to, for a look).
        if (!std::getenv("LK_MONKEY_KEEP")) fs::remove_all(m.scratch, ignored);
    }
    return result;
}
