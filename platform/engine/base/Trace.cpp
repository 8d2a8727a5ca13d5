/*
 * Turns events into JSON lines and sends them to one process-wide sink that is holding, open or
 * off. The hook functions go through event(), which builds the line without the lock and passes it
 * to write(), where the state, read under the mutex, picks file, memory or nothing. An atomic flag
 * tells whether lines are still wanted, so unwanted events return before any formatting.
 */
#include "platform/engine/base/Trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/engine/base/Utf8.h"

namespace engine {
namespace {

enum class State { Holding, Open, Off };

// The mutex guards the other fields; between locked sections, file is non-null exactly while state
// is Open.
struct Sink {
    std::mutex mutex;
    State state = State::Holding;
    std::FILE* file = nullptr;
    std::vector<std::string> held;
};

// Never destroyed: a line logged by another static's destructor at exit
// still finds it (each line is flushed as it is written).
Sink& sink() {
    static Sink* s = new Sink();
    return *s;
}

std::atomic<double> s_time{0.0};
// Read without the lock, so that idle hooks cost one load.
std::atomic<bool> s_wanted{true};

// The caller holds the mutex. Clearing the pointer keeps a later call from closing the same file
// twice.
void closeFile(Sink& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void write(std::string line) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The state decides here, not the flag event() read earlier, since another thread may have
    // closed the trace in between.
    if (s.state == State::Open) {
        std::fputs(line.c_str(), s.file);
        std::fflush(s.file);
    } else if (s.state == State::Holding) {
        s.held.push_back(std::move(line));
        // Full: the rest is dropped unformatted until a file opens.
        if (s.held.size() >= Trace::kHeldEvents) s_wanted = false;
    }
}

const char* priorityName(LogPriority p) {
    switch (p) {
        case LogPriority::Verbose: return "V";
        case LogPriority::Debug: return "D";
        case LogPriority::Info: return "I";
        case LogPriority::Warn: return "W";
        case LogPriority::Error: return "E";
    }
    // Reached just for a value outside the enumerators, such as a cast integer.
    return "?";
}

void appendEscaped(std::string& out, char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
        out += buffer;
        return;
    }
    out += c;
}

}  // namespace

bool Trace::open(const std::string& path) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    closeFile(s);
    // An empty path takes the same route as a file that cannot be created: held lines are dropped
    // and the trace is off.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
    if (!s.file) {
        s.state = State::Off;
        s.held.clear();
        s_wanted = false;
        return false;
    }
    // The held lines go out under the same lock that later sets Open, so no newer line can get
    // ahead of them.
    for (const std::string& line : s.held) std::fputs(line.c_str(), s.file);
    std::fflush(s.file);
    s.held.clear();
    s.state = State::Open;
    // The flag may be false by now, because the held list filled up or the trace was off.
    s_wanted = true;
    return true;
}

void Trace::close() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    closeFile(s);
    s.held.clear();
    s.state = State::Off;
    s_wanted = false;
}

void Trace::settle() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Once a file is open this changes nothing, so a host may call it after open() without losing
    // the trace.
    if (s.state != State::Holding) return;
    s.held.clear();
    s.state = State::Off;
    s_wanted = false;
}

void Trace::reset() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    closeFile(s);
    s.held.clear();
    s.state = State::Holding;
    s_wanted = true;
    s_time = 0.0;
}

bool Trace::isOpen() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.state == State::Open;
}

void Trace::setTime(double seconds) { s_time = seconds; }
double Trace::time() { return s_time; }

void Trace::event(const char* ev, std::initializer_list<Field> fields) {
    if (!s_wanted) return;
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "{\"t\":%.3f,\"ev\":", s_time.load());
    std::string line = stamp;
    line += quote(ev ? ev : "");
    for (const Field& f : fields) {
        line += ',';
        line += quote(f.first);
        line += ':';
        line += quote(f.second);
    }
    line += "}\n";
    write(std::move(line));
}

void Trace::scene(std::string_view name) { event("scene", {{"name", name}}); }

void Trace::sound(const char* kind, std::string_view file, const char* action) {
    // A null action becomes "", because a string_view must not be built from a null pointer.
    event(kind, {{"file", file}, {"action", action ? action : ""}});
}

void Trace::javaCall(const char* className, const char* method, const char* signature) {
    if (!s_wanted) return;
    event("java", {{"class", className ? className : ""},
                   {"method", method ? method : ""},
                   {"sig", signature ? signature : ""}});
}

void Trace::http(std::string_view method, std::string_view url) {
    // Tested before the arguments are built, to spare pathOf() the work of making a string that
    // event() would drop.
    if (!s_wanted) return;
    // The string from pathOf() lives until the call ends, so the view held in the field stays
    // valid.
    event("http", {{"method", method}, {"path", pathOf(url)}});
}

void Trace::url(std::string_view address) { event("url", {{"url", address}}); }

void Trace::messageBox(std::string_view message, std::string_view title) {
    event("messagebox", {{"title", title}, {"message", message}});
}

void Trace::exit() { event("exit", {}); }

void Trace::logLine(LogPriority priority, std::string_view tag, std::string_view text) {
    event("log", {{"level", priorityName(priority)}, {"tag", tag}, {"text", text}});
}

std::string Trace::pathOf(std::string_view url) {
    size_t start = 0;
    const size_t scheme = url.find("://");
    const size_t firstMark = url.find_first_of("/?#");
    if (scheme != std::string_view::npos && scheme < firstMark) {
        start = url.find_first_of("/?#", scheme + 3);
        if (start == std::string_view::npos) return "/";
    }
    const size_t end = url.find_first_of("?#", start);
    std::string_view path = url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return path.empty() ? "/" : std::string(path);
}

std::string Trace::quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    size_t pos = 0;
    while (pos < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c < 0x80) {
            appendEscaped(out, text[pos++]);
            continue;
        }
        const size_t begin = pos;
        // The slices below rely on pos having moved past the bytes just decoded.
        const char32_t cp = decodeUtf8(text, pos);
        // A real U+FFFD in the text is copied like any other character.
        if (cp == kUnicodeReplacement && text.substr(begin, pos - begin) != "\xEF\xBF\xBD") {
            out += "\\ufffd";
        } else {
            out.append(text.substr(begin, pos - begin));
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
