// The settings list of the chart and picking applications.
#include "components/commands/CommandSet.h"
#include "components/commands/CommandTable.h"
#include "components/commands/SettingsList.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/IZovMain.h"
#include "toolkit/controls/BaseListCtrl.h"

namespace zovcmd {

// The applications hand over their skinned list; the row records (item data and cell
// colours) are the skinned list's.
int CCommandSet::FillCommandList(CListCtrl* list) {
    if (!list)
        return 0;
    auto* skinned = static_cast<CBaseListCtrl*>(list);
    skinned->DeleteAllItems();
    for (const CommandRow& row : BuildCommandRows()) {
        int at = skinned->InsertItem(skinned->GetItemCount(), row.label);
        if (at < 0)
            continue;
        skinned->SetItemText(at, 1, row.value);
        if (row.colours.set)
            skinned->SetCellColors(at, 1, row.colours.text, kDefaultColour, row.colours.selectedText);
        skinned->SetItemData(at, DWORD(row.command));
    }
    return skinned->GetItemCount();
}

int CCommandSet::RunListItem(CListCtrl* list, int row) {
    if (!list || row < 0 || row >= list->GetItemCount())
        return 0;
    const char* name = ListCommandName(int(static_cast<CBaseListCtrl*>(list)->GetItemData(row)));
    if (name && App().host)
        App().host->RunCommand(name, 0);
    return 0;
}

} // namespace zovcmd
