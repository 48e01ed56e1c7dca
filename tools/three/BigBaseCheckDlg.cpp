/*
 * Hosts two pages, one for checking number sets against draws and one for tracking them, under a
 * tab control that fills the window. OnInitDialog loads the stored options first and then gives
 * both pages a pointer to the same block, so the pages share one state. The pages talk to the
 * dialog by messages: one asks it to write the options to disk, the other passes check results to
 * the tracking page and switches to it.
 */
#include "interfaces/IConfig.h"
#include "platform/File.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/BigBaseTrackPage.h"
#include "tools/three/TriToolApp.h"

const DialogTemplate& CBigBaseCheckDlg::Template() {
    static const DialogTemplate tpl = {IDD,
                                       "",
                                       0,
                                       0,
                                       600,
                                       340,
                                       WS_CHILD | DS_CONTROL | DS_SETFONT,
                                       0,
                                       "宋体",
                                       9,
                                       {
                                           {IDC_TAB, "SysTabControl32", "", 3, 3, 594, 334, WS_TABSTOP},
                                       }};
    return tpl;
}

CBigBaseCheckDlg::CBigBaseCheckDlg(CWnd* parent) : CToolDialog(Template(), parent) {}

// Defaulted here, where both page headers are included, because unique_ptr needs the full page
// types when it deletes them.
CBigBaseCheckDlg::~CBigBaseCheckDlg() = default;

BOOL CBigBaseCheckDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_tab.AddTab(0, "大底对奖", nullptr);
    m_tab.AddTab(1, "大底跟踪", nullptr);
    m_path = ToolOptionFilePath();
    if (!m_path.IsEmpty())
        ReadToolOptions(m_path, &m_options);
    // The options must be read before this point, since the check page sets its controls from them
    // while it is being created.
    m_check = std::make_unique<CBigBaseCheckPage>(this, &m_options);
    m_check->CreateTool(this);
    m_track = std::make_unique<CBigBaseTrackPage>(this, &m_options);
    m_track->CreateTool(this);
    LayoutPages();
    ShowCurrentPage();
    return TRUE;
}

// Can run from OnSize before OnInitDialog has attached the tab or made the pages, hence the handle
// tests.
void CBigBaseCheckDlg::LayoutPages() {
    if (!m_tab.GetSafeHwnd())
        return;
    CRect r;
    GetClientRect(&r);
    m_tab.MoveWindow(5, 5, std::max(0, r.Width() - 10), std::max(0, r.Height() - 10));
    for (CWnd* page : {static_cast<CWnd*>(m_check.get()), static_cast<CWnd*>(m_track.get())})
        if (page && page->GetSafeHwnd())
            page->MoveWindow(8, 29, std::max(0, r.Width() - 16), std::max(0, r.Height() - 39));
}

void CBigBaseCheckDlg::ShowCurrentPage() {
    const int tab = m_tab.GetCurSel();
    if (m_check && m_check->GetSafeHwnd())
        m_check->ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
    if (m_track && m_track->GetSafeHwnd())
        m_track->ShowWindow(tab == 1 ? SW_SHOW : SW_HIDE);
}

void CBigBaseCheckDlg::OnSize(UINT type, int cx, int cy) {
    CToolDialog::OnSize(type, cx, cy);
    LayoutPages();
}

BOOL CBigBaseCheckDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == IDC_TAB && header->code == TCN_SELCHANGE) {
        ShowCurrentPage();
        return TRUE;
    }
    return CToolDialog::OnNotify(wParam, lParam, result);
}

LRESULT CBigBaseCheckDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_BIGBASE_SAVEOPTIONS) {
        if (!m_path.IsEmpty())
            WriteToolOptions(m_path, m_options);
        return 0;
    }
    // Sent on with SendMessage because lParam points to an array in the sender's stack frame.
    // Setting the tab by code raises no TCN_SELCHANGE, so ShowCurrentPage is called by hand.
    if (message == WM_BIGBASE_TOTRACKING) {
        if (m_track && m_track->GetSafeHwnd())
            m_track->SendMessage(WM_BIGBASE_TOTRACKING, wParam, lParam);
        m_tab.SetCurSel(1);
        ShowCurrentPage();
        return 0;
    }
    return CToolDialog::WindowProc(message, wParam, lParam);
}

void CBigBaseCheckDlg::Refresh() {
    if (m_track && m_track->GetSafeHwnd())
        m_track->Refresh();
}
