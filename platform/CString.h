#pragma once
#include "platform/Types.h"
#include <cstdarg>
#include <string>
#include <string_view>

class QString;

// Text of the suite: GBK bytes, NUL-terminated, lengths and indexes in bytes.
// Searching, trimming and case changes step over double-byte characters as a whole, so a trail
// byte that happens to equal '\\', 'A' or a delimiter is never taken for that character.
// Indexes out of range are clamped, never undefined.
class PLATFORM_API CString {
public:
    CString() = default;
    CString(const char* text) : m_s(text ? text : "") {}
    CString(const char* text, int count);
    CString(char ch, int repeat = 1) : m_s(repeat > 0 ? size_t(repeat) : 0, ch) {}
    explicit CString(std::string text) : m_s(std::move(text)) {}
    explicit CString(std::string_view text) : m_s(text) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char ch);

    // Length and access.
    int GetLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator LPCTSTR() const { return m_s.c_str(); }
    LPCTSTR GetString() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }

    // The buffer holds at least minLength bytes plus a NUL; ReleaseBuffer(-1) takes the length
    // up to the first NUL, ReleaseBuffer(n) sets it to n.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Formatting (printf rules; pass texts as LPCTSTR).
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
    void AppendFormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    // Concatenation.
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    void Append(const char* text, int count);

    // Comparison: Compare is byte order, CompareNoCase folds ASCII letters only.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // Extraction.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;
    // Next token after skipping leading delimiters; start moves past it, and becomes -1 (with an
    // empty result) when no token is left.
    CString Tokenize(const char* delimiters, int& start) const;

    // Searching: -1 when not found; positions are byte indexes of whole characters.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // Changes; each returns what its counterpart does (counts or the new length).
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* charSet);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* charSet);
    CString& Trim() { return TrimRight().TrimLeft(); }
    CString& Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }
    CString& Trim(const char* charSet) { return TrimRight(charSet).TrimLeft(charSet); }
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

private:
    // Byte offset of every character boundary is found by walking from the start.
    template <class F> void ForEachChar(F&& f) const;
    bool InSet(size_t pos, size_t len, const char* charSet) const;

    std::string m_s;
};

PLATFORM_API CString operator+(const CString& a, const CString& b);
PLATFORM_API CString operator+(const CString& a, const char* b);
PLATFORM_API CString operator+(const char* a, const CString& b);
PLATFORM_API CString operator+(const CString& a, char b);
PLATFORM_API CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}
inline bool operator==(const CString& a, const char* b) {
    return a.Compare(b) == 0;
}
inline bool operator==(const char* a, const CString& b) {
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}
inline bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}
inline bool operator!=(const char* a, const CString& b) {
    return !(a == b);
}
inline bool operator<(const CString& a, const CString& b) {
    return a.str() < b.str();
}
inline bool operator<(const CString& a, const char* b) {
    return a.Compare(b) < 0;
}
inline bool operator<(const char* a, const CString& b) {
    return b.Compare(a) > 0;
}
inline bool operator>(const CString& a, const CString& b) {
    return b < a;
}
inline bool operator<=(const CString& a, const CString& b) {
    return !(b < a);
}
inline bool operator>=(const CString& a, const CString& b) {
    return !(a < b);
}

// Crossings to Qt (UTF-16) at the edges: controls, drawing, the clipboard.
PLATFORM_API QString ToQString(const CString& text);
PLATFORM_API CString FromQString(const QString& text);
