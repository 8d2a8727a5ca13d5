#pragma once
// The reports to the content server at start: an install report at the
// first start and a start report at every start. Each is one GET, fire and
// forget, handed to the engine's HTTP client:
//   <base address><path>?key=<API key>&platform=android&package=<package>
// with the package name asked from the Java part once per report and every
// query value percent-encoded. The key and the full address are never
// logged, only the path and what became of it. Static members only; main
// thread.
#include <string>

class StartReports {
public:
    StartReports() = delete;

    static constexpr const char* kInstallPath = "/api/app_install";
    static constexpr const char* kStartPath = "/api/app_open";
    // Stored setting: true until the first start has been reported.
    static constexpr const char* kFirstStartKey = "f_st";

    // The splash's start step: while "f_st" is true, stores it false and,
    // once that is written, sends the install report; then the start report.
    // With no valid server configured nothing is sent and "f_st" stays.
    static void sendOnStart();
    static void sendInstallReport();
    static void sendStartReport();

private:
    static void _send(const char* path);
    static std::string _address(const std::string& base, const char* path, const std::string& key,
                                const std::string& package);
    static void _logNotConfigured(const char* what);
};
