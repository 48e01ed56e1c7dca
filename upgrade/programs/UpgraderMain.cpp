/*
 * Shows the upgrade dialog in the mode the command line selects, with a named mutex open
 * meanwhile; an unknown command line ends before Qt is set up.
 */
#include "platform/Mutex.h"
#include "platform/Path.h"
#include "upgrade/programs/UpgradeMainDlg.h"
#include <QApplication>

int main(int argc, char** argv) {
    const int mode = UpgraderStartMode(argc, argv);
    if (mode < 0)
        return 0;
    QApplication qt(argc, argv);
    HANDLE mutex = CreateMutex(nullptr, FALSE, "MUTEX_UPDATE_NAME_2006_10_25");
    CUpgradeMainDlg dlg(mode, ToOsPath(PathFolder(GetProgramPath().GetString()).GetString()));
    dlg.DoModal();
    if (mutex)
        CloseHandle(mutex);
    return 0;
}
