/*
 * Performs one blocking HTTP request through libcurl and reduces its end to an HttpOutcome.
 * PerformHttp keeps a Transfer on its stack and gives it to the callbacks: OnHeaderLine gathers a
 * header block, has ParseResponse classify it and asks the request's onHeader whether the body is
 * wanted; OnBody then passes the data to onBody or refuses it; OnProgress polls the stop flag. The
 * flags they leave, together with libcurl's code, decide the outcome. Redirects are not followed
 * here: the caller gets the answer with its resolved location and has to send the next request
 * itself.
 */
#include "components/services/download/HttpTransfer.h"
#include "components/services/download/CurlOnDemand.h"
#include <curl/curl.h>
#include <mutex>

namespace zovother {
namespace {

// What the callbacks share during one request. The request is only borrowed and must outlive the
// call. wanted starts as false, so body data is refused until onHeader accepts an answer; rejected
// and writeFailed record why OnBody ended the transfer, since libcurl reports the same code for
// both.
struct Transfer {
    const HttpRequest* request;
    std::string header;
    HttpResult result;
    bool wanted = false;
    bool rejected = false;
    bool writeFailed = false;
};

size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    // Each answer (an interim 1xx, a proxy's tunnel answer, the real one) starts its own block.
    if (line.compare(0, 5, "HTTP/") == 0) {
        t->header.clear();
        t->result.headerSeen = false;
    }
    t->header += line;
    // The empty line completes the block, which is the form ParseResponse needs.
    if (line == "\r\n" || line == "\n") {
        t->result.answer = ParseResponse(t->request->url.c_str(), t->header);
        t->result.headerSeen = true;
        const int status = t->result.answer.status;
        // An interim answer is not the one asked for, so onHeader does not see it; the next status
        // line starts over.
        if (status >= 100 && status < 200)
            return n;
        // A proxy's tunnel answer comes through here too, so onHeader can run more than once per
        // request; the verdict on the last block counts. Without an onHeader no body is accepted.
        t->wanted = t->request->onHeader ? t->request->onHeader(t->result.answer) : false;
    }
    return n;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (!t->wanted) {
        t->rejected = true;
        // Returning fewer bytes than were handed over makes libcurl end the transfer with
        // CURLE_WRITE_ERROR.
        return 0;
    }
    if (t->request->onBody && !t->request->onBody(data, n)) {
        t->writeFailed = true;
        return 0;
    }
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero value aborts the transfer with CURLE_ABORTED_BY_CALLBACK. libcurl also calls this
    // while no data arrives, so a stop takes effect on a stalled connection.
    return t->request->stop && t->request->stop->load() ? 1 : 0;
}

void InitCurl() {
    static std::once_flag once;
    // Requests can start on several worker threads at once, while the global set-up has to run
    // once and be finished before any handle is created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpResult PerformHttp(const HttpRequest& request) {
    InitCurl();
    Transfer t;
    t.request = &request;
    if (request.stop && request.stop->load()) {
        t.result.outcome = HttpOutcome::Stopped;
        return t.result;
    }
    // Only what the engine's own parser accepts goes out, and the transport is handed the URL
    // as that parser read it, so both connect to the same host.
    ParsedUrl parsed;
    if (!ParseUrl(request.url.c_str(), &parsed)) {
        t.result.outcome = HttpOutcome::BadUrl;
        return t.result;
    }
    const std::string url =
        parsed.scheme + "://" + parsed.host + ":" + std::to_string(parsed.port) + parsed.path;
    CURL* curl = curl_easy_init();
    if (!curl) {
        if (!CurlLoadFailure().empty())
            t.result.outcome = HttpOutcome::NoTransport;
        return t.result;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // ParseResponse needs a reason phrase in the status line, which HTTP/2 does not have; its
    // answers would all be classed as bad.
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Keeps libcurl from using signals for time-outs, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L); // redirects are the engine's own
    curl_easy_setopt(curl, CURLOPT_NOBODY, request.head ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 16384L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     long(request.connectTimeoutMs > 0 ? request.connectTimeoutMs : 10000));
    // A receive time-out: no byte for that long ends the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The option takes whole seconds, and 0 would switch the check off, hence the minimum of 1:
    // 30000 ms gives 30, 500 ms gives 1. No limit is set on the total time, so a slow but steady
    // download may run on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(std::max(1, request.receiveTimeoutMs / 1000)));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (!request.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
    if (request.hasRange) {
        // Both ends are inclusive: 0 and 1023 ask for 1024 bytes. libcurl copies string options,
        // so the local string may go out of scope before the transfer starts.
        const std::string range = std::to_string(request.rangeBegin) + "-" + std::to_string(request.rangeEnd);
        curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
    }
    // Only the proxy the settings name; never one from the environment.
    std::string proxy;
    if (request.useProxy && !request.proxyHost.empty())
        proxy = "http://" + request.proxyHost + ":" + std::to_string(request.proxyPort);
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
    if (!proxy.empty() && request.proxyAuth) {
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
        // User and password are set separately, so a colon in the user name is not taken for the
        // separator.
        curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, request.proxyUser.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, request.proxyPassword.c_str());
    }
    curl_slist* headers = nullptr;
    // The host alone, without the port, as the engine has always sent it.
    headers = curl_slist_append(headers, ("Host: " + parsed.host).c_str());
    if (!request.serverCredentials.empty())
        headers = curl_slist_append(headers, ("Authorization: Basic " + request.serverCredentials).c_str());
    headers = curl_slist_append(headers, "Accept: */*");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, ("Referer: " + request.referer).c_str());
    headers = curl_slist_append(headers, "Connection: close");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);

    // The callbacks run on this thread inside this call, so t needs no lock. libcurl does not copy
    // the header list, which is why it is freed only afterwards.
    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);

    const bool usable = t.result.headerSeen && t.result.answer.answerClass == ANSWER_USABLE;
    switch (code) {
    case CURLE_OK:
        t.result.outcome = t.result.headerSeen ? HttpOutcome::Answered : HttpOutcome::Failed;
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        t.result.outcome = HttpOutcome::Stopped;
        break;
    case CURLE_WRITE_ERROR:
        // A refused body is a regular end: for a 404 with an error page onHeader declines, OnBody
        // rejects the page, and the caller still gets Answered with the parsed status. Only a
        // false from onBody counts as a failed write.
        t.result.outcome = t.writeFailed ? HttpOutcome::WriteFailed
                           : t.rejected  ? HttpOutcome::Answered
                                         : HttpOutcome::Failed;
        break;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        t.result.outcome = HttpOutcome::BadUrl;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        t.result.outcome = HttpOutcome::ResolveFailed;
        break;
    case CURLE_COULDNT_CONNECT:
        t.result.outcome = HttpOutcome::ConnectFailed;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        // Unfinished means that an accepted answer broke off in its body, so part of the data may
        // already have gone to onBody; a time-out before that point is reported as Timeout.
        t.result.outcome = usable && t.wanted ? HttpOutcome::Unfinished : HttpOutcome::Timeout;
        break;
    // The same distinction for a lost connection, including one closed before Content-Length bytes
    // had arrived.
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        t.result.outcome = usable && t.wanted ? HttpOutcome::Unfinished : HttpOutcome::Failed;
        break;
    // Everything else lands here, a failed TLS handshake or certificate check among it.
    default:
        t.result.outcome = HttpOutcome::Failed;
        break;
    }
    return t.result;
}

} // namespace zovother
