// Headless cold start: build/lumakisa started as its own process, with --fast,
// until the splash has handed the main menu to the director (10 s of engine
// time, simulated) and the process has ended. Each run gets a fresh data
// folder (a first start: both reports). Without Java on the road's tiny
// assets (the goal: under 100 ms of wall time), on an empty assets folder,
// and, for comparison, with the JVM and the Java stand-in. host_cpu_ms is
// the host's own processor time per start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the host; adds its own processor time (user and system) to `cpuSeconds`.
bool runHost(const std::vector<std::string>& args, double& cpuSeconds) {
    std::vector<std::string> all = {LK_BENCH_HOST};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return false;
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool menuHandedOver(const std::string& trace) {
    std::ifstream in(trace);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str().find("\"ev\":\"scene\",\"name\":\"SceneMenu\"") != std::string::npos;
}

void coldStart(benchmark::State& state, const std::string& assets, bool java) {
    const fs::path scratch = fs::temp_directory_path() / ("lk-host-bench-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const std::string trace = (scratch / "trace.jsonl").string();
    fs::create_directories(assets);
    int run = 0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = (scratch / ("data" + std::to_string(run++))).string();
        std::vector<std::string> args = {"--headless", "--fast", "--seconds", "10", "--assets", assets,
                                         "--data",     data,     "--trace",   trace};
        if (!java) args.push_back("--no-java");
        state.ResumeTiming();
        const bool ran = runHost(args, cpuSeconds);
        state.PauseTiming();
        if (!ran || !menuHandedOver(trace)) {
            state.SkipWithError("the host did not hand the menu over");
            break;
        }
        fs::remove_all(data);
        state.ResumeTiming();
    }
    // The host's own processor time per start, apart from waiting and other load.
    if (run > 0) state.counters["host_cpu_ms"] = 1000.0 * cpuSeconds / run;
    fs::remove_all(scratch);
}

void BM_HostColdStartToMenu(benchmark::State& state) { coldStart(state, LK_BENCH_ROAD_ASSETS, false); }

void BM_HostColdStartToMenuNoAssets(benchmark::State& state) {
    const std::string empty = (fs::temp_directory_path() / ("lk-host-bench-empty-" + std::to_string(getpid()))).string();
    coldStart(state, empty, false);
    fs::remove_all(empty);
}

void BM_HostColdStartToMenuWithJava(benchmark::State& state) { coldStart(state, LK_BENCH_ROAD_ASSETS, true); }

}  // namespace

BENCHMARK(BM_HostColdStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HostColdStartToMenuNoAssets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HostColdStartToMenuWithJava)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
