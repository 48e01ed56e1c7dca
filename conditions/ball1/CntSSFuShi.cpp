/*
 * Passes a ticket by counting the positions whose number lies in that position's own set and
 * looking the count up in a table of allowed counts. Rows are MediaItem records: SetSubValues
 * fills one from packed integers, while the dialog builds them from its input controls. The dialog
 * leaves the input work to m_input, whose Input class supplies the ball number range, the parsing
 * and the key pad. Positions beyond the eighth are ignored throughout.
 */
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

// The keep flag is not read here; the result only says whether the count is allowed. With hits at
// the first and third position k is 2 and counts[2] decides. A number of 64 or more is a miss,
// since a map has 64 entries.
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
    // The decimal digits of param are the allowed counts: 320 allows 0, 2 and 3. A digit 9 is
    // skipped because counts ends at 8, and a 0 must follow a nonzero digit, since the loop stops
    // once the value reaches zero.
    for (uintptr_t digits = uintptr_t(param); digits > 0; digits /= 10)
        if (digits % 10 <= 8)
            m.counts[digits % 10] = 1;
    const int max = MaxNumber();
    // Each value packs one number per position in two decimal digits, the lowest pair first: 30201
    // puts 1 into position 0, 2 into position 1 and 3 into position 2. Further values add to the
    // same sets.
    for (INT_PTR i = 0; i < values->GetSize(); ++i)
        for (unsigned v = values->GetAt(i), j = 0; v > 0 && j < 8; v /= 100, ++j) {
            unsigned number = v % 100;
            // A pair above the maximum wraps round: with a maximum of 33, 35 becomes 35 % 34 = 1.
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
    // A slash follows each position even if its range text is empty, so the place between slashes
    // tells the position.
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
        // Two columns filled row by row: box 5 lands at x = 216 + 66 = 282 and y = 8 + 12 * 2 =
        // 32. The ids must stay consecutive, because Input also computes them as IDC_COUNT0 + k.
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

// Index j means the same position in both tables. The label ids follow no single step (3020, 3021,
// 3099, then by twos), so they are listed rather than computed.
const UINT CCntSSFuShiDlg::kPositionEdits[8] = {3096, 3098, 3100, 3102, 3104, 3106, 3108, 3110};
const UINT CCntSSFuShiDlg::kPositionLabels[8] = {3020, 3021, 3099, 3101, 3103, 3105, 3107, 3109};

CCntSSFuShiDlg::CCntSSFuShiDlg() : CBallListDlg(FuShiTemplate(), FuShiColumns(), "复式") {}

CCntSSFuShiDlg::Input::Input()
    : CMediaInput([] {
          // The lambda completes the id table before the base constructor receives it; the
          // constructor body would run too late for that.
          MediaControls ids{IDC_TAB, IDC_LINES, {}, {}, {}, IDC_KEEP, IDC_EXCLUDE, IDC_TOLERANCE};
          std::copy(std::begin(kPositionEdits), std::end(kPositionEdits), ids.positionEdits);
          std::copy(std::begin(kPositionLabels), std::end(kPositionLabels), ids.positionLabels);
          for (UINT k = 0; k < 9; ++k)
              ids.countBoxes[k] = IDC_COUNT0 + k;
          return ids;
      }()) {}

int CCntSSFuShiDlg::Input::Positions() const {
    return std::min(CBallCondition::NumberCount(), 8);
}

// On a parse failure the map stays untouched and the error text is dropped, so the caller learns
// only that the part was refused. On success, entries beyond the returned flags keep their old
// values.
bool CCntSSFuShiDlg::Input::ParsePart(IZovPubFunc* parsers, const std::string& part, uint8_t map[64]) const {
    CString text(part.c_str()), error;
    CUIntArray flags;
    if (!parsers->ParseNumberFlags(&text, &flags, 1, CBallCondition::MaxNumber(), &error))
        return false;
    for (INT_PTR v = 0; v < flags.GetSize() && v < 64; ++v)
        map[v] = flags[v] ? 1 : 0;
    return true;
}

// Clips the number range to the map's 0 to 63 and leaves entries outside the range as they were.
void CCntSSFuShiDlg::Input::AllowAll(uint8_t map[64]) const {
    for (int v = std::max(CBallCondition::MinNumber(), 0); v <= CBallCondition::MaxNumber() && v < 64; ++v)
        map[v] = 1;
}

void CCntSSFuShiDlg::Input::CreatePad(IInput* pad, HWND owner, CWnd* edit, bool lines) const {
    const int max = CBallCondition::MaxNumber();
    pad->Create(owner, edit, lines ? "BALLSIFT_COMPLEX_COMBO" : "BALLSIFT_COMPLEX_POS", 0);
    char caption[32], typed[32];
    for (int v = 1; v <= max; ++v) {
        std::snprintf(caption, sizeof caption, "%02d", v);
        std::snprintf(typed, sizeof typed, ",%02d", v);
        pad->AddKey(caption, typed);
    }
    pad->AddKey("*", ",*");
    pad->AddKey("-", "-");
    // The slash separates positions and the line key separates compounds, so the pad for a single
    // position's edit offers neither.
    if (lines) {
        pad->AddKey("/", "/");
        pad->AddKey("行", "\r\n");
    }
    pad->SetKeyLayout(0, (max + 3) / 10);
}

void CCntSSFuShiDlg::AttachControls() {
    m_input.Attach(this);
}

// The input area grows with the number of positions, counted as at least 3: for 7 positions b is
// 25 * 7 + 30 = 205 and the list starts at 225. The tabs are made and placed on the first call
// only, while the list is moved on every call.
void CCntSSFuShiDlg::PlaceList(int width, int height) {
    const int a = std::max(m_input.Positions(), 3), b = 25 * a + 30;
    if (!m_tabsPlaced) {
        m_tabsPlaced = true;
        m_input.MakeTabs();
        m_input.Place(b, CRect(5 + 4, 24 + 4, 5 + 4 + 295, 24 + 4 + b - 19 - 8), 330, 60, 20 * a + 30);
    }
    m_rows.List().MoveWindow(5, b + 20, width - 10, height - b - 63);
}

int CCntSSFuShiDlg::BuildItems(CPtrArray* items, bool modify) {
    return m_input.Build(items, modify, m_pPubFunc ? m_pPubFunc : BallApp().m_pubFunc);
}

BOOL CCntSSFuShiDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_input.IsInputChange(LOWORD(wParam), HIWORD(wParam))) {
        m_rows.InputChanged();
        return TRUE;
    }
    return CBallListDlg::OnCommand(wParam, lParam);
}

LRESULT CCntSSFuShiDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The level edit is left to the base class, as is any control for which OpenPad returns false.
    // The dialog's own pad is preferred, with the application's as fallback.
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT &&
        m_input.OpenPad(m_pInput ? m_pInput : BallApp().m_input, UINT(wParam)))
        return 0;
    return CBallListDlg::WindowProc(message, wParam, lParam);
}
