/*
 * Describes the rows of the AC settings dialog and passes them to the shared row dialog, which the
 * constructor sets up for the current lottery size.
 */
#include "conditions/five/CntP5AcDlg.h"
#include "conditions/five/CntP5Ac.h"
#include "conditions/five/FiveSiftApp.h"

namespace {

using Layout = CFiveRowsDlg::Layout;

// The first argument of each row is the condition's item id. Typed rows pack their range as high
// byte and low byte: five positions give (9 << 8) | 1 for the value and 8 << 8, that is 0..8, for
// the distance.
std::vector<Layout> AcRows(int n) {
    int low, high;
    CCntP5Ac::Bounds(n, &low, &high);
    using five::BoxesRow;
    using five::PairRow;
    return {five::TypedRow(7, 4543, CCntP5AcDlg::IDC_VALUE_EDIT, 4422, 4423, 4465, "AC值数字",
                           "FIVESIFT_AC_NUM", (high << 8) | low),
            PairRow(1, 4536, 4416, 4417, 4537, "AC值奇偶", "奇数", "偶数"),
            PairRow(2, 4308, 4418, 4419, 4311, "AC值大小", "大数", "小数"),
            PairRow(3, 4309, 4420, 4421, 4315, "AC值质合", "质数", "合数"),
            BoxesRow(4, 4310, 4312, 4313, 4314, 4318, 4319, 4317, "AC值012路", "0路", "1路", "2路"),
            BoxesRow(5, 4316, 4323, 4324, 4325, 4320, 4321, 4322, "AC值大中小", "大数", "中数", "小数"),
            five::TypedRow(6, 4544, CCntP5AcDlg::IDC_DISTANCE_EDIT, 4424, 4425, 4466, "AC值距离",
                           "FIVESIFT_AC_DIS", (high - low) << 8)};
}

} // namespace

const DialogTemplate& CCntP5AcDlg::Template() {
    // Built once, with the rows for five positions; the ranges for the actual size come from the
    // constructor's own AcRows call.
    static const DialogTemplate t =
        MakeTemplate(IDD, "AC值条件设置", 280, 185, AcRows(5), 4299, 4300, IDC_GROUP, 0, 56);
    return t;
}

CCntP5AcDlg::CCntP5AcDlg() : CFiveRowsDlg(Template(), RowsOf(AcRows(five::NumberCount())), 4299, 4300) {}
