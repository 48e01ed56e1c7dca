/*
 * Builds the settings dialog for the six sums from one table, kRows, which supplies control ids,
 * captions and keywords. TableRows turns it into layout rows once, and both the dialog template
 * and the base constructor take them from there, so the controls created and the controls handled
 * stay the same set. When an edit of the table asks for an input pad, OpenOwnPad finds its row and
 * offers keys for the sums that can occur.
 */
#include "conditions/three2/Cnt3DEspecialDlg.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IInput.h"
#include "platform/Controls.h"
#include <cstdio>
#include <string>

namespace {

struct SumRow {
    int item;
    UINT check, edit, choose, keep, exclude, tolerance;
    const char* caption;
    const char* keyword;
    const char* key;
    const char* title;
};

const SumRow kRows[6] = {
    {1, 7039, 7349, 1306, 7346, 7347, 7348, "奇码和", "TRISIFT2_SPECIAL_ODDSUM", "ID_3D_SPECIAL_ODDSUM",
     "特码和条件奇码和输入选择"},
    {2, 7035, 7114, 1307, 7111, 7112, 7113, "偶码和", "TRISIFT2_SPECIAL_EVENSUM", "ID_3D_SPECIAL_EVENSUM",
     "特码和条件偶码和输入选择"},
    {3, 1189, 1190, 1308, 1191, 1192, 1193, "大码和", "TRISIFT2_SPECIAL_BIGSUM", "ID_3D_SPECIAL_BIGSUM",
     "特码和条件大码和输入选择"},
    {4, 1194, 1195, 1309, 1196, 1197, 1198, "小码和", "TRISIFT2_SPECIAL_SMALLSUM", "ID_3D_SPECIAL_SMALLSUM",
     "特码和条件小码和输入选择"},
    {5, 7037, 7128, 1310, 7123, 7126, 7127, "质码和", "TRISIFT2_SPECIAL_PRIMESUM", "ID_3D_SPECIAL_PRIMESUM",
     "特码和条件质码和输入选择"},
    {6, 1060, 7132, 1311, 1071, 1076, 1081, "合码和", "TRISIFT2_SPECIAL_COMPOSITESUM", "ID_3D_SPECIAL_HESUM",
     "特码和条件合码和输入选择"},
};

const std::vector<tri2::RowText>& TableRows() {
    static const std::vector<tri2::RowText> rows = [] {
        std::vector<tri2::RowText> out;
        for (const SumRow& s : kRows) {
            ItemRow r{s.item, ItemRow::TEXT, s.check,     {s.edit, s.choose},
                      s.keep, s.exclude,     s.tolerance, s.keyword,
                      0,      s.key,         s.title,     256};
            // A cancelled selection leaves the edit as it was, a long text uncut.
            r.selectionOnChangeOnly = true;
            out.push_back({r, {s.caption, "选", "保留", "排除", "容错"}, 20});
        }
        return out;
    }();
    return rows;
}

// The sums that occur for each row, in pad order.
std::vector<int> PadValues(int item) {
    std::vector<int> v;
    switch (item) {
    case 1:
        // Two odd digits give an even sum of at most 18 and three give an odd one, so 20, 22, 24
        // and 26 cannot occur while 19 = 9 + 9 + 1 can.
        for (int i = 0; i <= 19; ++i)
            v.push_back(i);
        for (int i : {21, 23, 25, 27})
            v.push_back(i);
        break;
    case 2:
        for (int i = 0; i <= 24; i += 2)
            v.push_back(i);
        break;
    case 3:
        v.push_back(0);
        for (int i = 5; i <= 27; ++i)
            v.push_back(i);
        break;
    case 5:
        // With 1 counted among the primes, the largest sums are 7 + 7 + 7 = 21 and 7 + 7 + 5 = 19;
        // 18 and 20 cannot be made.
        for (int i = 0; i <= 17; ++i)
            v.push_back(i);
        v.push_back(19);
        v.push_back(21);
        break;
    case 6:
        // From the digits 4, 6, 8 and 9 the sums 5, 7 and 11 cannot be formed, while 10 = 4 + 6
        // and 12 = 4 + 8 can.
        for (int i : {0, 4, 6, 8, 9, 10})
            v.push_back(i);
        for (int i = 12; i <= 27; ++i)
            v.push_back(i);
        break;
    default:
        break;
    }
    return v;
}

} // namespace

const DialogTemplate& CCnt3DEspecialDlg::Template() {
    static const DialogTemplate t = CRowConditionDlg::Template(IDD, "特码和条件设置", 315, TableRows());
    return t;
}

CCnt3DEspecialDlg::CCnt3DEspecialDlg(CWnd* parent)
    : CRowConditionDlg(Template(), tri2::RowsOf(TableRows()), parent) {}

bool CCnt3DEspecialDlg::OpenOwnPad(UINT id) {
    const SumRow* row = nullptr;
    for (const SumRow& s : kRows)
        if (s.edit == id)
            row = &s;
    if (!row)
        return false;
    IInput* pad = TriSift2App().m_input ? TriSift2App().m_input : m_pInput;
    // An edit of the table counts as handled even when there is no pad or one is already on
    // screen.
    if (!pad || pad->IsWindow())
        return true;
    CWnd* edit = GetDlgItem(int(id));
    if (row->item == 4) {
        // The small sums 0-12: the pad's own keys.
        pad->Create(GetSafeHwnd(), edit, row->keyword, 0x0C00);
        pad->Show(SW_SHOW);
        return true;
    }
    pad->Create(GetSafeHwnd(), edit, row->keyword, 0);
    for (int v : PadValues(row->item)) {
        // The leading comma keeps successive keys apart: 1 and then 2 types ",1,2" and not "12".
        const std::string caption = std::to_string(v), typed = "," + caption;
        pad->AddKey(caption.c_str(), typed.c_str());
    }
    pad->AddKey("-", "-");
    pad->AddKey(",", ",");
    if (row->item != 2)
        pad->SetKeyLayout(0, 2);
    pad->Show(SW_SHOW);
    return true;
}
