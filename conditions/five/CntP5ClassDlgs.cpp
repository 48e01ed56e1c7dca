/*
 * Holds the row tables for six settings dialogs, with helper functions that build each table for a
 * given number of positions. Each dialog uses its table twice: with five positions for a template
 * built once and shared, and with the current position count for the rows of the instance being
 * made. That split lets limits and pads follow the open lottery while the layout stays fixed, so
 * controls and ids must not depend on the count.
 */
#include "conditions/five/CntP5ClassDlgs.h"
#include "conditions/five/FiveSiftApp.h"

namespace {

using Layout = CFiveRowsDlg::Layout;

// Each key pairs the label shown with the text typed, so the digit-class lists receive 1 and 0,
// not the characters on the buttons.
const PadKey kParityKeys[] = {{"奇", "1"}, {"偶", "0"}, {"*", "*"}};
const PadKey kBigSmallKeys[] = {{"大", "1"}, {"小", "0"}, {"*", "*"}};
const PadKey kPrimeKeys[] = {{"质", "1"}, {"合", "0"}, {"*", "*"}, {",", ","}};
// Classes are numbered by size, with 大 as 2, although the buttons run from large to small.
const PadKey kZoneKeys[] = {{"大", "2"}, {"中", "1"}, {"小", "0"}, {"*", "*"}};
const PadKey kRoadKeys[] = {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"*", "*"}};

// A typed count 0..n.
Layout CountRow(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance, const char* caption,
                const char* keyword, int n) {
    // The upper bound sits above the low byte, so five positions give 5 << 8 = 0x500.
    return five::TypedRow(item, check, edit, keep, exclude, tolerance, caption, keyword, n << 8);
}

using five::ArrangeRow;

// Takes the length from the array type, so a key added to a pad is counted without further
// changes.
template <size_t K> int Count(const PadKey (&)[K]) {
    return int(K);
}

std::vector<Layout> OddEvenRows(int n) {
    // Box ids follow the order of the captions, not numeric order. The last one, 5084, is the box
    // that AfterUpdate hides as IDC_RUN_BOTH, so the id must stay the same in both places.
    ItemRow runs{3, ItemRow::BOXES, 5077, {5083, 5081, 5082, 5084}, 5078, 5079, 5080};
    runs.boxCount = 4;
    Layout third{
        runs,
        {"奇偶连", "（N）非奇偶连", "（O）偶连", "（J）奇连", "（A）既奇连又偶连", "保留", "排除", "容错"}};
    // Four long captions do not share one line: two per line puts them on two lines.
    third.perLine = 2;
    return {CountRow(1, 5068, 4293, 5069, 5070, 5060, "奇数个数", "FIVESIFT_ODDEVEN_ODDNUM", n),
            ArrangeRow(2, 4294, 4298, 4679, 4295, 4296, 4297, "奇偶排列", "FIVESIFT_ODDEVEN_ARRANGE",
                       kParityKeys, Count(kParityKeys), n),
            third};
}

std::vector<Layout> BigSmallRows(int n) {
    return {CountRow(1, 5092, 4339, 5093, 5094, 5090, "大数个数", "FIVESIFT_BIGSMALL_BIGNUM", n),
            ArrangeRow(2, 4294, 4298, 4679, 4295, 4296, 4297, "大小排列", "FIVESIFT_BIGSMALL_ARRANGE",
                       kBigSmallKeys, Count(kBigSmallKeys), n)};
}

std::vector<Layout> PrimeRows(int n) {
    return {CountRow(1, 4341, 4345, 4342, 4343, 4344, "质数个数", "FIVESIFT_PRIMEHE_PRIMENUM", n),
            ArrangeRow(2, 4294, 4298, 4679, 4295, 4296, 4297, "质合排列", "FIVESIFT_PRIMEHE_ARRANGE",
                       kPrimeKeys, Count(kPrimeKeys), n)};
}

// The five rows of the three-class dialogs: counts, then 单选排列 and 组选排列.
std::vector<Layout> ThreeClassRows(int n, bool road) {
    // Both three-class dialogs come from this one function; road selects ids, captions, keywords
    // and pad, while the item numbers 1 to 5 stay the same.
    const std::vector<PadKey>& group = five::DigitPadKeys(n);
    std::vector<Layout> rows;
    if (road) {
        rows = {CountRow(1, 5201, 4368, 5225, 5226, 5208, "0路个数", "FIVESIFT_012_0NUM", n),
                CountRow(2, 5209, 4369, 5227, 5228, 5216, "1路个数", "FIVESIFT_012_1NUM", n),
                CountRow(3, 5217, 4370, 5229, 5230, 5218, "2路个数", "FIVESIFT_012_2NUM", n)};
    } else {
        rows = {CountRow(1, 5107, 4548, 5136, 5137, 5114, "大数个数", "FIVESIFT_DZX_DNUM", n),
                CountRow(2, 5115, 4549, 5138, 5139, 5116, "中数个数", "FIVESIFT_DZX_ZNUM", n),
                CountRow(3, 5117, 4550, 5140, 5141, 5118, "小数个数", "FIVESIFT_DZX_XNUM", n)};
    }
    // The literal 4 is the length of both kRoadKeys and kZoneKeys; a key added to either needs
    // this count changed too.
    rows.push_back(ArrangeRow(4, 5131, 5134, 4680, 5132, 5135, 5133, "单选排列",
                              road ? "FIVESIFT_012_SIN_ARRANGE" : "FIVESIFT_DZX_SIN_ARRANGE",
                              road ? kRoadKeys : kZoneKeys, 4, n));
    // Unlike the row above, the final argument stays 3 for every N; only the pad keys vary with
    // the number of positions.
    rows.push_back(ArrangeRow(5, 5142, 5145, 4681, 5143, 5146, 5144, "组选排列",
                              road ? "FIVESIFT_012_GRO_ARRANGE" : "FIVESIFT_DZX_GRO_ARRANGE", group.data(),
                              int(group.size()), 3));
    return rows;
}

// The parameter has no effect: these rows do not depend on the number of positions, so the
// template's 5 and the constructor's 0 give the same table.
std::vector<Layout> SpanRows(int) {
    using five::BoxesRow;
    using five::PairRow;
    return {PairRow(1, 4304, 4416, 4417, 5020, "奇偶", "奇数", "偶数"),
            PairRow(2, 5021, 4418, 4419, 5024, "大小", "大数", "小数"),
            PairRow(3, 5025, 4420, 4421, 5028, "质合", "质数", "合数"),
            BoxesRow(4, 5029, 5030, 5031, 5032, 4318, 4319, 5033, "012路", "0路", "1路", "2路"),
            BoxesRow(5, 5034, 5035, 5036, 5037, 4322, 4323, 5038, "大中小", "大数", "中数", "小数"),
            five::TypedRow(6, 5172, 4424, 4422, 4423, 5175, "跨度", "FIVESIFT_SPAN_VALUE", 9 << 8)};
}

} // namespace

// The templates are laid out for five positions; only the pads follow N.
const DialogTemplate& CCntP5OddEvenDlg::Template() {
    // A static is filled on first use and kept, so it takes the constant 5; using the current
    // count would freeze whichever lottery was open first.
    static const DialogTemplate t = MakeTemplate(IDD, "奇偶条件设置", 285, 151, OddEvenRows(5), 4299, 4300);
    return t;
}
CCntP5OddEvenDlg::CCntP5OddEvenDlg()
    : CFiveRowsDlg(Template(), RowsOf(OddEvenRows(five::NumberCount())), 4299, 4300) {}
// A run takes at least two neighbouring digits, so an odd and an even run together need 2 + 2 = 4
// positions.
void CCntP5OddEvenDlg::AfterUpdate() {
    // Sets visibility in both directions, so the box comes back if an update finds four or more
    // positions.
    if (CWnd* both = GetDlgItem(IDC_RUN_BOTH))
        both->ShowWindow(five::NumberCount() < 4 ? SW_HIDE : SW_SHOW);
}

const DialogTemplate& CCntP5BigSmallDlg::Template() {
    static const DialogTemplate t = MakeTemplate(IDD, "大小条件设置", 275, 115, BigSmallRows(5), 4299, 4300);
    return t;
}
CCntP5BigSmallDlg::CCntP5BigSmallDlg()
    : CFiveRowsDlg(Template(), RowsOf(BigSmallRows(five::NumberCount())), 4299, 4300) {}

const DialogTemplate& CCntP5PrimeHeDlg::Template() {
    static const DialogTemplate t = MakeTemplate(IDD, "质合条件设置", 275, 113, PrimeRows(5), 4299, 4300);
    return t;
}
CCntP5PrimeHeDlg::CCntP5PrimeHeDlg()
    : CFiveRowsDlg(Template(), RowsOf(PrimeRows(five::NumberCount())), 4299, 4300) {}

const DialogTemplate& CCntP5DzxDlg::Template() {
    static const DialogTemplate t =
        MakeTemplate(IDD, "大中小条件设置", 280, 201, ThreeClassRows(5, false), 5001, 4300);
    return t;
}
CCntP5DzxDlg::CCntP5DzxDlg()
    : CFiveRowsDlg(Template(), RowsOf(ThreeClassRows(five::NumberCount(), false)), 5001, 4300) {}

const DialogTemplate& CCntP5012Dlg::Template() {
    static const DialogTemplate t =
        MakeTemplate(IDD, "012路条件设置", 280, 201, ThreeClassRows(5, true), 5001, 4300);
    return t;
}
CCntP5012Dlg::CCntP5012Dlg()
    : CFiveRowsDlg(Template(), RowsOf(ThreeClassRows(five::NumberCount(), true)), 5001, 4300) {}

const DialogTemplate& CCntP5SpanDlg::Template() {
    static const DialogTemplate t = MakeTemplate(IDD, "跨度条件设置", 280, 161, SpanRows(5), 5001, 5016);
    return t;
}
CCntP5SpanDlg::CCntP5SpanDlg() : CFiveRowsDlg(Template(), RowsOf(SpanRows(0)), 5001, 5016) {}
