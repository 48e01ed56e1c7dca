#include "conditions/five/CntP5MediaDlg.h"
#include "conditions/five/CntP5Media.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/ListRows.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <algorithm>

namespace {

const char* const kDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

DialogTemplate MakeTemplate() {
    using Dlg = CCntP5MediaDlg;
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    DialogTemplate t{Dlg::IDD,
                     "定位复式条件设置",
                     0,
                     0,
                     370,
                     303,
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,
                     "宋体",
                     9,
                     {}};
    t.items.push_back({Dlg::IDC_TAB, "SysTabControl32", "", 4, 4, 178, 100, WS_TABSTOP});
    t.items.push_back({Dlg::IDC_LINES, "Edit", "", 4, 16, 170, 80,
                       ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                       WS_EX_CLIENTEDGE});
    static const char* const ordinals[8] = {
        "第一位:", "第二位:", "第三位:", "第四位:", "第五位:", "第六位:", "第七位:", "第八位:"};
    for (int j = 0; j < 8; ++j) {
        const short y = short(23 + 12 * j);
        t.items.push_back({Dlg::kPositionLabels[j], "Static", ordinals[j], 10, short(y + 1), 32, 10, 0});
        t.items.push_back({Dlg::kPositionEdits[j], "Edit", "", 44, y, 130, 11, ES_AUTOHSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
    }
    static const char* const counts[9] = {"0个位置正确", "1个位置正确", "2个位置正确",
                                          "3个位置正确", "4个位置正确", "5个位置正确",
                                          "6个位置正确", "7个位置正确", "8个位置正确"};
    for (int k = 0; k < 9; ++k)
        t.items.push_back({Dlg::kCountBoxes[k], "Button", counts[k], short(196 + 70 * (k % 2)),
                           short(8 + 12 * (k / 2)), 66, 11, check});
    t.items.push_back(
        {Dlg::IDC_KEEP, "Button", "保留", 200, 80, 32, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
    t.items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 240, 80, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
    t.items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 280, 80, 32, 12, check | WS_GROUP});
    five::AddButtonLine(&t, Dlg::IDC_LEVEL_BOX, Dlg::IDC_LEVEL_EDIT);
    return t;
}

} // namespace

const DialogTemplate& CCntP5MediaDlg::Template() {
    static const DialogTemplate tpl = MakeTemplate();
    return tpl;
}

CCntP5MediaDlg::Input::Input()
    : CMediaInput([] {
          MediaControls ids{IDC_TAB, IDC_LINES, {}, {}, {}, IDC_KEEP, IDC_EXCLUDE, IDC_TOLERANCE};
          std::copy(std::begin(kPositionEdits), std::end(kPositionEdits), ids.positionEdits);
          std::copy(std::begin(kPositionLabels), std::end(kPositionLabels), ids.positionLabels);
          std::copy(std::begin(kCountBoxes), std::end(kCountBoxes), ids.countBoxes);
          return ids;
      }()) {}

int CCntP5MediaDlg::Input::Positions() const {
    return std::min(five::NumberCount(), 8);
}

CString CCntP5MediaDlg::Input::SetsText(const MediaItem& item) const {
    return CCntP5Media::SetsText(item);
}

bool CCntP5MediaDlg::Input::ParsePart(IZovPubFunc* parsers, const std::string& part, uint8_t map[64]) const {
    CString text(part.c_str()), error;
    CUIntArray flags;
    if (!parsers->ParseDigitFlags(&text, &flags, 0, 9, &error))
        return false;
    for (INT_PTR v = 0; v < flags.GetSize() && v < 10; ++v)
        map[v] = flags[v] ? 1 : 0;
    return true;
}

void CCntP5MediaDlg::Input::AllowAll(uint8_t map[64]) const {
    std::fill(map, map + 10, uint8_t(1));
}

void CCntP5MediaDlg::Input::CreatePad(IInput* pad, HWND owner, CWnd* edit, bool lines) const {
    pad->Create(owner, edit, lines ? "FIVESIFT_MEDIA_COMBO" : "FIVESIFT_MEDIA_POS1", 0);
    for (const char* digit : kDigits)
        pad->AddKey(digit, digit);
    pad->AddKey("-", "-");
    pad->AddKey("*", ",*");
    if (lines) {
        pad->AddKey("/", "/");
        pad->AddKey("行", "\r\n");
    }
}

CCntP5MediaDlg::CCntP5MediaDlg() : CBaseConditionDlg(Template()) {}

BOOL CCntP5MediaDlg::OnInitDialog() {
    m_input.Attach(this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    return TRUE;
}

void CCntP5MediaDlg::ResetControls() {
    if (!m_created) {
        m_input.MakeTabs();
        m_list.SetContext(&m_input.Lines(), five::PubFunc() ? five::PubFunc() : m_pPubFunc);
        m_created = m_list.Create(this, IDC_LIST, 0) != FALSE;
    }
    m_input.Reset();
    const int n = m_input.Positions();
    // The lines edit 255 x (n * 25 + 11) at (5, 24), inset by the tab control's frame.
    m_input.Place(n * 25 + 30, CRect(5 + 4, 24 + 4, 5 + 4 + 255, 24 + 4 + n * 25 + 11 - 8), 300, 60,
                  n * 20 + 20);
    CRect client;
    GetClientRect(&client);
    if (m_created)
        m_list.MoveWindow(5, n * 25 + 50, client.Width() - 10, client.Height() - (n * 25 + 30) - 63);
}

int CCntP5MediaDlg::GetSubInstanceCount(int, int* count) {
    *count = m_list.GetSafeHwnd() ? m_list.GetItemCount() : 0;
    m_nCurInstance = 0;
    return 1;
}

void CCntP5MediaDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                             BYTE format) {
    if (subId == 1) {
        DWORD length = 0;
        for (int i = 0; data && m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
            if (m_pRecord->items[i].data == data)
                length = m_pRecord->items[i].dataLength;
        auto* row = new CMediaItemData;
        // A row that cannot be read shows empty, with the item's own words.
        if (!data || !row->Load(data, format, length)) {
            row->m_item = MediaItem{};
            CMediaInput::SetFlags(row, enabled, keep, inTolerance);
        }
        m_list.AddItem(row);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

int CCntP5MediaDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    if (subId != 1 || m_nCurInstance < 0 ||
        !CMediaInput::GetFlags(m_list.GetItem(m_nCurInstance), &enabled, keep, inTolerance))
        return 0;
    return enabled ? 1 : 0;
}

int CCntP5MediaDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    CBaseSubData* row = subId == 1 && m_nCurInstance >= 0 ? m_list.GetItem(m_nCurInstance) : nullptr;
    return row ? row->Store(data) : -1;
}

LRESULT CCntP5MediaDlg::OnListNotify(int code, LPARAM lParam) {
    switch (code) {
    case LISTFLT_SETUP: {
        static const char* const titles[7] = {"序号", "", "名称", "复式", "位置", "保留", "容错"};
        static const int widths[7] = {38, 25, 70, 250, 60, 40, 40};
        five::ListColumns(reinterpret_cast<CBaseListCtrl*>(lParam), titles, widths, 7);
        return 1;
    }
    case LISTFLT_FILLROW: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        int enabled = 0, keep = 0, tolerance = 0;
        if (!CMediaInput::GetFlags(row->item, &enabled, &keep, &tolerance))
            return 0;
        five::FillRowHead(row->list, row->row, enabled != 0, "复式%d");
        m_input.FillColumns(row);
        row->list->SetCheck(row->row, 5, keep != 0);
        row->list->SetCheck(row->row, 6, tolerance != 0);
        return 1;
    }
    case LISTFLT_BUILDADD:
    case LISTFLT_BUILDMODIFY: {
        auto* items = reinterpret_cast<CPtrArray*>(lParam);
        items->RemoveAll();
        return m_input.Build(items, code == LISTFLT_BUILDMODIFY,
                             five::PubFunc() ? five::PubFunc() : m_pPubFunc);
    }
    case LISTFLT_CHECKCHANGED: {
        auto* row = reinterpret_cast<ListFltRow*>(lParam);
        CMediaInput::SetFlags(row->item, row->list->GetCheck(row->row, 1), row->list->GetCheck(row->row, 5),
                              row->list->GetCheck(row->row, 6));
        return 1;
    }
    case LISTFLT_SHOWITEM:
        m_input.Show(reinterpret_cast<CBaseSubData*>(lParam));
        return 1;
    case LISTFLT_RESET:
        m_input.Reset();
        return 1;
    default:
        return 0;
    }
}

void CCntP5MediaDlg::InputChanged() {
    if (m_list.GetSafeHwnd())
        m_list.SendMessage(WM_LISTFLT_INPUTCHANGED, 1, 0);
}

BOOL CCntP5MediaDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), note = HIWORD(wParam);
    if (m_input.IsInputChange(id, note)) {
        InputChanged();
        return TRUE;
    }
    if (note == BN_CLICKED && id == IDC_LEVEL_BOX) {
        const BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
        m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
        return handled;
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CCntP5MediaDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LISTFLT_NOTIFY)
        return OnListNotify(int(wParam), lParam);
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT &&
        m_input.OpenPad(five::App().m_input ? five::App().m_input : m_pInput, UINT(wParam)))
        return 0;
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
