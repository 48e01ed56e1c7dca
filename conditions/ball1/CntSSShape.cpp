/*
 * Judges a ticket by how close its first two balls are and by how many balls lie one step from a
 * number of the previous draw, and holds the dialog for these settings. Single draws are measured
 * through the analyser (Measure, then Hit). A run instead has PrepareRun tabulate the neighbours
 * and each item's verdicts, and TestAllSubs then only adds up counts and looks up the table. Both
 * paths must give a value the same number, because the stored flag maps, the value table and the
 * dialog boxes are all indexed by it.
 */
#include "conditions/ball1/CntSSShape.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include "interfaces/Lottery.h"
#include "platform/Controls.h"
#include "toolkit/controls/Skin.h"
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kTypeNames[5] = {"", "奇连", "偶连", "奇偶连", "非奇偶连"};

// The analyser's flags of each diagonal item.
int NeighbourFlags(int id) {
    return id == 259 ? -1 : id == 260 ? 1 : id == 261 ? 16 : 256;
}

} // namespace

CCntSSShape::CCntSSShape() : CBallCondition(FCID, "BallSift.dll", "ICntSSShape") {}

int CCntSSShape::Edit() {
    CCntSSShapeDlg dlg;
    return RunDialog(dlg);
}

// Item 1 ignores previous; the diagonal items yield kBallNoPrevious without one, which Hit rejects
// and GetValueText shows as "-". The caller must have checked m_analyser.
int CCntSSShape::Measure(int id, const BYTE* previous) {
    if (id == 1)
        return m_analyser->GetAttribute(PARSE_FIRSTPAIRTYPE);
    return previous ? m_analyser->CountNeighbours(previous, NeighbourFlags(id)) : kBallNoPrevious;
}

int CCntSSShape::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return COND_NOT_SERVED;
    return Measure(id, id == 1 ? nullptr : PreviousDraw(period));
}

// A type outside 1 to 4 writes nothing, so the buffer keeps what it held after GetValue loaded the
// draw.
const char* CCntSSShape::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser) {
        LoadDraw(period);
        return m_valueText;
    }
    const int v = GetValue(code, period);
    const int n1 = NumberCount() + 1;
    if (id == 1) {
        if (v >= 1 && v <= 4)
            std::snprintf(m_valueText, sizeof m_valueText, "%s", kTypeNames[v]);
    } else if (v == kBallNoPrevious) {
        std::snprintf(m_valueText, sizeof m_valueText, "-");
    } else if (id == 262) {
        // The pair is packed as left * (n + 1) + right: with three balls, 6 splits into 6 / 4 = 1
        // and 6 % 4 = 2, shown as "12".
        std::snprintf(m_valueText, sizeof m_valueText, "%d%d", v / n1, v % n1);
    } else {
        std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    }
    return m_valueText;
}

// Returns the number of rows, or 0 when the item has no table or allocation fails. Item 259 runs
// to 2n because each ball can count once on the left and once on the right.
int CCntSSShape::GetValueTable(ConditionItemCode code, ValueItem** table) {
    const int n = NumberCount();
    switch (ConditionItemId(code)) {
    case 1: {
        ValueItem* rows = tri::NewTable(4);
        if (!rows)
            return 0;
        for (int t = 1; t <= 4; ++t)
            ball::NamedRow(&rows[t - 1], t, kTypeNames[t], "", "");
        *table = rows;
        return 4;
    }
    case 259:
        return ball::NumberRows(0, 2 * n, table);
    case 260:
    case 261:
        return ball::NumberRows(0, n, table);
    case 262: {
        const int count = (n + 1) * (n + 1);
        ValueItem* rows = tri::NewTable(count);
        if (!rows)
            return 0;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                char name[32];
                std::snprintf(name, sizeof name, "%d%d", i, j);
                // The row index equals the packed value, so left 1 and right 2 with three balls
                // land in row 6 under the name "12".
                ball::NamedRow(&rows[i * (n + 1) + j], i * (n + 1) + j, name, name, name);
            }
        *table = rows;
        return count;
    }
    default:
        return 0;
    }
}

int CCntSSShape::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    SubCondition* item = PickItem(id, values, keep);
    if (!item)
        return 0;
    // The map needs one byte per possible value. The fixed sizes are those of three balls: sums 0
    // to 6 make 7, and 4 * 4 pairs make 16.
    const int size = id == 1 ? 4 : id == 259 ? 7 : id == 262 ? 16 : NumberCount() + 1;
    // Types start at 1 but their flags at byte 0, hence the shift of -1 for item 1; Hit undoes it
    // by reading byte q - 1.
    const int ok = SetSubMap(item, values, size, id == 1 ? -1 : 0, FALSE);
    return FinishPick(item, ok ? ParseSub(item) : 0);
}

// No item here is typed as text: served ids succeed with a null extra and other ids give -1.
int CCntSSShape::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    return Served(ConditionItemId(code)) ? 0 : -1;
}

// Type 0, two equal first balls, hits nothing, and neither does a diagonal item without a previous
// draw. Being static, it can also fill the table in PrepareRun.
int CCntSSShape::Hit(const SubCondition* item, int q) {
    if (item->id == 1)
        return q >= 1 && tri::ByteSet(item->data, item->dataLength, q - 1);
    return q != kBallNoPrevious && tri::ByteSet(item->data, item->dataLength, q);
}

// Does the work that stays the same for every ticket of a run. KeepPreviousDraw must come first,
// since the neighbour marks are built from m_previous and m_havePrevious. The marks are cleared on
// each run so that none survive from an earlier draw.
void CCntSSShape::PrepareRun() {
    KeepPreviousDraw();
    std::memset(m_left, 0, sizeof m_left);
    std::memset(m_right, 0, sizeof m_right);
    const int n = NumberCount(), lo = MinNumber(), hi = MaxNumber();
    if (m_havePrevious)
        for (int x = lo; x <= hi; ++x)
            for (int i = 0; i < n; ++i) {
                // The range is a ring. With numbers 0 to 9 and a previous 0, ball 9 is marked left
                // (its upper neighbour wraps to 0) and ball 1 is marked right.
                const int up = x == hi ? lo : x + 1, down = x == lo ? hi : x - 1;
                m_left[x] |= m_previous[i] == up;
                m_right[x] |= m_previous[i] == down;
            }
    // Width of one item's row in m_table; it must exceed the largest packed pair. With three balls
    // it is 16 + 6 + 5 = 27, while the largest value is 15.
    m_values = (n + 1) * (n + 1) + 2 * n + 5;
    TabulateItems(&m_table, m_values, [](const SubCondition* item, int q) { return Hit(item, q) != 0; });
}

// Computes the ticket's type and neighbour counts once, then judges each prepared item by a table
// lookup. Returns -1 when no numbers are held.
int CCntSSShape::TestAllSubs() {
    if (!m_numbers)
        return -1;
    const int n = NumberCount();
    // The consecutive type of the first two balls, as the analyser defines it.
    int type = 4;
    if (n >= 2) {
        const int a = m_numbers[0], b = m_numbers[1];
        int d = std::abs(b - a);
        // With two balls and a highest number of 9 the distance wraps as well: 0 and 9 count as 1
        // apart, 1 and 9 as 2 apart.
        if (n == 2 && MaxNumber() == 9)
            d = d == 8 ? 2 : d == 9 ? 1 : d;
        // At distance 2 both balls share a parity, so the first decides: 7 and 9 give type 1, 4
        // and 6 give type 2. Distance 1 gives 3, and equal balls give 0.
        type = d == 0 ? 0 : d == 1 ? 3 : d == 2 ? (a % 2 ? 1 : 2) : 4;
    }
    int left = 0, right = 0;
    for (int i = 0; i < n; ++i) {
        // Numbers of 100 and above fall back to slot 0, which keeps the index inside the 100-entry
        // mark arrays.
        const int x = m_numbers[i] < 100 ? m_numbers[i] : 0;
        left += m_left[x];
        right += m_right[x];
    }
    return JudgeEach([&](size_t i) -> int {
        const int id = m_prepared[i].item->id;
        if (id != 1 && !m_havePrevious)
            return 0;
        // With three balls, left 1 and right 2 give 3 for item 259, 1 for 260, 2 for 261 and 1 * 4
        // + 2 = 6 for 262. The packing must agree with GetValueText and GetValueTable.
        const int q = id == 1     ? type
                      : id == 259 ? left + right
                      : id == 260 ? left
                      : id == 261 ? right
                                  : left * (n + 1) + right;
        return q >= 0 && q < m_values ? m_table[i * size_t(m_values) + size_t(q)] : 0;
    });
}

// Tests one item through the analyser instead of the table. In a prepared run it compares with the
// draw kept by PrepareRun, otherwise with the latest draw; a diagonal item fails when there are no
// draws.
int CCntSSShape::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !Served(item->id))
        return 0;
    const BYTE* previous = nullptr;
    if (item->id != 1) {
        if (m_drawCount <= 0)
            return 0;
        previous = m_runPrepared ? (m_havePrevious ? m_previous : nullptr) : DrawNumbers(m_drawCount - 1);
    }
    return Hit(item, Measure(item->id, previous));
}

// The dialog.

namespace {

enum { kTypeRow = 3163 };

// The box ids stand in the order of types 1 to 4, not in numeric order: 3164 is third because it
// carries 连号, type 3. The captions in TypePageTemplate follow the same order.
std::vector<ItemRow> TypeRows() {
    ItemRow r{1, ItemRow::BOXES, kTypeRow, {3165, 3166, 3164, 3167, 0}, 3171, 3172, 3170};
    r.boxCount = 4;
    return {r};
}

const DialogTemplate& TypePageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate p{3013, "", 0, 0, 286, 110, WS_CHILD, 0, "宋体", 9, {}};
        CItemRows::AddTemplateRow(&p.items, TypeRows()[0], 10,
                                  {"连号类型", "奇连", "偶连", "连号", "非连号", "保留", "排除", "容错"}, 286,
                                  30, 44);
        return p;
    }();
    return t;
}

// Box positions are item values, so order matters: the sixteen pair ids come from two separate
// runs, and position 6 (id 7460) is the pair "12". The page also relies on the row order, with the
// pairs last at index 3.
std::vector<CBallBoxRow::Spec> DiagSpecs() {
    std::vector<UINT> pairs;
    for (UINT id = 7454; id <= 7465; ++id)
        pairs.push_back(id);
    for (UINT id = 7472; id <= 7475; ++id)
        pairs.push_back(id);
    return {{259, 7446, {7447, 7448, 7449, 7450, 7451, 7452, 7453}, 4231, 4232, 8464},
            {260, 7431, {7436, 7437, 7438, 7440}, 7478, 7479, 8466},
            {261, 7441, {7442, 7443, 7444, 7445}, 7480, 7481, 8467},
            {262, 8948, pairs, 7476, 7477, 8465}};
}

const DialogTemplate& DiagPageTemplate() {
    static const DialogTemplate t = [] {
        DialogTemplate p{3012, "", 0, 0, 286, 110, WS_CHILD, 0, "宋体", 9, {}};
        static const char* const labels[4] = {"斜连值", "左斜连", "右斜连", "左右斜连组合"};
        static const char* const digits[] = {"0", "1", "2", "3", "4", "5", "6"};
        static const char* const pairNames[] = {"00", "01", "02", "03", "10", "11", "12", "13",
                                                "20", "21", "22", "23", "30", "31", "32", "33"};
        short y = 6;
        const std::vector<CBallBoxRow::Spec> specs = DiagSpecs();
        for (size_t i = 0; i < specs.size(); ++i) {
            std::vector<const char*> captions;
            for (size_t k = 0; k < specs[i].boxes.size(); ++k)
                captions.push_back(i == 3 ? pairNames[k] : digits[k]);
            y = CBallBoxRow::AddTemplate(&p.items, specs[i], y, 286, labels[i], captions, i == 3 ? 8 : 7, 16,
                                         BS_PUSHLIKE);
        }
        return p;
    }();
    return t;
}

const DialogTemplate& ShapeTemplate() {
    static const DialogTemplate t =
        CTabbedConditionDlg::FrameTemplate(CCntSSShapeDlg::IDD, "形态条件设置", 300, 150, 3034, 3035, 3000);
    return t;
}

// The diagonal rows have boxes only for counts 0 to 3, sums 0 to 6 and sixteen pairs, which fits
// exactly three balls.
bool DiagOffered() {
    return CBallCondition::Family(0) == int(FAMILY_FURTHER8) && CBallCondition::NumberCount() == 3;
}

} // namespace

CCntSSShapeDiagPage::CCntSSShapeDiagPage() : CConditionPage(DiagPageTemplate(), {}) {
    for (const CBallBoxRow::Spec& s : DiagSpecs())
        m_boxRows.push_back(std::make_unique<CBallBoxRow>(s));
}

CBallBoxRow* CCntSSShapeDiagPage::Row(int id) {
    for (auto& r : m_boxRows)
        if (r->spec().item == id)
            return r.get();
    return nullptr;
}

// Attaches the rows before giving them pictures. Pictures are passed by address, which is why the
// bitmaps are members of the page; one that fails to load is not set.
BOOL CCntSSShapeDiagPage::OnInitDialog() {
    for (auto& r : m_boxRows)
        r->Attach(this);
    for (int k = 0; k < 9; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Num%d.bmp", k);
        if (skin::LoadSkinBitmap(m_single[k], name))
            for (int row = 0; row < 3; ++row)
                m_boxRows[size_t(row)]->SetPicture(size_t(k), &m_single[k]);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            char name[32];
            std::snprintf(name, sizeof name, "Num%d%d.bmp", i, j);
            if (skin::LoadSkinBitmap(m_pairs[4 * i + j], name))
                m_boxRows[3]->SetPicture(size_t(4 * i + j), &m_pairs[4 * i + j]);
        }
    return CConditionPage::OnInitDialog();
}

void CCntSSShapeDiagPage::ResetControls() {
    for (auto& r : m_boxRows)
        r->Reset();
    CConditionPage::ResetControls();
}

void CCntSSShapeDiagPage::UpdateControls() {
    for (auto& r : m_boxRows)
        r->Update();
}

// A click on a row's own check box refreshes all the rows and stops there; other commands go on to
// the base page.
BOOL CCntSSShapeDiagPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED)
        for (auto& r : m_boxRows)
            if (r->spec().check == LOWORD(wParam)) {
                UpdateControls();
                return TRUE;
            }
    return CConditionPage::OnCommand(wParam, lParam);
}

CCntSSShapeDlg::CCntSSShapeDlg() : CTabbedConditionDlg(ShapeTemplate(), nullptr, 3034, 3035, 3000) {}

// Page order is fixed: Route expects the type page at index 0 and DiagRow the diagonal page at
// index 1. Pages and titles must be added in pairs.
void CCntSSShapeDlg::MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                               std::vector<const char*>* titles) {
    pages->push_back(std::make_unique<CConditionPage>(TypePageTemplate(), TypeRows()));
    titles->push_back("类型");
    if (DiagOffered()) {
        pages->push_back(std::make_unique<CCntSSShapeDiagPage>());
        titles->push_back("斜连");
    }
}

CConditionPage* CCntSSShapeDlg::Route(int subId, int* row) const {
    *row = subId;
    return subId == 1 ? Page(0) : nullptr;
}

// The cast gives null when page 1 is not the diagonal page, and callers treat that like an unknown
// item.
CBallBoxRow* CCntSSShapeDlg::DiagRow(int subId) const {
    auto* diag = dynamic_cast<CCntSSShapeDiagPage*>(Page(1));
    return diag ? diag->Row(subId) : nullptr;
}

void CCntSSShapeDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data,
                             BYTE format) {
    if (subId == 1)
        return CTabbedConditionDlg::ShowSub(subId, enabled, keep, inTolerance, data, format);
    if (CBallBoxRow* r = DiagRow(subId))
        r->Show(enabled, keep, inTolerance, data, StoredLength(subId));
    UpdatePages();
}

int CCntSSShapeDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId == 1)
        return CTabbedConditionDlg::GetSubState(subId, keep, inTolerance);
    // Without the diagonal page its items are not offered.
    CBallBoxRow* r = DiagRow(subId);
    return r ? r->State(keep, inTolerance) : 0;
}

// Item 1 goes through the base class. For the others, format and data are set before the lookup,
// so they are defined even when -1 reports that there is no row.
int CCntSSShapeDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    if (subId == 1)
        return CTabbedConditionDlg::GetSubData(subId, data, format);
    *format = 1;
    *data = nullptr;
    CBallBoxRow* r = DiagRow(subId);
    return r ? r->Data(data) : -1;
}
