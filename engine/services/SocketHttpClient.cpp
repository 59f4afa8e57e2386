// The plain-TCP HTTP client: address checks, then connect, send, receive and parse on a worker
// thread, every step bounded by the request's deadline and watching for an abort.
#include "engine/services/Http.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace Engine {

namespace {
using Clock = std::chrono::steady_clock;
constexpr int SliceMs = 50; // how often a blocked step looks for an abort

struct Address {
    std::string host;
    std::string port = "80";
    std::string target = "/"; // path and query
};

// The parts of an http address, or an error text.
std::optional<std::string> Parse(const std::string& url, Address& out) {
    // Tested first so that https gets its own message instead of "not an http address".
    if (url.rfind("https://", 0) == 0) return "https is not supported by this build (no TLS library)";
    if (url.rfind("http://", 0) != 0) return "not an http address";
    // Run pastes the target into the request head, so a line break let through here would add
    // header lines. Bytes from 0x80 up fail one of the two comparisons whether char is signed or
    // not.
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; }))
        return "the address holds spaces, control or non-ASCII characters";
    const std::size_t hostStart = 7;
    const std::size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    std::string authority = url.substr(hostStart, hostEnd - hostStart);
    // Checked before the split at the colon, which would take "user:pw@host" apart and report a
    // bad port.
    if (authority.find('@') != std::string::npos) return "credentials in the address are refused";
    if (const std::size_t colon = authority.find(':'); colon != std::string::npos) {
        out.port = authority.substr(colon + 1);
        authority.resize(colon);
        // At most five digits keep std::stoi from throwing or overflowing; "99999" passes here and
        // fails the range test below.
        const bool digits = !out.port.empty() && out.port.size() <= 5 &&
                            std::all_of(out.port.begin(), out.port.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (!digits || std::stoi(out.port) == 0 || std::stoi(out.port) > 65535) return "bad port";
    }
    const bool hostOk = !authority.empty() && std::all_of(authority.begin(), authority.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    if (!hostOk) return "bad host";
    out.host = authority;
    std::string rest = url.substr(hostEnd);
    // The fragment is dropped, as it has no place in a request; without a '#', find gives npos and
    // the whole rest stays.
    rest = rest.substr(0, rest.find('#'));
    if (!rest.empty()) out.target = rest.front() == '/' ? rest : "/" + rest;
    return std::nullopt;
}

// Owns one socket for one exchange: Open, then Send, then ReceiveAll. Each returns nothing on
// success or an error text. It keeps a reference to the request to watch for an abort, so the
// request must outlive it.
class Connection {
public:
    Connection(const HttpRequest& request, Clock::time_point deadline)
        : _request(request), _deadline(deadline) {}
    ~Connection() {
        if (_fd >= 0) close(_fd);
    }

    // Resolves the host to IPv4 or IPv6 addresses and tries them in order until one connects. When
    // all fail, the error of the last one is returned.
    std::optional<std::string> Open(const Address& address) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (const int e = getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found); e != 0)
            return std::string("cannot resolve ") + address.host + ": " + gai_strerror(e);
        std::optional<std::string> error = "no address for " + address.host;
        for (addrinfo* a = found; a; a = a->ai_next) {
            error = Connect(*a);
            if (!error) break;
        }
        // The list must stay alive through the loop, since Connect reads the socket address from
        // it.
        freeaddrinfo(found);
        return error;
    }

    // The socket may take only part of the data, so `sent` marks where the next call goes on;
    // EAGAIN and EINTR lead back to Wait, not to a failure.
    std::optional<std::string> Send(const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            if (auto e = Wait(POLLOUT)) return e;
            // MSG_NOSIGNAL turns a connection closed by the peer into an EPIPE error; without it
            // SIGPIPE would end the process by default.
            const ssize_t n = send(_fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return std::string("send failed: ") + std::strerror(errno);
            if (n > 0) sent += static_cast<std::size_t>(n);
        }
        return std::nullopt;
    }

    // Reads until the peer closes; more than `limit` bytes is an error.
    std::optional<std::string> ReceiveAll(std::string& into, std::size_t limit) {
        char buffer[8192];
        for (;;) {
            if (auto e = Wait(POLLIN)) return e;
            const ssize_t n = recv(_fd, buffer, sizeof buffer, 0);
            // Zero means an orderly close, which marks the end of the answer because Run asks for
            // "Connection: close".
            if (n == 0) return std::nullopt;
            if (n < 0) {
                if (errno == EAGAIN || errno == EINTR) continue;
                return std::string("receive failed: ") + std::strerror(errno);
            }
            into.append(buffer, static_cast<std::size_t>(n));
            // Checked after appending, so `into` can pass the limit by up to one buffer before the
            // read stops.
            if (into.size() > limit) return "the answer is larger than " + std::to_string(limit) + " bytes";
        }
    }

private:
    std::optional<std::string> Connect(const addrinfo& a) {
        // Drops the socket left by the previous address that failed.
        if (_fd >= 0) close(_fd);
        // Non-blocking, so connect returns with EINPROGRESS and the waiting happens in Wait, where
        // the deadline and an abort are seen.
        _fd = socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
        if (_fd < 0) return std::string("socket failed: ") + std::strerror(errno);
        if (connect(_fd, a.ai_addr, a.ai_addrlen) < 0 && errno != EINPROGRESS)
            return std::string("cannot connect: ") + std::strerror(errno);
        if (auto e = Wait(POLLOUT)) return e;
        int error = 0;
        socklen_t size = sizeof error;
        // A writable socket says that the attempt has ended, not that it succeeded; SO_ERROR holds
        // the outcome.
        getsockopt(_fd, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) return std::string("cannot connect: ") + std::strerror(error);
        return std::nullopt;
    }

    // Waits until the socket is ready for `events`, in slices so that an abort is seen.
    std::optional<std::string> Wait(short events) {
        for (;;) {
            if (_request.IsAborted()) return "aborted";
            // Worked out again on each turn, so time spent in earlier slices and steps counts.
            // Less than a millisecond left rounds down to 0 and times out.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now()).count();
            if (left <= 0) return "timed out";
            pollfd p{_fd, events, 0};
            // With 2000 ms left it sleeps at most 50 ms, with 30 ms left at most 30.
            const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left, SliceMs)));
            // Errors and hang-ups also count as ready; the caller's next socket call reports them.
            if (ready > 0) return std::nullopt;
            if (ready < 0 && errno != EINTR) return std::string("poll failed: ") + std::strerror(errno);
        }
    }

    const HttpRequest& _request;
    // One fixed moment shared by all steps, so a slow connect leaves less time to receive.
    Clock::time_point _deadline;
    int _fd = -1;
};

// The body of a chunked answer, or nothing when the chunks are malformed.
std::optional<std::string> Dechunk(const std::string& raw) {
    std::string body;
    std::size_t at = 0;
    for (;;) {
        const std::size_t lineEnd = raw.find("\r\n", at);
        if (lineEnd == std::string::npos) return std::nullopt;
        // Sizes are hexadecimal: "1a" is 26. In "4\r\nWiki\r\n0\r\n\r\n" the first chunk starts at
        // 3 and adds "Wiki", `at` moves to 9, and the size 0 there ends the body.
        std::size_t size = 0;
        try {
            // Parsing stops at the first non-hex character, so a chunk extension after ';' is
            // ignored; a line with no digits throws and counts as malformed.
            size = std::stoul(raw.substr(at, lineEnd - at), nullptr, 16);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        at = lineEnd + 2;
        if (size == 0) return body;
        if (at + size + 2 > raw.size()) return std::nullopt;
        body.append(raw, at, size);
        at += size + 2;
    }
}

// Header names ignore case, so the head is lowered once before searching. The cast matters because
// tolower is undefined for negative char values.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Parses a whole answer into the request.
void Settle(HttpRequest& request, const std::string& raw) {
    const std::size_t headEnd = raw.find("\r\n\r\n");
    // Twelve characters cover "HTTP/1.1 200", so the status at offset 9 can be read.
    if (raw.rfind("HTTP/1.", 0) != 0 || headEnd == std::string::npos || raw.size() < 12) {
        request.Fail("malformed answer");
        return;
    }
    // Text that is not a number gives 0, which the range test refuses.
    const int status = std::atoi(raw.c_str() + 9);
    if (status < 100 || status > 599) {
        request.Fail("malformed status line");
        return;
    }
    const std::string head = Lower(raw.substr(0, headEnd));
    // Cut from `raw`, not from the lowered head, so the body keeps its case.
    std::string body = raw.substr(headEnd + 4);
    // Chunked coding is looked at first, and a Content-Length beside it is then ignored. With
    // neither header, the body is everything up to the close.
    if (head.find("\r\ntransfer-encoding: chunked") != std::string::npos) {
        std::optional<std::string> decoded = Dechunk(body);
        if (!decoded) {
            request.Fail("malformed chunked body");
            return;
        }
        body = std::move(*decoded);
    } else if (const std::size_t at = head.find("\r\ncontent-length:"); at != std::string::npos) {
        // 17 is the length of "\r\ncontent-length:"; strtoul skips the blanks after it.
        const std::size_t length = std::strtoul(head.c_str() + at + 17, nullptr, 10);
        if (body.size() < length) {
            request.Fail("the answer ended early");
            return;
        }
        // Bytes beyond the announced length are cut off.
        body.resize(length);
    }
    request.Answer(status, std::move(body));
}

// Runs the whole exchange on the worker thread and settles the request on each way out. After an
// abort the request is already settled, so the Fail here changes nothing.
void Run(HttpRequest& request, const Address& address, Clock::time_point deadline, std::size_t maxBytes) {
    Connection connection(request, deadline);
    if (auto e = connection.Open(address)) return request.Fail(*e);
    // Port 80 is the default and is left out of the Host header; another one is named, as in
    // "a.b:8080".
    const std::string host = address.port == "80" ? address.host : address.host + ":" + address.port;
    const std::string ask = "GET " + address.target + " HTTP/1.1\r\nHost: " + host +
                            "\r\nUser-Agent: TankMerge\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    if (auto e = connection.Send(ask)) return request.Fail(*e);
    std::string raw;
    if (auto e = connection.ReceiveAll(raw, maxBytes)) return request.Fail(*e);
    Settle(request, raw);
}
} // namespace

SocketHttpClient::SocketHttpClient(std::chrono::milliseconds timeout, std::size_t maxBytes)
    : _timeout(timeout), _maxBytes(maxBytes) {}

SocketHttpClient::~SocketHttpClient() {
    for (Worker& w : _workers) {
        w.request->Abort();
        // A std::thread destroyed while still joinable ends the process, so the join cannot be
        // left out.
        w.thread.join();
    }
}

std::shared_ptr<HttpRequest> SocketHttpClient::Get(const std::string& url) {
    // Finished workers are joined here, which never waits: an aborted one may still be running.
    std::erase_if(_workers, [](Worker& w) {
        if (!w.finished->load(std::memory_order_acquire)) return false;
        w.thread.join();
        return true;
    });
    auto request = std::make_shared<HttpRequest>(url);
    Address address;
    // A refused address comes back as a request already done, with no thread started.
    if (auto e = Parse(url, address)) {
        request->Fail(*e);
        return request;
    }
    // Set before the thread starts, so its start-up and the name lookup use up the time-out too.
    const Clock::time_point deadline = Clock::now() + _timeout;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The thread captures copies and shared pointers, not `this`, so it does not touch the client
    // or the `_workers` vector, whose elements move as it grows and shrinks.
    std::thread thread([request, address, deadline, max = _maxBytes, finished] {
        Run(*request, address, deadline, max);
        // Pairs with the acquire load in Get, which joins the thread only after seeing this.
        finished->store(true, std::memory_order_release);
    });
    _workers.push_back({std::move(thread), request, std::move(finished)});
    return request;
}

} // namespace Engine
