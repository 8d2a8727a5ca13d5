// lumakisa: runs liblumakisa.so headless, as the device runs it, for a number
// of engine seconds, with an input script, screenshots and a trace.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/host/DirectGlue.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostRun.h"
#include "platform/host/HostScript.h"
#include "platform/host/JavaGlue.h"

namespace fs = std::filesystem;

namespace {

std::string absolute(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ignored;
    const fs::path full = fs::absolute(path, ignored);
    return full.empty() ? path : full.lexically_normal().string();
}

// The engine wants folders with a trailing '/'.
std::string folder(const std::string& path) {
    std::string full = absolute(path);
    if (!full.empty() && full.back() != '/') full += '/';
    return full;
}

// Where the host itself lies: /proc's link, else the path it was started by.
std::string besideHost(const char* name, const char* argv0) {
    std::error_code ignored;
    fs::path self = fs::read_symlink("/proc/self/exe", ignored);
    if (self.empty() && argv0) self = fs::absolute(argv0, ignored);
    return (self.empty() ? fs::path(name) : self.parent_path() / name).string();
}

void makeAbsolute(HostOptions& options, const char* argv0) {
    options.assets = folder(options.assets);
    options.data = folder(options.data);
    options.trace = absolute(options.trace);
    for (ScreenshotAt& shot : options.screenshots) shot.file = absolute(shot.file);
    options.library = options.library.empty() ? besideHost("liblumakisa.so", argv0) : absolute(options.library);
    options.jar = options.jar.empty() ? std::string(LK_HOST_JAR) : absolute(options.jar);
}

void report(const HostOptions& options, const HostRunResult& result) {
    std::cout << "lumakisa: ran " << result.engineSeconds << " engine seconds"
              << (result.ended ? " (the application ended)" : "") << (options.java ? "" : " without Java") << "\n";
    if (result.traceOpen) std::cout << "lumakisa: trace " << options.trace << "\n";
    for (const ScreenshotAt& shot : options.screenshots) {
        std::error_code ignored;
        if (fs::exists(shot.file, ignored)) std::cout << "lumakisa: screenshot " << shot.file << "\n";
    }
}

}  // namespace

// Under LeakSanitizer: the JVM keeps its own allocations until the process
// ends; none of them is ours.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libzip.so\n"
           "leak:libz.so\n"
           "leak:libjli.so\n";
}

// Under AddressSanitizer: the leak check cannot walk the dynamic TLS of a
// libjvm opened with dlopen (its tracer faults on it), so that tracking is off.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    HostOptions options;
    const std::string error = HostOptionsParser::parse(std::vector<std::string>(argv + 1, argv + argc), options);
    if (!error.empty() || options.help) {
        if (!error.empty()) std::cerr << "lumakisa: " << error << "\n";
        (error.empty() ? std::cout : std::cerr) << HostOptionsParser::usage();
        return error.empty() ? 0 : 2;
    }
    makeAbsolute(options, argv[0]);

    std::vector<ScriptStep> steps;
    if (!options.script.empty()) {
        const std::string scriptError = HostScript::load(options.script, steps);
        if (!scriptError.empty()) {
            std::cerr << "lumakisa: " << scriptError << "\n";
            return 2;
        }
    }
    std::error_code made;
    if (!options.data.empty()) fs::create_directories(options.data, made);
    if (made) std::cerr << "lumakisa: the data folder " << options.data << " could not be made\n";
    std::error_code ignored;
    if (!options.assets.empty() && !fs::is_directory(options.assets, ignored))
        std::cerr << "lumakisa: no assets folder " << options.assets << "; every picture and sound is missing\n";

    std::unique_ptr<GlueDriver> glue;
    if (options.java) glue = std::make_unique<JavaGlue>(LK_HOST_JVM, options.jar);
    else glue = std::make_unique<DirectGlue>();
    const std::string loadError = glue->load(options.library);
    if (!loadError.empty()) {
        std::cerr << "lumakisa: " << loadError << "\n";
        return 1;
    }
    const HostRunResult result = HostRun::run(options, steps, *glue, std::cerr);
    report(options, result);
    return 0;
}
