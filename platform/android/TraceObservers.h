#pragma once
// Puts the trace's observers in place: the director's scene hand-overs,
// a tracing audio backend in front of the recording one, and tracing open-URL
// and message-box presenters in front of the installed ones. Log lines, Java
// calls and HTTP requests reach the trace without an observer.
namespace engine {

class TraceObservers {
public:
    TraceObservers() = delete;
    static void install();
};

}  // namespace engine
