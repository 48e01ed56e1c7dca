/*
 * Keeps the find and replacement histories in a text file and does the replacing itself. A dialog
 * loads the lists, shows entries through Unescape, puts new texts in with Add and writes both
 * lists back with Save. Entries stay escaped in memory as well as on disk, so that each one fits
 * on a single line.
 */
#include "components/services/pubfunc/ReplaceHistory.h"
#include <string>
#include "platform/File.h"

namespace zovother {

// Reads the whole file, then splits it at line feeds, dropping a trailing carriage return. The
// lists are cleared after the file has opened, which is what lets a failed open leave them alone.
bool CReplaceHistory::Load(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    std::string bytes;
    char chunk[4096];
    for (UINT got; (got = file.Read(chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, got);
    finds.clear();
    replacements.clear();
    std::vector<CString>* target = &finds;
    size_t start = 0;
    // The last line needs no line feed. After a final one, start equals the size and yields an
    // empty line, which is skipped like other empty lines.
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == kMarker)
            target = &replacements;
        else if (!line.empty())
            target->push_back(CString(line));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

// The marker is written just when there are replacements; Load treats its absence as an empty
// replacement list.
void CReplaceHistory::Save(const char* path) const {
    std::string bytes;
    for (const CString& entry : finds)
        bytes += entry.str() + "\r\n";
    if (!replacements.empty()) {
        bytes += std::string(kMarker) + "\r\n";
        for (const CString& entry : replacements)
            bytes += entry.str() + "\r\n";
    }
    WriteFileAtomic(path, bytes.data(), bytes.size(), false);
}

CString CReplaceHistory::Escape(const CString& text) {
    CString escaped = text;
    escaped.Replace("\r\n", "\\r\\n");
    return escaped;
}

CString CReplaceHistory::Unescape(const CString& entry) {
    CString text = entry;
    text.Replace("\\r\\n", "\r\n");
    return text;
}

// The comparison uses the escaped form, as that is what the list holds. Adding "c" to a, b, c
// gives c, a, b; adding an eleventh different text drops the last. Empty text is ignored.
void CReplaceHistory::Add(std::vector<CString>& list, const CString& text) {
    if (text.IsEmpty())
        return;
    CString entry = Escape(text);
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == entry) {
            list.erase(list.begin() + long(i));
            break;
        }
    list.insert(list.begin(), entry);
    if (list.size() > size_t(kMaxEntries))
        list.resize(size_t(kMaxEntries));
}

// Replacing "aa" by "b" in "aaa" gives "ba": the search goes on behind the hit, and inserted text
// is never searched again.
CString ReplaceAll(const CString& text, const CString& find, const CString& replacement) {
    // An empty find text would never move the position forward, so the text comes back unchanged.
    if (find.IsEmpty())
        return text;
    CString result;
    int at = 0;
    for (int hit; (hit = text.Find(find, at)) >= 0; at = hit + find.GetLength()) {
        result += text.Mid(at, hit - at);
        result += replacement;
    }
    result += text.Mid(at);
    return result;
}

}  // namespace zovother
