/*
 * Turns a Member into the two things the six-item dialog needs, a template and a Shape, and fills
 * the state boxes while the dialog runs. The constructor asks ShapeOf, which asks TemplateOf,
 * which lays out the controls through Items. Both results are cached by templateId, so a second
 * dialog of the same member reuses them. Template and shape take their row control ids from kRows,
 * which keeps the created windows and the ids the base class looks up in step.
 */
#include "conditions/three/Cnt3DThreeStateDlg.h"
#include "conditions/three/Cnt3DThreeState.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include <cstring>
#include <map>
#include <memory>

// Indexed directly by item id, so row 0 is a blank filler. Row 4 has no edit: its choices are the
// three shape boxes, and Items never reads its value id.
const CCnt3DThreeStateDlg::Row CCnt3DThreeStateDlg::kRows[7] = {
    {0, 0, 0, 0, 0},
    {1109, 1110, 1111, 1112, 1113},
    {9089, 1029, 9095, 9096, 9097},
    {9098, 1030, 9104, 9105, 9106},
    {1114, 0, 1118, 1119, 1120},
    {1121, 1122, 1123, 1124, 1125},
    {1126, 1127, 1128, 1129, 1130},
};

namespace {

const char* const kGroupKey = "ID_3D_3STATE_GROARRANGE";
// BS_CHECKBOX and BS_RADIOBUTTON do not change their own state when clicked, unlike the AUTO
// styles; the check mark has to be set in code.
const DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_WANTRETURN makes Enter insert a line break in these edits instead of pressing the default
// button.
const DWORD kMultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP;

std::vector<DialogItem> Items(const CCnt3DThreeStateDlg::Member& m) {
    using Dlg = CCnt3DThreeStateDlg;
    const bool states = m.layout != Dlg::LAYOUT_NO_STATES;
    // Item rows sit 25 units higher without the state boxes.
    const short up = states ? 0 : 25;
    std::vector<DialogItem> items;
    // The frame shrinks by the same 25 units that the rows move up: 215 - 25 = 190.
    const short frameHeight = m.layout == Dlg::LAYOUT_TALL ? 223 : states ? 215 : 190;
    items.push_back({Dlg::IDC_GROUP, "Button", "", 5, 5, 280, frameHeight, BS_GROUPBOX});
    if (states) {
        const UINT boxes[3] = {Dlg::IDC_STATE0, Dlg::IDC_STATE1, Dlg::IDC_STATE2};
        const short x[3] = {15, 112, 209};
        for (int i = 0; i < 3; ++i) {
            items.push_back({0xFFFF, "Static", m.stateLabels[i], x[i], 21, 20, 8, SS_LEFT});
            // Read-only because ShowStateDigits supplies the text. The third box sits one unit
            // further from its label: 15 + 20 = 35, 112 + 20 = 132, but 209 + 21 = 230.
            items.push_back({boxes[i], "Edit", "", short(x[i] + (i == 2 ? 21 : 20)), 18, 50, 14,
                             ES_READONLY | ES_AUTOHSCROLL | WS_BORDER});
        }
    }
    for (int id = 1; id <= 6; ++id) {
        const Dlg::Row& r = Dlg::kRows[id];
        // Indexed by item id. Row 6 comes 50 units after row 5, not 20, because rows 5 and 6 carry
        // a 27-unit edit below their check box. Without state boxes row 6 starts at 171 - 25 = 146
        // and its edit at 160.
        static const short rowY[7] = {0, 41, 61, 81, 101, 121, 171};
        const short y = short(rowY[id] - up);
        static const char* const fixed[7] = {"", "", "", "", "组选形态", "单选排列", "组选排列"};
        items.push_back({r.on, "Button", id <= 3 ? m.itemLabels[id - 1] : fixed[id], 15, y, 45, 8, kCheck});
        if (id <= 3) {
            items.push_back({r.value, "Edit", "", 65, short(y - 3), 110, 14, kEdit});
        } else if (id == 4) {
            items.push_back({Dlg::IDC_SHAPE_A, "Button", "A", 65, y, 20, 8, kCheck});
            items.push_back({Dlg::IDC_SHAPE_B, "Button", "B", 110, y, 20, 8, kCheck});
            items.push_back({Dlg::IDC_SHAPE_C, "Button", "C", 155, y, 20, 8, kCheck});
        } else {
            items.push_back({id == 5 ? Dlg::IDC_CHOOSE_SINGLE : Dlg::IDC_CHOOSE_GROUP, "Button", "选", 65,
                             short(y - 3), 15, 14, BS_PUSHBUTTON | WS_TABSTOP});
            items.push_back({r.value, "Edit", "", 15, short(y + 14), 265, 27, kMultiLine});
        }
        // Each 保留 starts a group that holds its 排除 partner only.
        items.push_back({r.keep, "Button", "保留", 180, short(y - 1), 30, 10, kRadio | WS_GROUP});
        items.push_back({r.exclude, "Button", "排除", 215, short(y - 1), 30, 10, kRadio});
        items.push_back({r.tolerance, "Button", "容错", 250, y, 30, 8, kCheck | WS_GROUP});
    }
    short x = m.layout == Dlg::LAYOUT_SHIFTED || m.layout == Dlg::LAYOUT_TALL ? 3 : 0;
    // Follows the frame: 231 with state boxes, 231 - 25 = 206 without them, and 238 under the
    // taller frame.
    short y = m.layout == Dlg::LAYOUT_TALL ? 238 : states ? 231 : 206;
    items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", short(10 + x), y, 45, 8, kCheck});
    items.push_back({Dlg::IDC_LEVEL_EDIT, "Edit", "", short(60 + x), short(y - 3), 100, 14, kEdit});
    items.push_back(
        {IDOK, "Button", "加入列表", short(170 + x), short(y - 3), 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back(
        {IDCANCEL, "Button", "退出", short(230 + x), short(y - 3), 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

} // namespace

const DialogTemplate& CCnt3DThreeStateDlg::TemplateOf(const Member& m) {
    static std::map<UINT, std::unique_ptr<DialogTemplate>> made;
    // The first request inserts a null entry, which is then filled. The key is the templateId
    // alone, so two members with different data must not share one.
    std::unique_ptr<DialogTemplate>& tpl = made[m.templateId];
    if (!tpl)
        tpl.reset(new DialogTemplate{m.templateId, m.caption, 0, 0, 290, m.height,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, "宋体", 9,
                                     Items(m)});
    return *tpl;
}

const CCnt3DSixItemDlg::Shape& CCnt3DThreeStateDlg::ShapeOf(const Member& m) {
    static std::map<UINT, std::unique_ptr<Shape>> made;
    std::unique_ptr<Shape>& shape = made[m.templateId];
    if (!shape) {
        shape.reset(new Shape{});
        // Points at the cached template rather than at a copy of it.
        shape->tpl = &TemplateOf(m);
        for (int i = 0; i < 7; ++i)
            shape->rows[i] = kRows[i];
        shape->shapeBoxes[0] = IDC_SHAPE_A;
        shape->shapeBoxes[1] = IDC_SHAPE_B;
        shape->shapeBoxes[2] = IDC_SHAPE_C;
        shape->shapeMapFromC = false;
        shape->choose[0] = IDC_CHOOSE_SINGLE;
        shape->choose[1] = IDC_CHOOSE_GROUP;
        shape->levelBox = IDC_LEVEL_BOX;
        shape->levelEdit = IDC_LEVEL_EDIT;
        shape->group = IDC_GROUP;
        // Without state boxes these ids stay as Shape{} initialised them, since the template has
        // no such controls.
        if (m.layout != LAYOUT_NO_STATES) {
            shape->stateBoxes[0] = IDC_STATE0;
            shape->stateBoxes[1] = IDC_STATE1;
            shape->stateBoxes[2] = IDC_STATE2;
        }
        for (int i = 0; i < 3; ++i)
            shape->countKeywords[i] = m.keywords[i];
        // The pad for 1122: the member's captions type the class digits 0 to 2, and "*" types
        // itself.
        shape->pads[0] = Pad{m.keywords[3],
                             {{m.padKeys[0], "0"}, {m.padKeys[1], "1"}, {m.padKeys[2], "2"}, {"*", "*"}},
                             nullptr,
                             3};
        shape->pads[1] =
            Pad{m.keywords[4], {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"*", "*"}}, nullptr, 3};
        shape->selections[0] = Selection{m.singleKey, m.singleTitle, 256};
        // The key is common to the members; the title is what differs.
        shape->selections[1] = Selection{kGroupKey, m.groupTitle, 128};
    }
    return *shape;
}

// The member is kept by reference and must outlive the dialog. The base is built first, so ShapeOf
// has to be given the parameter and not m_member.
CCnt3DThreeStateDlg::CCnt3DThreeStateDlg(const Member& member, CCnt3DThreeState* condition)
    : CCnt3DSixItemDlg(ShapeOf(member)), m_member(member), m_threeState(condition) {}

// Sorts the digits 0-9 into three texts by DigitState. If 1, 4 and 7 are in state 0, the first box
// reads "147". A digit whose state lies outside 0-2 appears in no box.
void CCnt3DThreeStateDlg::ShowStateDigits() {
    if (m_member.layout == LAYOUT_NO_STATES || !m_threeState)
        return;
    CString texts[3];
    for (int d = 0; d <= 9; ++d) {
        int state = m_threeState->DigitState(d);
        if (state >= 0 && state <= 2)
            texts[state] += char('0' + d);
    }
    // Empty texts are written too, so a state that has lost its digits does not keep showing the
    // old ones.
    for (int i = 0; i < 3; ++i)
        m_states[i].SetWindowText(texts[i]);
}
