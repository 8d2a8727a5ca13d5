/*
 * Checks what the log functions record while a LogCapture exists. Each test opens a capture, logs
 * through engine::log or engine::androidLog, and reads the lines back with their priority, tag and
 * text. Captures that are alive at the same time share one record, which starts empty again once
 * the last of them has gone.
 */
#include "platform/engine/base/Log.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using engine::LogCapture;
using engine::LogLine;
using engine::LogPriority;

namespace {

void expectLine(const LogLine& line, LogPriority priority, const std::string& tag, const std::string& text) {
    EXPECT_EQ(line.priority, priority);
    EXPECT_EQ(line.tag, tag);
    EXPECT_EQ(line.text, text);
}

TEST(LogTest, RecordsPriorityTagAndFormattedText) {
    LogCapture capture;
    // Long enough to show a message being cut off by a small fixed buffer.
    const std::string longText(5000, 'x');
    engine::log("HILANG %s", "/assets/gfx/a.png");
    engine::androidLog(LogPriority::Debug, "main", "start %d of %d", 1, 2);
    engine::androidLog(LogPriority::Error, nullptr, "no tag");
    engine::log("trailing newlines go\n\n");
    engine::log("%s", longText.c_str());
    // The format is processed even when no arguments follow, so the doubled sign comes out as one.
    engine::log("100%% sure");
    std::vector<LogLine> lines = capture.lines();
    ASSERT_EQ(lines.size(), 6u);
    expectLine(lines[0], LogPriority::Debug, "", "HILANG /assets/gfx/a.png");
    expectLine(lines[1], LogPriority::Debug, "main", "start 1 of 2");
    expectLine(lines[2], LogPriority::Error, "", "no tag");
    expectLine(lines[3], LogPriority::Debug, "", "trailing newlines go");
    expectLine(lines[4], LogPriority::Debug, "", longText);
    expectLine(lines[5], LogPriority::Debug, "", "100% sure");
}

// A null format is a caller's mistake; it must not bring the app down.
TEST(LogTest, NullFormatLogsAnEmptyLine) {
    LogCapture capture;
    const char* format = nullptr;
    engine::androidLog(LogPriority::Warn, "t", format);
    // The call still counts as a line, with empty text.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text, "");
}

TEST(LogTest, LinesAreKeptOnlyWhileACaptureLives) {
    engine::log("before any capture");
    {
        LogCapture outer;
        engine::log("one");
        {
            LogCapture inner;  // shares the record of the outer one
            engine::log("two");
            // The inner capture also sees "one", logged before it was made, and both lines contain
            // an o.
            EXPECT_EQ(inner.count("o"), 2u);
        }
        engine::log("three");
        EXPECT_EQ(outer.texts(), (std::vector<std::string>{"one", "two", "three"}));
        outer.clear();
        EXPECT_FALSE(outer.contains("one"));
    }
    engine::log("after the captures");
    LogCapture fresh;
    EXPECT_TRUE(fresh.lines().empty());
}

TEST(LogTest, LinesFromWorkerThreadsAreAllKeptWhole) {
    LogCapture capture;
    constexpr int kThreads = 4, kLines = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) engine::androidLog(LogPriority::Info, "worker", "thread %d line %d", t, i);
        });
    }
    for (std::thread& w : workers) w.join();
    // 4 threads with 200 lines each make 800. A lost line, or one broken inside the searched text,
    // would lower the count.
    EXPECT_EQ(capture.count("thread "), static_cast<size_t>(kThreads * kLines));
    EXPECT_TRUE(capture.contains("thread 3 line 199"));
}

}  // namespace
