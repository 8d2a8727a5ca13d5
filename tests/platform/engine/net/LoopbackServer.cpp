/*
 * Runs a one-thread HTTP responder driven by poll(). The constructor binds a loopback socket, then
 * starts run(), which accepts connections and hands readable ones to readFrom(). That records each
 * request line and sends the fixed reply, or leaves the connection open when the reply is empty.
 * Accepted clients belong to the thread alone, while the connection count and request lines are
 * shared with the test under _mutex. The destructor wakes the loop through a pipe and joins it.
 */
#include "tests/platform/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace lktest {

LoopbackServer::LoopbackServer(std::string reply) : _reply(std::move(reply)) {
    if (pipe(_wake) != 0) return;
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname() below reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return;
    }
    // Both members are set before the thread starts, so run() can read _listen without a lock.
    // After an earlier return _listen stays -1 and ok() is false.
    _listen = fd;
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    if (_thread.joinable()) {
        const char stop = 'x';
        (void)!write(_wake[1], &stop, 1);
        _thread.join();
    }
    // The descriptors are closed only after the join, because run() polls them until it ends.
    if (_listen >= 0) close(_listen);
    for (int fd : _wake)
        if (fd >= 0) close(fd);
}

std::string LoopbackServer::reply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string LoopbackServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

std::vector<std::string> LoopbackServer::requestLines() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requestLines;
}

bool LoopbackServer::waitForConnections(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _accepted >= count; });
}

void LoopbackServer::run() {
    std::vector<Client> clients;
    for (;;) {
        std::vector<pollfd> fds{{_wake[0], POLLIN, 0}, {_listen, POLLIN, 0}};
        for (const Client& c : clients) fds.push_back({c.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) break;
        if (fds[1].revents & POLLIN) {
            int fd = accept(_listen, nullptr, nullptr);
            if (fd >= 0) {
                clients.push_back({fd, "", false});
                std::lock_guard<std::mutex> lock(_mutex);
                ++_accepted;
                _changed.notify_all();
            }
        }
        // fds was built before the accept above, so a client added in this pass has no entry yet
        // and waits for the next poll. Finished clients are erased only after this loop, which
        // keeps fds[i] matched to clients[i - 2].
        for (size_t i = 2; i < fds.size(); ++i)
            if (fds[i].revents) readFrom(clients[i - 2]);
        for (auto it = clients.begin(); it != clients.end();) {
            if (it->fd < 0) it = clients.erase(it);
            else ++it;
        }
    }
    for (const Client& c : clients) close(c.fd);
}

// Reads what arrived; a complete request head gets the reply (when there is
// one) and the connection is closed. A silent server keeps reading.
void LoopbackServer::readFrom(Client& client) {
    char buffer[4096];
    const ssize_t n = read(client.fd, buffer, sizeof buffer);
    if (n <= 0) {
        close(client.fd);
        client.fd = -1;
        return;
    }
    client.received.append(buffer, static_cast<size_t>(n));
    // A head may arrive in pieces, so the search covers everything received so far. The answered
    // flag stops a silent server from recording the same request again when more bytes come.
    if (client.answered || client.received.find("\r\n\r\n") == std::string::npos) return;
    client.answered = true;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Recorded before the reply is sent, so a client that has its answer will find its line in
        // requestLines().
        _requestLines.push_back(client.received.substr(0, client.received.find("\r\n")));
    }
    if (_reply.empty()) return;
    size_t sent = 0;
    while (sent < _reply.size()) {
        // send() may take only part of the reply, hence the loop. MSG_NOSIGNAL turns a peer that
        // has already hung up into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t w = send(client.fd, _reply.data() + sent, _reply.size() - sent, MSG_NOSIGNAL);
        if (w <= 0) break;
        sent += static_cast<size_t>(w);
    }
    close(client.fd);
    client.fd = -1;
}

}  // namespace lktest
