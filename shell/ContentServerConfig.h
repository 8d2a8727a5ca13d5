#pragma once
// Where the start reports go: the content server's base address and the
// API key. Both start as the build settings (shell/ContentServer.cmake); the
// host may replace them at run time (from its environment), and tests do.
// A value that fails validation leaves the server "not configured": nothing
// is sent then. The values are secrets in effect and are never logged.
// Static members only; thread-safe.
#include <string>

class ContentServerConfig {
public:
    ContentServerConfig() = delete;

    static std::string baseAddress();
    static std::string apiKey();
    static void setBaseAddress(const std::string& address);
    static void setApiKey(const std::string& key);
    // For the host: each non-null value replaces the current one.
    static void applyOverrides(const char* address, const char* key);
    // Back to the build settings.
    static void resetToBuildSettings();

    // Both values valid.
    static bool isConfigured();
    // "https://", a host of letters, digits and "-._~", an optional ":port",
    // an optional path of the same characters and "/"; no user, query or
    // fragment, nothing to escape.
    static bool isValidBaseAddress(const std::string& address);
    // Exactly 32 lower-case hexadecimal digits.
    static bool isValidApiKey(const std::string& key);
};
