#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/DlgItems.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <cstring>

namespace {

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
// Long arrangement lists.
const UINT kLongText = 16777215;

int ValueControls(const ItemRow& r) {
    switch (r.kind) {
    case ItemRow::TWO_CLASS:
        return 2;
    case ItemRow::THREE_VALUES:
        return 3;
    case ItemRow::BOXES:
        return r.boxCount;
    default:
        return 0;
    }
}

} // namespace

std::vector<ItemRow> CFiveRowsDlg::RowsOf(const std::vector<Layout>& rows) {
    std::vector<ItemRow> out;
    for (const Layout& l : rows)
        out.push_back(l.row);
    return out;
}

DialogTemplate CFiveRowsDlg::MakeTemplate(UINT id, const char* caption, short cx, short cy,
                                          const std::vector<Layout>& rows, UINT levelBox, UINT levelEdit,
                                          UINT groupId, short pitch, short boxWidth) {
    std::vector<DialogItem> items;
    const short right = short(cx - 10);
    const short valueLeft = short(boxWidth + 14), valueRight = short(right - 100);
    short y = 16;
    for (const Layout& l : rows) {
        const ItemRow& r = l.row;
        size_t t = 0;
        auto text = [&]() { return t < l.texts.size() ? l.texts[t++] : ""; };
        items.push_back({r.check, "Button", text(), 12, y, boxWidth, 10, kCheck});
        short height = 14;
        if (r.kind == ItemRow::TEXT) {
            const bool multi = l.lines > 1;
            height = short(multi ? 10 * l.lines + 4 : 14);
            DWORD style = WS_TABSTOP | WS_GROUP | WS_BORDER;
            style |= multi ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL : ES_AUTOHSCROLL;
            items.push_back({r.values[0], "Edit", "", valueLeft, short(y - 2),
                             short(valueRight - valueLeft - 4), height, style});
            if (r.values[1])
                items.push_back({r.values[1], "Button", text(), 22, short(y + 14), 30, 13,
                                 BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP});
            height = short(height < 30 && r.values[1] ? 30 : height);
        } else {
            const int n = ValueControls(r);
            // Boxes in lines of their own start below the row box.
            const int perLine = l.perLine > 0 ? l.perLine : n;
            const bool below = l.perLine > 0 && l.below;
            const short left = below ? 22 : valueLeft, top = short(below ? y + 14 : y);
            const short width = short((valueRight - left) / perLine);
            for (int i = 0; i < n; ++i) {
                const DWORD style = r.kind == ItemRow::TWO_CLASS ? kRadio | (i == 0 ? WS_GROUP : 0) : kCheck;
                items.push_back({r.values[i], "Button", text(), short(left + (i % perLine) * width),
                                 short(top + (i / perLine) * 14), short(width - 2), 10, style});
            }
            height = short(top - y + 14 * ((n + perLine - 1) / perLine));
        }
        if (r.keep) {
            items.push_back({r.keep, "Button", text(), short(right - 96), y, 30, 10, kRadio | WS_GROUP});
            items.push_back({r.exclude, "Button", text(), short(right - 64), y, 30, 10, kRadio});
        }
        items.push_back({r.tolerance, "Button", text(), short(right - 32), y, 30, 10, kCheck});
        y = short(l.pitch ? y + l.pitch : pitch ? y + pitch : y + height + 4);
    }
    items.insert(items.begin(), {groupId, "Button", "", 5, 4, short(cx - 10), short(y - 2), BS_GROUPBOX});
    const short bottom = short(cy - 20);
    items.push_back({levelBox, "Button", "本级容错", 10, short(bottom + 3), 48, 10, kCheck});
    items.push_back({levelEdit, "Edit", "", 60, bottom, 90, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
    items.push_back(
        {IDOK, "Button", "加入列表", short(cx - 120), bottom, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", short(cx - 60), bottom, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return {id, caption, 0, 0,    cx, cy, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,  "宋体",  9, items};
}

CFiveRowsDlg::CFiveRowsDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows, UINT levelBox,
                           UINT levelEdit, UINT groupId)
    : CBaseConditionDlg(tpl), m_rows(std::move(rows)), m_levelBoxId(levelBox), m_levelEditId(levelEdit),
      m_groupId(groupId) {}

CFiveRowsDlg::~CFiveRowsDlg() = default;

BOOL CFiveRowsDlg::OnInitDialog() {
    m_group.SubclassDlgItem(m_groupId, this);
    m_rows.Attach(this);
    m_levelBox.SubclassDlgItem(m_levelBoxId, this);
    m_levelEdit.SubclassDlgItem(m_levelEditId, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    ApplyLayout();
    UpdateControls();
    return TRUE;
}

void CFiveRowsDlg::HideRow(int item) {
    const ItemRow* r = m_rows.Find(item);
    if (!r)
        return;
    for (UINT id : {r->check, r->values[0], r->values[1], r->values[2], r->values[3], r->values[4], r->keep,
                    r->exclude, r->tolerance})
        if (CWnd* w = id ? GetDlgItem(int(id)) : nullptr)
            w->ShowWindow(SW_HIDE);
}

void CFiveRowsDlg::MoveBy(UINT id, int dy, int dh) {
    CWnd* w = GetDlgItem(int(id));
    if (!w)
        return;
    CRect rect;
    w->GetWindowRect(&rect);
    ScreenToClient(&rect);
    w->MoveWindow(rect.left, rect.top + dy, rect.Width(), rect.Height() + dh);
}

void CFiveRowsDlg::ResetControls() {
    m_rows.Reset();
    for (const ItemRow& r : m_rows.All()) {
        CWnd* w = r.kind == ItemRow::TEXT ? GetDlgItem(int(r.values[0])) : nullptr;
        if (w && (w->GetStyle() & ES_MULTILINE))
            static_cast<CEdit*>(w)->SetLimitText(kLongText);
    }
}

void CFiveRowsDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    const SubCondition* stored = nullptr;
    for (DWORD i = 0; m_pRecord && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId)
            stored = &m_pRecord->items[i];
    const ItemRow* r = m_rows.Find(subId);
    DWORD length = stored ? stored->dataLength : 0;
    if (!stored && data && r)
        length = r->kind == ItemRow::TEXT ? DWORD(strlen(reinterpret_cast<const char*>(data)) + 1)
                                          : DWORD(ValueControls(*r));
    m_rows.Show(subId, enabled, keep, inTolerance, data, length);
}

int CFiveRowsDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    return m_rows.GetState(subId, &enabled, keep, inTolerance) ? enabled : 0;
}

int CFiveRowsDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    return m_rows.GetData(subId, data);
}

CWnd* CFiveRowsDlg::GetSubText(int subId) {
    return m_rows.GetTextControl(subId);
}

void CFiveRowsDlg::UpdateControls() {
    m_rows.Update();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
    AfterUpdate();
}

BOOL CFiveRowsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (m_rows.IsRowCheck(id)) {
            UpdateControls();
            return TRUE;
        }
        if (m_rows.RunSelection(id))
            return TRUE;
        // The two-class radios: the clicked one checked, its partner cleared.
        for (const ItemRow& r : m_rows.All())
            if (r.kind == ItemRow::TWO_CLASS && (id == r.values[0] || id == r.values[1])) {
                CheckDlgButton(int(r.values[0]), id == r.values[0] ? BST_CHECKED : BST_UNCHECKED);
                CheckDlgButton(int(r.values[1]), id == r.values[1] ? BST_CHECKED : BST_UNCHECKED);
                return TRUE;
            }
    }
    BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
    if (id == m_levelBoxId)
        UpdateControls();
    return handled;
}

LRESULT CFiveRowsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) != m_levelEditId) {
        m_rows.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}

namespace five {

const std::vector<PadKey>& DigitPadKeys(int n) {
    static const char* const digits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The rows keep pointers into these: one list per n, made once.
    static std::vector<PadKey> keys[10];
    n = n < 0 ? 0 : n > 9 ? 9 : n;
    if (keys[n].empty()) {
        for (int d = 0; d <= n; ++d)
            keys[n].push_back({digits[d], digits[d]});
        keys[n].push_back({"*", "*"});
    }
    return keys[n];
}

CFiveRowsDlg::Layout PairRow(int item, UINT check, UINT a, UINT b, UINT tolerance, const char* caption,
                             const char* first, const char* second) {
    return {ItemRow{item, ItemRow::TWO_CLASS, check, {a, b}, 0, 0, tolerance},
            {caption, first, second, "容错"}};
}

CFiveRowsDlg::Layout BoxesRow(int item, UINT check, UINT a, UINT b, UINT c, UINT keep, UINT exclude,
                              UINT tolerance, const char* caption, const char* first, const char* second,
                              const char* third) {
    return {ItemRow{item, ItemRow::THREE_VALUES, check, {a, b, c}, keep, exclude, tolerance},
            {caption, first, second, third, "保留", "排除", "容错"}};
}

CFiveRowsDlg::Layout TypedRow(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance,
                              const char* caption, const char* keyword, int keySet) {
    ItemRow r{item, ItemRow::TEXT, check, {edit}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keySet;
    return {r, {caption, "保留", "排除", "容错"}};
}

CFiveRowsDlg::Layout ArrangeRow(int item, UINT check, UINT edit, UINT import, UINT keep, UINT exclude,
                                UINT tolerance, const char* caption, const char* keyword, const PadKey* keys,
                                int keyCount, int width) {
    ItemRow r{item, ItemRow::TEXT, check, {edit, import}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.padKeys = keys;
    r.padKeyCount = keyCount;
    r.separatorWidth = width;
    r.importButton = import;
    CFiveRowsDlg::Layout l{r, {caption, "导入", "保留", "排除", "容错"}};
    l.lines = 3;
    return l;
}

void AddButtonLine(DialogTemplate* t, UINT levelBox, UINT levelEdit) {
    const short bottom = short(t->cy - 20);
    t->items.push_back(
        {levelBox, "Button", "本级容错", 10, short(bottom + 3), 48, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
    t->items.push_back({levelEdit, "Edit", "", 60, bottom, 90, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
    t->items.push_back(
        {IDOK, "Button", "加入列表", short(t->cx - 120), bottom, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t->items.push_back(
        {IDCANCEL, "Button", "退出", short(t->cx - 60), bottom, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
}

int RunDialog(CBaseConditionDlg& dlg, CBaseCondition* condition, ConditionRecord* record,
              ConditionDescriptor* descriptor, IParse* analyser) {
    return tri::RunConditionDialog(dlg, condition, record, descriptor, analyser, PubFunc(), App().m_input);
}

} // namespace five
