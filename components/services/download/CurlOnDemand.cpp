// The libcurl calls of the engine, forwarded to libcurl loaded on the first transfer. Linked
// directly, libcurl and the two dozen libraries it needs (TLS, Kerberos, LDAP, SSH) would be
// loaded and bound whenever this module is: at every start of the host, before its first window.
// (Plain declarations: the type-checking macros would rename the definitions below.)
#define CURL_DISABLE_TYPECHECK
#include "components/services/download/CurlOnDemand.h"
#include "platform/Module.h"
#include <cstdarg>
#include <curl/curl.h>
#include <mutex>

namespace {

struct CurlCalls {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    bool loaded = false;
    bool tried = false;
    std::string soname = zovother::kCurlLibrary;
    std::string failure; // why the library could not be loaded
};

std::mutex g_curlMutex;
CurlCalls g_calls;

const CurlCalls& Curl() {
    std::lock_guard<std::mutex> lock(g_curlMutex);
    CurlCalls& calls = g_calls;
    if (calls.tried)
        return calls;
    calls.tried = true;
    const HMODULE library = LoadLibrary(calls.soname.c_str());
    calls.loaded = library && GetProcAddress(library, "curl_global_init", calls.globalInit) &&
                   GetProcAddress(library, "curl_easy_init", calls.easyInit) &&
                   GetProcAddress(library, "curl_easy_setopt", calls.easySetopt) &&
                   GetProcAddress(library, "curl_easy_perform", calls.easyPerform) &&
                   GetProcAddress(library, "curl_easy_cleanup", calls.easyCleanup) &&
                   GetProcAddress(library, "curl_slist_append", calls.slistAppend) &&
                   GetProcAddress(library, "curl_slist_free_all", calls.slistFreeAll);
    if (!calls.loaded)
        calls.failure = *GetModuleErrorText() ? GetModuleErrorText() : "dlopen";
    return calls;
}

} // namespace

namespace zovother {

std::string CurlLoadFailure() {
    std::lock_guard<std::mutex> lock(g_curlMutex);
    return g_calls.loaded ? std::string() : g_calls.failure;
}

void ReloadCurlForTests(const char* soname) {
    std::lock_guard<std::mutex> lock(g_curlMutex);
    // The library loaded before stays loaded: its calls may still be referred to.
    g_calls = CurlCalls{};
    g_calls.soname = soname ? soname : kCurlLibrary;
}

} // namespace zovother

extern "C" {

CURLcode curl_global_init(long flags) {
    return Curl().loaded ? Curl().globalInit(flags) : CURLE_FAILED_INIT;
}

// Without libcurl no handle is made, and the engine reports the transfer as failed.
CURL* curl_easy_init() { return Curl().loaded ? Curl().easyInit() : nullptr; }

CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    if (!Curl().loaded)
        return CURLE_FAILED_INIT;
    // Every option takes one value, of the type its number range says.
    va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = Curl().easySetopt(curl, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_OFF_T || option >= CURLOPTTYPE_BLOB) {
        result = Curl().easySetopt(curl, option, va_arg(args, void*));  // data, text and function pointers
    } else {
        result = Curl().easySetopt(curl, option, va_arg(args, curl_off_t));
    }
    va_end(args);
    return result;
}

CURLcode curl_easy_perform(CURL* curl) { return Curl().loaded ? Curl().easyPerform(curl) : CURLE_FAILED_INIT; }

void curl_easy_cleanup(CURL* curl) {
    if (Curl().loaded)
        Curl().easyCleanup(curl);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return Curl().loaded ? Curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (Curl().loaded)
        Curl().slistFreeAll(list);
}

} // extern "C"
