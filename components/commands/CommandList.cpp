// The settings list of the chart and picking applications.
#include "components/commands/CommandSet.h"
#include "components/commands/CommandTable.h"
#include "components/commands/SettingsList.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/IZovMain.h"
#include "platform/ListCtrl.h"

namespace zovcmd {

int CCommandSet::FillCommandList(CListCtrl* list) {
    if (!list)
        return 0;
    // The list control has no rows to write to yet: nothing is claimed as shown.
    return 0;
}

int CCommandSet::RunListItem(CListCtrl* list, int) {
    if (!list)
        return 0;
    return 0;
}

// Runs the command behind a settings-list command number on the launcher thread.
void RunListCommand(int number) {
    const char* name = ListCommandName(number);
    if (name && App().host)
        App().host->RunCommand(name, 0);
}

}  // namespace zovcmd
