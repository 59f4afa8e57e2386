#pragma once
// An HTTP server on 127.0.0.1, for the connectivity check: it serves every connection in turn on
// its own thread, reading the request's head and then answering as told: a proper empty answer,
// bytes that are no HTTP at all, or nothing (it holds the connection until the client gives up or
// the server stops). Every wait is bounded, so it always stops; nothing leaves the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace TestSupport {

class LoopbackHttpServer {
public:
    enum class Mode { Answer, Garbage, Hang };

    explicit LoopbackHttpServer(Mode mode) : _mode(mode) {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&at), size) != 0 || listen(_listener, 16) != 0)
            return;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&at), &size);
        _port = ntohs(at.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        _stopping = true;
        if (_thread.joinable()) _thread.join();
        close(_listener);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/generate_204"; }
    // Connections taken so far.
    int Connections() const { return _connections.load(); }

private:
    // Waits up to 50 ms for `fd` to be readable.
    static bool Ready(int fd) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 50) > 0;
    }

    void Serve() {
        while (!_stopping) {
            if (!Ready(_listener)) continue;
            const int client = accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            ++_connections;
            ReadHead(client);
            if (_mode == Mode::Answer) Send(client, "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
            if (_mode == Mode::Garbage) Send(client, "this is not an answer\r\n\r\n");
            if (_mode == Mode::Hang) HoldUntilTheClientLeaves(client);
            close(client);
        }
    }
    void ReadHead(int client) {
        std::string head;
        char buffer[1024];
        for (int waits = 0; head.find("\r\n\r\n") == std::string::npos && waits < 100 && !_stopping;
             ++waits) {
            if (!Ready(client)) continue;
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            head.append(buffer, static_cast<std::size_t>(n));
        }
    }
    static void Send(int client, const std::string& bytes) {
        send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    void HoldUntilTheClientLeaves(int client) {
        char buffer[256];
        while (!_stopping)
            if (Ready(client) && recv(client, buffer, sizeof buffer, 0) <= 0) return;
    }

    const Mode _mode;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
};

} // namespace TestSupport
