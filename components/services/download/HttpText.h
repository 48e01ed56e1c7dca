#pragma once
#include "platform/Time.h"
#include <string>

namespace zovother {

// The text pieces of the download engine's HTTP client: URLs, answer headers, dates, Base64.

// Answer classes of ParseResponse.
enum : int {
    ANSWER_USABLE = 0,   // status below 300 with a Content-Length
    ANSWER_RETRY = 1,    // status 500 or above
    ANSWER_REDIRECT = 2, // status 300-399 with a Location
    ANSWER_BAD = 3,
    ANSWER_NOT_FOUND = 4, // status 404
};

struct ParsedUrl {
    std::string scheme; // "http" or "https"
    std::string host;
    std::string path; // from the first "/" after the host, query included
    int port = 0;
};

// http:// and https:// URLs (scheme without regard to case) with a "/" after the host; the port
// after ":" or the scheme's own. False for anything else, for a port that is no number from 1 to
// 65535, for a host or path that does not fit the engine's fields and for a host part holding
// a user, a query, a fragment or a blank.
bool ParseUrl(const char* url, ParsedUrl* out);

struct ParsedAnswer {
    int answerClass = ANSWER_BAD;
    int status = 0;
    long long contentLength = 0;
    int headerLength = 0;
    FILETIME lastModified{0, 0};
    bool hasLastModified = false;
    std::string location; // the resolved redirect target
    std::string etag;     // without quotes
};

// Classifies an answer's header block (status line and fields, ending in an empty line).
ParsedAnswer ParseResponse(const char* requestUrl, const std::string& answer);

// The absolute target of a Location value for a request URL.
std::string ResolveRedirect(const char* requestUrl, const std::string& location);

// An RFC 1123 date as a UTC file time; {0, 0} when the text is no such date.
FILETIME ParseHttpDate(const char* text);

std::string Base64Encode(const std::string& in);
// "%" and two hex digits become that byte; "+" stays. False for a "%" without two characters.
bool UrlDecode(const char* text, std::string* out);

// White space off either end in place, never splitting a double-byte (GBK) character.
void TrimLeft(std::string& text);
void TrimRight(std::string& text);
// Every occurrence replaced in place; the number of replacements.
int ReplaceAll(std::string& text, const std::string& find, const std::string& replacement);

// Scheme, host and port of a URL, lower-cased: the origin credentials are bound to.
std::string OriginOf(const char* url);

} // namespace zovother
