#pragma once
// The stored settings file as a process killed at this moment would leave
// it: copied aside and opened again with the store's own reader. It must be
// whole, hold what the running store holds, and keep the plain keys in their
// types; and the store must never have found its own file damaged.
#include <string>

class SettingsCheck {
public:
    // `scratch`: where the copies go. Answers a fault, "" when sound.
    static std::string snapshot(const std::string& scratch);
    // The store set a damaged file aside (".corrupt" beside it).
    static std::string damagedFileFound();
};
