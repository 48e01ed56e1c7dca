/*
 * Describes the omission dialog as ten rows and supplies the number pad for its omission value
 * box. Rows gives the control ids and item ids, and Template combines them with the visible texts;
 * the constructor hands both to the base class. The two lists are matched by position, so a row
 * added or moved in one must be changed in the other.
 */
#include "conditions/single/CntSZSkipDlg.h"
#include "conditions/single/DigSiftApp.h"
#include "interfaces/IInput.h"

namespace {

ItemRow Row(int item, ItemRow::Kind kind, UINT check, std::initializer_list<UINT> values, UINT keep,
            UINT exclude, UINT tolerance, const char* keyword = nullptr) {
    // Value-initialization leaves the slots a row does not fill at zero.
    ItemRow r{};
    r.item = item;
    r.kind = kind;
    r.check = check;
    int i = 0;
    // The list is copied without a bounds check, so it must fit r.values; the rows below pass
    // three ids at most.
    for (UINT v : values)
        r.values[i++] = v;
    r.keep = keep;
    r.exclude = exclude;
    r.tolerance = tolerance;
    r.keyword = keyword;
    r.keySet = 9 << 8;
    return r;
}

} // namespace

// In the dialog's order from the top (the omission value's row is third).
std::vector<ItemRow> CCntSZSkipDlg::Rows() {
    // The first argument is the id that CCntSZSkip switches on. Two-class rows pass 0 for keep and
    // exclude because they have no such controls.
    return {
        Row(1, ItemRow::TWO_CLASS, 2069, {2070, 2071}, 0, 0, 2072),
        Row(2, ItemRow::THREE_VALUES, 2073, {2103, 2104, 2105}, 2074, 2075, 2076),
        Row(3, ItemRow::TEXT, 2064, {2065}, 2066, 2067, 2068),
        Row(4, ItemRow::TWO_CLASS, 2087, {2088, 2089}, 0, 0, 2090),
        Row(5, ItemRow::TWO_CLASS, 2091, {2092, 2093}, 0, 0, 2094),
        Row(6, ItemRow::TWO_CLASS, 2095, {2096, 2097}, 0, 0, 2098),
        Row(7, ItemRow::THREE_VALUES, 2099, {2030, 2031, 2032}, 2100, 2101, 2102),
        Row(8, ItemRow::THREE_VALUES, 2106, {2033, 2034, 2035}, 2107, 2108, 2109),
        Row(9, ItemRow::TEXT, 2082, {2083}, 2084, 2085, 2086, "DIGSIFT_SKIP_DIS"),
        Row(10, ItemRow::TEXT, 2077, {2078}, 2079, 2080, 2081, "DIGSIFT_SKIP_TAIL"),
    };
}

const DialogTemplate& CCntSZSkipDlg::Template() {
    // Each text list follows its row's controls: a two-class row has a title, two values and the
    // tolerance, while a three-value row also has a third value, keep and exclude.
    static const DialogTemplate tpl =
        MakeTemplate(2009, "遗漏条件设置", 340, 261, Rows(),
                     {
                         {"遗漏值奇偶", "奇数", "偶数", "容错"},
                         {"遗漏值012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                         {"遗漏值", "保留", "排除", "容错"},
                         {"遗漏值尾奇偶", "奇数", "偶数", "容错"},
                         {"遗漏值尾大小", "大数", "小数", "容错"},
                         {"遗漏值尾质合", "质数", "合数", "容错"},
                         {"遗漏值尾012路", "0路", "1路", "2路", "保留", "排除", "容错"},
                         {"遗漏值尾大中小", "大数", "中数", "小数", "保留", "排除", "容错"},
                         {"遗漏值尾距离", "保留", "排除", "容错"},
                         {"遗漏值尾", "保留", "排除", "容错"},
                     },
                     3);
    return tpl;
}

CCntSZSkipDlg::CCntSZSkipDlg() : CSZRowsDlg(Template(), Rows()) {}

bool CCntSZSkipDlg::OpenOwnPad(UINT id) {
    // Box 2065 belongs to item 3, whose row carries no keyword; its pad is given one in the Create
    // call below.
    if (id != 2065)
        return false;
    // The dialog's own pad is preferred, with the application's shared one as the fallback.
    IInput* pad = m_pInput ? m_pInput : DigSiftApp().m_input;
    // A pad that already has a window is left alone, and the separator and display steps run only
    // once Create has succeeded.
    if (pad && !pad->IsWindow() &&
        pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), "DIGSIFT_SKIP_VALUE", 100 << 8)) {
        pad->SetAutoSeparator(",", 2);
        pad->Show(5);
    }
    // The result depends on the id alone: it is true for this box even when no pad could be
    // opened.
    return true;
}
