/*
 * Judges rows on the remainders of a draw's digits: of one value, as a count, as an arrangement or
 * as a sum. BuildItems makes one item object per prepared row, and MakePlans turns each into a
 * table of hits, so that judging a draw is mostly a key computation and a lookup.
 * CRemainderItemData::Hit computes the same answer straight from the record; it serves single
 * tests, digits above 9 and rows without a table. JudgeEveryNumber uses the same tables to judge
 * all numbers of a length at once. The plans hold for the rows and number count they were built
 * from, so PrepareRun must come first.
 */
#include "conditions/five/CntP5Remainder.h"
#include "conditions/five/CntP5RemainderDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

void CRemainderItemData::Destroy(BOOL free) {
    if (free)
        delete this;
}

int CRemainderItemData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < sizeof m_record)
        return 0;
    std::memcpy(&m_record, data, sizeof m_record);
    m_loaded = true;
    // The sorted arrangements belong to the former record, so Hit scans the flags until
    // SortArrangements runs again.
    m_sorted = false;
    return int(sizeof m_record);
}

int CRemainderItemData::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof m_record));
    if (!*out)
        return 0;
    std::memcpy(*out, &m_record, sizeof m_record);
    return int(sizeof m_record);
}

// The flags are compared as stored, so the same arrangements listed in another order are unequal.
// A null or foreign object is unequal too.
int CRemainderItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CRemainderItemData*>(other);
    if (!o)
        return 0;
    const RemainderItemRecord &a = m_record, &b = o->m_record;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.kind == b.kind && a.divisor == b.divisor &&
           a.remainder == b.remainder && std::memcmp(a.flags, b.flags, sizeof a.flags) == 0;
}

// Kinds 0 to 7 are written into the caller's buffer, which must outlive the use of the result; the
// other names are literals. Kind 2 gives "第3位余数".
const char* CRemainderItemData::ValueName(int kind, char* buffer, size_t size) {
    if (kind >= 0 && kind < 8) {
        std::snprintf(buffer, size, "第%d位余数", kind + 1);
        return buffer;
    }
    return kind == 8 ? "和值余数" : kind == 9 ? "合值余数" : kind == 10 ? "跨度余数" : "";
}

CString CRemainderItemData::ValuesToText(int id, int n) const {
    std::string text;
    const RemainderItemRecord& r = m_record;
    if (id == ARRANGE) {
        // In an arrangement row flags[0] is the count and the entries follow it. The cap of 99
        // keeps the last index read at 99.
        const unsigned count = r.flags[0] > 99 ? 99 : r.flags[0];
        char one[16];
        for (unsigned i = 0; i < count; ++i) {
            // Pads to n digits because leading zero remainders are lost in the stored number: 12
            // with n = 3 prints as "012".
            std::snprintf(one, sizeof one, "%0*u ", n, r.flags[1 + i]);
            text += one;
        }
        if (!text.empty())
            text.pop_back();
        return CString(text.c_str());
    }
    // Remainder sums can pass 9 and need a separator; the other values are run together.
    const bool commas = id == SUM && r.kind == 0;
    for (int v = 0; v < 100; ++v)
        if (r.flags[v] == 1)
            text += std::to_string(v) + (commas ? "," : "");
    if (commas && !text.empty())
        text.pop_back();
    return CString(text.c_str());
}

CString CRemainderItemData::ToText(int id, int n) const {
    const RemainderItemRecord& r = m_record;
    const std::string values = ValuesToText(id, n).GetString();
    char text[1400];
    char name[32];
    switch (id) {
    case VALUE:
        std::snprintf(text, sizeof text, "[%s]除%d余数: %s", ValueName(r.kind, name, sizeof name), r.divisor,
                      values.c_str());
        break;
    case COUNT:
        std::snprintf(text, sizeof text, "除%d余%d个数：%s", r.divisor, r.remainder, values.c_str());
        break;
    case ARRANGE:
        std::snprintf(text, sizeof text, "除%d余数排列：%s", r.divisor, values.c_str());
        break;
    case SUM:
        std::snprintf(text, sizeof text, r.kind == 0 ? "除%d余数和：%s" : "除%d余数合：%s", r.divisor,
                      values.c_str());
        break;
    default:
        text[0] = 0;
    }
    return CString(text);
}

// Computes the answer from the record alone. The divisor is checked before any modulo, and an
// unloaded row misses.
bool CRemainderItemData::Hit(int id, const BYTE* digits, int n) const {
    const RemainderItemRecord& r = m_record;
    const int d = r.divisor;
    if (!m_loaded || !digits || d < 1 || n < 1 || n > 8)
        return false;
    switch (id) {
    case VALUE: {
        int v = -1;
        if (r.kind < 8) {
            if (r.kind >= n)
                return false;
            v = digits[r.kind];
        } else {
            int sum = 0, lo = 255, hi = 0;
            for (int p = 0; p < n; ++p) {
                sum += digits[p];
                lo = digits[p] < lo ? digits[p] : lo;
                hi = digits[p] > hi ? digits[p] : hi;
            }
            // Kind 8 is the digit sum, 9 its last digit, 10 the span. Digits 3, 8, 5 with divisor
            // 4 give 16, 6 and 5, hence remainders 0, 2 and 1.
            v = r.kind == 8 ? sum : r.kind == 9 ? sum % 10 : r.kind == 10 ? hi - lo : -1;
        }
        return v >= 0 && r.flags[v % d] == 1;
    }
    case ARRANGE: {
        unsigned p = 0;
        // Joins the remainders into one decimal number, the form the row lists. Digits 7, 5, 9
        // with divisor 3 leave 1, 2, 0 and give 120.
        for (int i = 0; i < n; ++i)
            p = p * 10 + unsigned(digits[i] % d);
        if (m_sorted)
            return std::binary_search(m_arrangements.begin(), m_arrangements.end(), p);
        const unsigned count = r.flags[0] > 99 ? 99 : r.flags[0];
        for (unsigned i = 0; i < count; ++i)
            if (r.flags[1 + i] == p)
                return true;
        return false;
    }
    case SUM: {
        int s = 0;
        for (int i = 0; i < n; ++i)
            s += digits[i] % d;
        // Kind 0 tests the remainder sum itself, kind 1 its last digit; other kinds miss. A sum of
        // 13 reads flags[13] or flags[3].
        return r.kind == 0 ? s < 100 && r.flags[s] == 1 : r.kind == 1 && r.flags[s % 10] == 1;
    }
    case COUNT: {
        int c = 0;
        for (int i = 0; i < n; ++i)
            c += digits[i] % d == r.remainder;
        return r.flags[c] == 1;
    }
    default:
        return false;
    }
}

// Sorts a copy, because Store and ValuesToText use the record in its stored order. Must be called
// again after each Load.
void CRemainderItemData::SortArrangements() {
    const unsigned count = m_record.flags[0] > 99 ? 99 : m_record.flags[0];
    m_arrangements.assign(m_record.flags + 1, m_record.flags + 1 + count);
    std::sort(m_arrangements.begin(), m_arrangements.end());
    m_sorted = true;
}

CCntP5Remainder::CCntP5Remainder() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Remainder");
}

// The returned array owns its rows; FreeItems deletes them through it.
std::vector<CRemainderItemData*>* CCntP5Remainder::ArrayOf(int id) {
    switch (id) {
    case CRemainderItemData::VALUE:
        return &m_value;
    case CRemainderItemData::COUNT:
        return &m_count;
    case CRemainderItemData::ARRANGE:
        return &m_arrange;
    case CRemainderItemData::SUM:
        return &m_sum;
    default:
        return nullptr;
    }
}

// Fills m_byPrepared in step with m_prepared, with null for an id that has no array, so that one
// index serves both.
void CCntP5Remainder::BuildItems() {
    FreeItems();
    for (const Prepared& p : m_prepared) {
        std::vector<CRemainderItemData*>* array = ArrayOf(p.item->id);
        CRemainderItemData* row = nullptr;
        if (array) {
            // A row whose data does not load keeps its place and never hits.
            row = new CRemainderItemData;
            if (p.item->data)
                row->Load(p.item->data, p.item->format, p.item->dataLength);
            if (p.item->id == CRemainderItemData::ARRANGE)
                row->SortArrangements();
            array->push_back(row);
        }
        m_byPrepared.push_back(row);
    }
}

// m_byPrepared holds the same pointers as the four arrays, so it is only cleared; deleting through
// it as well would free the rows twice.
void CCntP5Remainder::FreeItems() {
    for (auto* array : {&m_value, &m_count, &m_arrange, &m_sum}) {
        for (CRemainderItemData* row : *array)
            row->Destroy(TRUE);
        array->clear();
    }
    m_byPrepared.clear();
    CBaseListCondition::FreeItems();
}

// MakePlans reads both the built rows and m_n, so it comes last.
void CCntP5Remainder::PrepareRun() {
    BuildRunRows();
    m_n = five::NumberCount();
    MakePlans();
}

// Builds one plan per prepared row. An early return leaves m_plansReady false, and TestAllSubs
// then asks each row directly.
void CCntP5Remainder::MakePlans() {
    m_plans.clear();
    m_planHits.clear();
    m_weights.clear();
    m_plansReady = m_needsSum = m_needsSpan = false;
    const int n = m_n;
    if (m_byPrepared.size() != m_prepared.size() || n < 1 || n > 8)
        return;
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const CRemainderItemData* row = m_byPrepared[i];
        // Starts as a row that never hits. The hit table is kept as an offset, not a pointer,
        // because m_planHits still grows and may move.
        Plan plan{NEVER, 0, m_planHits.size(), 0, 0};
        const int id = m_prepared[i].item->id;
        if (!row || !row->m_loaded || row->m_record.divisor < 1) {
            m_plans.push_back(plan);
            continue;
        }
        const RemainderItemRecord& r = row->m_record;
        const int d = r.divisor;
        auto flag = [&](int v) { return BYTE(v >= 0 && v < 100 && r.flags[v] == 1); };
        // Per-digit weights whose sum is the row's key, and the hit of each key.
        auto weighted = [&](auto&& weight, int keys, auto&& hitOf) {
            // Each weighted plan owns 80 weights, 10 per position for 8 positions. Positions from
            // n on weigh 0.
            plan.by = BY_WEIGHTS;
            plan.weights = m_weights.size();
            for (int p = 0; p < 8; ++p)
                for (int digit = 0; digit < 10; ++digit)
                    m_weights.push_back(p < n ? weight(p, digit) : 0);
            for (int k = 0; k < keys; ++k)
                m_planHits.push_back(hitOf(k));
        };
        if (id == CRemainderItemData::VALUE && r.kind < 8) {
            // A position the lottery lacks keeps the NEVER plan, which matches the miss that Hit
            // returns.
            if (r.kind < n) {
                plan.by = BY_POSITION;
                plan.position = r.kind;
                for (int digit = 0; digit < 10; ++digit)
                    m_planHits.push_back(flag(digit % d));
            }
        } else if (id == CRemainderItemData::VALUE && (r.kind == 8 || r.kind == 9)) {
            plan.by = BY_SUM;
            m_needsSum = true;
            // The largest digit sum is 9 * n, so five positions need 46 entries. With kind 9 and
            // divisor 3, a sum of 17 has tail 7 and takes flags[1].
            for (int s = 0; s <= 9 * n; ++s)
                m_planHits.push_back(flag((r.kind == 8 ? s : s % 10) % d));
        } else if (id == CRemainderItemData::VALUE && r.kind == 10) {
            plan.by = BY_SPAN;
            m_needsSpan = true;
            for (int s = 0; s <= 9; ++s)
                m_planHits.push_back(flag(s % d));
        } else if (id == CRemainderItemData::COUNT) {
            // Each digit with the wanted remainder weighs 1, so the key is their count, 0 to n.
            weighted([&](int, int digit) { return digit % d == r.remainder ? 1 : 0; }, n + 1,
                     [&](int c) { return flag(c); });
        } else if (id == CRemainderItemData::SUM) {
            // Remainders of digits are at most 9, so keys up to 9 * n cover each sum.
            weighted([&](int, int digit) { return digit % d; }, 9 * n + 1,
                     [&](int s) {
                         return BYTE(r.kind == 0 ? flag(s) : r.kind == 1 ? flag(s % 10) : 0);
                     });
        } else if (id == CRemainderItemData::ARRANGE && n <= 5) {
            // The key is the arrangement itself: the listed ones hit.
            const int keys = five::Power10(n);
            // The weights rebuild the number Hit computes: with n = 3 a remainder of 2 in the
            // first position weighs 200. The table starts all zero and the listed entries are then
            // set.
            weighted([&](int p, int digit) { return digit % d * five::Power10(n - 1 - p); }, keys,
                     [](int) { return BYTE(0); });
            const unsigned count = r.flags[0] > 99 ? 99 : r.flags[0];
            // Entries of more than n digits can match no key and would write past this row's
            // table.
            for (unsigned k = 0; k < count; ++k)
                if (r.flags[1 + k] < unsigned(keys))
                    m_planHits[plan.at + r.flags[1 + k]] = 1;
        } else if (id == CRemainderItemData::ARRANGE) {
            // From six positions on, a table would take a million entries or more, so Hit is asked
            // instead.
            plan.by = BY_ROW;
        }
        // Taken after the branches have appended their hits; NEVER and BY_ROW plans get 0 keys.
        plan.keys = m_planHits.size() - plan.at;
        m_plans.push_back(plan);
    }
    m_plansReady = true;
}

int CCntP5Remainder::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !IsRowId(item->id))
        return 0;
    // The array is used without a null test, so IsRowId must accept only ids that ArrayOf knows.
    // m_instance counts within the rows of that id, not over all rows.
    std::vector<CRemainderItemData*>* array = ArrayOf(item->id);
    const CRemainderItemData* row =
        m_instance >= 0 && size_t(m_instance) < array->size() ? (*array)[size_t(m_instance)] : nullptr;
    CRemainderItemData loaded;
    // Outside a run the row is read from the item itself.
    if (!row && item->data && loaded.Load(item->data, item->format, item->dataLength))
        row = &loaded;
    const int n = m_runPrepared ? m_n : five::NumberCount();
    return row && row->Hit(item->id, m_analyser->GetNumbers(), n) ? 1 : 0;
}

int CCntP5Remainder::TestAllSubs() {
    if (!m_numbers || m_byPrepared.size() != m_prepared.size())
        return -1;
    // The plan tables are indexed by digits 0 to 9, so one larger digit sends the whole draw to
    // the row-by-row test.
    bool digits = m_plansReady;
    for (int p = 0; p < m_n && digits; ++p)
        digits = m_numbers[p] <= 9;
    if (digits)
        return Judge(m_numbers);
    return JudgeEach([&](size_t i) {
        const CRemainderItemData* row = m_byPrepared[i];
        return row && row->Hit(m_prepared[i].item->id, m_numbers, m_n) ? 1 : 0;
    });
}

int CCntP5Remainder::Judge(const BYTE* digits) const {
    Spread spread;
    // The sum and span are worked out once per draw, and only if some plan reads them.
    if (m_needsSum || m_needsSpan)
        spread = SpreadOf(digits);
    return JudgeEach([&](size_t i) { return PlanHit(i, digits, spread); });
}

CCntP5Remainder::Spread CCntP5Remainder::SpreadOf(const BYTE* digits) const {
    Spread spread;
    for (int p = 0; p < m_n; ++p) {
        spread.sum += digits[p];
        spread.low = std::min(spread.low, int(digits[p]));
        spread.high = std::max(spread.high, int(digits[p]));
    }
    return spread;
}

// Looks up without range checks: the digits must be 0 to 9 and m_n the one the plans were built
// with. The spread is read by sum and span plans only.
int CCntP5Remainder::PlanHit(size_t i, const BYTE* digits, const Spread& spread) const {
    const Plan& plan = m_plans[i];
    const BYTE* hits = m_planHits.data() + plan.at;
    switch (plan.by) {
    case BY_POSITION:
        return int(hits[digits[plan.position]]);
    case BY_SUM:
        return int(hits[spread.sum]);
    case BY_SPAN:
        return int(hits[spread.high - spread.low]);
    case BY_WEIGHTS: {
        const int* weight = m_weights.data() + plan.weights;
        int key = 0;
        for (int p = 0; p < m_n; ++p)
            key += weight[p * 10 + digits[p]];
        return int(hits[key]);
    }
    case BY_ROW:
        return m_byPrepared[i]->Hit(m_prepared[i].item->id, digits, m_n) ? 1 : 0;
    default:
        return 0;
    }
}

// Writes one verdict per number of the given length. Returns false, leaving verdicts untouched, if
// the plans are not ready or were built for another length.
bool CCntP5Remainder::JudgeEveryNumber(int digits, BYTE* verdicts) {
    if (!m_plansReady || digits != m_n || m_byPrepared.size() != m_prepared.size())
        return false;
    // With errors allowed, a single wrong row no longer settles a number, so each number is judged
    // in full.
    if (m_maxErrors > 0) {
        five::ForEveryNumber(m_n, [&](int v, const BYTE* d) { verdicts[v] = BYTE(Judge(d)); });
        return true;
    }
    // Without a tolerance every row answers as wanted: the digit, digit-sum and weighted plans
    // are checked over rows of numbers, the span and long arrangement rows per number.
    five::AllWanted all(m_n);
    std::vector<size_t> rest;
    int byDigit[8][10] = {};
    // Each digit weighs its own value, which makes the weighted key the digit sum.
    for (int p = 0; p < 8; ++p)
        for (int d = 0; d < 10; ++d)
            byDigit[p][d] = d;
    for (size_t i = 0; i < m_plans.size(); ++i) {
        const Plan& plan = m_plans[i];
        const BYTE keep = (m_prepared[i].item->flags & COND_KEEP) ? 1 : 0;
        std::vector<BYTE> right(plan.keys);
        // Turns hits into "answers as wanted": a kept row must hit, any other must miss.
        for (size_t k = 0; k < plan.keys; ++k)
            right[k] = m_planHits[plan.at + k] == keep;
        switch (plan.by) {
        case NEVER: {
            // A row that cannot hit is wrong for each number if it is kept, so no digit is allowed
            // at position 0. Otherwise it is always right and adds no check.
            const BYTE wrong[10] = {};
            if (keep)
                all.AtPosition(0, wrong);
            break;
        }
        case BY_POSITION:
            all.AtPosition(plan.position, right.data());
            break;
        case BY_SUM:
            all.ByWeights(byDigit, std::move(right));
            break;
        case BY_SPAN: {
            // Each part's smallest and largest digit (9 and 0 for a part without digits).
            auto parts = [](int digits, int scale) {
                std::vector<int> keys(size_t(five::Power10(digits)));
                for (int v = 0; v < int(keys.size()); ++v) {
                    int low = 9, high = 0;
                    for (int k = 0, r = v; k < digits; ++k, r /= 10)
                        low = std::min(low, r % 10), high = std::max(high, r % 10);
                    // Packs low and high into two decimal digits. The scale of 100 lets the keys
                    // of the two parts add up to one index.
                    keys[size_t(v)] = (low * 10 + high) * scale;
                }
                return keys;
            };
            std::vector<BYTE> spans(100 * 100);
            for (int k = 0; k < 100 * 100; ++k) {
                const int hi = k / 100, lo = k % 100;
                // High digits 7, 2 give 27 and low digits 4, 9, 5 give 49; key 2749 yields 9 - 2 =
                // 7. A part without digits has key 90, which never changes the other's extremes.
                const int span = std::max(hi % 10, lo % 10) - std::min(hi / 10, lo / 10);
                // A negative span comes from keys that no number produces; the test only keeps the
                // index in range.
                spans[size_t(k)] = span >= 0 ? right[size_t(span)] : BYTE(1);
            }
            all.ByParts(parts(all.HiDigits(), 100), parts(all.LoDigits(), 1), std::move(spans));
            break;
        }
        case BY_WEIGHTS: {
            int weight[8][10];
            // Copies the 80 weights MakePlans stored for this row, position by position.
            std::memcpy(weight, m_weights.data() + plan.weights, sizeof weight);
            all.ByWeights(weight, std::move(right));
            break;
        }
        default:
            rest.push_back(i);
        }
    }
    // The remaining rows are those planned BY_ROW; the callback rejects a number at the first one
    // that does not answer as wanted.
    all.Fill(verdicts, !rest.empty(), [&](const BYTE* d) {
        const Spread spread = SpreadOf(d);
        for (size_t i : rest)
            if (PlanHit(i, d, spread) != ((m_prepared[i].item->flags & COND_KEEP) ? 1 : 0))
                return 0;
        return 1;
    });
    return true;
}

int CCntP5Remainder::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
    // Ids 0x0102 to 0x0106 stand for divisors 3 to 7, so 0x0104 asks for the pattern modulo 5.
    if (id < 0x0102 || id > 0x0106 || !m_analyser)
        return -1;
    return m_analyser->GetModuloPattern(id - 0x0102 + 3);
}

const char* CCntP5Remainder::GetValueText(ConditionItemCode code, int period, int) {
    const int id = ConditionItemId(code);
    if (id < 0x0102 || id > 0x0106 || !m_analyser) {
        LoadDraw(period);
        return m_valueText;
    }
    const int value = GetValue(code, period);
    // Pads to the number count, since a pattern that begins with remainder 0 loses its leading
    // zeros as an integer. The text lives in m_valueText and is overwritten by the next call.
    std::snprintf(m_valueText, sizeof m_valueText, "%0*d", five::NumberCount(), value);
    return m_valueText;
}

int CCntP5Remainder::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) {
    // No value table: nothing to pick from.
    return 0;
}

// Parses no text and hands out no extra data; the result only tells row ids (0) from others (-1).
int CCntP5Remainder::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return IsRowId(ConditionItemId(code)) ? 0 : -1;
}

// A missing item, a foreign id or data that does not load gives an empty text.
CString* CCntP5Remainder::FormatSubText(CString* out, const SubCondition* item) {
    out->Empty();
    CRemainderItemData row;
    if (item && IsRowId(item->id) && item->data && row.Load(item->data, item->format, item->dataLength))
        *out = row.ToText(item->id, five::NumberCount());
    return out;
}

int CCntP5Remainder::Edit() {
    CCntP5RemainderDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
