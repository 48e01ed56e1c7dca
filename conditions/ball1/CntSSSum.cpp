/*
 * Judges the sum of the drawn numbers and its last digit, the tail: parity, remainder, zone, size,
 * primality and the change of tail since the previous draw. PrepareRun works out the result of the
 * items for every possible sum, so TestAllSubs just adds up the numbers and looks the answer up.
 * TestSub judges a single item from the analyser's values. Both end in Hit, which keeps their
 * answers alike. PrepareRun has to come before TestAllSubs, since it sets the ball count, the
 * table and the previous tail.
 */
#include "conditions/ball1/CntSSSum.h"
#include "conditions/ball1/BallTables.h"
#include "conditions/ball1/CntSSSumDlg.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <cstdlib>

namespace {

// Nine places after the three-zone code, 3 + 9 = 12, so it depends on the order of that
// enumeration.
constexpr AttributeCode kSumZone12 = PARSE_SUMZONE3 + 9;

// 1 counts as prime here, which differs from the usual definition; 0 does not.
int TailPrime(int t) {
    return t == 1 || t == 2 || t == 3 || t == 5 || t == 7 ? 1 : 0;
}
int TailZone(int t) {
    return t <= 2 ? 0 : t <= 6 ? 1 : 2;
}
bool Served(int id) {
    return (id >= 1 && id <= 4) || (id >= 257 && id <= 263);
}

} // namespace

CCntSSSum::CCntSSSum() : CBallCondition(FCID, "BallSift.dll", "ICntSSSum") {}

int CCntSSSum::Edit() {
    CCntSSSumDlg dlg;
    return RunDialog(dlg);
}

// The numbers of a draw are distinct, so the minimum is a run of neighbours: 6 balls from 1 give 1
// + 2 + ... + 6 = 21. LargestSum runs down from the top: 33 + 32 + ... + 28 = 183.
int CCntSSSum::SmallestSum() {
    int s = 0;
    for (int i = 0; i < NumberCount(); ++i)
        s += MinNumber() + i;
    return s;
}

int CCntSSSum::LargestSum() {
    int s = 0;
    for (int i = 0; i < NumberCount(); ++i)
        s += MaxNumber() - i;
    return s;
}

// -1 means no previous tail; 0 could not serve, as it is a valid tail.
int CCntSSSum::PreviousTail(int period) {
    const BYTE* previous = PreviousDraw(period);
    return previous && m_analyser ? AttributeOf(previous, PARSE_SUMTAIL) : -1;
}

int CCntSSSum::GetValue(ConditionItemCode code, int period) {
    // The analyser calls below take no period, so the draw has to be loaded first.
    LoadDraw(period);
    const int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser)
        return COND_NOT_SERVED;
    IParse* p = m_analyser;
    switch (id) {
    case 1:
        return p->GetParity(PARSE_SUM);
    case 2:
        return p->GetMod3(PARSE_SUM);
    case 3:
        return p->GetAttribute(kSumZone12);
    case 4:
        return p->GetAttribute(PARSE_SUM);
    case 257:
        return p->GetParity(PARSE_SUMTAIL);
    case 258:
        return p->GetBigSmall(PARSE_SUMTAIL);
    case 259:
        return p->GetPrime(PARSE_SUMTAIL);
    case 260:
        return p->GetMod3(PARSE_SUMTAIL);
    case 261:
        return p->GetZone3(PARSE_SUMTAIL);
    case 262: {
        const int previous = PreviousTail(period);
        // A plain difference, not one around the ring of digits: tails 1 and 9 give 8, not 2.
        return previous < 0 ? kBallNoPrevious : std::abs(p->GetAttribute(PARSE_SUMTAIL) - previous);
    }
    default:
        return p->GetAttribute(PARSE_SUMTAIL);
    }
}

// The result points into m_valueText, so the next call overwrites it.
const char* CCntSSSum::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (!Served(id) || !m_analyser) {
        LoadDraw(period);
        return m_valueText;
    }
    const int v = GetValue(code, period);
    switch (id) {
    case 1:
    case 257:
        std::snprintf(m_valueText, sizeof m_valueText, "%s", v ? "奇" : "偶");
        break;
    case 258:
        std::snprintf(m_valueText, sizeof m_valueText, "%s", v ? "大" : "小");
        break;
    case 259:
        std::snprintf(m_valueText, sizeof m_valueText, "%s", v == 1 ? "质" : "合");
        break;
    case 261:
        std::snprintf(m_valueText, sizeof m_valueText, "%s", v == 2 ? "大" : v == 1 ? "中" : "小");
        break;
    default:
        if (v == kBallNoPrevious)
            std::snprintf(m_valueText, sizeof m_valueText, "-");
        else
            std::snprintf(m_valueText, sizeof m_valueText, "%d", v);
    }
    return m_valueText;
}

int CCntSSSum::GetValueTable(ConditionItemCode code, ValueItem** table) {
    switch (ConditionItemId(code)) {
    case 1:
    case 257:
        return ball::ClassRows(1, table);
    case 258:
        return ball::ClassRows(2, table);
    case 259:
        return ball::ClassRows(3, table);
    case 261:
        return ball::ClassRows(5, table);
    case 2:
    case 260:
        return ball::NumberRows(0, 2, table);
    case 262:
    case 263:
        return ball::NumberRows(0, 9, table);
    case 3:
        return ball::NumberRows(1, 12, table);
    case 4:
        return ball::NumberRows(SmallestSum(), LargestSum(), table);
    default:
        return 0;
    }
}

// Names stand in order of the value from GetValue, so even (0) comes before odd (1). The item
// bytes that Hit reads hold the two-way classes and the tail zones the other way round.
const char* CCntSSSum::GetValueNames(ConditionItemCode code) {
    switch (ConditionItemId(code)) {
    case 1:
    case 257:
        return "偶,奇";
    case 2:
    case 260:
        return "0,1,2";
    case 258:
        return "小,大";
    case 259:
        return "合,质";
    case 261:
        return "小,中,大";
    case 4:
    case 262:
    case 263:
        return "0,1,2,3,4,5,6,7,8,9";
    default:
        return nullptr;
    }
}

int CCntSSSum::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    const int id = ConditionItemId(code);
    if (!Served(id))
        return 0;
    SubCondition* item = PickItem(id, values, keep);
    if (!item)
        return 0;
    int ok = 0;
    // The last argument is TRUE for the items whose bytes Hit reads in reverse order. Sum zones
    // are numbered from 1 but stored from byte 0, hence the offset -1.
    switch (id) {
    case 1:
    case 257:
    case 258:
    case 259:
        ok = SetSubMap(item, values, 2, 0, TRUE);
        break;
    case 2:
    case 260:
        ok = SetSubMap(item, values, 3, 0, FALSE);
        break;
    case 3:
        ok = SetSubMap(item, values, 12, -1, FALSE);
        break;
    case 261:
        ok = SetSubMap(item, values, 3, 0, TRUE);
        break;
    default:
        ok = SetSubList(item, values, 0);
    }
    return FinishPick(item, ok ? ParseSub(item) : 0);
}

int CCntSSSum::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    if (!Served(id))
        return -1;
    if (id == 4) {
        // The lower bound is 1 + 2 + ... + n, whatever the smallest ball number.
        const int n = NumberCount();
        return ParseValues(text, n * (n + 1) / 2, LargestSum(), 1, extra, error);
    }
    // Tails and differences of tails both lie in 0 to 9. The remaining served items have no text
    // and give 0, unlike the -1 for an unknown id.
    if (id == 262 || id == 263)
        return ParseDigits(text, 0, 9, extra, error);
    return 0;
}

// Takes what it needs as arguments, so it can judge sums that no draw has produced. For sum 101
// the tail is 1: odd reads byte 0, small byte 1, prime byte 0, the lowest tail zone byte 2 and
// remainder 2 byte 2.
int CCntSSSum::Hit(const SubCondition* item, int sum, int zone, int previousTail) {
    const BYTE* d = item->data;
    const DWORD dl = item->dataLength;
    const int tail = sum % 10;
    switch (item->id) {
    case 1:
        return tri::ByteSet(d, dl, 1 - sum % 2);
    case 2:
        return tri::ByteSet(d, dl, sum % 3);
    case 3:
        // Zone 0 means the sum lies in no zone; it is a miss and must not reach index -1.
        return zone >= 1 && tri::ByteSet(d, dl, zone - 1);
    case 4:
        return tri::ListHas(item->extra, item->extraLength, 1, sum);
    case 257:
        return tri::ByteSet(d, dl, 1 - tail % 2);
    case 258:
        return tri::ByteSet(d, dl, tail > 4 ? 0 : 1);
    case 259:
        return tri::ByteSet(d, dl, 1 - TailPrime(tail));
    case 260:
        return tri::ByteSet(d, dl, tail % 3);
    case 261:
        return tri::ByteSet(d, dl, 2 - TailZone(tail));
    case 262:
        // Without a previous draw the item misses, whatever values are chosen.
        return previousTail >= 0 &&
               tri::ByteSet(item->extra, item->extraLength, std::abs(tail - previousTail));
    case 263:
        return tri::ByteSet(item->extra, item->extraLength, tail);
    default:
        return 0;
    }
}

void CCntSSSum::PrepareRun() {
    KeepPreviousDraw();
    m_previousTail = m_havePrevious && m_analyser ? AttributeOf(m_previous, PARSE_SUMTAIL) : -1;
    // Every item judged for every sum the numbers can make.
    m_n = NumberCount();
    // Room for sums 0 to 99 per ball, 595 entries for 6 balls; a number above 99 could lead past
    // the end.
    m_values = 99 * m_n + 1;
    std::vector<int> zoneOf(size_t(m_values), 0);
    for (int k = 1; m_analyser && k <= 12; ++k) {
        const uint32_t bounds = m_analyser->GetSumZone(12, k);
        // Each zone comes as two packed bounds, the lowest sum in the low 16 bits and the highest
        // in the high 16: 0x00500040 covers 64 to 80. The second test keeps a wide zone inside the
        // vector.
        for (int s = int(bounds & 0xFFFF); s <= int(bounds >> 16) && s < m_values; ++s)
            zoneOf[size_t(s)] = k;
    }
    TabulateItems(&m_table, m_values, [&](const SubCondition* item, int sum) {
        return Hit(item, sum, zoneOf[size_t(sum)], m_previousTail) != 0;
    });
}

int CCntSSSum::TestAllSubs() {
    if (!m_numbers)
        return -1;
    int sum = 0;
    for (int i = 0; i < m_n; ++i)
        sum += m_numbers[i];
    return JudgeByValue(m_table, m_values, sum);
}

// One call deep: the engine's call lands in the class's own reading.
__attribute__((flatten)) int CCntSSSum::TestTicket() {
    // The qualified name bypasses virtual dispatch, so the call can be inlined; an override in a
    // derived class would not be reached from here.
    return TestTicketDirect([this] { return CCntSSSum::TestAllSubs(); });
}

int CCntSSSum::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    int previous = m_previousTail;
    // m_previousTail is set by PrepareRun, so outside a run the tail is read from the last draw on
    // record instead.
    if (item->id == 262 && !m_runPrepared)
        previous = m_drawCount >= 1 && DrawNumbers(m_drawCount - 1)
                       ? AttributeOf(DrawNumbers(m_drawCount - 1), PARSE_SUMTAIL)
                       : -1;
    // With no draws there is nothing to compare with, even if an earlier run left a tail behind.
    if (m_drawCount <= 0)
        previous = -1;
    return Hit(item, m_analyser->GetAttribute(PARSE_SUM), m_analyser->GetAttribute(kSumZone12), previous);
}
