/*
 * Edits a history condition on two tab pages plus one tolerance line, and writes the result to the
 * record only when the user accepts. Opening fills the pages and the tolerance controls from the
 * record. On OK the pages are counted first, the tolerance text is checked against those counts,
 * and only then are the tolerance list and both pages stored. EditHistoryCondition is the entry
 * point and supplies the shared input and function services.
 */
#include "components/filter/HisConditionDlg.h"
#include "components/filter/FilterModule.h"
#include "components/filter/HisDialogSupport.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Input.h"
#include <cstring>

namespace {

const DialogTemplate& HistoryTemplate() {
    static const DialogTemplate tpl{
        CHisConditionDlg::IDD,
        "历史条件",
        0,
        0,
        328,
        303,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {CHisConditionDlg::IDC_TAB, "SysTabControl32", "", 7, 7, 314, 256, WS_TABSTOP},
            {CHisConditionDlg::IDC_LEVEL_BOX, "Button", "本级容错", 7, 272, 48, 12, BS_CHECKBOX | WS_TABSTOP},
            {CHisConditionDlg::IDC_LEVEL_EDIT, "Edit", "", 58, 271, 120, 14,
             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {IDOK, "Button", "加入列表", 204, 280, 55, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "退出", 266, 280, 55, 16, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

} // namespace

// The record, descriptor and services are kept as plain pointers, so they must outlive the dialog.
CHisConditionDlg::CHisConditionDlg(HistoryConditionRecord* record, ConditionDescriptor* descriptor,
                                   int itemSlots, IInput* input, IZovPubFunc* pubFunc, CWnd* parent)
    : CBaseDialog(HistoryTemplate(), parent), m_record(record), m_descriptor(descriptor), m_slots(itemSlots),
      m_input(input), m_pubFunc(pubFunc) {}

BOOL CHisConditionDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(IDC_TAB, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // The text length is stored in one byte, hence the limit of 255.
    m_levelEdit.LimitText(255);
    {
        CWaitCursor wait;
        m_itemPage.Create(this, m_record, m_descriptor);
        m_memberPage.Create(this, m_record, m_input, m_pubFunc);
        m_tabs.AddTab(0, "历史条件列表", &m_itemPage);
        m_tabs.AddTab(1, "缩水条件对应的历史条件列表", &m_memberPage);
        m_tabs.SetCurSel(0);
    }
    const ConditionHeader& h = m_record->base.header;
    if (h.toleranceLength && m_record->base.tolerance) {
        m_levelBox.SetCheck((h.flags & COND_LEVEL_TOLERANCE) ? 1 : 0);
        // The tolerance list is a map of one byte per possible count, followed by the text. Counts
        // run from 0 to the number of slots plus members, which explains the + 1: with 16 slots
        // and 3 members the map fills bytes 0 to 19 and the text starts at byte 20. OnOK has to
        // build the list with the same layout.
        const char* text =
            reinterpret_cast<const char*>(m_record->base.tolerance + m_slots + m_record->memberCount + 1);
        // The read is bounded by the stored length, so it does not depend on a terminating NUL.
        m_levelEdit.SetWindowText(CString(text, int(strnlen(text, h.toleranceLength))));
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

// Nothing in the record changes until CollectTolerance has succeeded, so a refused text leaves
// both the record and the dialog as they were.
void CHisConditionDlg::OnOK() {
    // Starts at zero because the item page adds its tolerance count to the value it is given
    // instead of overwriting it.
    int m = 0;
    int rows0 = 0;
    unsigned members = 0;
    int a = m_itemPage.GetCounts(&m, &rows0);
    int b = m_memberPage.GetCounts(&m, &members);
    if (a + b == 0) {
        hisdlg::Tell(this, "没有定义有效条件，无法加入条件列表！", "操作错误");
        return;
    }
    BYTE* list = nullptr;
    BYTE textLength = 0;
    bool on = false;
    if (!hisdlg::CollectTolerance(this, &m_levelBox, &m_levelEdit, m_pubFunc, m, m_slots + int(members) + 1,
                                  &list, &textLength, &on))
        return;
    ConditionRecord& base = m_record->base;
    // The old list is freed only now, when its replacement is ready. A null replacement is valid
    // and means that no tolerance text is kept.
    ZovFree(base.tolerance);
    base.tolerance = list;
    base.header.toleranceLength = list ? textLength : 0;
    if (on)
        base.header.flags |= COND_LEVEL_TOLERANCE;
    else
        base.header.flags &= BYTE(~COND_LEVEL_TOLERANCE);
    m_memberPage.Commit();
    m_itemPage.Commit();
    EndDialog(IDOK);
}

BOOL CHisConditionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_LEVEL_BOX && HIWORD(wParam) == BN_CLICKED) {
        // The edit follows the box, but its text is not cleared, so ticking the box again brings
        // it back.
        m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

LRESULT CHisConditionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && wParam == IDC_LEVEL_EDIT) {
        // A helper window that is already open is left alone rather than created a second time.
        if (!m_input || m_input->IsWindow())
            return 0;
        int m = 0;
        m_itemPage.GetCounts(&m, nullptr);
        m_memberPage.GetCounts(&m, nullptr);
        // The member count travels in the second byte of the last argument and is therefore capped
        // at 255: 3 members give 3 << 8 = 768, and 300 members give 255 << 8 = 65280. With no
        // tolerance members there is nothing to choose, so the helper does not open.
        if (m > 0 &&
            m_input->Create(GetSafeHwnd(), &m_levelEdit, "LOCAL_ALLOWERROR", (m > 255 ? 255 : m) << 8))
            m_input->Show(5);
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

void CHisConditionDlg::OnDestroy() {
    // A page's window may not exist, for instance if its creation failed, so each handle is
    // checked first.
    if (m_itemPage.GetSafeHwnd())
        m_itemPage.DestroyWindow();
    if (m_memberPage.GetSafeHwnd())
        m_memberPage.DestroyWindow();
    CBaseDialog::OnDestroy();
}

int hisdlg::EditHistoryCondition(HistoryConditionRecord* record, ConditionDescriptor* descriptor,
                                 int itemSlots) {
    // The services are read at each call, so the dialog gets the ones cached last.
    const FilterApp& app = TheFilterApp();
    CHisConditionDlg dlg(record, descriptor, itemSlots, static_cast<IInput*>(app.input),
                         static_cast<IZovPubFunc*>(app.pubFunc));
    return int(dlg.DoModal());
}
