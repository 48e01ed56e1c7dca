#pragma once
#include "interfaces/Messages.h"

// Messages and notification codes the skinned controls send.
enum : unsigned {
    // A radio button being set sends this to the other controls of its dialog group.
    WM_RADIO_GROUPCLEAR = 0x4F0,
    // The history popup to its edit: wParam = index of the deleted entry in the match list.
    WM_HISTORY_DELETE = 0x466,
    // Flex bar to its parent (the picking frame's numbers; the chart frame passes its own).
    WM_FLEX_HOVER_OPEN = 1034,
    WM_FLEX_HOVER_CLOSE = 1035,
    WM_FLEX_DRAGGED = 1036,
};

// WM_NOTIFY code of CBaseListCtrl: selection changed, or a check cell toggled by a click.
enum : int { LVN_SELECTIONCHANGE = -198 };
