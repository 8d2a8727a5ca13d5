#pragma once
// The analytics service: hands screen names, actions, custom events and
// event parameters to the Java part's Firebase wrapper. Failures are
// reported by the engine's Java bridge and otherwise ignored.
#include <string>

class TavioAnalytics {
public:
    TavioAnalytics() = delete;

    static void logScreen(const char* screen);
    static void logAction(const char* category, const char* action);
    static void logEvent(std::string event);
    static void addEvent(std::string key, std::string value);
    static void addEvent(std::string key, int value);
};
