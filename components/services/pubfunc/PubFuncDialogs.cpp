// The operations of the public functions that show a window or reach the desktop.
#include <QClipboard>
#include <QGuiApplication>
#include "components/services/pubfunc/PubFunc.h"
#include "components/services/pubfunc/Parsers.h"
#include "platform/Profile.h"

namespace zovother {

namespace {
char g_folder[MAX_PATH];
}

const char* CPubFunc::BrowseFolder(const char*, CWnd*, const char*, const char*, int) {
    // No folder-choice dialog can be shown without the window layer: the choice counts as cancelled.
    g_folder[0] = 0;
    return nullptr;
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
