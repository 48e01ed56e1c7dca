/*
 * Builds the sum condition's settings dialog from small tables of row descriptions and connects
 * sub ids to the controls that edit them. Each row list is used twice, once to lay out the page
 * template and once by the page that runs the rows, so ids and order agree. Sub ids 1, 2 and 4 go
 * to the first page and 257 to 263 to the second through Route. Sub id 3, the zone row, is not an
 * ItemRow, so the dialog's overrides hand it to the first page's CBallBoxRow.
 */
#include "conditions/ball1/CntSSSumDlg.h"
#include "conditions/ball1/BallSiftApp.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "platform/Controls.h"
#include <cstdio>
#include <cstring>

namespace {

const short kPageWidth = 292;

// Keep and exclude stay 0 here, and PageTemplate reads a zero keep as "no keep/exclude pair", so
// such a row gets only its two boxes and the tolerance box.
ItemRow TwoClass(int item, UINT check, UINT a, UINT b, UINT tolerance) {
    ItemRow r{item, ItemRow::TWO_CLASS, check, {a, b, 0, 0, 0}, 0, 0, tolerance};
    return r;
}
ItemRow Three(int item, UINT check, UINT a, UINT b, UINT c, UINT keep, UINT exclude, UINT tolerance) {
    ItemRow r{item, ItemRow::THREE_VALUES, check, {a, b, c, 0, 0}, keep, exclude, tolerance};
    return r;
}
ItemRow Typed(int item, UINT check, UINT edit, UINT keep, UINT exclude, UINT tolerance, const char* keyword,
              int keys) {
    ItemRow r{item, ItemRow::TEXT, check, {edit, 0, 0, 0, 0}, keep, exclude, tolerance};
    r.keyword = keyword;
    r.keySet = keys;
    return r;
}

// Item 3 is left out on purpose: the zone row takes that id and is laid out separately. Ids such
// as 3099 and 3101 come back in TailRows, which works because each page is its own parent window.
std::vector<ItemRow> SumRows() {
    return {TwoClass(1, 3099, 3161, 3162, 3058), Three(2, 3101, 3131, 3132, 3133, 3022, 3023, 3064),
            Typed(4, 3037, 3139, 3038, 3039, 3040, "BALLSIFT_SUM_SUM", (100 << 8) | 0)};
}

// The order must match the labels and texts in TailPageTemplate, since PageTemplate pairs them by
// index. The ids 257 to 263 are the range Route sends to page 1.
std::vector<ItemRow> TailRows() {
    return {TwoClass(257, 3099, 3018, 3019, 3058),
            TwoClass(258, 3123, 3125, 3126, 3136),
            TwoClass(259, 3100, 3020, 3127, 3059),
            Three(260, 3101, 3131, 3132, 3133, 3022, 3023, 3064),
            Three(261, 3124, 3128, 3129, 3130, 3134, 3135, 3137),
            Typed(262, 7161, 7462, 7331, 7332, 7178, "BALLSIFT_SUM_TAILDIS", (9 << 8) | 0),
            Typed(263, 3037, 3139, 3038, 3039, 3040, "BALLSIFT_SUM_TAIL", (9 << 8) | 0)};
}

// labels and texts need at least one entry per row, as both are indexed by the row number without
// a check. Rows start at y 8 and step by 17, so three rows stand at 8, 25 and 42.
DialogTemplate PageTemplate(UINT id, const std::vector<ItemRow>& rows,
                            const std::vector<std::vector<const char*>>& texts, const char* const* labels) {
    DialogTemplate t{id, "", 0, 0, kPageWidth, 148, WS_CHILD, 0, "宋体", 9, {}};
    short y = 8;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::vector<const char*> words = {labels[i]};
        words.insert(words.end(), texts[i].begin(), texts[i].end());
        if (rows[i].keep) {
            words.push_back("保留");
            words.push_back("排除");
        }
        words.push_back("容错");
        CItemRows::AddTemplateRow(&t.items, rows[i], y, words, kPageWidth, 40, 44);
        y = short(y + 17);
    }
    return t;
}

// Called for the template and again for m_zones, so the controls laid out and the controls driven
// have the same ids.
CBallBoxRow::Spec ZoneSpec() {
    CBallBoxRow::Spec spec{3,
                           CCntSSSumPage::IDC_ZONE_ROW,
                           {},
                           CCntSSSumPage::IDC_ZONE_KEEP,
                           CCntSSSumPage::IDC_ZONE_EXCLUDE,
                           CCntSSSumPage::IDC_ZONE_TOLERANCE};
    // The twelve boxes take ids 3010 to 3021, which ends just below 3022, the keep button of the
    // road row on the same page.
    for (UINT k = 0; k < 12; ++k)
        spec.boxes.push_back(CCntSSSumPage::IDC_ZONE_FIRST + k);
    return spec;
}

const DialogTemplate& SumPageTemplate() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for the pages.
    static const DialogTemplate t = [] {
        static const char* const labels[] = {"奇偶", "012路", "和值"};
        DialogTemplate p = PageTemplate(CCntSSSumPage::IDD, SumRows(),
                                        {{"奇数", "偶数"}, {"0路", "1路", "2路"}, {}}, labels);
        // y 62 puts the zones below the last plain row, which stands at 42.
        CBallBoxRow::AddTemplate(&p.items, ZoneSpec(), 62, kPageWidth, "12分区", {}, 3, 90);
        return p;
    }();
    return t;
}

const DialogTemplate& TailPageTemplate() {
    static const DialogTemplate t = [] {
        static const char* const labels[] = {"奇偶", "大小", "质合", "012路", "大中小", "距离", "合值"};
        return PageTemplate(7203, TailRows(),
                            {{"奇数", "偶数"},
                             {"大数", "小数"},
                             {"质数", "合数"},
                             {"0路", "1路", "2路"},
                             {"大数", "中数", "小数"},
                             {},
                             {}},
                            labels);
    }();
    return t;
}

const DialogTemplate& SumTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCntSSSumDlg::IDD, "和值条件设置", 300, 200, 3034, 3035, 3000);
    return t;
}

} // namespace

CCntSSSumPage::CCntSSSumPage() : CConditionPage(SumPageTemplate(), SumRows()), m_zones(ZoneSpec()) {}

// The high byte of the lottery id selects the kind, so 0x1003 counts as 0x1000. Kind 0x4000 also
// needs code type 0. Without draw data the row is offered.
bool CCntSSSumPage::ZonesOffered() {
    IDrawData* data = BallApp().m_drawData;
    if (!data)
        return true;
    const int kind = data->GetLotteryId() & 0xFF00;
    return kind == 0x1000 || kind == 0x2000 || (kind == 0x4000 && data->GetCodeType() == 0);
}

BOOL CCntSSSumPage::OnInitDialog() {
    m_zones.Attach(this);
    for (int k = 0; k < 12; ++k) {
        char caption[40] = {};
        // Zones count from 1 for the analyser but from 0 for the box row. The low 16 bits are the
        // lower bound and the high 16 the upper: 0x00320015 for k = 0 gives "1分区[21-50]". Without
        // an analyser the bounds read 0-0.
        const uint32_t bounds = m_analyser ? m_analyser->GetSumZone(12, k + 1) : 0;
        std::snprintf(caption, sizeof caption, "%d分区[%d-%d]", k + 1, int(bounds & 0xFFFF),
                      int(bounds >> 16));
        m_zones.SetCaption(size_t(k), caption);
    }
    if (!ZonesOffered())
        m_zones.Hide();
    return CConditionPage::OnInitDialog();
}

void CCntSSSumPage::ResetControls() {
    m_zones.Reset();
    CConditionPage::ResetControls();
}

void CCntSSSumPage::UpdateControls() {
    CConditionPage::UpdateControls();
    m_zones.Update();
}

// The zone row is not in SumRows, so the base page was never told about its check box; the click
// is answered here and refreshes the whole page.
BOOL CCntSSSumPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_ZONE_ROW) {
        UpdateControls();
        return TRUE;
    }
    return CConditionPage::OnCommand(wParam, lParam);
}

CCntSSSumDlg::CCntSSSumDlg() : CTabbedConditionDlg(SumTemplate(), nullptr, 3034, 3035, 3000) {}

// The order of pages is fixed by Route and by Sums(), which casts Page(0) to CCntSSSumPage. Titles
// must follow the same order.
void CCntSSSumDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                             std::vector<const char*>* titles) {
    auto sums = std::make_unique<CCntSSSumPage>();
    // Has to happen before the page's window is created, because OnInitDialog reads the analyser
    // for the captions.
    sums->SetAnalyser(m_pAnalyser);
    pages->push_back(std::move(sums));
    pages->push_back(std::make_unique<CConditionPage>(TailPageTemplate(), TailRows()));
    titles->push_back("和值");
    titles->push_back("合值");
}

// row is written even when no page is found. Sub id 3 gives nullptr here, so the three overrides
// below must catch it before the base class asks.
CConditionPage* CCntSSSumDlg::Route(int subId, int* row) const {
    *row = subId;
    if (subId == 1 || subId == 2 || subId == 4)
        return Page(0);
    return subId >= 257 && subId <= 263 ? Page(1) : nullptr;
}

void CCntSSSumDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) {
    if (subId != 3)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    // The zone row takes the stored length instead of the format, since its data is a plain run of
    // bytes.
    Sums()->Zones().Show(enabled, keep, inTolerance, data, StoredLength(3));
    UpdatePages();
}

int CCntSSSumDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    return subId == 3 ? Sums()->Zones().State(keep, inTolerance)
                      : CTabbedConditionDlg::GetSubState(subId, keep, inTolerance);
}

int CCntSSSumDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId != 3)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    *data = nullptr;
    // Format and pointer are already set, so the caller gets defined outputs whatever the row
    // returns as its length.
    return Sums()->Zones().Data(data);
}
