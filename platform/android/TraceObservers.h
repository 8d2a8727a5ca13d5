#pragma once
// Puts the trace's observers in place: the director's scene hand-overs,
// a tracing audio backend in front of the sound outlet (a recording backend,
// or the host's speaker), and tracing open-URL and message-box presenters in
// front of the installed ones. Log lines, Java calls and HTTP requests reach
// the trace without an observer.
#include <memory>

namespace engine {

class AudioBackend;

class TraceObservers {
public:
    TraceObservers() = delete;
    static void install();
    // Where the traced sounds go on to (null: a recording backend); may be
    // set before or after install().
    static void setAudioOutlet(std::shared_ptr<AudioBackend> outlet);
    // The tracing audio backend is the audio engine's.
    static bool audioInstalled();
};

}  // namespace engine
