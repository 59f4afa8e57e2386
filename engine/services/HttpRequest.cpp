/*
 * Settles requests exactly once and hands out their results under a lock, so a worker thread can
 * finish a request while the game reads it. Answer, Fail and Abort all end in Settle, where the
 * first caller wins. The fake client and the slot of the installed client live here too.
 */
#include "engine/services/Http.h"

#include "engine/services/detail/ServiceSlot.h"

namespace Engine {

std::optional<std::string> HttpRequest::Error() const {
    std::lock_guard lock(_mutex);
    return _error;
}

int HttpRequest::StatusCode() const {
    std::lock_guard lock(_mutex);
    return _status;
}

std::string HttpRequest::Text() const {
    std::lock_guard lock(_mutex);
    return _body;
}

void HttpRequest::Abort() {
    // The flag goes up before the request settles, so a worker polling IsAborted() stops. On a
    // request already done, the flag still changes but the result stays.
    _aborted.store(true, std::memory_order_release);
    Fail("aborted");
}

bool HttpRequest::WaitUntilDone(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    return _settled.wait_for(lock, timeout, [this] { return IsDone(); });
}

void HttpRequest::Answer(int status, std::string body) {
    std::optional<std::string> error;
    // A 404 keeps its status and body beside the error; 399 gives no error.
    if (status >= 400) error = "HTTP " + std::to_string(status);
    Settle(status, std::move(body), std::move(error));
}

void HttpRequest::Fail(std::string error) {
    Settle(0, {}, std::move(error));
}

void HttpRequest::Settle(int status, std::string body, std::optional<std::string> error) {
    {
        std::lock_guard lock(_mutex);
        if (IsDone()) return;
        _status = status;
        _body = std::move(body);
        _error = std::move(error);
        // Stored under the mutex, so a waiter cannot miss it between testing IsDone() and going to
        // sleep.
        _done.store(true, std::memory_order_release);
    }
    _settled.notify_all();
}

std::shared_ptr<HttpRequest> FakeHttpClient::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>(url);
    // Kept before any settling, so Requests() also lists requests answered at once.
    _requests.push_back(request);
    if (_mode == Mode::Answer) request->Answer(_status, _text);
    if (_mode == Mode::Fail) request->Fail(_text);
    return request;
}

void FakeHttpClient::AnswerWith(int status, std::string body) {
    _mode = Mode::Answer;
    _status = status;
    _text = std::move(body);
}

void FakeHttpClient::FailWith(std::string error) {
    _mode = Mode::Fail;
    _text = std::move(error);
}

void FakeHttpClient::LeavePending() {
    _mode = Mode::Pending;
}

namespace Http {

namespace {
ServiceDetail::Slot<HttpClient, CurlHttpClient>& Slot() {
    static ServiceDetail::Slot<HttpClient, CurlHttpClient> slot;
    return slot;
}
} // namespace

HttpClient& Client() {
    return Slot().Get();
}

void Install(std::shared_ptr<HttpClient> client) {
    Slot().Install(std::move(client));
}

} // namespace Http

} // namespace Engine
