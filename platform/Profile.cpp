#include "platform/Profile.h"
#include "platform/File.h"
#include "platform/Gbk.h"
#include "platform/LastError.h"
#include "platform/Path.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
std::mutex g_profileLock; // one reader or writer of profile files at a time in this process

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && (IsBlank(s[e - 1]) || s[e - 1] == '\r'))
        --e;
    return s.substr(b, e - b);
}

bool SameName(const std::string& a, const char* b) {
    return GbkCompareNoCase(a, b) == 0;
}

struct Line {
    enum Kind { kOther, kSection, kKey } kind = kOther;
    std::string text;  // as in the file, without the line end
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed, quotes kept
};

Line Parse(std::string text) {
    Line l;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    l.text = std::move(text);
    std::string t = Trim(l.text);
    if (t.empty() || t[0] == ';')
        return l;
    if (t[0] == '[') {
        // A ']' that is the trail byte of a double-byte character does not close the name.
        size_t close = std::string::npos;
        for (size_t i = 1; i < t.size();) {
            size_t len = size_t(GbkCharLen(t.data() + i, t.size() - i));
            if (len == 1 && t[i] == ']') {
                close = i;
                break;
            }
            i += len;
        }
        l.kind = Line::kSection;
        l.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return l;
    }
    size_t eq = t.find('=');
    if (eq == std::string::npos)
        return l;
    l.kind = Line::kKey;
    l.name = Trim(t.substr(0, eq));
    l.value = Trim(t.substr(eq + 1));
    return l;
}

struct Profile {
    std::vector<Line> lines;
    bool exists = false;
    bool unusable = false; // the name is a folder or some other thing that is not a file

    // Line ranges [begin, end) of the sections with this name: the lines after each header.
    std::vector<std::pair<size_t, size_t>> Sections(const char* name) const {
        std::vector<std::pair<size_t, size_t>> out;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind != Line::kSection || !SameName(lines[i].name, name))
                continue;
            size_t e = i + 1;
            while (e < lines.size() && lines[e].kind != Line::kSection)
                ++e;
            out.emplace_back(i + 1, e);
        }
        return out;
    }

    const Line* FindKey(const char* section, const char* key) const {
        for (auto [b, e] : Sections(section))
            for (size_t i = b; i < e; ++i)
                if (lines[i].kind == Line::kKey && SameName(lines[i].name, key))
                    return &lines[i];
        return nullptr;
    }
};

Profile Load(LPCSTR fileName) {
    Profile p;
    std::string os = ToOsPath(fileName);
    // A folder opens as a stream on Linux and then throws on the first read.
    struct stat st {};
    if (::stat(os.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        p.unusable = true;
        return p;
    }
    std::ifstream in(os, std::ios::binary);
    if (!in)
        return p;
    std::string content;
    try {
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        p.unusable = true;
        return p;
    }
    if (in.bad()) {
        p.unusable = true;
        return p;
    }
    p.exists = true;
    // Lines end in CR LF, LF or a CR alone.
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = content.size();
        p.lines.push_back(Parse(content.substr(start, end - start)));
        start = end + (content.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return p;
}

BOOL Save(LPCSTR fileName, const Profile& p) {
    std::string out;
    for (const Line& l : p.lines) {
        out += l.text;
        out += "\r\n";
    }
    // Not flushed to disk: callers such as the download record write many keys in a row. Settings
    // files hold a user's proxy, addresses and choices: nobody else reads them.
    return WriteFileAtomic(fileName, out.data(), out.size(), false, true);
}

std::string Unquote(const std::string& v) {
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        return v.substr(1, v.size() - 2);
    return v;
}

// Bytes of text that fit in room bytes without cutting a character.
size_t FitWhole(const std::string& text, size_t room) {
    size_t i = 0;
    while (i < text.size()) {
        size_t len = size_t(GbkCharLen(text.data() + i, text.size() - i));
        if (i + len > room)
            break;
        i += len;
    }
    return i;
}

DWORD CopyValue(const std::string& value, LPSTR buffer, DWORD size) {
    if (!buffer || size == 0)
        return 0;
    if (value.size() < size) {
        std::memcpy(buffer, value.c_str(), value.size() + 1);
        return DWORD(value.size());
    }
    size_t n = FitWhole(value, size - 1);
    std::memcpy(buffer, value.data(), n);
    std::memset(buffer + n, 0, size - n);
    return size - 1;
}

// fullIsCut: a list that exactly fills the buffer counts as cut (the section-name list does).
DWORD CopyList(const std::vector<std::string>& items, LPSTR buffer, DWORD size, bool fullIsCut = false) {
    if (!buffer || size == 0)
        return 0;
    size_t total = 1;
    for (const std::string& s : items)
        total += s.size() + 1;
    if (items.empty())
        total = 2; // an empty list is two NULs as well
    if (total < size || (total == size && !(fullIsCut && !items.empty()))) {
        char* p = buffer;
        for (const std::string& s : items) {
            std::memcpy(p, s.c_str(), s.size() + 1);
            p += s.size() + 1;
        }
        *p = '\0';
        if (items.empty() && size > 1)
            p[1] = '\0';
        return DWORD(items.empty() ? 0 : total - 1);
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    // Cut: as many whole strings and characters as leave room for the two closing NULs.
    size_t room = size - 2, pos = 0;
    for (const std::string& s : items) {
        if (pos >= room)
            break;
        size_t n = FitWhole(s, room - pos);
        std::memcpy(buffer + pos, s.data(), n);
        pos += n;
        if (n < s.size())
            break;
        if (pos < room)
            buffer[pos++] = '\0';
    }
    std::memset(buffer + pos, 0, size - pos);
    return size - 2;
}

std::string TrimTrailingBlanks(const char* s) {
    std::string t(s ? s : "");
    while (!t.empty() && IsBlank(t.back()))
        t.pop_back();
    return t;
}

void AddUnique(std::vector<std::string>& list, const std::string& name) {
    for (const std::string& s : list)
        if (SameName(s, name.c_str()))
            return;
    list.push_back(name);
}

// Index after the last non-blank line of a section's range, where a new key goes.
size_t InsertPoint(const Profile& p, size_t begin, size_t end) {
    size_t at = begin;
    for (size_t i = begin; i < end; ++i)
        if (!Trim(p.lines[i].text).empty())
            at = i + 1;
    return at;
}

bool FolderMissing(LPCSTR fileName) {
    CString folder = PathFolder(fileName);
    if (folder.IsEmpty())
        return false;
    DWORD a = GetFileAttributes(folder);
    return a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY);
}
} // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                              LPCSTR fileName) {
    if (!fileName) {
        // Without a file the system's own settings are read, and they hold none of the suite's
        // keys: a key gives its default, a list is empty.
        if (section && key) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return CopyValue(TrimTrailingBlanks(defaultValue), buffer, size);
        }
        SetLastError(ERROR_INVALID_PARAMETER);
        return CopyList({}, buffer, size);
    }
    std::lock_guard<std::mutex> g(g_profileLock);
    Profile p = Load(fileName);
    if (!section) {
        std::vector<std::string> names;
        for (const Line& l : p.lines)
            if (l.kind == Line::kSection)
                AddUnique(names, l.name);
        return CopyList(names, buffer, size, true);
    }
    if (!key) {
        std::vector<std::string> keys;
        for (auto [b, e] : p.Sections(section))
            for (size_t i = b; i < e; ++i)
                if (p.lines[i].kind == Line::kKey)
                    AddUnique(keys, p.lines[i].name);
        return CopyList(keys, buffer, size);
    }
    const Line* found = p.FindKey(section, key);
    SetLastError(found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    return CopyValue(found ? Unquote(found->value) : TrimTrailingBlanks(defaultValue), buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    char buf[64];
    if (GetPrivateProfileString(section, key, "", buf, sizeof buf, fileName) == 0)
        return UINT(defaultValue);
    const char* s = buf;
    while (IsBlank(*s))
        ++s;
    bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    long long v = 0;
    while (*s >= '0' && *s <= '9' && v < 0x7FFFFFFFFFLL)
        v = v * 10 + (*s++ - '0');
    return UINT(uint32_t(negative ? -v : v));
}

DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName) {
    if (!section || !fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return CopyList({}, buffer, size);
    }
    std::lock_guard<std::mutex> g(g_profileLock);
    Profile p = Load(fileName);
    std::vector<std::string> items;
    for (auto [b, e] : p.Sections(section))
        for (size_t i = b; i < e; ++i) {
            const Line& l = p.lines[i];
            if (l.kind == Line::kKey)
                items.push_back(l.name + "=" + l.value);
            else if (std::string t = Trim(l.text); !t.empty() && t[0] != ';')
                items.push_back(t);
        }
    return CopyList(items, buffer, size);
}

DWORD GetPrivateProfileSectionNames(LPSTR buffer, DWORD size, LPCSTR fileName) {
    return GetPrivateProfileString(nullptr, nullptr, nullptr, buffer, size, fileName);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!section || !fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(g_profileLock);
    Profile p = Load(fileName);
    if (p.unusable) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    bool changed = false;
    if (!key || !value) {
        // Removal, from the end so ranges found first stay valid.
        auto sections = p.Sections(section);
        for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
            auto [b, e] = *it;
            if (!key) {
                p.lines.erase(p.lines.begin() + long(b - 1), p.lines.begin() + long(e));
                changed = true;
                continue;
            }
            for (size_t i = e; i-- > b;)
                if (p.lines[i].kind == Line::kKey && SameName(p.lines[i].name, key)) {
                    p.lines.erase(p.lines.begin() + long(i));
                    changed = true;
                }
        }
        return changed ? Save(fileName, p) : TRUE;
    }
    if (!p.exists && FolderMissing(fileName)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    for (auto [b, e] : p.Sections(section))
        for (size_t i = b; i < e; ++i) {
            Line& l = p.lines[i];
            if (l.kind == Line::kKey && SameName(l.name, key)) {
                l = Parse(l.name + "=" + value);
                return Save(fileName, p);
            }
        }
    Line entry = Parse(std::string(key) + "=" + value);
    auto sections = p.Sections(section);
    if (sections.empty()) {
        p.lines.push_back(Parse("[" + std::string(section) + "]"));
        p.lines.push_back(entry);
    } else {
        size_t at = InsertPoint(p, sections[0].first, sections[0].second);
        p.lines.insert(p.lines.begin() + long(at), entry);
    }
    return Save(fileName, p);
}

BOOL WritePrivateProfileSection(LPCSTR section, LPCSTR lines, LPCSTR fileName) {
    if (!section || !fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!lines)
        return WritePrivateProfileString(section, nullptr, nullptr, fileName);
    std::lock_guard<std::mutex> g(g_profileLock);
    Profile p = Load(fileName);
    if (p.unusable) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (!p.exists && FolderMissing(fileName)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    std::vector<Line> fresh;
    for (const char* s = lines; *s; s += std::strlen(s) + 1)
        fresh.push_back(Parse(s));
    auto sections = p.Sections(section);
    if (sections.empty()) {
        p.lines.push_back(Parse("[" + std::string(section) + "]"));
        p.lines.insert(p.lines.end(), fresh.begin(), fresh.end());
        return Save(fileName, p);
    }
    // The first section takes the new lines (keeping the blank lines after it); later
    // duplicates of it go.
    for (size_t k = sections.size(); k-- > 1;)
        p.lines.erase(p.lines.begin() + long(sections[k].first - 1),
                      p.lines.begin() + long(sections[k].second));
    auto [b, e] = sections[0];
    size_t keepFrom = InsertPoint(p, b, e);
    p.lines.erase(p.lines.begin() + long(b), p.lines.begin() + long(keepFrom));
    p.lines.insert(p.lines.begin() + long(b), fresh.begin(), fresh.end());
    return Save(fileName, p);
}
