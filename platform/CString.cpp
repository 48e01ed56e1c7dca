/*
 * Implements a byte string holding GBK text, where a character takes one or more bytes and indexes
 * count bytes. Character boundaries cannot be told from a single byte, so character-aware methods
 * walk from a known boundary by GbkCharLen, mostly through ForEachChar, and test set membership
 * with InSet. Slicing and editing by index work on plain bytes after clamping. Several methods
 * build their result in a separate string and swap it in, which keeps the old text readable until
 * the work is done.
 */
#include "platform/CString.h"
#include "platform/Gbk.h"
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// Takes plain char: GBK bytes can be negative there, which the C library's isspace does not
// accept.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}
char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
} // namespace

// Calls f(pos, len) for successive characters until f returns false. The length is measured before
// the call, so f may overwrite the bytes of the current character, but it must not change the
// string's size, since n is read once. GbkCharLen has to return at least 1 or the loop would not
// end.
template <class F> void CString::ForEachChar(F&& f) const {
    size_t i = 0, n = m_s.size();
    while (i < n) {
        size_t len = size_t(GbkCharLen(m_s.data() + i, n - i));
        if (!f(i, len))
            return;
        i += len;
    }
}

// True when the character at pos (len bytes) is one of the characters of charSet.
bool CString::InSet(size_t pos, size_t len, const char* charSet) const {
    if (!charSet)
        return false;
    size_t n = std::strlen(charSet);
    for (size_t i = 0; i < n;) {
        size_t clen = size_t(GbkCharLen(charSet + i, n - i));
        // Lengths must agree as well as bytes, so a single-byte set character cannot match half of
        // a double-byte one.
        if (clen == len && std::memcmp(charSet + i, m_s.data() + pos, len) == 0)
            return true;
        i += clen;
    }
    return false;
}

// Copies exactly count bytes, embedded NULs included, so text must have that many readable bytes.
// A null text or a count of 0 or less gives an empty string.
CString::CString(const char* text, int count) {
    if (text && count > 0)
        m_s.assign(text, size_t(count));
}

CString& CString::operator=(const char* text) {
    // The text may point into this string.
    std::string copy(text ? text : "");
    m_s.swap(copy);
    return *this;
}

CString& CString::operator=(char ch) {
    m_s.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const {
    // An index equal to the length also yields NUL, as reading the terminator would.
    return (index >= 0 && size_t(index) < m_s.size()) ? m_s[size_t(index)] : '\0';
}

void CString::SetAt(int index, char ch) {
    if (index >= 0 && size_t(index) < m_s.size())
        m_s[size_t(index)] = ch;
}

// Grows the string but never shrinks it; added bytes are NUL and count towards the length until
// ReleaseBuffer trims them. After GetBuffer(100) on a 3-byte text, GetLength is 100. The pointer
// is good until the string next changes its storage.
char* CString::GetBuffer(int minLength) {
    if (minLength > 0 && size_t(minLength) > m_s.size())
        m_s.resize(size_t(minLength), '\0');
    return m_s.data();
}

char* CString::GetBufferSetLength(int length) {
    m_s.resize(length > 0 ? size_t(length) : 0, '\0');
    return m_s.data();
}

// A length beyond the current size is ignored, so this can shorten the text but not extend it.
void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0)
        m_s.resize(std::strlen(m_s.c_str()));
    else if (size_t(newLength) <= m_s.size())
        m_s.resize(size_t(newLength));
}

void CString::FormatV(const char* format, va_list args) {
    std::string out;
    m_s.swap(out); // an argument may be this string's own text: keep it alive until done
    m_s.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args) {
    if (!format)
        return;
    char small[512];
    va_list copy;
    // Formatting consumes a va_list, and a long result needs two passes, so each pass works on its
    // own copy of args.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // A formatting error and an empty result both leave the text as it was.
    if (n <= 0)
        return;
    // The returned length excludes the NUL: 511 bytes still fit in small, while 512 take the
    // second pass.
    if (size_t(n) < sizeof small) {
        m_s.append(small, size_t(n));
        return;
    }
    std::string big(size_t(n) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(big.data(), big.size(), format, copy);
    va_end(copy);
    m_s.append(big.data(), size_t(n));
}

void CString::Format(const char* format, ...) {
    std::string previous;
    previous.swap(m_s); // arguments may point into the old text
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Formats into a separate string first, so this text stays unchanged while the arguments are
    // read.
    CString tail;
    tail.AppendFormatV(format, args); // arguments may point into this text
    va_end(args);
    m_s += tail.m_s;
}

CString& CString::operator+=(const CString& text) {
    m_s += text.m_s;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text)
        m_s += std::string(text);
    return *this;
}

CString& CString::operator+=(char ch) {
    m_s += ch;
    return *this;
}

void CString::Append(const char* text, int count) {
    if (text && count > 0)
        m_s += std::string(text, size_t(count));
}

int CString::Compare(const char* text) const {
    // strcmp stops at the first NUL, so bytes after an embedded NUL do not count. The result is
    // reduced to -1, 0 or 1.
    int r = std::strcmp(m_s.c_str(), text ? text : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const {
    return GbkCompareNoCase(m_s.c_str(), text ? text : "");
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    int len = GetLength();
    first = std::clamp(first, 0, len);
    // Clamped after first, because the room left depends on it: on 6 bytes, Mid(4, 10) gives first
    // 4 and count 2. A negative count gives an empty string.
    count = std::clamp(count, 0, len - first);
    return CString(m_s.substr(size_t(first), size_t(count)));
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    int len = GetLength();
    count = std::clamp(count, 0, len);
    return CString(m_s.substr(size_t(len - count)));
}

CString CString::SpanIncluding(const char* charSet) const {
    // Stays 0 when the first character is outside the set, which gives an empty result.
    size_t end = 0;
    ForEachChar([&](size_t pos, size_t len) {
        if (!InSet(pos, len, charSet))
            return false;
        end = pos + len;
        return true;
    });
    return CString(m_s.substr(0, end));
}

CString CString::SpanExcluding(const char* charSet) const {
    // With no set character found, or a null set, the whole text is returned.
    size_t end = m_s.size();
    ForEachChar([&](size_t pos, size_t len) {
        if (InSet(pos, len, charSet)) {
            end = pos;
            return false;
        }
        return true;
    });
    return CString(m_s.substr(0, end));
}

// start must lie on a character boundary, as 0 and the values left by earlier calls do. With
// "a,,b" and ",", the calls return "a" (start 2), then "b" (start 5), then an empty string with
// start -1. Runs of delimiters therefore give no empty tokens.
CString CString::Tokenize(const char* delimiters, int& start) const {
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    if (!delimiters || !*delimiters) {
        CString rest = Mid(start);
        // One past the length, so the next call reports the end.
        start = GetLength() + 1;
        return rest;
    }
    size_t n = m_s.size(), i = size_t(start);
    auto isDelim = [&](size_t pos, size_t len) { return InSet(pos, len, delimiters); };
    while (i < n) {
        size_t len = size_t(GbkCharLen(m_s.data() + i, n - i));
        if (!isDelim(i, len))
            break;
        i += len;
    }
    if (i >= n) {
        start = -1;
        return CString();
    }
    size_t from = i;
    while (i < n) {
        size_t len = size_t(GbkCharLen(m_s.data() + i, n - i));
        if (isDelim(i, len))
            break;
        i += len;
    }
    // Past the whole delimiter: a double-byte delimiter must not leave start on its trail byte.
    start = int(i < n ? i + size_t(GbkCharLen(m_s.data() + i, n - i)) : i + 1);
    return CString(m_s.substr(from, i - from));
}

int CString::Find(char ch, int start) const {
    int found = -1;
    if (start < 0)
        start = 0;
    // The walk begins at byte 0 even for a later start, since start itself may fall on a trail
    // byte.
    ForEachChar([&](size_t pos, size_t len) {
        if (pos >= size_t(start) && len == 1 && m_s[pos] == ch) {
            found = int(pos);
            return false;
        }
        return true;
    });
    return found;
}

int CString::Find(const char* sub, int start) const {
    if (start < 0)
        start = 0;
    if (start > GetLength())
        return -1;
    size_t subLen = sub ? std::strlen(sub) : 0;
    // An empty or null sub matches at start, even when start equals the length.
    if (subLen == 0)
        return start;
    int found = -1;
    ForEachChar([&](size_t pos, size_t) {
        if (pos >= size_t(start) && m_s.compare(pos, subLen, sub) == 0) {
            found = int(pos);
            return false;
        }
        // Goes on only while a match could still fit at a later position: with 5 bytes and a
        // 2-byte sub, the walk ends after position 3.
        return pos + subLen < m_s.size();
    });
    return found;
}

int CString::ReverseFind(char ch) const {
    int found = -1;
    // Walks forward over the whole text and keeps the last hit, because boundaries cannot be found
    // from the end.
    ForEachChar([&](size_t pos, size_t len) {
        if (len == 1 && m_s[pos] == ch)
            found = int(pos);
        return true;
    });
    return found;
}

int CString::FindOneOf(const char* charSet) const {
    int found = -1;
    ForEachChar([&](size_t pos, size_t len) {
        if (InSet(pos, len, charSet)) {
            found = int(pos);
            return false;
        }
        return true;
    });
    return found;
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    std::string& s = m_s;
    ForEachChar([&](size_t pos, size_t len) {
        if (len == 1 && s[pos] == oldCh) {
            s[pos] = newCh;
            ++count;
        }
        return true;
    });
    return count;
}

// Matches are tested at character boundaries and do not overlap, and inserted text is not searched
// again: replacing "aa" by "b" in "aaa" gives "ba" and returns 1.
int CString::Replace(const char* oldText, const char* newText) {
    size_t oldLen = oldText ? std::strlen(oldText) : 0;
    if (oldLen == 0)
        return 0;
    std::string repl(newText ? newText : "");
    std::string out;
    int count = 0;
    size_t i = 0, n = m_s.size();
    while (i < n) {
        if (m_s.compare(i, oldLen, oldText) == 0) {
            out += repl;
            i += oldLen;
            ++count;
            continue;
        }
        size_t len = size_t(GbkCharLen(m_s.data() + i, n - i));
        out.append(m_s, i, len);
        i += len;
    }
    if (count)
        m_s.swap(out);
    return count;
}

int CString::Remove(char ch) {
    std::string out;
    int count = 0;
    ForEachChar([&](size_t pos, size_t len) {
        if (len == 1 && m_s[pos] == ch)
            ++count;
        else
            out.append(m_s, pos, len);
        return true;
    });
    if (count)
        m_s.swap(out);
    return count;
}

int CString::Insert(int index, char ch) {
    // A negative index inserts at the front, one past the end appends.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(size_t(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text) {
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_s.insert(size_t(index), std::string(text));
    return GetLength();
}

int CString::Delete(int index, int count) {
    int len = GetLength();
    index = std::clamp(index, 0, len);
    // Limits the removal to what follows index: on 6 bytes, Delete(4, 10) removes 2.
    count = std::clamp(count, 0, len - index);
    m_s.erase(size_t(index), size_t(count));
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_s.size() && IsSpace(m_s[i]))
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char ch) {
    char set[2] = {ch, '\0'};
    // A NUL would make an empty set, so the text is returned untouched.
    return ch ? TrimLeft(set) : *this;
}

CString& CString::TrimLeft(const char* charSet) {
    // Remains the full length when every character is in the set, which then erases the whole
    // text.
    size_t end = m_s.size();
    ForEachChar([&](size_t pos, size_t len) {
        if (InSet(pos, len, charSet))
            return true;
        end = pos;
        return false;
    });
    m_s.erase(0, end);
    return *this;
}

CString& CString::TrimRight() {
    // Whitespace is ASCII, and a trail byte is never ASCII whitespace, so a plain scan is safe.
    size_t n = m_s.size();
    while (n > 0 && IsSpace(m_s[n - 1]))
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimRight(char ch) {
    char set[2] = {ch, '\0'};
    return ch ? TrimRight(set) : *this;
}

CString& CString::TrimRight(const char* charSet) {
    // The last run of set characters, found walking forward so trail bytes stay whole.
    size_t keep = 0;
    ForEachChar([&](size_t pos, size_t len) {
        if (!InSet(pos, len, charSet))
            keep = pos + len;
        return true;
    });
    m_s.resize(keep);
    return *this;
}

CString& CString::MakeUpper() {
    std::string& s = m_s;
    ForEachChar([&](size_t pos, size_t len) {
        // Trail bytes can have the values of ASCII letters; changing one would turn the character
        // into another.
        if (len == 1)
            s[pos] = AsciiUpper(s[pos]);
        return true;
    });
    return *this;
}

CString& CString::MakeLower() {
    std::string& s = m_s;
    ForEachChar([&](size_t pos, size_t len) {
        if (len == 1)
            s[pos] = AsciiLower(s[pos]);
        return true;
    });
    return *this;
}

CString& CString::MakeReverse() {
    // Reverse by characters, so double-byte characters stay readable.
    std::string out(m_s.size(), '\0');
    size_t w = m_s.size();
    ForEachChar([&](size_t pos, size_t len) {
        // Fills out from the back while reading from the front. For "ab" followed by a double-byte
        // character, w goes 4, 3, 2, 0, and the last character lands at bytes 0 and 1 in its
        // original byte order.
        w -= len;
        std::memcpy(out.data() + w, m_s.data() + pos, len);
        return true;
    });
    m_s.swap(out);
    return *this;
}

CString operator+(const CString& a, const CString& b) {
    return CString(a.str() + b.str());
}
CString operator+(const CString& a, const char* b) {
    // std::string does not accept a null pointer, so null is joined as empty text.
    return CString(a.str() + (b ? b : ""));
}
CString operator+(const char* a, const CString& b) {
    return CString((a ? a : "") + b.str());
}
CString operator+(const CString& a, char b) {
    return CString(a.str() + b);
}
CString operator+(char a, const CString& b) {
    return CString(std::string(1, a) + b.str());
}

QString ToQString(const CString& text) {
    // Passes the bytes by str(), so the length goes along and an embedded NUL does not end the
    // text at this call.
    return GbkToQString(text.str());
}
CString FromQString(const QString& text) {
    return CString(QStringToGbk(text));
}
