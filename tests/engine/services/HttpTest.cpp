#include "engine/services/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Engine::HttpRequest;
using Engine::SocketHttpClient;

// A server on 127.0.0.1 for one connection: it reads the request, then sends its answer (or
// nothing, and waits for the client to hang up). Every wait is bounded, so it always ends.
class LoopbackServer {
public:
    static std::unique_ptr<LoopbackServer> Answering(std::string answer) {
        return std::unique_ptr<LoopbackServer>(new LoopbackServer(std::move(answer), true));
    }
    static std::unique_ptr<LoopbackServer> Silent() {
        return std::unique_ptr<LoopbackServer>(new LoopbackServer("", false));
    }
    ~LoopbackServer() {
        if (_thread.joinable()) _thread.join();
        close(_listener);
    }
    std::string Url(const std::string& target) const {
        return "http://127.0.0.1:" + std::to_string(_port) + target;
    }
    // What the client sent, once the exchange is over.
    std::string Received() {
        _thread.join();
        return _received;
    }

private:
    LoopbackServer(std::string answer, bool answers) {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&at), size) != 0 || listen(_listener, 1) != 0) return;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&at), &size);
        _port = ntohs(at.sin_port);
        _thread = std::thread([this, answer = std::move(answer), answers] { Serve(answer, answers); });
    }

    static bool Ready(int fd) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 5000) > 0;
    }

    void Serve(const std::string& answer, bool answers) {
        if (!Ready(_listener)) return;
        const int client = accept(_listener, nullptr, nullptr);
        char buffer[4096];
        while (_received.find("\r\n\r\n") == std::string::npos && _received.size() < 65536 && Ready(client)) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            _received.append(buffer, static_cast<std::size_t>(n));
        }
        if (answers)
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        else
            while (Ready(client) && recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        close(client);
    }

    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    std::string _received;
};

std::shared_ptr<HttpRequest> Fetch(SocketHttpClient& client, const std::string& url) {
    auto request = client.Get(url);
    EXPECT_TRUE(request->WaitUntilDone(10s)) << url;
    return request;
}

TEST(SocketHttp, GetsAnAnswerWithItsLengthedBody) {
    auto server =
        LoopbackServer::Answering("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Pad: 1\r\n\r\nhello and more");
    SocketHttpClient client;
    auto request = Fetch(client, server->Url("/status?probe=1"));
    EXPECT_EQ(request->Error(), std::nullopt);
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Text(), "hello");
    const std::string sent = server->Received();
    EXPECT_EQ(sent.rfind("GET /status?probe=1 HTTP/1.1\r\n", 0), 0u) << sent;
    EXPECT_NE(sent.find("\r\nHost: 127.0.0.1:"), std::string::npos) << sent;
}

TEST(SocketHttp, DecodesAChunkedBody) {
    auto server = LoopbackServer::Answering(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\ntank\r\n5\r\nmerge\r\n0\r\n\r\n");
    SocketHttpClient client;
    EXPECT_EQ(Fetch(client, server->Url("/"))->Text(), "tankmerge");
}

TEST(SocketHttp, ErrorStatusMalformedAndTooLargeAnswersAreErrors) {
    struct Case {
        std::string answer;
        std::string error;
    };
    for (const Case& c :
         {Case{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", "HTTP 404"},
          Case{"SSH-2.0-OpenSSH\r\n\r\n", "malformed answer"},
          Case{"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort", "the answer ended early"},
          Case{"HTTP/1.1 200 OK\r\n\r\n" + std::string(3000, 'x'), "the answer is larger than 1024 bytes"}}) {
        auto server = LoopbackServer::Answering(c.answer);
        SocketHttpClient client(2s, 1024);
        EXPECT_EQ(Fetch(client, server->Url("/"))->Error(), c.error);
    }
}

// A loopback port that nothing listens on: bound, then let go.
int ClosedLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    bind(fd, reinterpret_cast<sockaddr*>(&at), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
    close(fd);
    return ntohs(at.sin_port);
}

TEST(SocketHttp, RefusedConnectionAndSilentServerEndInErrors) {
    const int port = ClosedLoopbackPort();
    SocketHttpClient client(200ms);
    const auto refused = Fetch(client, "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_NE(refused->Error().value_or("").find("cannot connect"), std::string::npos)
        << refused->Error().value_or("");
    auto silent = LoopbackServer::Silent();
    EXPECT_EQ(Fetch(client, silent->Url("/"))->Error(), "timed out");
}

TEST(SocketHttp, RefusesAddressesItWillNotFetch) {
    SocketHttpClient client;
    for (const char* url :
         {"https://example.com/", "ftp://example.com/", "http://", "http://exa mple.com/",
          "http://host/\r\nX-Injected: 1", "http://user:pw@example.com/", "http://example.com:99999/"}) {
        auto request = client.Get(url);
        EXPECT_TRUE(request->IsDone()) << url << ": refused at once, nothing sent";
        EXPECT_TRUE(request->Error().has_value()) << url;
    }
}

TEST(SocketHttp, AbortEndsARequestInFlight) {
    auto silent = LoopbackServer::Silent();
    SocketHttpClient client(10s);
    auto request = client.Get(silent->Url("/"));
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
}

TEST(FakeHttp, KeepsRequestsInFlightUntilSettledOrAnswersAsTold) {
    Engine::FakeHttpClient fake;
    auto pending = fake.Get("http://probe.test/");
    EXPECT_FALSE(pending->IsDone());
    pending->Answer(204, "");
    EXPECT_TRUE(pending->IsDone());
    EXPECT_EQ(pending->Error(), std::nullopt);
    pending->Fail("too late");
    EXPECT_EQ(pending->Error(), std::nullopt) << "the first settlement stands";
    fake.FailWith("unreachable");
    EXPECT_EQ(fake.Get("http://probe.test/")->Error(), "unreachable");
    fake.AnswerWith(503, "busy");
    EXPECT_EQ(fake.Get("http://probe.test/")->Error(), "HTTP 503");
    fake.LeavePending();
    EXPECT_FALSE(fake.Get("http://probe.test/")->IsDone());
    EXPECT_EQ(fake.Requests().size(), 4u);
}

} // namespace
