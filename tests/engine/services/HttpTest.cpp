/*
 * Exercises the curl-based HTTP client against a small server on the loopback interface, then the
 * fake client that other tests can use in its place. Each server takes one connection on a
 * background thread, so a test creates one for each exchange. The usual path is to start a server,
 * fetch its Url, check the request's error, status and text, and sometimes ask the server what it
 * received. Fetch waits for the end of a request, while the abort, refused-address and fake tests
 * look at its state directly.
 */
#include "engine/services/Http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Engine::CurlHttpClient;
using Engine::HttpRequest;

// A server on 127.0.0.1 for one connection: it reads the request, then sends its answer (or
// nothing, and waits for the client to hang up), or plays the server side of a TLS handshake with
// a certificate of its own making. Every wait is bounded, so it always ends.
class LoopbackServer {
public:
    static std::unique_ptr<LoopbackServer> Answering(std::string answer) {
        return std::unique_ptr<LoopbackServer>(new LoopbackServer([answer](LoopbackServer& s, int client) {
            s.ReadRequest(client);
            // MSG_NOSIGNAL turns a client that has already hung up into a failed send instead of a
            // SIGPIPE that would end the test process.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }));
    }
    static std::unique_ptr<LoopbackServer> Silent() {
        return std::unique_ptr<LoopbackServer>(new LoopbackServer([](LoopbackServer& s, int client) {
            s.ReadRequest(client);
            char buffer[4096];
            // Ends when the client closes the connection, on an error, or after five seconds
            // without data.
            while (Ready(client) && recv(client, buffer, sizeof buffer, 0) > 0) {
            }
        }));
    }
    // Offers a self-signed certificate for 127.0.0.1, which no system trusts.
    static std::unique_ptr<LoopbackServer> SelfSignedTls() {
        return std::unique_ptr<LoopbackServer>(new LoopbackServer([](LoopbackServer& s, int client) {
            // The handshake reads the socket inside OpenSSL and not through Ready, so the socket
            // needs its own five second limit on each receive.
            const timeval bound{5, 0};
            setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
            EVP_PKEY* key = EVP_EC_gen("P-256");
            X509* certificate = X509_new();
            ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
            // Valid from now for one hour, so the dates give no reason to reject it and trust is
            // what the client has to decide on.
            X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
            X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
            X509_set_pubkey(certificate, key);
            X509_NAME* name = X509_get_subject_name(certificate);
            X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
            // Using the subject as issuer and signing with the certificate's own key is what makes
            // it self-signed.
            X509_set_issuer_name(certificate, name);
            X509_sign(certificate, key, EVP_sha256());
            SSL_CTX* context = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(context, certificate);
            SSL_CTX_use_PrivateKey(context, key);
            SSL* tls = SSL_new(context);
            SSL_set_fd(tls, client);
            // SSL_accept returns 1 only for a completed handshake. A client that rejects the
            // certificate and breaks off leads to "handshake refused".
            s._received = SSL_accept(tls) == 1 ? "handshake done" : "handshake refused";
            SSL_free(tls);
            SSL_CTX_free(context);
            X509_free(certificate);
            EVP_PKEY_free(key);
        }));
    }
    ~LoopbackServer() {
        // There is nothing to join if Received has already done so or if the constructor returned
        // before starting the thread. Otherwise the join must come before the members go away,
        // because the thread uses them.
        if (_thread.joinable()) _thread.join();
        close(_listener);
    }
    std::string Url(const std::string& target, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + target;
    }
    // What the client sent, once the exchange is over.
    std::string Received() {
        // Joining first makes it sound to read _received, which the server thread writes without a
        // lock. It also means this can be called once per server: a second join would throw.
        _thread.join();
        return _received;
    }

private:
    using Serve = std::function<void(LoopbackServer&, int client)>;
    // Binds to port 0 so that the system picks a free port, then reads the choice back for Url.
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns.
    explicit LoopbackServer(Serve serve) {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&at), size) != 0 || listen(_listener, 1) != 0) return;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&at), &size);
        _port = ntohs(at.sin_port);
        // The thread keeps a pointer to this object, which must therefore stay at one address. The
        // factories hand it out in a unique_ptr, which can move without moving the server.
        _thread = std::thread([this, serve = std::move(serve)] {
            if (!Ready(_listener)) return;
            const int client = accept(_listener, nullptr, nullptr);
            serve(*this, client);
            close(client);
        });
    }

    // Waits up to five seconds. True means that the next accept or recv will not block, which
    // includes a peer that has closed: recv then returns 0.
    static bool Ready(int fd) {
        pollfd p{fd, POLLIN, 0};
        return poll(&p, 1, 5000) > 0;
    }

    // Reads up to the blank line that ends the headers, which may arrive in several pieces. It
    // also stops at 64 KB, on a closed connection or after a quiet five seconds, so _received can
    // hold an incomplete request.
    void ReadRequest(int client) {
        char buffer[4096];
        while (_received.find("\r\n\r\n") == std::string::npos && _received.size() < 65536 && Ready(client)) {
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            _received.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    std::string _received;
};

// The ten second wait is longer than the shorter timeouts some tests give the client, so there the
// client's own timeout settles the request first.
std::shared_ptr<HttpRequest> Fetch(CurlHttpClient& client, const std::string& url) {
    auto request = client.Get(url);
    EXPECT_TRUE(request->WaitUntilDone(10s)) << url;
    return request;
}

TEST(CurlHttp, GetsAnAnswerWithItsLengthedBody) {
    // The server sends 14 bytes of body but announces 5, so the text must stop after "hello".
    auto server =
        LoopbackServer::Answering("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Pad: 1\r\n\r\nhello and more");
    CurlHttpClient client;
    auto request = Fetch(client, server->Url("/status?probe=1"));
    EXPECT_EQ(request->Error(), std::nullopt);
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Text(), "hello");
    const std::string sent = server->Received();
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    EXPECT_EQ(sent.rfind("GET /status?probe=1 HTTP/1.1\r\n", 0), 0u) << sent;
    EXPECT_NE(sent.find("\r\nHost: 127.0.0.1:"), std::string::npos) << sent;
}

TEST(CurlHttp, DecodesAChunkedBody) {
    // Two chunks of 4 and 5 bytes, then the zero-sized one that ends the body. Sizes and line
    // breaks must not show up in the text.
    auto server = LoopbackServer::Answering(
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\ntank\r\n5\r\nmerge\r\n0\r\n\r\n");
    CurlHttpClient client;
    EXPECT_EQ(Fetch(client, server->Url("/"))->Text(), "tankmerge");
}

TEST(CurlHttp, ErrorStatusMalformedAndTooLargeAnswersAreErrors) {
    struct Case {
        std::string answer;
        std::string error;
    };
    // The third answer promises 50 bytes and closes after 5. The last gives no length, so its 3000
    // bytes are caught against the limit of 1024 passed to the client below.
    for (const Case& c :
         {Case{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", "HTTP 404"},
          Case{"SSH-2.0-OpenSSH\r\n\r\n", "malformed answer"},
          Case{"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort", "the answer ended early"},
          Case{"HTTP/1.1 200 OK\r\n\r\n" + std::string(3000, 'x'), "the answer is larger than 1024 bytes"}}) {
        auto server = LoopbackServer::Answering(c.answer);
        CurlHttpClient client(2s, 1024);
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
    // Binding without listen reserves a port number for a moment, and a connection to it is
    // refused.
    bind(fd, reinterpret_cast<sockaddr*>(&at), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size);
    close(fd);
    return ntohs(at.sin_port);
}

TEST(CurlHttp, RefusedConnectionAndSilentServerEndInErrors) {
    const int port = ClosedLoopbackPort();
    CurlHttpClient client(200ms);
    const auto refused = Fetch(client, "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_NE(refused->Error().value_or("").find("cannot connect"), std::string::npos)
        << refused->Error().value_or("");
    auto silent = LoopbackServer::Silent();
    // The server accepts and reads but does not reply, so the 200 ms limit ends the request. The
    // client's hanging up then lets the server thread finish.
    EXPECT_EQ(Fetch(client, silent->Url("/"))->Error(), "timed out");
}

TEST(CurlHttp, RefusesAddressesItWillNotFetch) {
    CurlHttpClient client;
    // Covers schemes other than HTTP, a missing host, a space in the host, a line break that would
    // add a header, user names and passwords, and a port above 65535.
    for (const char* url : {"ftp://example.com/", "file:///etc/passwd", "http://", "http://exa mple.com/",
                            "http://host/\r\nX-Injected: 1", "http://user:pw@example.com/",
                            "https://user@example.com/", "http://example.com:99999/"}) {
        auto request = client.Get(url);
        // Checked without waiting, so the refusal has to happen inside Get itself.
        EXPECT_TRUE(request->IsDone()) << url << ": refused at once, nothing sent";
        EXPECT_TRUE(request->Error().has_value()) << url;
    }
}

// A chunk size of "-1" once made a client append the rest of the answer for every line it read,
// asking for gigabytes for a 200 KB answer.
TEST(CurlHttp, AChunkSizeOfMinusOneIsAMalformedAnswer) {
    std::string answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-1\r\n";
    // Each added line is 11 bytes, so a client that took -1 for a huge size would find thousands
    // of lines to go through.
    while (answer.size() < 200'000)
        answer += "tankmerge\r\n";
    auto server = LoopbackServer::Answering(answer);
    CurlHttpClient client(2s);
    const auto request = Fetch(client, server->Url("/"));
    EXPECT_NE(request->Error().value_or("").find("chunked"), std::string::npos)
        << request->Error().value_or("");
    EXPECT_EQ(request->Text(), "");
}

TEST(CurlHttp, RedirectsAreAnsweredNotFollowed) {
    // Nothing here serves the Location address. A client that followed it would not come back with
    // status 302 and the body "moved".
    auto server = LoopbackServer::Answering(
        "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/elsewhere\r\nContent-Length: 5\r\n\r\nmoved");
    CurlHttpClient client(2s);
    const auto request = Fetch(client, server->Url("/here"));
    EXPECT_EQ(request->Error(), std::nullopt);
    EXPECT_EQ(request->StatusCode(), 302);
    EXPECT_EQ(request->Text(), "moved");
}

TEST(CurlHttp, HttpsChecksTheServersCertificate) {
    auto tls = LoopbackServer::SelfSignedTls();
    CurlHttpClient client(5s);
    const auto request = Fetch(client, tls->Url("/", "https"));
    EXPECT_EQ(request->Error().value_or("").rfind("the server's certificate is not trusted", 0), 0u)
        << request->Error().value_or("");
    // The server's view confirms that the client broke off during the handshake, before any
    // request could be sent over it.
    EXPECT_EQ(tls->Received(), "handshake refused");
}

TEST(CurlHttp, AbortEndsARequestInFlight) {
    auto silent = LoopbackServer::Silent();
    CurlHttpClient client(10s);
    auto request = client.Get(silent->Url("/"));
    request->Abort();
    // No wait comes between the two calls, so Abort must settle the request before it returns. The
    // ten second timeout plays no part.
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
    // The request was settled by the 204 answer, so this later failure must leave it as it is.
    pending->Fail("too late");
    EXPECT_EQ(pending->Error(), std::nullopt) << "the first settlement stands";
    // FailWith, AnswerWith and LeavePending set how later calls to Get behave, each replacing the
    // one before.
    fake.FailWith("unreachable");
    EXPECT_EQ(fake.Get("http://probe.test/")->Error(), "unreachable");
    fake.AnswerWith(503, "busy");
    // As with the real client, an error status is reported through Error.
    EXPECT_EQ(fake.Get("http://probe.test/")->Error(), "HTTP 503");
    fake.LeavePending();
    EXPECT_FALSE(fake.Get("http://probe.test/")->IsDone());
    // Counts the four calls to Get, including the last, which is still pending.
    EXPECT_EQ(fake.Requests().size(), 4u);
}

} // namespace
