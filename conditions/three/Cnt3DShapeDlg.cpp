/*
 * Builds a three-tab settings dialog from tables. Each RowSpec lists the control ids and texts of
 * one item; PageTemplate turns a page's rows into a dialog template, and ToItemRows hands the same
 * rows to the page class. MakePages creates the pages and Route finds the page for an item id. The
 * boxes of a row stand in the order of the bytes in the item's map, so they must agree with the
 * condition's value order. The row tables are function statics because the pages keep pointers and
 * references into them.
 */
#include "conditions/three/Cnt3DShapeDlg.h"
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstring>

namespace {

// The two vectors run in parallel: texts[i] is the caption of boxes[i], and in picture rows also
// part of the bitmap's file name.
struct RowSpec {
    int item;
    UINT check, keep, exclude, tolerance;
    const char* caption;
    std::vector<UINT> boxes;
    std::vector<const char*> texts;
    // Push-like boxes with pictures "Num<text>.bmp" (the box's own caption).
    bool pictures;
};

// Control ids need to be unique only within a page, as each page is a window of its own; 7480, for
// instance, occurs on all three. In the row of id 3 "N" comes first, matching byte 0 of the format
// 2 map.
const std::vector<RowSpec>& FormRows() {
    static const std::vector<RowSpec> rows = {
        {1,
         1180,
         1181,
         1182,
         1183,
         "形态",
         {7478, 7430, 7084, 7088, 7094},
         {"（A）平行形", "（B）上升形", "（C）下降形", "（D）凸起形", "（E）凹下形"},
         false},
        {2,
         1247,
         1184,
         1185,
         1186,
         "细分形态",
         {7493, 7480, 7481, 7482, 7483, 7484, 7485, 7486, 7487, 7488, 7489, 7490, 7491},
         {"（A）平行形", "（B）左升三", "（C）上升六", "（D）右升三", "（E）左降三", "（F）下降六",
          "（G）右降三", "（H）前凸六", "（I）凸起三", "（J）后凸六", "（K）前凹六", "（L）凹下三",
          "（M）后凹六"},
         false},
        {3,
         7429,
         7479,
         7492,
         8466,
         "等差形",
         {7103, 7432, 7433, 7434, 7435, 7102},
         {"N", "0", "1", "2", "3", "4"},
         true},
    };
    return rows;
}

// The "not" box stands last in each row, where the map has its byte: 非组三 is box 3 and byte 3.
const std::vector<RowSpec>& TypeRows() {
    static const std::vector<RowSpec> rows = {
        {257,
         1175,
         9195,
         9196,
         9197,
         "组三形态",
         {9192, 9193, 9194, 1250},
         {"AAB形", "ABA形", "BAA形", "非组三"},
         false},
        {258,
         1176,
         1177,
         1178,
         1179,
         "顺子形态",
         {7480, 7431, 7087, 7481, 7432, 7088, 1248},
         {"ABC形", "ACB形", "BAC形", "BCA形", "CAB形", "CBA形", "非顺子"},
         false},
        {259,
         7104,
         7473,
         7474,
         8465,
         "半顺形态",
         {7479, 7433, 7089, 1249},
         {"ABD形", "ADB形", "DAB形", "非半顺"},
         false},
    };
    return rows;
}

// The box counts 7, 4, 4 and 16 are what MapSize gives for three numbers per draw. In the last row
// box 9, "21", is value 2 * 4 + 1.
const std::vector<RowSpec>& SlantRows() {
    static const std::vector<RowSpec> rows = {
        {513,
         7446,
         7470,
         7471,
         8464,
         "斜连值",
         {7447, 7448, 7449, 7450, 7451, 7452, 7453},
         {"0", "1", "2", "3", "4", "5", "6"},
         true},
        {514, 7431, 7478, 7479, 8466, "左斜连", {7436, 7437, 7438, 7440}, {"0", "1", "2", "3"}, true},
        {515, 7441, 7480, 7481, 8467, "右斜连", {7442, 7443, 7444, 7445}, {"0", "1", "2", "3"}, true},
        {516,
         8948,
         7476,
         7477,
         8465,
         "左右斜连组合",
         {7454, 7455, 7456, 7457, 7458, 7459, 7460, 7461, 7462, 7463, 7464, 7465, 7472, 7473, 7474, 7475},
         {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "22", "23", "30", "31", "32", "33"},
         true},
    };
    return rows;
}

// The specs must outlive the result, because boxIds points into each spec's own vector and not at
// a copy.
std::vector<ItemRow> ToItemRows(const std::vector<RowSpec>& specs) {
    std::vector<ItemRow> rows;
    for (const RowSpec& s : specs) {
        ItemRow r{s.item, ItemRow::BOXES, s.check, {}, s.keep, s.exclude, s.tolerance};
        r.boxCount = int(s.boxes.size());
        r.boxIds = s.boxes.data();
        rows.push_back(r);
    }
    return rows;
}

// Each row: its check box, 保留/排除 and 容错 on one line, its value boxes on the lines below.
DialogTemplate PageTemplate(UINT id, const std::vector<RowSpec>& specs) {
    DialogTemplate t{id, "", 0, 0, 213, 180, WS_CHILD | DS_CONTROL, 0, "宋体", 9, {}};
    const DWORD check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    // Unlike the automatic check boxes, these radio buttons do not switch themselves on a click,
    // so code has to set the pair.
    const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
    short top = 6;
    for (const RowSpec& s : specs) {
        t.items.push_back({s.check, "Button", s.caption, 6, top, 70, 12, check});
        // WS_GROUP starts the pair's group here and the one on 容错 ends it, so the arrow keys move
        // only between 保留 and 排除.
        t.items.push_back({s.keep, "Button", "保留", 110, top, 32, 12, radio | WS_GROUP});
        t.items.push_back({s.exclude, "Button", "排除", 144, top, 32, 12, radio});
        t.items.push_back({s.tolerance, "Button", "容错", 178, top, 32, 12, check});
        top = short(top + 14);
        // The byte length of the first caption decides for the whole row: "（A）平行形" is longer than
        // 6 and gives four wide boxes a line, while "AAB形" is not and gives five narrower ones.
        const bool wide = !s.pictures && std::strlen(s.texts[0]) > 6;
        const int perLine = s.pictures ? 8 : wide ? 4 : 5;
        const short w = s.pictures ? 22 : wide ? 48 : 38;
        for (size_t i = 0; i < s.boxes.size(); ++i) {
            // Testing i first keeps box 0 on the first line. With four wide boxes a line, box 5
            // falls on the second line in column 1, at x = 16 + 51 = 67.
            if (i && i % size_t(perLine) == 0)
                top = short(top + (s.pictures ? 22 : 13));
            // Picture boxes are not automatic, so Windows does not toggle them on a click; their
            // check state has to be changed in code.
            DWORD style = s.pictures ? BS_CHECKBOX | BS_PUSHLIKE | WS_TABSTOP : BS_AUTOCHECKBOX | WS_TABSTOP;
            t.items.push_back({s.boxes[i], "Button", s.texts[i],
                               short(16 + int(i % size_t(perLine)) * (w + 3)), top, w,
                               short(s.pictures ? 20 : 12), style});
        }
        top = short(top + (s.pictures ? 28 : 18));
    }
    // Replaces the starting height with the space the rows took. For TypeRows that is 6 + 32 + 45
    // + 32 = 115, the middle row being taller because its seven boxes need two lines.
    t.cy = top;
    return t;
}

// A page whose picture boxes show the skin's number pictures.
class CShapePage : public CConditionPage {
public:
    // The rows are kept by reference, so the vector passed in must live as long as the page.
    CShapePage(const DialogTemplate& tpl, const std::vector<RowSpec>& specs)
        : CConditionPage(tpl, ToItemRows(specs)), m_specs(specs) {}

protected:
    BOOL OnInitDialog() override {
        // GetDlgItem gives a CBaseCheckBox only for a box already attached to one, so the base
        // call has to come before the casts below.
        CConditionPage::OnInitDialog();
        for (const RowSpec& s : m_specs) {
            if (!s.pictures)
                continue;
            for (size_t i = 0; i < s.boxes.size(); ++i) {
                auto* box = dynamic_cast<CBaseCheckBox*>(GetDlgItem(int(s.boxes[i])));
                char name[24];
                std::snprintf(name, sizeof name, "Num%s.bmp", s.texts[i]);
                // The page owns the bitmaps for as long as the boxes show them, and holding each
                // by pointer keeps its address fixed while the vector grows. If a picture fails to
                // load, none is set on its box.
                m_pictures.push_back(std::make_unique<CBitmap>());
                if (box && skin::LoadSkinBitmap(*m_pictures.back(), name))
                    box->SetBitmap(m_pictures.back().get());
            }
        }
        return TRUE;
    }

private:
    const std::vector<RowSpec>& m_specs;
    std::vector<std::unique_ptr<CBitmap>> m_pictures;
};

// Static, so the template is built once and the reference given to the base class stays valid.
const DialogTemplate& ShapeTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCnt3DShapeDlg::IDD, "形态条件设置", 229, 240);
    return t;
}

} // namespace

CCnt3DShapeDlg::CCnt3DShapeDlg(CWnd* parent) : CTabbedConditionDlg(ShapeTemplate(), parent) {}

void CCnt3DShapeDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                               std::vector<const char*>* titles) {
    // Built on first use and shared by later dialogs. Pages and titles are added in the same
    // order, and Route's page numbers rely on it: 0 is 类型, 1 is 形态, 2 is 斜连.
    static const DialogTemplate type = PageTemplate(8422, TypeRows());
    static const DialogTemplate form = PageTemplate(8421, FormRows());
    static const DialogTemplate slant = PageTemplate(8423, SlantRows());
    pages->push_back(std::make_unique<CShapePage>(type, TypeRows()));
    pages->push_back(std::make_unique<CShapePage>(form, FormRows()));
    pages->push_back(std::make_unique<CShapePage>(slant, SlantRows()));
    titles->insert(titles->end(), {"类型", "形态", "斜连"});
}

// A row's key on its page is the item id itself. An id outside the three ranges gives null, with
// *row still set.
CConditionPage* CCnt3DShapeDlg::Route(int subId, int* row) const {
    *row = subId;
    if (subId >= 257 && subId <= 259)
        return Page(0);
    if (subId >= 1 && subId <= 3)
        return Page(1);
    if (subId >= 513 && subId <= 516)
        return Page(2);
    return nullptr;
}

void CCnt3DShapeDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                             BYTE format) {
    if (subId != 3 || format != 1 || !data)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The older map holds the differences 0-4 at bytes 0-4.
    DWORD length = StoredLength(subId);
    // Byte 0, the "N" box, stays clear and the rest move up by one: old byte 2 lands in
    // shifted[3], the box "2". The loop also stops at the stored length, so a shorter map leaves
    // the remaining boxes clear.
    BYTE shifted[6] = {};
    for (DWORD i = 0; i < 5 && i < length; ++i)
        shifted[i + 1] = data[i];
    // The converted map goes straight to the row. The base ShowSub is not called on this path, so
    // the pages are updated here.
    Page(1)->Rows().Show(3, enabled, keep, inTolerance, shifted, sizeof shifted);
    UpdatePages();
}

int CCnt3DShapeDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    int n = CTabbedConditionDlg::GetSubData(subId, data, format);
    // Set after the base call, which is given the same pointer and could otherwise overwrite it.
    // For id 3 the condition needs format 2 to read byte 0 as "N".
    if (subId == 3 || (subId >= 257 && subId <= 259))
        *format = 2;
    return n;
}
