/*
 * Stands in for the shared helper functions, with two that do real work: a parser for lists of
 * counts and an input selection that a test can answer. Both record what they were handed, so a
 * test can check the caller's side as well. The other calls give fixed empty or failing answers,
 * and those that return text through a buffer leave it an empty string.
 */
#pragma once
#include <cstdio>
#include <optional>
#include <string>
#include <vector>
#include "interfaces/IZovPubFunc.h"

namespace doubles {

// Reads comma-separated counts, refusing what the real parser refuses for the cases tests use.
// Records what the input selection is handed; with m_selectionAnswer set it writes that back.
class PubFuncDouble : public IZovPubFunc {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = PubFuncComponentKey(); }
    int Initialize(IZovMain*) override { return 1; }
    COLORREF GetValueColor(int, int, float) override { return 0; }
    void FormatDrawInfo(char* out, char* next) override {
        *out = 0;
        *next = 0;
    }
    const char* GetSettingsPrefix(int) override { return ""; }
    const char* GetIssueLabel(int) override { return ""; }
    const char* BrowseFolder(const char*, CWnd*, const char*, const char*, int) override { return nullptr; }
    int ReplaceDialog(CString*, CString*, const char*, BOOL) override { return 0; }
    int ReplaceInEdit(CWnd*, const char*, BOOL) override { return 0; }
    int FindDialog(CString*, const char*, BOOL) override { return 0; }
    int EditTextDialog(CString*, int, const char*, const char*, BOOL) override { return 0; }
    CString FormatFullWidth(int, int) override { return CString(); }
    void DeleteFiles(const char*, const char*) override {}
    int CopyToClipboard(const char*) override { return 0; }
    BOOL ParseDigitFlags(CString*, CUIntArray*, int, int, CString*) override { return FALSE; }
    BOOL ParseSignedDigits(CString, CIntArray*, CString*) override { return FALSE; }
    BOOL ParseNumberFlags(CString*, CUIntArray*, int, int, CString*) override { return FALSE; }
    BOOL ParseNumberList(CString*, CUIntArray*, UINT, UINT, CString*) override { return FALSE; }
    BOOL ParseArrangementList(int, CString*, CString*, CUIntArray*, CString*) override { return FALSE; }
    BOOL ParseCountArrangement(int, CString*, CString*, CUIntArray*, CString*) override { return FALSE; }
    BOOL ParseToleranceList(const char* text, CUIntArray* out, int count, char* error) override {
        // Recorded before parsing, so a refused text leaves its count here too.
        m_counts.push_back(count);
        std::vector<int> values;
        // Commas are merely skipped, so empty entries do no harm: ",2,,3" gives 2 and 3. Any other
        // character that isn't a digit, a space or a sign included, refuses the whole text.
        for (const char* p = text; *p;) {
            if (*p == ',') {
                ++p;
                continue;
            }
            if (*p < '0' || *p > '9') {
                std::snprintf(error, PARSER_ERROR_SIZE, "%s", "输入格式不正确！");
                return FALSE;
            }
            int v = 0;
            while (*p >= '0' && *p <= '9')
                v = v * 10 + (*p++ - '0');
            // The limit itself is allowed: with count 5, "5" passes and "6" is refused.
            if (v > count) {
                std::snprintf(error, PARSER_ERROR_SIZE,
                              "容错数（%d）必须小于或等于允许容错的条件项数（%d）！", v, count);
                return FALSE;
            }
            values.push_back(v);
        }
        // Reached with no values for an empty text or one of commas only.
        if (values.empty()) {
            std::snprintf(error, PARSER_ERROR_SIZE, "%s", "您没有输入有效数字！");
            return FALSE;
        }
        // Written only after the whole text has passed, so a refusal leaves out unchanged. The
        // values are added behind those already in out, in the order typed and with duplicates
        // kept.
        for (int v : values)
            out->Add(UINT(v));
        return TRUE;
    }
    int InputSelectionDialog(const char* key, const char* title, char* text, int size) override {
        m_selectionKey = key ? key : "";
        m_selectionTitle = title ? title : "";
        // Must be copied before the answer is written, because text is both the input and the
        // output buffer.
        m_selectionHanded = text ? text : "";
        m_selectionSize = size;
        // An answer longer than size - 1 bytes is cut to fit, closing zero included.
        if (m_selectionAnswer && text && size > 0)
            std::snprintf(text, size_t(size), "%s", m_selectionAnswer->c_str());
        return 1;
    }
    BOOL ParseCodeList(int, const BYTE*, const char*, char*, BYTE**, int*) override { return FALSE; }
    BOOL ParseSortedGroups(int, const BYTE*, const char*, char*, BYTE**, int*) override { return FALSE; }
    BOOL ParseSumGroups(int, int, const BYTE*, const char*, char*, BYTE**, int*) override { return FALSE; }
    void FormatRangeText(int, CUIntArray*, char* out, int size) override {
        if (size > 0)
            *out = 0;
    }
    void Destroy(int) override {}

    std::vector<int> m_counts;
    std::string m_selectionKey, m_selectionTitle, m_selectionHanded;
    int m_selectionSize = 0;
    // Being optional, it tells an empty answer, which clears the caller's text, from no answer,
    // which leaves the text alone.
    std::optional<std::string> m_selectionAnswer;
};

}  // namespace doubles
