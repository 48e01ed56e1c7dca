// The operations of the public functions that show a window or reach the desktop.
#include <cstring>
#include "components/services/pubfunc/PubFunc.h"
#include "components/services/ServicesApp.h"
#include "components/services/pubfunc/Parsers.h"
#include "components/services/pubfunc/ReplaceHistory.h"
#include "components/services/pubfunc/TextReplaceDlg.h"
#include "components/services/pubfunc/InputSelectDlg.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/Clipboard.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Profile.h"
#include "platform/WinThread.h"

namespace zovother {

namespace {
// Shared by every BrowseFolder call: it must outlive the call because its address is returned, and
// a second call replaces the first result.
char g_folder[MAX_PATH];
}

// Remembers one folder for each pair of tag and settings prefix: the key is the tag, an underscore
// and the prefix, so the same tag under another prefix has its own entry. Without a tag the
// profile file is neither read nor written.
const char* CPubFunc::BrowseFolder(const char* title, CWnd* owner, const char* initialFolder, const char* tag,
                                   int prefixFlags) {
    CString iniPath, key, remembered;
    if (tag) {
        iniPath = FolderMemoryPath();
        key = CString(tag) + "_" + GetSettingsPrefix(prefixFlags);
        char buffer[MAX_PATH] = {};
        GetPrivateProfileString("SAVEPATH", key, "", buffer, MAX_PATH, iniPath);
        remembered = buffer;
    }
    UiPrompt prompt;
    prompt.kind = UiPromptKind::Folder;
    // The main window stands in for a missing owner; with neither, the prompt gets a null owner
    // handle.
    CWnd* ownerWnd = owner ? owner : AfxGetMainWnd();
    prompt.owner = ownerWnd ? ownerWnd->GetSafeHwnd() : nullptr;
    prompt.text = title ? title : "";
    // File-system folders only, not below the domain, file-system ancestors, new dialog style.
    prompt.type = 0x4B;
    // A remembered folder wins over initialFolder, which serves just for a first use or a call
    // without a tag.
    prompt.fileName = !remembered.IsEmpty() ? remembered : CString(initialFolder ? initialFolder : "");
    UiAnswer answer = RunUiPrompt(prompt);

    // Cleared first, so that a cancelled prompt returns null and not the folder of an earlier
    // call.
    g_folder[0] = 0;
    if (answer.result == IDOK && !answer.files.empty() && !answer.files[0].IsEmpty()) {
        CopyText(g_folder, sizeof g_folder, PathWithSeparator(answer.files[0]));
        if (tag)
            WritePrivateProfileString("SAVEPATH", key, g_folder, iniPath);
    }
    return g_folder[0] ? g_folder : nullptr;
}

namespace {

// The folder string is put before the name as it is, with no separator added. Without a
// configuration or a temp path the result is the bare file name.
CString ReplaceHistoryPath() {
    IConfig* config = ServicesApp().config;
    const char* temp = config ? config->GetPath(CFG_PATH_TEMP) : nullptr;
    CString path;
    path.Format("%sZovReplace.log", temp ? temp : "");
    return path;
}

// Runs the dialog for the three callers below and turns its result into 1 for OK and 0 for
// anything else. The dialog stores the pointers without copying the strings, which is enough
// because DoModal returns before the callers' locals go away.
int RunReplaceDialog(const CString* searched, CString* find, CString* replacement, const char* caption,
                     BOOL history) {
    CTextReplaceDlg dlg;
    dlg.searchedText = searched;
    dlg.find = find;
    dlg.replacement = replacement;
    dlg.caption = caption;
    dlg.history = history;
    if (history)
        dlg.historyPath = ReplaceHistoryPath();
    return dlg.DoModal() == IDOK ? 1 : 0;
}

}  // namespace

// A null replacement would switch the dialog to find mode, so a local string takes its place; what
// the user types there is then dropped.
int CPubFunc::ReplaceDialog(CString* find, CString* replacement, const char* caption, BOOL history) {
    CString none;
    return RunReplaceDialog(nullptr, find, replacement ? replacement : &none, caption, history);
}

// The null replacement is what selects find mode in CTextReplaceDlg.
int CPubFunc::FindDialog(CString* find, const char* caption, BOOL history) {
    return RunReplaceDialog(nullptr, find, nullptr, caption, history);
}

// Offers the selected text as the find text, then replaces in the whole edit text and not just in
// the selection. With text "abcabc" and "bc" selected, start is 1 and end is 3, so find starts as
// "bc" and both occurrences change. Cancel leaves the edit untouched.
int CPubFunc::ReplaceInEdit(CWnd* edit, const char* caption, BOOL history) {
    if (!edit || !edit->IsWindow())
        return 0;
    CString whole;
    edit->GetWindowText(whole);
    DWORD start = 0, end = 0;
    edit->SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    CString find = whole.Mid(int(start), int(end) - int(start));
    CString replacement;
    // Passing the whole text makes the dialog refuse a find text that does not occur in it, so an
    // OK here means at least one hit.
    if (!RunReplaceDialog(&whole, &find, &replacement, caption, history))
        return 0;
    edit->SetWindowText(ReplaceAll(whole, find, replacement));
    edit->SendMessage(EM_SETSEL, start, LPARAM(end));
    edit->SendMessage(EM_SCROLLCARET);
    edit->SetFocus();
    return 1;
}

// The caller's text is written on OK and stays as it was on Cancel.
int CPubFunc::EditTextDialog(CString* text, int maxLength, const char* caption, const char* label, BOOL history) {
    CTextModifyDlg dlg;
    dlg.text = text;
    dlg.maxLength = maxLength;
    dlg.caption = caption;
    dlg.label = label;
    dlg.history = history;
    return dlg.DoModal() == IDOK ? 1 : 0;
}

// For a lottery that is not served the result is the bare folder, not an empty string;
// InputSelectionDialog relies on its directory check to turn that down.
CString InputSelectTablePath() {
    IConfig* config = ServicesApp().config;
    IDrawData* data = ServicesApp().drawData;
    CString path = config && config->GetPath(CFG_PATH_CONFIG) ? config->GetPath(CFG_PATH_CONFIG) : "";
    // The tables serve the three-digit lotteries only; any other lottery finds no file.
    if (data && data->GetFamily(DRAW_VIEW_ANALYSIS) == int(FAMILY_DIGIT) && data->GetNumberCount(DRAW_VIEW_ANALYSIS) == 3)
        path += "S3IS.ini";
    return path;
}

int CPubFunc::InputSelectionDialog(const char* key, const char* title, char* text, int size) {
    CString path = InputSelectTablePath();
    // A folder has no tables (and is not handed to the profile reader).
    bool isFile = (GetFileAttributes(path) & FILE_ATTRIBUTE_DIRECTORY) == 0;
    // A missing file is refused too: GetFileAttributes then returns a value with all bits set, so
    // the directory bit tests as present and isFile is false.
    if (!key || !isFile) {
        MessageBox(nullptr, "配置文件已损坏或者被修改，无法显示输入选择对话框。请重新安装本软件以解决此问题！",
                   "提示信息", MB_ICONINFORMATION);
        return 1;
    }
    CInputSelectDlg dlg(key, title ? title : "", text, size);
    dlg.tablePath = path;
    if (IDrawData* data = ServicesApp().drawData)
        dlg.numbersPerDraw = data->GetNumberCount(DRAW_VIEW_ANALYSIS);
    dlg.DoModal();
    return 1;
}

// Puts the text on the clipboard as CF_TEXT; a null text is copied as an empty string.
int CPubFunc::CopyToClipboard(const char* text) {
    if (!OpenClipboard(nullptr)) {
        CloseClipboard();
        return 0;
    }
    const char* source = text ? text : "";
    size_t length = std::strlen(source);
    // SetClipboardData needs movable memory, and CF_TEXT needs the terminating zero, hence length
    // + 1.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length + 1);
    if (memory) {
        if (void* bytes = GlobalLock(memory)) {
            std::memcpy(bytes, source, length + 1);
            GlobalUnlock(memory);
        }
        // Emptied once the memory is there, so a failed allocation leaves the old clipboard
        // content in place.
        EmptyClipboard();
        // On success the system owns the memory and it must not be freed here; on failure it is
        // still ours.
        if (!SetClipboardData(CF_TEXT, memory))
            GlobalFree(memory);
    }
    CloseClipboard();
    return 1;
}

}  // namespace zovother
