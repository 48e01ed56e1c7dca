#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class CWnd;
class IZovMain;

inline ComponentKey PubFuncComponentKey() { return ComponentKey::Make("ZovOther.dll", "IZovPubFunc"); }

// Signed values of ParseSignedDigits.
class CIntArray : public CTypedArray<int> {};

// Sizes of the caller buffers the text builders fill; they never write past them.
enum : int {
    DRAWINFO_TEXT_SIZE = 256,   // FormatDrawInfo out: status-bar pane 0
    DRAWINFO_NEXT_SIZE = 64,    // FormatDrawInfo nextOut: pane 1
    PARSER_ERROR_SIZE = 80,     // the char* error of the code and tolerance parsers
};

// Public functions (host service 7): value colours, status texts, settings prefixes, folder
// choice, full-width digits, file deletion, the clipboard, the find/replace, text-modify and
// input-selection dialogs, and the parsers of every typed number, range, tolerance and code
// list. Parsers return 1 or 0 and leave the message for the caller to show.
// Returned texts live in buffers of the module (prefix, folder) or of the object (issue label)
// and are overwritten by the next call. All calls come from the user-interface thread.
class IZovPubFunc : public IComponent {
public:
    virtual int Initialize(IZovMain* host) = 0;
    virtual COLORREF GetValueColor(int value, int value2, float average) = 0;
    // out: DRAWINFO_TEXT_SIZE bytes, nextOut: DRAWINFO_NEXT_SIZE bytes.
    virtual void FormatDrawInfo(char* out, char* nextOut) = 0;
    virtual const char* GetSettingsPrefix(int flags) = 0;
    virtual const char* GetIssueLabel(int x) = 0;
    // The chosen folder ending in '\', or null when cancelled.
    virtual const char* BrowseFolder(const char* title, CWnd* owner, const char* initialFolder, const char* tag,
                                     int prefixFlags) = 0;
    virtual int ReplaceDialog(CString* find, CString* replacement, const char* caption, BOOL history) = 0;
    virtual int ReplaceInEdit(CWnd* edit, const char* caption, BOOL history) = 0;
    virtual int FindDialog(CString* find, const char* caption, BOOL history) = 0;
    virtual int EditTextDialog(CString* text, int maxLength, const char* caption, const char* label,
                               BOOL history) = 0;
    virtual CString FormatFullWidth(int value, int width) = 0;
    virtual void DeleteFiles(const char* folder, const char* pattern) = 0;
    virtual int CopyToClipboard(const char* text) = 0;
    // Digits min..max into 10 flags; the text is rewritten to its digits and '-'.
    virtual BOOL ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) = 0;
    virtual BOOL ParseSignedDigits(CString text, CIntArray* out, CString* error) = 0;
    // Numbers min..max (at most two digits) into 100 flags.
    virtual BOOL ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) = 0;
    virtual BOOL ParseNumberList(CString* text, CUIntArray* out, UINT min, UINT max, CString* error) = 0;
    virtual BOOL ParseArrangementList(int width, CString* alphabet, CString* text, CUIntArray* out,
                                      CString* error) = 0;
    // Appends a blank to the text.
    virtual BOOL ParseCountArrangement(int width, CString* alphabet, CString* text, CUIntArray* out,
                                       CString* error) = 0;
    // error: PARSER_ERROR_SIZE bytes.
    virtual BOOL ParseToleranceList(const char* text, CUIntArray* out, int conditionCount, char* error) = 0;
    // text: size bytes, the current list on entry and the chosen one after OK. Always 1.
    virtual int InputSelectionDialog(const char* key, const char* title, char* text, int size) = 0;
    // The code parsers allocate *codes with ZovAlloc (the caller frees it with ZovFree); digits
    // are stored as 0-9 and '*' as 255, width codes per group. error: PARSER_ERROR_SIZE bytes.
    virtual BOOL ParseCodeList(int width, const BYTE* allowed, const char* text, char* error, BYTE** codes,
                               int* size) = 0;
    virtual BOOL ParseSortedGroups(int width, const BYTE* allowed, const char* text, char* error, BYTE** codes,
                                   int* size) = 0;
    virtual BOOL ParseSumGroups(int total, int width, const BYTE* allowed, const char* text, char* error,
                                BYTE** codes, int* size) = 0;
    // mode 1: "1-3,5,7-8" of the flagged indexes, cut to size - 1 bytes and terminated.
    virtual void FormatRangeText(int mode, CUIntArray* flags, char* out, int size) = 0;
    // Destroys the object; bit 0 of flags also frees it.
    virtual void Destroy(int flags) = 0;

protected:
    ~IZovPubFunc() override = default;
};
