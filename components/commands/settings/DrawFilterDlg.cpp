/*
 * Lets the user edit the condition set of the draw filter and switch the filter on or off.
 * OnInitDialog finds the set by its stored handle or creates it, attaches it to a condition window
 * placed inside the dialog, and takes a temporary copy. OK and the disable button keep the edits
 * and differ in the flag they store, while Cancel restores the copy. The set outlives the dialog
 * under its handle, whereas the window is released in OnDestroy.
 */
#include "components/commands/settings/DrawFilterDlg.h"
#include "components/commands/ZovCmdApp.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/DrawFilterSet.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "platform/MessageBox.h"

namespace zovcmd {

namespace {

const DialogTemplate& FilterTemplate() {
    // The area above the separator is left empty for the condition window, which OnInitDialog
    // creates there.
    static const DialogTemplate tpl{
        CDrawFilterDlg::IDD,
        "开奖号码筛选",
        0,
        0,
        288,
        292,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {0xFFFF, "Static", "", 7, 262, 274, 2, SS_ETCHEDHORZ},
            {IDOK, "Button", "启用筛选", 106, 270, 55, 15, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {CDrawFilterDlg::IDC_DISABLE, "Button", "不启用筛选", 166, 270, 55, 15, WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 226, 270, 55, 15, WS_TABSTOP},
        }};
    return tpl;
}

} // namespace

CDrawFilterDlg::CDrawFilterDlg(CWnd* parent) : CBaseDialog(FilterTemplate(), parent) {}

CDrawFilterDlg::~CDrawFilterDlg() = default;

// The setting starts zeroed, so without a config the filter reads as disabled with handle 0.
DrawFilterSetting CDrawFilterDlg::ReadSetting() {
    DrawFilterSetting s{};
    if (IConfig* config = App().config)
        config->GetValue(CFG_DRAW_FILTER, &s, sizeof s);
    return s;
}

// Flag and handle are written together, so a caller that wants to keep the flag passes the stored
// one back in.
void CDrawFilterDlg::Store(BYTE enabled) {
    DrawFilterSetting s{enabled, m_handle};
    if (IConfig* config = App().config)
        config->SetValue(CFG_DRAW_FILTER, sizeof s, &s);
}

// Ends the dialog but not the calling method, which has to return by itself.
void CDrawFilterDlg::Refuse(const char* text) {
    ::MessageBox(GetSafeHwnd(), text, "提示信息", MB_OK | MB_ICONINFORMATION);
    EndDialog(IDCANCEL);
}

BOOL CDrawFilterDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_enable.SubclassDlgItem(IDOK, this);
    m_disable.SubclassDlgItem(IDC_DISABLE, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    CZovCmdApp& app = App();
    IZovMain* host = app.host;
    // Only a set this module made in this run is used: a reference left by an earlier run, or
    // any other value, finds nothing, and a new empty set is made.
    m_handle = ReadSetting().setHandle;
    m_set = static_cast<IZovFilter*>(app.FindInstance(m_handle));
    if (!m_set && host) {
        ComponentKey key = ZovFilterComponentKey();
        void* object = nullptr;
        if (host->CreateInstance(&key, &object) && object) {
            m_set = static_cast<IZovFilter*>(object);
            m_set->Initialize(host, FILTER_MODE_FIXED);
            // Registering the set yields the handle by which FindInstance returns the same set
            // when the dialog is opened again.
            m_handle = app.AddInstance(object, kDrawFilterSetKind);
        }
    }
    ComponentKey key = ZovConWndKey();
    void* object = nullptr;
    if (!m_set || !host || !host->CreateInstance(&key, &object) || !object) {
        // With m_set null, OnCancel neither stores a setting nor restores a copy.
        m_set = nullptr;
        Refuse("缩水条件组件不可用，不能设置开奖号码筛选！");
        return TRUE;
    }
    m_window = static_cast<IZovConWnd*>(object);
    m_window->Initialize(host, GetSafeHwnd());
    m_window->SetFilter(m_set);
    CRect r;
    GetClientRect(&r);
    // Leaves 10 pixels on three sides and 50 at the bottom for the buttons.
    r.DeflateRect(10, 10, 10, 50);
    if (!m_window->Create(CONWND_FIXED_BUTTONS, &r, nullptr)) {
        Refuse("缩水条件组件不可用，不能设置开奖号码筛选！");
        return TRUE;
    }
    // Cancel must be able to undo the edits: without the copy the dialog does not open.
    m_hasTemp = m_set->SaveTemp(-1) != 0;
    if (!m_hasTemp) {
        // Stores the handle of a set that may be new, with the flag unchanged, so the next opening
        // finds it.
        Store(ReadSetting().enabled);
        Refuse("无法建立条件的临时备份，不能设置开奖号码筛选！");
    }
    return TRUE;
}

void CDrawFilterDlg::OnOK() {
    if (!m_set || !m_window)
        return;
    // Takes over the tolerance still being entered, so that the check below sees it. A set that
    // fails the check keeps the dialog open and nothing is stored.
    m_window->CommitTolerance();
    char errorText[256] = {};
    if (!m_set->Validate(errorText)) {
        ::MessageBox(GetSafeHwnd(), errorText, "提示信息", MB_OK | MB_ICONINFORMATION);
        return;
    }
    Store(1);
    if (m_hasTemp)
        m_set->RestoreTemp(1);
    m_hasTemp = false;
    EndDialog(IDOK);
}

BOOL CDrawFilterDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DISABLE && HIWORD(wParam) == BN_CLICKED) {
        if (!m_set || !m_window)
            return TRUE;
        m_window->CommitTolerance();
        // The conditions are kept but not validated, since a disabled filter does not apply them.
        Store(0);
        if (m_hasTemp)
            m_set->RestoreTemp(1);
        m_hasTemp = false;
        EndDialog(IDOK);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CDrawFilterDlg::OnCancel() {
    if (m_set) {
        // The flag stays as it was, but the handle is written so that a set created by this
        // opening is found again.
        Store(ReadSetting().enabled);
        if (m_hasTemp)
            m_set->RestoreTemp(0);
    }
    m_hasTemp = false;
    EndDialog(IDCANCEL);
}

void CDrawFilterDlg::OnDestroy() {
    if (m_window) {
        void* object = m_window;
        // The member is cleared before the release, so ConditionWindow cannot return a released
        // window.
        m_window = nullptr;
        if (IZovMain* host = App().host)
            host->ReleaseInstance(&object);
    }
    CBaseDialog::OnDestroy();
}

} // namespace zovcmd
