#pragma once
#include <vector>
#include "platform/CString.h"

namespace zovother {

// The recent find and replacement texts of the find/replace dialog ("ZovReplace.log"): find
// entries, then a marker line and the replacement entries, newest first, one line each with
// CR LF inside an entry stored as the four characters \r\n.
class CReplaceHistory {
public:
    static constexpr int kMaxEntries = 10;
    static constexpr const char* kMarker = "[RRRRRREEEEpppllaceeee]";

    // A missing file leaves both lists as they are.
    bool Load(const char* path);
    // A file that cannot be written is skipped silently.
    void Save(const char* path) const;
    // Moves an equal entry to the top instead of adding a second copy; keeps the 10 newest.
    static void Add(std::vector<CString>& list, const CString& text);
    static CString Escape(const CString& text);
    static CString Unescape(const CString& entry);

    std::vector<CString> finds;
    std::vector<CString> replacements;
};

// Every occurrence of find in text replaced, left to right, without overlaps.
CString ReplaceAll(const CString& text, const CString& find, const CString& replacement);

}  // namespace zovother
