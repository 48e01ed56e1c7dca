#include "platform/LastError.h"
#include "platform/Mutex.h"
#include "platform/Path.h"
#include "upgrade/programs/AssistantDlg.h"
#include "upgrade/programs/NetSettingsDlg.h"
#include <QApplication>

// The upgrade assistant: "-netset" edits the network settings only, "-autoupdate" checks
// without asking first, anything else checks and asks.
int main(int argc, char** argv) {
    const int mode = AssistantStartMode(argc, argv);
    QApplication qt(argc, argv);
    // One assistant or upgrade program at a time; a second start ends without a window.
    HANDLE mutex = CreateMutex(nullptr, FALSE, "MUTEX_UPDATE_NAME_2006_10_25");
    if (!mutex || GetLastError() == ERROR_ALREADY_EXISTS) {
        if (mutex)
            CloseHandle(mutex);
        return 0;
    }
    const std::string folder = PathFolder(GetProgramPath().GetString()).GetString();
    if (mode == 2) {
        CNetSettingsDlg::Edit(folder + "RXUser.ini", folder, nullptr);
    } else {
        CAssistantDlg dlg(ToOsPath(folder.c_str()), mode == 1);
        dlg.DoModal();
    }
    CloseHandle(mutex);
    return 0;
}
