#include "conditions/ball1/CntSSFuShi.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/ball1/BallText.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <algorithm>
#include <cstdio>
#include <string>

CCntSSFuShi::CCntSSFuShi() : CBallListCondition(FCID, "BallSift.dll", "ICntSSFuShi") {}

int CCntSSFuShi::Edit() {
    CCntSSFuShiDlg dlg;
    return RunDialog(dlg);
}

int CCntSSFuShi::HitRow(const CBaseSubData* row, const BYTE* numbers) const {
    const MediaItem& m = static_cast<const CMediaItemData*>(row)->m_item;
    const int n = std::min(NumberCount(), 8);
    int k = 0;
    for (int j = 0; j < n; ++j)
        k += numbers[j] < 64 && m.maps[j][numbers[j]] ? 1 : 0;
    return k <= 8 && m.counts[k] ? 1 : 0;
}

int CCntSSFuShi::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t param) {
    if (ConditionItemId(code) != 1)
        return 0;
    SubCondition* item = PickItem(1, values, keep);
    if (!item)
        return 0;
    CMediaItemData compound;
    MediaItem& m = compound.m_item;
    m.enabled = 1;
    m.keep = keep ? 1 : 0;
    for (uintptr_t digits = uintptr_t(param); digits > 0; digits /= 10)
        if (digits % 10 <= 8)
            m.counts[digits % 10] = 1;
    const int max = MaxNumber();
    for (INT_PTR i = 0; i < values->GetSize(); ++i)
        for (unsigned v = values->GetAt(i), j = 0; v > 0 && j < 8; v /= 100, ++j) {
            unsigned number = v % 100;
            if (int(number) > max)
                number %= unsigned(max + 1);
            if (number < 64)
                m.maps[j][number] = 1;
        }
    BYTE* data = nullptr;
    const int size = compound.Store(&data);
    if (size <= 0)
        return FinishPick(item, 0);
    item->data = data;
    item->dataLength = DWORD(size);
    return FinishPick(item, ParseSub(item));
}

CString CCntSSFuShi::PositionsText(const MediaItem& item) {
    std::string text;
    const int n = std::min(NumberCount(), 8);
    for (int j = 0; j < n; ++j) {
        CUIntArray flags;
        flags.SetSize(64);
        for (int v = 0; v < 64; ++v)
            flags[v] = item.maps[j][v];
        char range[260] = {};
        ball::FormatNumberRanges(&flags, 2, MaxNumber(), MinNumber(), range, sizeof range);
        text += range;
        text += "/";
    }
    if (!text.empty())
        text.pop_back();
    return CString(text.c_str());
}

CString CCntSSFuShi::CountsText(const CMediaItemData& item) {
    char counts[32];
    item.CountsText(counts, sizeof counts);
    return CString(counts);
}

CString* CCntSSFuShi::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBaseCondition::FormatSubText(out, item);
    CMediaItemData compound;
    compound.Load(item->data, item->format, item->dataLength);
    *out = PositionsText(compound.m_item) + " = " + CountsText(compound);
    return out;
}

// The dialog.

namespace {

using Dlg = CCntSSFuShiDlg;

const DialogTemplate& FuShiTemplate() {
    static const DialogTemplate t = [] {
        const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
        DialogTemplate d{Dlg::IDD,
                         "定位复式条件设置",
                         0,
                         0,
                         350,
                         300,
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                         0,
                         "宋体",
                         9,
                         {}};
        d.items.push_back({Dlg::IDC_TAB, "SysTabControl32", "", 4, 4, 206, 100, WS_TABSTOP});
        d.items.push_back({Dlg::IDC_LINES, "Edit", "", 8, 20, 196, 80,
                           ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
        static const char* const ordinals[8] = {"第一位", "第二位", "第三位", "第四位",
                                                "第五位", "第六位", "第七位", "第八位"};
        for (int j = 0; j < 8; ++j) {
            const short y = short(20 + 12 * j);
            d.items.push_back({Dlg::kPositionLabels[j], "Static", ordinals[j], 10, short(y + 1), 28, 10, 0});
            d.items.push_back({Dlg::kPositionEdits[j], "Edit", "", 40, y, 164, 11,
                               ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        }
        static const char* const counts[9] = {"0个位置正确", "1个位置正确", "2个位置正确",
                                              "3个位置正确", "4个位置正确", "5个位置正确",
                                              "6个位置正确", "7个位置正确", "8个位置正确"};
        for (UINT k = 0; k < 9; ++k)
            d.items.push_back({Dlg::IDC_COUNT0 + k, "Button", counts[k], short(216 + 66 * (k % 2)),
                               short(8 + 12 * (k / 2)), 64, 11, check});
        d.items.push_back(
            {Dlg::IDC_KEEP, "Button", "保留", 220, 90, 32, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        d.items.push_back({Dlg::IDC_EXCLUDE, "Button", "排除", 260, 90, 32, 12, BS_RADIOBUTTON | WS_TABSTOP});
        d.items.push_back({Dlg::IDC_TOLERANCE, "Button", "容错", 300, 90, 32, 12, check | WS_GROUP});
        d.items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 5, 283, 45, 12, check});
        d.items.push_back({Dlg::IDC_LEVEL_EDIT, "Edit", "", 52, 282, 80, 13, ES_AUTOHSCROLL | WS_TABSTOP,
                           WS_EX_CLIENTEDGE});
        d.items.push_back({IDOK, "Button", "加入列表", 238, 281, 52, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
        d.items.push_back({IDCANCEL, "Button", "退出", 293, 281, 52, 15, WS_TABSTOP});
        return d;
    }();
    return t;
}

std::vector<tri2::ListColumn> FuShiColumns() {
    return {{"序号", 38, 0},
            {"", 25, CBaseListCtrl::SORT_CHECK},
            {"名称", 70, CBaseListCtrl::SORT_TEXT},
            {"复式", 220, CBaseListCtrl::SORT_TEXT},
            {"位置", 60, CBaseListCtrl::SORT_TEXT},
            {"保留", 40, CBaseListCtrl::SORT_CHECK},
            {"容错", 40, CBaseListCtrl::SORT_CHECK}};
}

} // namespace

const UINT CCntSSFuShiDlg::kPositionEdits[8] = {3096, 3098, 3100, 3102, 3104, 3106, 3108, 3110};
const UINT CCntSSFuShiDlg::kPositionLabels[8] = {3020, 3021, 3099, 3101, 3103, 3105, 3107, 3109};

CCntSSFuShiDlg::CCntSSFuShiDlg() : CBallListDlg(FuShiTemplate(), FuShiColumns(), "复式") {}

void CCntSSFuShiDlg::AttachControls() {
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_lines.SubclassDlgItem(IDC_LINES, this);
    for (int j = 0; j < 8; ++j)
        m_positions[j].SubclassDlgItem(kPositionEdits[j], this);
    for (UINT k = 0; k < 9; ++k)
        m_countBoxes[k].SubclassDlgItem(IDC_COUNT0 + k, this);
    m_keep.SubclassDlgItem(IDC_KEEP, this);
    m_exclude.SubclassDlgItem(IDC_EXCLUDE, this);
    m_tolerance.SubclassDlgItem(IDC_TOLERANCE, this);
}

void CCntSSFuShiDlg::ResetInput() {
    const int n = std::min(CBallCondition::NumberCount(), 8);
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].SetCheck(k == n ? 1 : 0);
    for (CBaseEdit& e : m_positions)
        e.SetWindowText("");
    m_lines.SetWindowText("");
    m_keep.SetCheck(1);
    m_exclude.SetCheck(0);
    m_tolerance.SetCheck(1);
}

void CCntSSFuShiDlg::PlaceList(int width, int height) {
    const int n = std::min(CBallCondition::NumberCount(), 8);
    const int a = std::max(n, 3), b = 25 * a + 30;
    if (!m_tabsMade) {
        m_tabsMade = true;
        for (int j = 0; j < 8; ++j) {
            GetDlgItem(int(kPositionLabels[j]))->ShowWindow(SW_HIDE);
            m_positions[j].ShowWindow(SW_HIDE);
        }
        for (int k = 0; k < 9; ++k)
            m_countBoxes[k].ShowWindow(k <= n ? SW_SHOW : SW_HIDE);
        m_tab.AddTab(0, "组合输入", nullptr);
        m_tab.AddTab(1, "单一输入", nullptr);
        m_tab.AttachPage(0, &m_lines);
        for (int j = 0; j < n; ++j) {
            m_tab.AttachPage(1, GetDlgItem(int(kPositionLabels[j])));
            m_tab.AttachPage(1, &m_positions[j]);
        }
        m_tab.SetCurSel(0);
        CRect tab;
        m_tab.GetWindowRect(&tab);
        ScreenToClient(&tab);
        m_tab.MoveWindow(tab.left, tab.top, tab.Width(), b);
        m_lines.MoveWindow(5 + 4, 24 + 4, 295, b - 19 - 8);
        m_keep.MoveWindow(330, 20 * a + 30, 56, 18);
        m_exclude.MoveWindow(390, 20 * a + 30, 56, 18);
        m_tolerance.MoveWindow(450, 20 * a + 30, 56, 18);
    }
    m_rows.List().MoveWindow(5, b + 20, width - 10, height - b - 63);
}

void CCntSSFuShiDlg::FillColumns(ListFltRow* r) {
    auto* m = static_cast<CMediaItemData*>(r->item);
    r->list->SetItemText(r->row, 3, CCntSSFuShi::PositionsText(m->m_item));
    r->list->SetItemText(r->row, 4, CCntSSFuShi::CountsText(*m));
}

bool CCntSSFuShiDlg::GetRowFlags(const CBaseSubData* item, int* enabled, int* keep, int* inTolerance) const {
    const auto* m = dynamic_cast<const CMediaItemData*>(item);
    if (!m)
        return false;
    *enabled = int(m->m_item.enabled);
    *keep = int(m->m_item.keep);
    *inTolerance = int(m->m_item.tolerance);
    return true;
}

void CCntSSFuShiDlg::SetRowFlags(CBaseSubData* item, int enabled, int keep, int inTolerance) {
    if (auto* m = dynamic_cast<CMediaItemData*>(item)) {
        m->m_item.enabled = enabled ? 1 : 0;
        m->m_item.keep = keep ? 1 : 0;
        m->m_item.tolerance = inTolerance ? 1 : 0;
    }
}

int CCntSSFuShiDlg::BuildItems(CPtrArray* items, bool modify) {
    const int n = std::min(CBallCondition::NumberCount(), 8);
    const int min = CBallCondition::MinNumber(), max = CBallCondition::MaxNumber();
    std::vector<std::string> lines;
    if (m_tab.GetCurSel() == 1) {
        std::string line;
        for (int j = 0; j < n; ++j) {
            CString text;
            m_positions[j].GetWindowText(text);
            line += std::string(text.GetString()) + "/";
        }
        lines.push_back(line);
    } else {
        CString text;
        m_lines.GetWindowText(text);
        for (std::string line : ball::SplitLines(text.GetString())) {
            if (line.back() != '/')
                line += "/";
            lines.push_back(line);
        }
    }
    if (modify && lines.size() > 1)
        lines.resize(1);
    IZovPubFunc* parsers = m_pPubFunc ? m_pPubFunc : BallApp().m_pubFunc;
    for (const std::string& typed : lines) {
        CMediaItemData compound;
        MediaItem& m = compound.m_item;
        m.enabled = 1;
        m.keep = m_keep.GetCheck() ? 1 : 0;
        m.tolerance = m_tolerance.GetCheck() ? 1 : 0;
        bool anyCount = false;
        for (int k = 0; k <= n; ++k)
            if (m_countBoxes[k].GetCheck())
                anyCount = true, m.counts[k] = 1;
        if (!anyCount || !parsers)
            break;
        // Everything but blanks, "*", ",", "-", "/" and digits separates positions.
        std::string line = typed;
        for (char& ch : line)
            if (!(ch == ' ' || ch == '*' || ch == ',' || ch == '-' || ch == '/' || (ch >= '0' && ch <= '9')))
                ch = '/';
        int positions = 0;
        size_t start = 0;
        while (start <= line.size()) {
            size_t end = line.find('/', start);
            if (end == std::string::npos)
                end = line.size();
            const std::string piece = line.substr(start, end - start);
            start = end + 1;
            if (piece.empty())
                continue;
            if (piece.find('*') != std::string::npos) {
                if (positions < 8)
                    for (int v = std::max(min, 0); v <= max && v < 64; ++v)
                        m.maps[positions][v] = 1;
                ++positions;
                continue;
            }
            CString text(piece.c_str()), error;
            CUIntArray flags;
            if (!parsers->ParseNumberFlags(&text, &flags, 1, max, &error))
                continue;
            if (positions < 8)
                for (INT_PTR v = 0; v < flags.GetSize() && v < 64; ++v)
                    m.maps[positions][v] = flags[v] ? 1 : 0;
            ++positions;
        }
        if (positions != n)
            break;
        items->Add(new CMediaItemData(compound));
        if (modify)
            break;
    }
    return items->GetSize() > 0 ? 1 : 0;
}

void CCntSSFuShiDlg::ShowItem(CBaseSubData* item) {
    auto* m = dynamic_cast<CMediaItemData*>(item);
    if (!m) {
        m_lines.SetWindowText("");
        for (CBaseEdit& e : m_positions)
            e.SetWindowText("");
        return;
    }
    m_tolerance.SetCheck(m->m_item.tolerance ? 1 : 0);
    m_keep.SetCheck(m->m_item.keep ? 1 : 0);
    m_exclude.SetCheck(m->m_item.keep ? 0 : 1);
    for (int k = 0; k < 9; ++k)
        m_countBoxes[k].SetCheck(m->m_item.counts[k] ? 1 : 0);
    const CString text = CCntSSFuShi::PositionsText(m->m_item);
    m_lines.SetWindowText(text);
    const std::string all(text.GetString());
    size_t start = 0;
    for (int j = 0; j < 8; ++j) {
        const size_t end = all.find('/', start);
        const std::string piece =
            start <= all.size()
                ? all.substr(start, end == std::string::npos ? std::string::npos : end - start)
                : "";
        if (piece.empty())
            break;
        m_positions[j].SetWindowText(piece.c_str());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

BOOL CCntSSFuShiDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    std::vector<UINT> edits(std::begin(kPositionEdits), std::end(kPositionEdits));
    edits.push_back(IDC_LINES);
    if (OnInputCommand(LOWORD(wParam), HIWORD(wParam), edits, m_keep, m_exclude, IDC_TOLERANCE, IDC_COUNT0,
                       9))
        return TRUE;
    return CBallListDlg::OnCommand(wParam, lParam);
}

LRESULT CCntSSFuShiDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT) {
        const UINT id = UINT(wParam);
        const bool position =
            std::find(std::begin(kPositionEdits), std::end(kPositionEdits), id) != std::end(kPositionEdits);
        IInput* pad = m_pInput ? m_pInput : BallApp().m_input;
        if (!pad || pad->IsWindow() || (id != IDC_LINES && !position))
            return 0;
        const int max = CBallCondition::MaxNumber();
        pad->Create(GetSafeHwnd(), GetDlgItem(int(id)),
                    position ? "BALLSIFT_COMPLEX_POS" : "BALLSIFT_COMPLEX_COMBO", 0);
        char caption[32], typed[32];
        for (int v = 1; v <= max; ++v) {
            std::snprintf(caption, sizeof caption, "%02d", v);
            std::snprintf(typed, sizeof typed, ",%02d", v);
            pad->AddKey(caption, typed);
        }
        pad->AddKey("*", ",*");
        pad->AddKey("-", "-");
        if (!position) {
            pad->AddKey("/", "/");
            pad->AddKey("行", "\r\n");
        }
        pad->SetKeyLayout(0, (max + 3) / 10);
        pad->Show(SW_SHOW);
        return 0;
    }
    return CBallListDlg::WindowProc(message, wParam, lParam);
}
