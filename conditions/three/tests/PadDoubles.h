#pragma once
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include <string>
#include <vector>

// Doubles of the input pad and of the input selection that record what the pages ask of
// them; the selection answers with a fixed text. Installed in the module for one test.
namespace tritest {

class RecordingPad : public IInput {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = InputComponentKey(); }
    int Initialize(IZovMain*, int) override { return 1; }
    CWnd* Show(int nCmdShow) override {
        shown = nCmdShow;
        open = true;
        return nullptr;
    }
    void Hide() override { open = false; }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int SetAutoSeparator(const char* text, int width) override {
        separator = std::string(text ? text : "") + "/" + std::to_string(width);
        return width;
    }
    void AddKey(const char* caption, const char* insert) override {
        keys += std::string(caption) + "=" + insert + " ";
    }
    BOOL IsWindow() override { return open; }
    BOOL Create(HWND parent, CWnd* edit, const char* word, int set) override {
        ++creates;
        owner = parent;
        target = edit;
        keyword = word ? word : "";
        keySet = set;
        return TRUE;
    }
    void Reserved(int, int, int) override {}
    int SetKeyLayout(int, int) override { return 0; }
    void SetFreeInput(BOOL) override {}
    void Destroy(int) override {}

    int creates = 0, keySet = 0, shown = 0;
    bool open = false;
    HWND owner = nullptr;
    CWnd* target = nullptr;
    std::string keyword, keys, separator;
};

class RecordingSelection : public IZovPubFunc {
public:
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = PubFuncComponentKey(); }
    int Initialize(IZovMain*) override { return 1; }
    COLORREF GetValueColor(int, int, float) override { return 0; }
    void FormatDrawInfo(char*, char*) override {}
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
    BOOL ParseToleranceList(const char*, CUIntArray*, int, char*) override { return FALSE; }
    int InputSelectionDialog(const char* k, const char* t, char* text, int s) override {
        key = k;
        title = t;
        handed = text;
        size = s;
        std::snprintf(text, size_t(s), "%s", answer.c_str());
        return 1;
    }
    BOOL ParseCodeList(int, const BYTE*, const char*, char*, BYTE**, int*) override { return FALSE; }
    BOOL ParseSortedGroups(int, const BYTE*, const char*, char*, BYTE**, int*) override { return FALSE; }
    BOOL ParseSumGroups(int, int, const BYTE*, const char*, char*, BYTE**, int*) override { return FALSE; }
    void FormatRangeText(int, CUIntArray*, char*, int) override {}
    void Destroy(int) override {}

    std::string key, title, handed, answer = "1,2";
    int size = 0;
};

// Puts the doubles into the module's application object while alive.
struct PadAndSelection {
    PadAndSelection() : input(TriSiftApp().m_input), pub(TriSiftApp().m_pubFunc) {
        TriSiftApp().m_input = &pad;
        TriSiftApp().m_pubFunc = &selection;
    }
    ~PadAndSelection() {
        TriSiftApp().m_input = input;
        TriSiftApp().m_pubFunc = pub;
    }
    RecordingPad pad;
    RecordingSelection selection;
    IInput* input;
    IZovPubFunc* pub;
};

} // namespace tritest
