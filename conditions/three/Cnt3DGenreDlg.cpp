/*
 * Builds the number-type dialog in memory and moves its settings between the controls and the
 * condition's byte maps. CItemRows holds one row per item and does the general showing and
 * reading; the code here adds the dependencies between boxes, the exclusive radio pairs and a
 * completeness check on item 1. UpdateControls recomputes which boxes are enabled and has to
 * follow each change to the boxes it reads, so initialisation, ShowSub and OnCommand call it.
 */
#include "conditions/three/Cnt3DGenreDlg.h"
#include "platform/Controls.h"

namespace {

// A box's position is its byte in item 1's map, the layout CCnt3DGenre::TestSub reads: 1135 (组三)
// is byte 1, 1138 (组六) byte 4. Reordering the ids would change the meaning of the data.
const UINT kTypeBoxes[8] = {1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141};
// The position is the transformed type's value, so the ids are not in numeric order; the captions
// in Items use the same index.
const UINT kSubTypeBoxes[8] = {7423, 7426, 7427, 7425, 7094, 7095, 7096, 7098};
// 二连码 comes first because TestSub expects 连码 in byte 0.
const UINT kNeighbourRadios[2] = {7470, 7471};
// Radio pairs the dialog keeps exclusive itself.
const UINT kPairs[4][2] = {{1132, 1133}, {1143, 1144}, {7466, 7467}, {7470, 7471}};

// Each row names its switch, 保留, 排除 and 容错 controls, then the boxes that carry its data bytes.
std::vector<ItemRow> GenreRows() {
    ItemRow type{1, ItemRow::BOXES, 1131, {}, 1132, 1133, 8831};
    type.boxCount = 8;
    type.boxIds = kTypeBoxes;
    ItemRow sub{2, ItemRow::BOXES, 7465, {}, 7466, 7467, 8832};
    sub.boxCount = 8;
    sub.boxIds = kSubTypeBoxes;
    ItemRow neighbours{3, ItemRow::BOXES, 1142, {}, 1143, 1144, 1145};
    neighbours.boxCount = 2;
    neighbours.boxIds = kNeighbourRadios;
    return {type, sub, neighbours};
}

std::vector<DialogItem> Items() {
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP;
    // BS_RADIOBUTTON does not check itself when clicked; OnCommand sets both buttons of a pair.
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    std::vector<DialogItem> items;
    items.push_back({CCnt3DGenreDlg::IDC_GROUP, "Button", "", 5, 3, 280, 212, BS_GROUPBOX});
    auto head = [&](UINT on, const char* caption, UINT keep, UINT exclude, UINT tolerance, short y) {
        items.push_back({on, "Button", caption, 12, y, 60, 12, check | WS_GROUP});
        items.push_back({keep, "Button", "保留", 160, y, 32, 12, radio | WS_GROUP});
        items.push_back({exclude, "Button", "排除", 194, y, 32, 12, radio});
        items.push_back({tolerance, "Button", "容错", 232, y, 32, 12, check | WS_GROUP});
    };
    head(1131, "类型", 1132, 1133, 8831, 12);
    items.push_back({1134, "Button", "（A）豹子", 24, 28, 60, 12, check});
    items.push_back({1135, "Button", "（B）组三", 24, 44, 60, 12, check});
    items.push_back({1136, "Button", "带连号", 90, 44, 50, 12, check});
    items.push_back({1137, "Button", "不带连号", 142, 44, 56, 12, check});
    items.push_back({1138, "Button", "组六", 24, 60, 60, 12, check});
    items.push_back({1139, "Button", "（C）顺子", 90, 60, 60, 12, check});
    items.push_back({1140, "Button", "（D）半顺", 152, 60, 60, 12, check});
    items.push_back({1141, "Button", "（E）杂六", 214, 60, 60, 12, check});
    head(1142, "连码", 1143, 1144, 1145, 84);
    items.push_back({7470, "Button", "二连码", 24, 100, 60, 12, radio | WS_GROUP});
    items.push_back({7471, "Button", "非二连码", 90, 100, 60, 12, radio});
    head(7465, "变换类型", 7466, 7467, 8832, 124);
    static const char* const names[8] = {"（A）真豹子", "（B）伪豹子", "（C）真组三", "（D）伪组三",
                                         "（E）真顺子", "（F）伪顺子", "（G）真半顺", "（H）真杂六"};
    // Four boxes to a line: i = 5 lands at x = 24 + 1 * 64 = 88, y = 140 + 16 = 156.
    for (int i = 0; i < 8; ++i)
        items.push_back({kSubTypeBoxes[i], "Button", names[i], short(24 + (i % 4) * 64),
                         short(140 + (i / 4) * 16), 62, 12, check | (i == 0 ? WS_GROUP : 0)});
    items.push_back({CCnt3DGenreDlg::IDC_LEVEL_BOX, "Button", "本级容错", 10, 224, 45, 12, check | WS_GROUP});
    items.push_back({CCnt3DGenreDlg::IDC_LEVEL_EDIT, "Edit", "", 58, 223, 100, 13,
                     ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    items.push_back({IDOK, "Button", "加入列表", 175, 222, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", 232, 222, 50, 16, WS_TABSTOP});
    return items;
}

} // namespace

const DialogTemplate& CCnt3DGenreDlg::Template() {
    // Built once, on the first call, and shared by later dialogs.
    static const DialogTemplate tpl{
        IDD, "类型条件设置", 0, 0,      290, 243, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",         9, Items()};
    return tpl;
}

CCnt3DGenreDlg::CCnt3DGenreDlg() : CBaseConditionDlg(Template()), m_rows(GenreRows()) {}

BOOL CCnt3DGenreDlg::OnInitDialog() {
    // The controls are attached and the level tolerance pointers set before the base
    // initialisation, so they are in place when it runs. UpdateControls comes last to match the
    // state that leaves.
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_rows.Attach(this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CCnt3DGenreDlg::ResetControls() {
    m_rows.Reset();
    // Gives 连码 a preselected choice, 二连码, after the rows are cleared.
    CheckDlgButton(7470, BST_CHECKED);
}

void CCnt3DGenreDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    // The data arrives without its length, so it is looked up in the record by item id; it stays 0
    // when there is no record or no such item.
    DWORD length = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId)
            length = m_pRecord->items[i].dataLength;
    m_rows.Show(subId, enabled, keep, inTolerance, data, length);
    UpdateControls();
}

int CCnt3DGenreDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    if (!m_rows.GetState(subId, &enabled, keep, inTolerance))
        return 0;
    return enabled;
}

// Returns the row's byte count and hands its buffer over through *data. For item 1 an incomplete
// choice is refused: with 组三 set but neither 带连号 nor 不带连号 (bytes 0,1,0,0,0,0,0,0), the buffer is
// freed, *data nulled and -1 returned.
int CCnt3DGenreDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    int n = m_rows.GetData(subId, data);
    if (n == 8 && subId == 1) {
        const BYTE* m = *data;
        // 组三 needs one of its options, 组六 one of its types.
        if ((m[1] && !m[2] && !m[3]) || (m[4] && !m[5] && !m[6] && !m[7])) {
            ZovFree(*data);
            *data = nullptr;
            return -1;
        }
    }
    return n;
}

void CCnt3DGenreDlg::UpdateControls() {
    m_rows.Update();
    // A dependent box needs both the 类型 switch and its own parent, 组三 or 组六, to be checked.
    const bool type = IsDlgButtonChecked(1131) != 0;
    for (UINT id : {1136u, 1137u})
        GetDlgItem(int(id))->EnableWindow(type && IsDlgButtonChecked(1135));
    for (UINT id : {1139u, 1140u, 1141u})
        GetDlgItem(int(id))->EnableWindow(type && IsDlgButtonChecked(1138));
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

BOOL CCnt3DGenreDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        for (const auto& pair : kPairs)
            if (id == pair[0] || id == pair[1]) {
                CheckDlgButton(int(pair[0]), id == pair[0] ? BST_CHECKED : BST_UNCHECKED);
                CheckDlgButton(int(pair[1]), id == pair[1] ? BST_CHECKED : BST_UNCHECKED);
                return TRUE;
            }
        // The automatic checkbox has already toggled here, so its new state is copied to the
        // dependents: checking 组六 also checks 顺子, 半顺 and 杂六, which satisfies GetSubData at once.
        // Single dependents can then be cleared by hand.
        if (id == 1135 || id == 1138) {
            const bool on = IsDlgButtonChecked(int(id)) != 0;
            const std::vector<UINT> followers =
                id == 1135 ? std::vector<UINT>{1136, 1137} : std::vector<UINT>{1139, 1140, 1141};
            for (UINT f : followers)
                CheckDlgButton(int(f), on ? BST_CHECKED : BST_UNCHECKED);
        }
        // The item switches and both parents are finished here; the level tolerance box 1092 also
        // goes on to the base handler.
        if (id == 1092 || id == 1131 || id == 1135 || id == 1138 || id == 1142 || id == 7465) {
            if (id != 1092) {
                UpdateControls();
                return TRUE;
            }
            UpdateControls();
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}
