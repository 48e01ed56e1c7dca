/*
 * Describes the rows of the shape settings dialog and fits the window to the number of digits.
 * ShapeRows lists the rows for a given count. The constructor passes those of the current count to
 * the base class, while the shared template is made once for five digits. ApplyLayout then hides
 * the rows that do not apply and closes the gap, so it depends on the row heights set in Template.
 */
#include "conditions/five/CntP5ShapeDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include <string>

namespace {

using Layout = CFiveRowsDlg::Layout;

// Keys 0 and 2..n typing prefix and the value, then "-" and ",": the counts that can occur.
const std::vector<PadKey>& CountKeys(int n, bool spaced) {
    // Both caches are static because the pad keys hold bare pointers: the captions and typed texts
    // must outlive the rows that use them.
    static std::vector<PadKey> keys[2][10];
    static std::vector<std::string> texts[2][10];
    n = n < 2 ? 2 : n > 9 ? 9 : n;
    std::vector<PadKey>& out = keys[spaced][n];
    if (out.empty()) {
        static const char* const captions[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        std::vector<std::string>& typed = texts[spaced][n];
        typed.reserve(10);
        // The value 1 is left out since a repeat or a run has at least two digits: n = 3 gives the
        // keys 0, 2, 3, "-" and ",".
        for (int v = 0; v <= n; ++v)
            if (v != 1)
                typed.push_back(std::string(spaced ? ", " : ",") + captions[v]);
        size_t t = 0;
        // A second pass, made once the texts have stopped growing. A vector that reallocates moves
        // its strings, and the pointer of a short string would then dangle.
        for (int v = 0; v <= n; ++v)
            if (v != 1)
                out.push_back({captions[v], typed[t++].c_str()});
        out.push_back({"-", "-"});
        out.push_back({",", ","});
    }
    return out;
}

Layout CountsRow(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance,
                 const char* caption, const char* keyword, int n, bool spaced) {
    Layout l = five::TypedRow(item, check, edit, keep, exclude, tolerance, caption, keyword, 0);
    // The row stores a pointer into this cached vector, which is not changed again after it is
    // first filled.
    const std::vector<PadKey>& keys = CountKeys(n, spaced);
    l.row.padKeys = keys.data();
    l.row.padKeyCount = int(keys.size());
    l.row.separatorWidth = 0;
    return l;
}

std::vector<Layout> ShapeRows(int n) {
    using five::TypedRow;
    ItemRow type{
        11, ItemRow::BOXES, CCntP5ShapeDlg::IDC_RUN_TYPE, {4590, 4591, 4592, 4593, 4594}, 4202, 4203, 4204};
    type.boxCount = 5;
    Layout first{type,
                 {"连号类型", "（0）同号", "（1）奇连", "（2）偶连", "（3）连号", "（N）其他", "保留", "排除",
                  "容错"}};
    first.perLine = 3;
    first.pitch = 30;
    first.below = false;
    // The last argument of TypedRow carries the largest count shifted left by 8 and the smallest
    // in the low bits: n = 5 gives 0x501 for item 3 and 0x200 for the group counts.
    return {
        first,
        TypedRow(3, 4226, 4250, 4233, 4234, 4235, "不同号码个数", "FIVESIFT_SHAPE_DIFFNUM", (n << 8) + 1),
        CountsRow(1, 4192, 4462, 4198, 4199, 4200, "相同号码个数", "FIVESIFT_SHAPE_SAMENUM", n, false),
        TypedRow(2, 4201, 4463, 4207, 4208, 4209, "相同号码组数", "FIVESIFT_SHAPE_SAMEGRO", (n / 2) << 8),
        CountsRow(4, 4210, 4465, 4216, 4217, 4218, "升序连号个数", "FIVESIFT_SHAPE_UPLINKNUM", n, true),
        TypedRow(5, 4219, 4249, 4223, 4224, 4225, "升序连号组数", "FIVESIFT_SHAPE_UPLINKGRO", (n / 2) << 8),
        CountsRow(6, 4211, 4466, 4221, 4222, 4230, "降序连号个数", "FIVESIFT_SHAPE_DOWNLINKNUM", n, false),
        TypedRow(7, 4220, 4251, 4227, 4228, 4229, "降序连号组数", "FIVESIFT_SHAPE_DOWNLINKGRO", (n / 2) << 8),
        TypedRow(8, 4239, 4245, 4231, 4232, 4240, "斜连值", "FIVESIFT_SHAPE_XL", (2 * n) << 8),
        TypedRow(9, 4237, 4464, 4246, 4247, 4248, "左斜连值", "FIVESIFT_SHAPE_XLL", n << 8),
        TypedRow(10, 4238, 4244, 4241, 4242, 4243, "右斜连值", "FIVESIFT_SHAPE_XLR", n << 8)};
}

} // namespace

const DialogTemplate& CCntP5ShapeDlg::Template() {
    // Rows 20 units (30 pixels) apart, the run type 30 (45 pixels), so the layouts of N move
    // whole rows.
    static const DialogTemplate t =
        MakeTemplate(IDD, "形态条件设置", 360, 267, ShapeRows(5), 4299, 4300, IDC_GROUP_BOX, 20, 64);
    return t;
}

CCntP5ShapeDlg::CCntP5ShapeDlg()
    : CFiveRowsDlg(Template(), RowsOf(ShapeRows(five::NumberCount())), 4299, 4300, IDC_GROUP_BOX),
      m_n(five::NumberCount()) {}

void CCntP5ShapeDlg::ApplyLayout() {
    // The height that is freed: 45 pixels for the run type row alone, or 210 for the seven hidden
    // rows of 30 pixels when there are two digits. Only the rows below the gap are moved.
    int up = 45;
    std::vector<int> moved = {3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    if (m_n == 2) {
        up = 210;
        for (int item : {3, 1, 2, 4, 5, 6, 7})
            HideRow(item);
        moved = {8, 9, 10};
    } else {
        HideRow(11);
    }
    for (int item : moved) {
        const ItemRow* r = Rows().Find(item);
        for (UINT id : {r->check, r->values[0], r->keep, r->exclude, r->tolerance})
            MoveBy(id, -up);
    }
    for (UINT id : {4299u, 4300u, UINT(IDOK), UINT(IDCANCEL)})
        MoveBy(id, -up);
    // The box starts above the gap, so its shift is 0 and the freed height goes into the other
    // argument.
    MoveBy(IDC_GROUP_BOX, 0, -up);
    CRect window;
    GetWindowRect(&window);
    // The window loses the same height. SWP_NOMOVE makes the two zero coordinates irrelevant.
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height() - up, SWP_NOMOVE | SWP_NOZORDER);
}
