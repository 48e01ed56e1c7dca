// The operations of the public functions that show a window or reach the desktop.
#include <QClipboard>
#include <QGuiApplication>
#include "components/services/pubfunc/PubFunc.h"
#include "components/services/pubfunc/Parsers.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include "platform/Profile.h"

namespace zovother {

namespace {
char g_folder[MAX_PATH];
}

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
    prompt.owner = owner ? owner->GetSafeHwnd() : nullptr;
    prompt.text = title ? title : "";
    // File-system folders only, not below the domain, file-system ancestors, new dialog style.
    prompt.type = 0x4B;
    prompt.fileName = !remembered.IsEmpty() ? remembered : CString(initialFolder ? initialFolder : "");
    UiAnswer answer = RunUiPrompt(prompt);

    g_folder[0] = 0;
    if (answer.result == IDOK && !answer.files.empty() && !answer.files[0].IsEmpty()) {
        CopyText(g_folder, sizeof g_folder, PathWithSeparator(answer.files[0]));
        if (tag)
            WritePrivateProfileString("SAVEPATH", key, g_folder, iniPath);
    }
    return g_folder[0] ? g_folder : nullptr;
}

int CPubFunc::ReplaceDialog(CString*, CString*, const char*, BOOL) { return 0; }

int CPubFunc::ReplaceInEdit(CWnd*, const char*, BOOL) { return 0; }

int CPubFunc::FindDialog(CString*, const char*, BOOL) { return 0; }

int CPubFunc::EditTextDialog(CString*, int, const char*, const char*, BOOL) { return 0; }

int CPubFunc::InputSelectionDialog(const char*, const char*, char*, int) { return 1; }

int CPubFunc::CopyToClipboard(const char* text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!qGuiApp || !clipboard)
        return 0;
    clipboard->setText(ToQString(CString(text)));
    return 1;
}

}  // namespace zovother
