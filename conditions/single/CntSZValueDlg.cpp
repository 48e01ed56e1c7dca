/*
 * Describes the settings dialog of four condition kinds as item rows and turns them into a
 * captioned template. Rows picks the ids, keywords and key sets by kind, Template adds the texts
 * and lays the result out through MakeTemplate, and the constructor hands both to CSZRowsDlg,
 * which runs the dialog. OpenOwnPad steps in for two edits of the CODE kind only. The per-kind
 * tables are indexed by Kind, so their order has to follow that enum.
 */
#include "conditions/single/CntSZValueDlg.h"
#include "conditions/single/DigSiftApp.h"
#include "interfaces/IInput.h"
#include <cstdio>
#include <string>

namespace {

const char* const kPrefix[4] = {"号码", "尾数", "和值", "跨度"};
// Item 7's controls: item box, edit, keep, exclude, tolerance.
const UINT kValueRow[4][5] = {{2001, 2005, 2002, 2003, 2004},
                              {2039, 2043, 2040, 2041, 2042},
                              {2050, 2054, 2051, 2052, 2053},
                              {2055, 2059, 2056, 2057, 2058}};
// Column 0 goes to item 7 and column 1 to item 6, the reverse of the row order; kKeySets is laid
// out the same way.
const char* const kKeywords[4][2] = {{"DIGSIFT_CODE_NUM", "DIGSIFT_CODE_DIS"},
                                     {"DIGSIFT_TAIL_NUM", "DIGSIFT_TAIL_DIS"},
                                     {"DIGSIFT_SUM_NUM", "DIGSIFT_SUM_DIS"},
                                     {"DIGSIFT_SPAN_NUM", "DIGSIFT_SPAN_DIS"}};
const int kKeySets[4][2] = {{0, 0}, {0x900, 0x900}, {0x901, 0x800}, {0x900, 0x900}};

ItemRow Row(int item, ItemRow::Kind kind, UINT check, std::initializer_list<UINT> values, UINT keep,
            UINT exclude, UINT tolerance) {
    // Value-initialised, so control ids a row does not have stay 0; CSZRowsDlg::OnCommand reads
    // keep 0 as "no such pair".
    ItemRow r{};
    r.item = item;
    r.kind = kind;
    r.check = check;
    int i = 0;
    for (UINT v : values)
        r.values[i++] = v;
    r.keep = keep;
    r.exclude = exclude;
    r.tolerance = tolerance;
    return r;
}

} // namespace

// Only item 7 has ids of its own per kind. The row order must match the texts in Template, because
// MakeTemplate pairs rows and texts by index.
std::vector<ItemRow> CCntSZValueDlg::Rows(Kind kind) {
    const UINT* v = kValueRow[kind];
    std::vector<ItemRow> rows = {
        Row(1, ItemRow::TWO_CLASS, 2011, {2012, 2013}, 0, 0, 2045),
        Row(2, ItemRow::TWO_CLASS, 2015, {2016, 2017}, 0, 0, 2046),
        Row(3, ItemRow::TWO_CLASS, 2019, {2020, 2021}, 0, 0, 2047),
        Row(4, ItemRow::THREE_VALUES, 2023, {2027, 2028, 2029}, 2024, 2025, 2048),
        Row(5, ItemRow::THREE_VALUES, 2030, {2034, 2035, 2036}, 2031, 2032, 2049),
        Row(6, ItemRow::TEXT, 2006, {2010}, 2007, 2008, 2044),
        Row(7, ItemRow::TEXT, v[0], {v[1]}, v[2], v[3], v[4]),
    };
    rows[5].keyword = kKeywords[kind][1];
    rows[5].keySet = kKeySets[kind][1];
    rows[6].keyword = kKeywords[kind][0];
    rows[6].keySet = kKeySets[kind][0];
    return rows;
}

const DialogTemplate& CCntSZValueDlg::Template(Kind kind) {
    static const UINT kIds[4] = {2001, 2002, 2003, 2004};
    static const char* const kCaptions[4] = {"号码条件设置", "尾数条件设置", "和值条件设置", "跨度条件设置"};
    static DialogTemplate templates[4];
    static bool made[4] = {};
    if (!made[kind]) {
        // Static, so the c_str() pointers put into texts stay valid after this function returns;
        // made keeps the strings from being assigned again.
        static std::string labels[4][7];
        const std::string p = kPrefix[kind];
        const char* const names[7] = {
            "奇偶", "大小", "质合", "012路", "大中小", kind == CODE ? "振幅" : "距离", ""};
        for (int i = 0; i < 7; ++i)
            labels[kind][i] = p + names[i];
        std::vector<std::vector<const char*>> texts = {
            {labels[kind][0].c_str(), "奇数", "偶数", "容错"},
            {labels[kind][1].c_str(), "大数", "小数", "容错"},
            {labels[kind][2].c_str(), "质数", "合数", "容错"},
            {labels[kind][3].c_str(), "0路", "1路", "2路", "保留", "排除", "容错"},
            {labels[kind][4].c_str(), "大数", "中数", "小数", "保留", "排除", "容错"},
            {labels[kind][5].c_str(), "保留", "排除", "容错"},
            {labels[kind][6].c_str(), "保留", "排除", "容错"},
        };
        templates[kind] =
            MakeTemplate(kIds[kind], kCaptions[kind], kind == CODE ? 305 : 325, 191, Rows(kind), texts);
        made[kind] = true;
    }
    return templates[kind];
}

CCntSZValueDlg::CCntSZValueDlg(Kind kind) : CSZRowsDlg(Template(kind), Rows(kind)), m_kind(kind) {}

// True means the request is dealt with, also when there is no pad or one is already open; false
// lets the caller open the row's ordinary pad.
bool CCntSZValueDlg::OpenOwnPad(UINT id) {
    if (m_kind != CODE || (id != 2005 && id != 2010))
        return false;
    IInput* pad = m_pInput ? m_pInput : DigSiftApp().m_input;
    if (!pad || pad->IsWindow())
        return true;
    const int n = DigSiftMaxNumber();
    if (id == 2010) {
        // The last argument carries the largest amplitude, N - 1, above the low byte: N = 33 gives
        // 32 << 8 = 0x2000.
        if (pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), "DIGSIFT_CODE_DIS", (n - 1) << 8))
            pad->Show(5);
        return true;
    }
    if (!pad->Create(GetSafeHwnd(), GetDlgItem(int(id)), "DIGSIFT_CODE_NUM", 0))
        return true;
    // One key per number typing "," before it, then "-" and ",".
    static char captions[100][12], texts[100][12];
    // Slot 0 stays unused. DigSiftMaxNumber returns at most 99, which keeps v inside the 100 slots
    // and ",99" inside its buffer.
    for (int v = 1; v <= n; ++v) {
        std::snprintf(captions[v], sizeof captions[v], "%02d", v);
        std::snprintf(texts[v], sizeof texts[v], ",%02d", v);
        pad->AddKey(captions[v], texts[v]);
    }
    pad->AddKey("-", "-");
    pad->AddKey(",", ",");
    pad->SetKeyLayout(0, 2);
    pad->Show(5);
    return true;
}
