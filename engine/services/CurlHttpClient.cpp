// The HTTP client on libcurl: the address is checked first, then each request runs as one
// transfer on a worker thread, in slices that watch for an abort, within the time-out and the
// size limit.
#include "engine/services/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace Engine {

namespace {
constexpr int SliceMs = 50; // how often a transfer in flight looks for an abort

// Why the address is refused, or nothing.
std::optional<std::string> Refusal(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return "not an http or https address";
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; }))
        return "the address holds spaces, control or non-ASCII characters";
    CURLU* parts = curl_url();
    if (!parts) return "cannot read the address";
    std::optional<std::string> refusal;
    char* credential = nullptr;
    if (const CURLUcode code = curl_url_set(parts, CURLUPART_URL, url.c_str(), 0); code != CURLUE_OK)
        refusal = std::string("bad address: ") + curl_url_strerror(code);
    else if (curl_url_get(parts, CURLUPART_USER, &credential, 0) == CURLUE_OK ||
             curl_url_get(parts, CURLUPART_PASSWORD, &credential, 0) == CURLUE_OK)
        refusal = "credentials in the address are refused";
    curl_free(credential);
    curl_url_cleanup(parts);
    return refusal;
}

// The answer as it arrives; headers and body count against the size limit.
struct Transfer {
    std::size_t maxBytes;
    std::size_t received = 0;
    bool tooLarge = false;
    std::string body;

    bool Take(std::size_t bytes) {
        received += bytes;
        tooLarge = received > maxBytes;
        return !tooLarge;
    }
};

std::size_t OnBody(char* data, std::size_t, std::size_t size, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (!transfer.Take(size)) return 0; // ends the transfer
    transfer.body.append(data, size);
    return size;
}

std::size_t OnHeader(char*, std::size_t, std::size_t size, void* user) {
    return static_cast<Transfer*>(user)->Take(size) ? size : 0;
}

std::string Problem(CURLcode code, const Transfer& transfer, const char* detail) {
    const std::string more = *detail ? std::string(": ") + detail : "";
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return "the answer is larger than " + std::to_string(transfer.maxBytes) + " bytes";
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return "timed out";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "cannot resolve the host" + more;
    case CURLE_COULDNT_CONNECT:
        return "cannot connect" + more;
    case CURLE_PARTIAL_FILE:
        return "the answer ended early";
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "malformed answer";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "the server's certificate is not trusted" + more;
    case CURLE_SSL_CONNECT_ERROR:
        return "the secure connection failed" + more;
    default:
        return curl_easy_strerror(code) + more;
    }
}

void Configure(CURL* curl, const std::string& url, std::chrono::milliseconds timeout, Transfer& transfer,
               char* error) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROXY, ""); // the address asked for, never a proxy from the environment
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "TankMerge");
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
}

// Drives the transfer until it ends or the request is aborted; the transfer's result.
CURLcode Perform(CURL* curl, const HttpRequest& request) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, curl);
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (int running = 1; running && !request.IsAborted();) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running) curl_multi_poll(multi, nullptr, 0, SliceMs, nullptr);
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

void Run(HttpRequest& request, const std::string& url, std::chrono::milliseconds timeout,
         std::size_t maxBytes) {
    CURL* curl = curl_easy_init();
    if (!curl) return request.Fail("cannot start a transfer");
    Transfer transfer{maxBytes, 0, false, {}};
    char error[CURL_ERROR_SIZE] = "";
    Configure(curl, url, timeout, transfer, error);
    const CURLcode code = Perform(curl, request);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) return request.Fail(Problem(code, transfer, error));
    request.Answer(static_cast<int>(status), std::move(transfer.body));
}
} // namespace

CurlHttpClient::CurlHttpClient(std::chrono::milliseconds timeout, std::size_t maxBytes)
    : _timeout(timeout), _maxBytes(maxBytes) {
    // Not thread-safe: done once, before the first worker starts.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlHttpClient::~CurlHttpClient() {
    for (Worker& w : _workers) {
        w.request->Abort();
        w.thread.join();
    }
}

std::shared_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    // Finished workers are joined here, which never waits: an aborted one may still be running.
    std::erase_if(_workers, [](Worker& w) {
        if (!w.finished->load(std::memory_order_acquire)) return false;
        w.thread.join();
        return true;
    });
    auto request = std::make_shared<HttpRequest>(url);
    if (auto refusal = Refusal(url)) {
        request->Fail(*refusal);
        return request;
    }
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([request, url, timeout = _timeout, max = _maxBytes, finished] {
        try {
            Run(*request, url, timeout, max);
        } catch (const std::exception& e) {
            request->Fail(e.what()); // out of memory, say: the request fails, the game goes on
        }
        finished->store(true, std::memory_order_release);
    });
    _workers.push_back({std::move(thread), request, std::move(finished)});
    return request;
}

} // namespace Engine
