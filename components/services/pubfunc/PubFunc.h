/*
 * Gives the program one object for shared work on text: parsing typed selections into arrays,
 * formatting values, and running modal dialogs for folders, find/replace and one-line input.
 * Callers reach it through IZovPubFunc, and the parsers take an error output beside their result.
 * The dialog operations ask ServicesApp() for the configuration and draw data at the time of the
 * call, so the class holds no copy of either. The two path helpers after the class name the files
 * that hold remembered folders and input tables.
 */
#pragma once
#include "interfaces/IZovPubFunc.h"

namespace zovother {

// The public functions component (IZovPubFunc). Its only state is the issue-label buffer;
// the prefix and folder buffers belong to the module.
class CPubFunc : public IZovPubFunc {
public:
    CPubFunc() = default;
    // Copying is ruled out, so the label buffer has one owner and a returned pointer belongs to
    // one known object.
    CPubFunc(const CPubFunc&) = delete;
    CPubFunc& operator=(const CPubFunc&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host) override;
    COLORREF GetValueColor(int value, int value2, float average) override;
    void FormatDrawInfo(char* out, char* nextOut) override;
    const char* GetSettingsPrefix(int flags) override;
    const char* GetIssueLabel(int x) override;
    // The result points to a static buffer that the next call overwrites, so copy it to keep it;
    // null means no folder was chosen. A null tag turns the remembering off.
    const char* BrowseFolder(const char* title, CWnd* owner, const char* initialFolder, const char* tag,
                             int prefixFlags) override;
    int ReplaceDialog(CString* find, CString* replacement, const char* caption, BOOL history) override;
    int ReplaceInEdit(CWnd* edit, const char* caption, BOOL history) override;
    int FindDialog(CString* find, const char* caption, BOOL history) override;
    int EditTextDialog(CString* text, int maxLength, const char* caption, const char* label, BOOL history) override;
    CString FormatFullWidth(int value, int width) override;
    void DeleteFiles(const char* folder, const char* pattern) override;
    int CopyToClipboard(const char* text) override;
    BOOL ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override;
    BOOL ParseSignedDigits(CString text, CIntArray* out, CString* error) override;
    BOOL ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override;
    BOOL ParseNumberList(CString* text, CUIntArray* out, UINT min, UINT max, CString* error) override;
    BOOL ParseArrangementList(int width, CString* alphabet, CString* text, CUIntArray* out, CString* error) override;
    BOOL ParseCountArrangement(int width, CString* alphabet, CString* text, CUIntArray* out, CString* error) override;
    BOOL ParseToleranceList(const char* text, CUIntArray* out, int conditionCount, char* error) override;
    int InputSelectionDialog(const char* key, const char* title, char* text, int size) override;
    BOOL ParseCodeList(int width, const BYTE* allowed, const char* text, char* error, BYTE** codes,
                       int* size) override;
    BOOL ParseSortedGroups(int width, const BYTE* allowed, const char* text, char* error, BYTE** codes,
                           int* size) override;
    BOOL ParseSumGroups(int total, int width, const BYTE* allowed, const char* text, char* error, BYTE** codes,
                        int* size) override;
    void FormatRangeText(int mode, CUIntArray* flags, char* out, int size) override;
    void Destroy(int flags) override;

private:
    // Private, so code outside the class can neither delete a CPubFunc nor hold one as a local
    // variable.
    ~CPubFunc() override = default;

    // Room for 63 characters and the terminator; zeroed at construction, so it reads as an empty
    // string before its first use.
    char m_issueLabel[64] = {};
};

// The file of remembered folders.
CString FolderMemoryPath();
// The input-selection tables of the open lottery: S3IS.ini in the configuration folder.
CString InputSelectTablePath();

}  // namespace zovother
