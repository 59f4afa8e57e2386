#pragma once
// HTTP GET behind a small interface, so that the game's connectivity check can run against the
// network in play and against a fake in tests. A request runs in the background; the game polls
// IsDone() once a frame. Once done, Error() is empty on success (an answer with a status below
// 400) and says what went wrong otherwise: a refused address, a failed connection, a time-out, a
// malformed or too large answer, or an error status ("HTTP 404"). Redirects are not followed.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : _url(std::move(url)) {}

    const std::string& Url() const { return _url; }
    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Empty while in flight and after a success.
    std::optional<std::string> Error() const;
    // The answer's status, 0 while in flight or without an answer.
    int StatusCode() const;
    // The answer's body, empty while in flight.
    std::string Text() const;
    // Gives up: a request in flight ends with the error "aborted".
    void Abort();
    bool IsAborted() const { return _aborted.load(std::memory_order_acquire); }
    // Blocks until done or until `timeout` has passed; for tools and tests (the game polls).
    bool WaitUntilDone(std::chrono::milliseconds timeout);

    // ---- For clients: the first of these to be called settles the request.
    // An answer; a status of 400 or more is also an error ("HTTP 404").
    void Answer(int status, std::string body);
    void Fail(std::string error);

private:
    void Settle(int status, std::string body, std::optional<std::string> error);
    const std::string _url;
    mutable std::mutex _mutex;
    std::condition_variable _settled;
    std::atomic<bool> _done{false};
    std::atomic<bool> _aborted{false};
    int _status = 0;
    std::string _body;
    std::optional<std::string> _error;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url) = 0;
};

// GET through libcurl for "http://" and "https://" addresses of printable ASCII; an address with
// credentials in it is refused at once. https checks the server's certificate and name against
// the system's trusted authorities. No proxy is used and no redirect followed. Each request runs
// on its own thread and is bounded by the time-out and the size limit (headers and body). The
// destructor aborts and waits for the requests still running.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(std::chrono::milliseconds timeout = std::chrono::seconds(10),
                            std::size_t maxBytes = 1 << 20);
    ~CurlHttpClient() override;
    std::shared_ptr<HttpRequest> Get(const std::string& url) override;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<HttpRequest> request;
        std::shared_ptr<std::atomic<bool>> finished; // set by the thread as its last act
    };
    std::chrono::milliseconds _timeout;
    std::size_t _maxBytes;
    std::vector<Worker> _workers;
};

// Answers requests as told, for tests: every request is kept; by default it stays in flight
// until the test settles it, or is answered at once after AnswerWith or FailWith.
class FakeHttpClient final : public HttpClient {
public:
    std::shared_ptr<HttpRequest> Get(const std::string& url) override;
    // Requests made so far, oldest first.
    const std::vector<std::shared_ptr<HttpRequest>>& Requests() const { return _requests; }
    void AnswerWith(int status, std::string body);
    void FailWith(std::string error);
    void LeavePending();

private:
    enum class Mode { Pending, Answer, Fail } _mode = Mode::Pending;
    int _status = 200;
    std::string _text;
    std::vector<std::shared_ptr<HttpRequest>> _requests;
};

namespace Http {
// The installed client (a CurlHttpClient until another is installed).
HttpClient& Client();
// Null brings back a libcurl client.
void Install(std::shared_ptr<HttpClient> client);
} // namespace Http

} // namespace Engine
