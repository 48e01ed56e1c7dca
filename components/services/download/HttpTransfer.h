#pragma once
#include "components/services/download/HttpText.h"
#include <atomic>
#include <functional>
#include <string>

namespace zovother {

// How one HEAD or GET request goes out (over libcurl).
struct HttpRequest {
    std::string url;
    bool head = false;
    bool hasRange = false;
    long long rangeBegin = 0, rangeEnd = 0;
    std::string userAgent, referer;
    std::string serverCredentials; // Base64 for "Authorization: Basic"; empty sends none
    bool useProxy = false;
    std::string proxyHost;
    int proxyPort = 0;
    bool proxyAuth = false;
    std::string proxyUser, proxyPassword;
    int connectTimeoutMs = 10000, receiveTimeoutMs = 30000;
    std::string caFile; // certificate authorities trusted for https; empty: the system's
    const std::atomic<bool>* stop = nullptr;
    // Called once the answer's header is complete; true when its body is wanted.
    std::function<bool(const ParsedAnswer&)> onHeader;
    // The body bytes of a wanted answer; false when they could not be written.
    std::function<bool(const char*, size_t)> onBody;
};

// What became of a request.
enum class HttpOutcome {
    Answered,   // a complete answer (the body, when wanted, arrived whole)
    Unfinished, // a usable answer whose body broke off (closed or timed out)
    Timeout,    // no answer in time
    Stopped,
    BadUrl,
    ResolveFailed,
    ConnectFailed,
    WriteFailed,
    NoTransport, // libcurl could not be loaded
    Failed,      // any other send or receive error
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Failed;
    ParsedAnswer answer; // valid when a header arrived
    bool headerSeen = false;
};

HttpResult PerformHttp(const HttpRequest& request);

} // namespace zovother
