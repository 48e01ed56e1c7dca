/*
 * Defines the two fixed dialog templates and passes the one chosen by the constructor's flag to
 * the base class.
 */
#include "conditions/three/Cnt3DCombinationDlg.h"
#include "platform/Controls.h"

const DialogTemplate& CCnt3DCombinationDlg::Template(bool single) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    static const DialogTemplate group{1009, "组选组合", 0, 0, 187, 100, style, 0, "宋体", 9, {}};
    static const DialogTemplate singleTpl{
        1008,
        "单选组合",
        0,
        0,
        187,
        100,
        style,
        0,
        "宋体",
        9,
        {{IDOK, "Button", "OK", 130, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
         {IDCANCEL, "Button", "Cancel", 130, 24, 50, 14, WS_TABSTOP}}};
    // Both templates are function statics, so the returned reference stays valid after the call
    // and later dialogs reuse them.
    return single ? singleTpl : group;
}

CCnt3DCombinationDlg::CCnt3DCombinationDlg(bool single) : CBaseConditionDlg(Template(single)) {}
