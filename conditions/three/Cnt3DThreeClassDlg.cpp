/*
 * Builds the settings dialog of the three-class conditions from a Member record instead of a fixed
 * resource. Items lays out the controls, TemplateOf wraps them in a template, and ShapeOf
 * describes the same controls to the six-item base dialog, which does the general work. Template
 * and shape are each made on first use and cached by template id. The constructor hands the shape
 * to the base, and only the chart button is handled here.
 */
#include "conditions/three/Cnt3DThreeClassDlg.h"
#include "toolkit/condition/ConditionModule.h"
#include <map>
#include <memory>

// The shape row has no edit field; Items gives it three check boxes instead and never reads its
// value id.
const CCnt3DSixItemDlg::Row CCnt3DThreeClassDlg::kShapeRow = {7466, 0, 7467, 7468, 8463};
const CCnt3DSixItemDlg::Row CCnt3DThreeClassDlg::kSingleRow = {7276, 7109, 7459, 7460, 7277};
const CCnt3DSixItemDlg::Row CCnt3DThreeClassDlg::kGroupRow = {7591, 7093, 7592, 7094, 7092};

namespace {

// BS_CHECKBOX, unlike BS_AUTOCHECKBOX, does not toggle itself on a click, so the dialog code has
// to set the check state.
const DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_WANTRETURN lets Enter start a new line in these edits; without it Enter would press the
// default button.
const DWORD kMultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP;

std::vector<DialogItem> Items(const CCnt3DThreeClassDlg::Member& m) {
    using Dlg = CCnt3DThreeClassDlg;
    std::vector<DialogItem> items;
    items.push_back({m.group, "Button", "", 5, 5, short(m.width - 10), 157, BS_GROUPBOX});
    // Slot 0 is a placeholder, so rows, captions and positions can be indexed directly by item id
    // 1-6.
    const Dlg::Row rows[7] = {
        {}, m.counts[0], m.counts[1], m.counts[2], Dlg::kShapeRow, Dlg::kSingleRow, Dlg::kGroupRow};
    static const char* const fixed[7] = {"", "", "", "", "形态", "单选排列", "组选排列"};
    // Rows 1-5 start 18 units apart. Row 5 holds an edit 30 units high, so row 6 follows 35 units
    // below it.
    static const short rowY[7] = {0, 16, 34, 52, 70, 88, 123};
    for (int id = 1; id <= 6; ++id) {
        const Dlg::Row& r = rows[id];
        const short y = rowY[id];
        items.push_back({r.on, "Button", id <= 3 ? m.itemLabels[id - 1] : fixed[id], 12, y, 48, 8, kCheck});
        if (id <= 3) {
            items.push_back({r.value, "Edit", "", 65, short(y - 3), 160, 14, kEdit});
        } else if (id == 4) {
            items.push_back({Dlg::IDC_SHAPE_A, "Button", "A", 65, y, 20, 8, kCheck});
            items.push_back({Dlg::IDC_SHAPE_B, "Button", "B", 115, y, 20, 8, kCheck});
            items.push_back({Dlg::IDC_SHAPE_C, "Button", "C", 165, y, 20, 8, kCheck});
        } else {
            items.push_back({r.value, "Edit", "", 65, short(y - 3), 160, 30, kMultiLine});
            // The cast gives both branches of the choice the type UINT. Item 5's button id is
            // common to the members, while item 6's comes from the member.
            items.push_back({id == 5 ? UINT(Dlg::IDC_CHOOSE_SINGLE) : m.chooseGroup, "Button", "选", 228,
                             short(y - 3), 15, 14, BS_PUSHBUTTON | WS_TABSTOP});
        }
        // Each 保留 starts a group that holds its 排除 partner only.
        items.push_back(
            {r.keep, "Button", "保留", 250, short(y - 1), 30, 10, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        items.push_back(
            {r.exclude, "Button", "排除", 282, short(y - 1), 30, 10, BS_RADIOBUTTON | WS_TABSTOP});
        // WS_GROUP here ends the radio group opened by 保留, so the arrow keys move between the two
        // radio buttons only.
        items.push_back({r.tolerance, "Button", "容错", 314, y, 30, 8, kCheck | WS_GROUP});
    }
    items.push_back({Dlg::IDC_LEVEL_BOX, "Button", m.levelCaption, 10, 175, 48, 8, kCheck});
    items.push_back({Dlg::IDC_LEVEL_EDIT, "Edit", "", 62, 172, 100, 14, kEdit});
    if (m.chartButton)
        items.push_back({Dlg::IDC_CHART, "Button", "查看图表", 175, 172, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    // Both buttons follow the right edge: at width 360 they start at 240 and 300, each 50 wide,
    // leaving gaps of 10.
    items.push_back(
        {IDOK, "Button", "加入列表", short(m.width - 120), 172, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back(
        {IDCANCEL, "Button", "退出", short(m.width - 60), 172, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

} // namespace

const DialogTemplate& CCnt3DThreeClassDlg::TemplateOf(const Member& m) {
    static std::map<UINT, std::unique_ptr<DialogTemplate>> made;
    // The id alone is the key, so two members sharing a templateId would both get the layout of
    // whichever came first. The returned reference stays valid because entries are never removed.
    std::unique_ptr<DialogTemplate>& tpl = made[m.templateId];
    if (!tpl)
        tpl.reset(new DialogTemplate{m.templateId, m.caption, 0, 0, m.width, 195,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, "宋体", 9,
                                     Items(m)});
    return *tpl;
}

const CCnt3DSixItemDlg::Shape& CCnt3DThreeClassDlg::ShapeOf(const Member& m) {
    static std::map<UINT, std::unique_ptr<Shape>> made;
    std::unique_ptr<Shape>& shape = made[m.templateId];
    if (!shape) {
        shape.reset(new Shape{});
        // The shape keeps a pointer into TemplateOf's cache, which works because that template is
        // never replaced.
        shape->tpl = &TemplateOf(m);
        for (int i = 0; i < 3; ++i)
            shape->rows[i + 1] = m.counts[i];
        shape->rows[4] = kShapeRow;
        shape->rows[5] = kSingleRow;
        shape->rows[6] = kGroupRow;
        shape->shapeBoxes[0] = IDC_SHAPE_A;
        shape->shapeBoxes[1] = IDC_SHAPE_B;
        shape->shapeBoxes[2] = IDC_SHAPE_C;
        // The boxes are listed A, B, C, but the condition's shape map starts with C:
        // CCnt3DThreeClass::Hit reads byte 0 for shape 1.
        shape->shapeMapFromC = true;
        shape->choose[0] = IDC_CHOOSE_SINGLE;
        shape->choose[1] = m.chooseGroup;
        shape->levelBox = IDC_LEVEL_BOX;
        shape->levelEdit = IDC_LEVEL_EDIT;
        shape->group = m.group;
        for (int i = 0; i < 3; ++i)
            shape->countKeywords[i] = m.countKeywords[i];
        shape->pads[0] = m.pads[0];
        shape->pads[1] = m.pads[1];
        shape->selections[0] = m.selections[0];
        shape->selections[1] = m.selections[1];
    }
    return *shape;
}

// ShapeOf takes the parameter because the base is constructed before m_member is bound. The Member
// must outlive the dialog.
CCnt3DThreeClassDlg::CCnt3DThreeClassDlg(const Member& member)
    : CCnt3DSixItemDlg(ShapeOf(member)), m_member(member) {}

BOOL CCnt3DThreeClassDlg::OnInitDialog() {
    CCnt3DSixItemDlg::OnInitDialog();
    return TRUE;
}

BOOL CCnt3DThreeClassDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A member without the chart button passes this id on to the base class.
    if (m_member.chartButton && LOWORD(wParam) == IDC_CHART && HIWORD(wParam) == BN_CLICKED) {
        // Clearing first keeps repeated clicks from adding items 1-3 again.
        ClearChartItems();
        for (WORD item = 1; item <= 3; ++item)
            AddChartItem(item);
        ShowConditionChart(ConditionHost(), m_pAnalyser);
        return TRUE;
    }
    return CCnt3DSixItemDlg::OnCommand(wParam, lParam);
}
