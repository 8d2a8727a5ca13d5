/*
 * Starts the host program as a child process, waits for it to end, and turns what it left behind
 * into values a test can check. Standard output and error go to two files in the scratch folder,
 * which are read back only once the child has ended. The trace is read separately, line by line,
 * and a malformed line fails the running test without stopping the read. The two output files are
 * overwritten by each run in the same folder.
 */
#include "tests/platform/host/HostProcess.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

extern char** environ;

// A missing field and an empty one both give "", so callers cannot tell them apart.
std::string TraceEvent::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

std::string HostProcess::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HostExit HostProcess::run(const std::vector<std::string>& args, const std::string& scratch) {
    std::vector<std::string> all = {LK_TEST_HOST};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of `all`, which must not change or go away before the spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string outPath = scratch + "host.out";
    const std::string errPath = scratch + "host.err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    HostExit result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // The code stays at -1 here, which no exit status can equal.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is told as shells do it: signal 11 gives 139.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

std::vector<TraceEvent> HostProcess::readTrace(const std::string& path) {
    std::vector<TraceEvent> events;
    std::istringstream lines(readFile(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        rapidjson::Document doc;
        doc.Parse(line.c_str(), line.size());
        // The order of the checks matters: the first two members are touched only once the line is
        // known to be an object with at least two.
        const bool shaped = !doc.HasParseError() && doc.IsObject() && doc.MemberCount() >= 2 &&
                            std::string(doc.MemberBegin()->name.GetString()) == "t" &&
                            doc.MemberBegin()->value.IsNumber() &&
                            std::string((doc.MemberBegin() + 1)->name.GetString()) == "ev" &&
                            (doc.MemberBegin() + 1)->value.IsString();
        if (!shaped) {
            ADD_FAILURE() << path << " line " << number << " is not a trace event: " << line;
            continue;
        }
        TraceEvent e;
        e.t = doc["t"].GetDouble();
        e.ev = doc["ev"].GetString();
        // Members after "t" and "ev" must be strings; another type fails the test and is left out
        // of the fields.
        for (auto m = doc.MemberBegin() + 2; m != doc.MemberEnd(); ++m) {
            EXPECT_TRUE(m->value.IsString()) << line;
            if (m->value.IsString()) e.fields[m->name.GetString()] = m->value.GetString();
        }
        events.push_back(e);
    }
    return events;
}
