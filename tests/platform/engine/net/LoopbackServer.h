#pragma once
// A tiny HTTP server on 127.0.0.1 (an ephemeral port) for the client's real
// transfers. It either answers every request with one fixed reply and closes
// the connection, or accepts and never answers. Runs on its own thread until
// destroyed.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lktest {

class LoopbackServer {
public:
    // An empty reply: accept, read and never answer.
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    static std::string reply(int status, const std::string& body);

    bool ok() const { return _listen >= 0; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    // The request line of every request received so far ("GET /x HTTP/1.1").
    std::vector<std::string> requestLines() const;
    // Waits until `count` connections have been accepted.
    bool waitForConnections(size_t count, std::chrono::milliseconds timeout) const;

private:
    struct Client {
        int fd;
        std::string received;
        bool answered;
    };
    void run();
    void readFrom(Client& client);

    std::string _reply;
    int _listen = -1;
    int _port = 0;
    int _wake[2] = {-1, -1};
    std::thread _thread;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    size_t _accepted = 0;
    std::vector<std::string> _requestLines;
};

}  // namespace lktest
