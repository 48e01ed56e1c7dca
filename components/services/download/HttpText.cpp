/*
 * Turns the text of HTTP messages into values the download engine can act on: URLs, header blocks,
 * dates, Base64 and percent escapes. ParseResponse ties most of it together: it reads the status
 * line, looks up fields through a lower-cased copy of the header, and passes a Location to
 * ResolveRedirect and a Last-Modified to ParseHttpDate. OriginOf, and ResolveRedirect for a path
 * without host, read their URL through ParseUrl, so its limits and refusals hold there too. No
 * function keeps state between calls; bad input shows as false, an empty string, a zero file time
 * or the class ANSWER_BAD.
 */
#include "components/services/download/HttpText.h"
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace zovother {
namespace {

// Longest host, path and whole URL that ParseUrl accepts, in bytes; the path length includes the
// query.
constexpr size_t kHostField = 255, kPathField = 255, kUrlField = 1023;

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for the negative values a plain char can hold. The
    // length never changes, which FieldValue and ParseResponse rely on.
    for (char& c : s)
        c = char(std::tolower((unsigned char)c));
    return s;
}

bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The value of a header field: after the name to the line end, trimmed; false without a line end.
bool FieldValue(const std::string& header, const std::string& lowered, const char* name, std::string* value) {
    // An offset found in the lower-cased copy also holds in the original, so the value is cut from
    // there with its case kept. The name has to be passed in lower case, colon included.
    const size_t at = lowered.find(name);
    if (at == std::string::npos)
        return false;
    const size_t start = at + std::strlen(name);
    const size_t end = header.find("\r\n", start);
    if (end == std::string::npos)
        return false;
    *value = header.substr(start, end - start);
    TrimLeft(*value);
    TrimRight(*value);
    return true;
}

} // namespace

void TrimLeft(std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsSpace((unsigned char)text[i]))
        ++i;
    text.erase(0, i);
}

void TrimRight(std::string& text) {
    // Walk forward so a trail byte of a double-byte character is never taken for a blank.
    size_t keep = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = (unsigned char)text[i];
        // A lead byte takes the next byte with it, whatever that is, and the pair counts as text.
        // A lead byte at the very end has no partner and is handled as a single character.
        if (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) {
            i += 2;
            keep = i;
        } else {
            ++i;
            if (!IsSpace(c))
                keep = i;
        }
    }
    // keep is the end of the last character that is not blank: "a b  " gives 3 and leaves "a b"; a
    // text of blanks only gives 0 and becomes empty.
    text.erase(keep);
}

int ReplaceAll(std::string& text, const std::string& find, const std::string& replacement) {
    // An empty search text matches at every position, so the loop below would not end.
    if (find.empty())
        return 0;
    int count = 0;
    // The search goes on behind the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (size_t at = text.find(find); at != std::string::npos;
         at = text.find(find, at + replacement.size())) {
        text.replace(at, find.size(), replacement);
        ++count;
    }
    return count;
}

bool ParseUrl(const char* url, ParsedUrl* out) {
    if (!url)
        return false;
    std::string text = url;
    TrimLeft(text);
    TrimRight(text);
    if (text.size() > kUrlField)
        return false;
    const size_t sep = text.find("://");
    if (sep == std::string::npos)
        return false;
    const std::string scheme = Lower(text.substr(0, sep));
    if (scheme != "http" && scheme != "https")
        return false;
    const size_t slash = text.find('/', sep + 3);
    if (slash == std::string::npos)
        return false;
    std::string hostPart = text.substr(sep + 3, slash - sep - 3);
    ParsedUrl u;
    u.scheme = scheme;
    u.path = text.substr(slash);
    u.port = scheme == "https" ? 443 : 80;
    const size_t colon = hostPart.find(':');
    if (colon != std::string::npos) {
        const std::string port = hostPart.substr(colon + 1);
        // Five digits at most keep atoi far from overflow; the range check after it then drops
        // values such as 0 or 70000.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return false;
        u.port = std::atoi(port.c_str());
        if (u.port < 1 || u.port > 65535)
            return false;
        hostPart.erase(colon);
    }
    // Credentials in the URL would travel to whatever host the rest names, and a query,
    // fragment or blank inside the host part would make the transport read another host: refused.
    if (hostPart.find_first_of("@?#\\ \t\r\n") != std::string::npos)
        return false;
    u.host = hostPart;
    // Checked after the port is cut off, so the port does not count towards the host's length. The
    // caller's struct is written only once every check has passed.
    if (u.host.size() > kHostField || u.path.size() > kPathField)
        return false;
    *out = u;
    return true;
}

std::string OriginOf(const char* url) {
    ParsedUrl u;
    if (!ParseUrl(url, &u))
        return std::string();
    return u.scheme + "://" + Lower(u.host) + ":" + std::to_string(u.port);
}

std::string ResolveRedirect(const char* requestUrl, const std::string& location) {
    const std::string lowered = Lower(location);
    if (lowered.find("http://") != std::string::npos || lowered.find("https://") != std::string::npos)
        return location;
    std::string value = location;
    ReplaceAll(value, "\\", "/");
    const std::string request = requestUrl ? requestUrl : "";
    if (!value.empty() && value[0] == '/') {
        // A path without host: on the request's own server.
        ParsedUrl u;
        if (!ParseUrl(request.c_str(), &u))
            return value;
        // The scheme's own port is left out of the result; another one must be kept, or the
        // redirect would go to a different server port.
        const bool defaultPort = u.port == (u.scheme == "https" ? 443 : 80);
        return u.scheme + "://" + u.host + (defaultPort ? "" : ":" + std::to_string(u.port)) + value;
    }
    int ups = 0;
    std::string rest = value;
    for (size_t at = rest.find("../"); at != std::string::npos; at = rest.find("../")) {
        ++ups;
        rest = rest.substr(at + 3);
    }
    // Cut at the last "/" once more than there are "../", never into the server part.
    std::string base = request;
    // Index of the slash that ends the server part, taken before base is shortened; without such a
    // slash it is the whole length, so nothing gets cut.
    const size_t hostEnd = [&] {
        const size_t sep = base.find("://");
        const size_t slash = sep == std::string::npos ? std::string::npos : base.find('/', sep + 3);
        return slash == std::string::npos ? base.size() : slash;
    }();
    for (int i = 0; i <= ups; ++i) {
        const size_t slash = base.rfind('/');
        if (slash == std::string::npos || slash < hostEnd)
            break;
        base.erase(slash);
    }
    return base + "/" + rest;
}

ParsedAnswer ParseResponse(const char* requestUrl, const std::string& answer) {
    // Starts out as ANSWER_BAD, so each early return below reports a bad answer without setting
    // the class.
    ParsedAnswer a;
    const size_t lineEnd = answer.find("\r\n");
    if (lineEnd == std::string::npos)
        return a;
    const size_t headerEnd = answer.find("\r\n\r\n");
    if (headerEnd == std::string::npos)
        return a;
    a.headerLength = int(headerEnd + 4);
    std::string statusLine = answer.substr(0, lineEnd);
    TrimLeft(statusLine);
    TrimRight(statusLine);
    const size_t blank = statusLine.find(' ');
    if (blank == std::string::npos)
        return a;
    // The code must stand between two blanks: in "HTTP/1.1 200 OK" they are at 8 and 12, which
    // cuts out "200". A status line without a reason phrase has no second blank and stays
    // ANSWER_BAD with status 0.
    const size_t second = statusLine.find(' ', blank + 1);
    if (second == std::string::npos)
        return a;
    a.status = std::atoi(statusLine.substr(blank + 1, second - blank - 1).c_str());
    const std::string header = answer.substr(0, size_t(a.headerLength));
    const std::string lowered = Lower(header);
    std::string value;
    if (a.status >= 300 && a.status <= 399) {
        // A 3xx answer without a Location gives no place to go to and stays ANSWER_BAD.
        if (FieldValue(header, lowered, "location:", &value)) {
            a.location = ResolveRedirect(requestUrl, value);
            a.answerClass = ANSWER_REDIRECT;
        }
        return a;
    }
    if (a.status >= 500) {
        a.answerClass = ANSWER_RETRY;
        return a;
    }
    if (a.status >= 400) {
        a.answerClass = a.status == 404 ? ANSWER_NOT_FOUND : ANSWER_BAD;
        return a;
    }
    // An answer below 300 without a length, such as a chunked one, is not usable.
    if (!FieldValue(header, lowered, "content-length:", &value))
        return a;
    // 18 digits always fit in a long long, so atoll cannot overflow; signs and blanks inside the
    // number are refused as well.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 18)
        return a;
    a.contentLength = std::atoll(value.c_str());
    if (FieldValue(header, lowered, "last-modified:", &value)) {
        a.lastModified = ParseHttpDate(value.c_str());
        a.hasLastModified = true;
    }
    const size_t tag = lowered.find("etag: \"");
    if (tag != std::string::npos) {
        // 7 is the length of the text searched for, opening quote included. A weak tag (W/"...")
        // does not match and leaves etag empty, as does a missing closing quote.
        const size_t open = tag + 7;
        const size_t close = header.find('"', open);
        if (close != std::string::npos)
            a.etag = header.substr(open, std::min<size_t>(close - open, 259));
    }
    a.answerClass = ANSWER_USABLE;
    return a;
}

FILETIME ParseHttpDate(const char* text) {
    FILETIME none{0, 0};
    if (!text)
        return none;
    const char* comma = std::strchr(text, ',');
    if (!comma)
        return none;
    std::string rest = comma + 1;
    TrimLeft(rest);
    // Seven characters cover day, month and the blanks around them, so the fixed offsets below
    // stay inside the string. In "06 Nov 1994 08:49:37 GMT" the day is at 0, the month at 3 and
    // the year at 7.
    if (rest.size() < 7)
        return none;
    SYSTEMTIME st{};
    st.wDay = WORD(std::atoi(rest.substr(0, 2).c_str()));
    static const char kMonths[] = "jan,feb,mar,apr,may,jun,jul,aug,sep,oct,nov,dec";
    const std::string month = Lower(rest.substr(3, 3));
    const char* found = month.size() == 3 ? std::strstr(kMonths, month.c_str()) : nullptr;
    // Each name takes four characters with its comma, so "nov" at offset 40 gives 40 / 4 + 1 = 11.
    // The remainder test rejects a match that straddles a comma, such as "an,".
    st.wMonth = WORD(found && (found - kMonths) % 4 == 0 ? (found - kMonths) / 4 + 1 : 1);
    std::string yearAndTime = rest.substr(7);
    TrimLeft(yearAndTime);
    const size_t gap = yearAndTime.find_first_of(" \t");
    if (gap == std::string::npos) {
        st.wYear = 2000;
    } else {
        st.wYear = WORD(std::atoi(yearAndTime.substr(0, gap).c_str()));
        const std::string time = yearAndTime.substr(gap + 1);
        // A shorter time is not read and leaves the zeroed fields, that is midnight.
        if (time.size() >= 8) {
            st.wHour = WORD(std::atoi(time.substr(0, 2).c_str()));
            st.wMinute = WORD(std::atoi(time.substr(3, 2).c_str()));
            st.wSecond = WORD(std::atoi(time.substr(6, 2).c_str()));
        }
    }
    FILETIME ft{};
    // Also catches fields that form no date, such as day 0 from text that is not a number.
    if (!SystemTimeToFileTime(&st, &ft))
        return none;
    return ft;
}

std::string Base64Encode(const std::string& in) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes. Three bytes become four characters of six bits each: "Man" gives "TWFu".
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v =
            (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    // One byte left over gives two characters and "==" ("M" becomes "TQ=="), two give three and
    // "=" ("Ma" becomes "TWE="). With nothing left, empty input included, neither branch runs.
    if (i + 1 == in.size()) {
        const unsigned v = (unsigned char)in[i] << 16;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        const unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += '=';
    }
    return out;
}

bool UrlDecode(const char* text, std::string* out) {
    std::string result;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p != '%') {
            result += *p;
            continue;
        }
        // p[2] is read only if p[1] is not the terminator, so the check never runs past the end of
        // the text.
        if (!p[1] || !p[2])
            return false;
        const char hex[3] = {p[1], p[2], 0};
        result += char(std::strtol(hex, nullptr, 16));
        // Skips the two digits; the loop's own step skips the "%", so "%41b" gives "Ab". On
        // failure the caller's string stays untouched.
        p += 2;
    }
    *out = result;
    return true;
}

} // namespace zovother
