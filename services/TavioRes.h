#pragma once
// The resource service: asset names to paths below the resources root,
// node factories, and unpacking of the resource archive on a worker thread.
// Static members only.
#include <atomic>
#include <string>

class TavioRes {
public:
    TavioRes() = delete;

    // --- Resources root ---------------------------------------------------
    // The root put in front of every asset path ("" in the running system).
    static std::string respath;
    // A copy of the root; while it has 4 characters or fewer it is first
    // loaded again from the user-data store ("resourcespath").
    static std::string getResourcesPath();
    // The part of `path` before its last '/' or '\\'; the whole path when it
    // has neither.
    static std::string basename(const std::string& path);

    // --- Resource-archive unpacking ---------------------------------------
    // Main thread: sets and stores the root (writable folder + "Resources/")
    // when none is stored, removes the marker from "internal/data/tavio.app",
    // writes it as "dat.zip" in the writable folder and unpacks it on a
    // detached worker. Refused (returns without effect) while a worker runs.
    static void unzipResources();
    // Unpacks every entry into the folder of `zipPath`; true when every entry
    // was written. Runs on the worker (may be called directly).
    static bool unzipFile(const std::string& zipPath, bool removeAfter, std::string password);
    // "(done)" when unzTotal > 0 and equals unzProcessed, else "(%d/%d)".
    static std::string getUnzipProgress();
    static bool getUnzIsDone();
    // True while an unpacking worker started by unzipResources runs.
    static bool isUnzipRunning();

    static std::atomic<int> unzTotal;
    static std::atomic<int> unzProcessed;
    static std::atomic<bool> unzDone;

    // Asset names of the packed archive and the password text.
    static const char* const kPackedArchive;  // "internal/data/tavio.app"
    static const char* const kPasswordAsset;  // "internal/data/log_xs.bdc"
    static const char* const kTempArchive;    // "dat.zip"
    static const char* const kResourcesDir;   // "Resources/"

private:
    static std::atomic<bool> unzRunning;
};
