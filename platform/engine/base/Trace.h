#pragma once
// The engine's event trace for hosts: JSON lines, one event each, with the
// trace clock's time "t" (seconds) and the event name "ev" first, e.g.
//   {"t":10.000,"ev":"scene","name":"SceneMenu"}
// Tools read these names; keep them stable.
//
// Until a host opens a file, or says it wants none (settle), the first
// kHeldEvents events are held, so the lines written while the library loads
// reach the file too. Events are written as they happen, each line flushed.
// Thread-safe; the trace never logs (the log feeds it).
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/base/Log.h"

namespace engine {

class Trace {
public:
    static constexpr size_t kHeldEvents = 256;

    using Field = std::pair<const char*, std::string_view>;

    // Writes the held events, then every later one, to `path` (replacing the
    // file). False when the file cannot be made; the trace is off then.
    static bool open(const std::string& path);
    // Flushes and closes the file; later events are dropped.
    static void close();
    // No file was named: drops the held events and holds no more.
    static void settle();
    static bool isOpen();

    // The time stamped on the events from now on.
    static void setTime(double seconds);
    static double time();

    // One event with text fields, in the order given.
    static void event(const char* ev, std::initializer_list<Field> fields);

    // --- the hook points ----------------------------------------------------
    // A scene handed to the director, by its screen's class name.
    static void scene(std::string_view name);
    // `kind` "effect" or "music"; `action` "play", "stop", "pause", "resume", "end".
    static void sound(const char* kind, std::string_view file, const char* action);
    // A static Java method the system calls (also when it cannot be reached).
    static void javaCall(const char* className, const char* method, const char* signature);
    // A request handed to the HTTP client: only the address's path is kept
    // (the query carries keys).
    static void http(std::string_view method, std::string_view url);
    static void url(std::string_view address);
    static void messageBox(std::string_view message, std::string_view title);
    // The director was ended: the application is over.
    static void exit();
    static void logLine(LogPriority priority, std::string_view tag, std::string_view text);

    // --- helpers --------------------------------------------------------------
    // The path of an address: no scheme, host, query or fragment ("/" when empty).
    static std::string pathOf(std::string_view url);
    // A JSON string literal (quotes included); ill-formed UTF-8 becomes U+FFFD.
    static std::string quote(std::string_view text);

private:
    friend struct TraceTestAccess;
    // Back to the state at load: holding, time 0, no file.
    static void reset();
};

}  // namespace engine
