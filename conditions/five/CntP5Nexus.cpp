/*
 * Checks digits against comparisons of two positions and against the places where the largest or
 * smallest digit falls. HitOf decides a single item; TestSub asks it about one item, and Judge
 * combines its answers for the prepared items of a run. PrepareRun has to come first in a run,
 * since it builds the rows and fixes m_n, on which the verdicts depend. JudgeEveryNumber fills a
 * whole verdict table, either through Judge or through combined row checks, and both ways must
 * agree.
 */
#include "conditions/five/CntP5Nexus.h"
#include "conditions/five/CntP5NexusDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Indexed by the stored relation code, so the order must match the cases of Holds. The blanks
// around each word are part of the finished text.
const char* const kRelations[4] = {" 大于 ", " 等于 ", " 小于 ", " 相连 "};

} // namespace

void CNexusItemData::Destroy(BOOL free) {
    if (free)
        delete this;
}

// Longer data is accepted and only the first 16 bytes are used. A refusal returns 0 and leaves
// both the record and m_loaded as they were.
int CNexusItemData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < sizeof m_record)
        return 0;
    std::memcpy(&m_record, data, sizeof m_record);
    m_loaded = true;
    return int(sizeof m_record);
}

// The buffer comes from ZovAlloc and passes to the caller. A failed allocation gives 0 with a null
// pointer in out.
int CNexusItemData::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof m_record));
    if (!*out)
        return 0;
    std::memcpy(*out, &m_record, sizeof m_record);
    return int(sizeof m_record);
}

int CNexusItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CNexusItemData*>(other);
    if (!o)
        return 0;
    const NexusItemRecord &a = m_record, &b = o->m_record;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.first == b.first && a.second == b.second &&
           a.relation == b.relation;
}

CString CNexusItemData::ToText() const {
    // Positions are stored from 0 and shown from 1: first 0, relation 0, second 1 reads "第1位 大于
    // 第2位". A relation code of 4 or more prints as a blank and does not index past the table.
    char text[64];
    std::snprintf(text, sizeof text, "第%d位%s第%d位", m_record.first + 1,
                  m_record.relation < 4 ? kRelations[m_record.relation] : " ", m_record.second + 1);
    return CString(text);
}

bool CNexusItemData::Holds(int relation, int a, int b) {
    switch (relation) {
    case 0:
        return a > b;
    case 1:
        return a == b;
    case 2:
        return a < b;
    case 3:
        // The digits form a ring. With one of them 9, a sum of 9 means that the other is 0, so 9
        // and 0 are adjacent while 9 and 9 (sum 18) are not.
        return std::abs(a - b) == 1 || ((a == 9 || b == 9) && a + b == 9);
    default:
        return false;
    }
}

CCntP5Nexus::CCntP5Nexus() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_listId = 3;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Nexus");
}

int CCntP5Nexus::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) {
    // No value table: nothing to pick from.
    return 0;
}

int CCntP5Nexus::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    const int id = ConditionItemId(code);
    *extra = nullptr;
    // Only the two extreme items have typed text that turns into flag bytes. Relation rows answer
    // 0 with no extra data, and an unknown id answers -1.
    if (id == 1 || id == 2)
        return tri::ParseFlagsExtra(five::PubFunc(), five::kNoParserMessage, text, 0, five::NumberCount(),
                                    extra, error);
    return id == 3 ? 0 : -1;
}

int CCntP5Nexus::HitOf(const SubCondition* item, const CNexusItemData* row, const BYTE* digits) const {
    if (!digits)
        return 0;
    if (item->id == 1 || item->id == 2) {
        int m = digits[0];
        for (int p = 1; p < m_n; ++p)
            m = item->id == 1 ? (digits[p] > m ? digits[p] : m) : (digits[p] < m ? digits[p] : m);
        // Ties count for each position that shares the extreme digit. For 7 3 7 1 0 and item 1, m
        // is 7, so a list naming position 3 hits just as one naming position 1 does.
        for (int p = 1; p <= m_n; ++p)
            if (digits[p - 1] == m && tri::ByteSet(item->extra, item->extraLength, p))
                return 1;
        return 0;
    }
    if (item->id != 3 || !row || !row->m_loaded)
        return 0;
    const NexusItemRecord& r = row->m_record;
    // A row naming a position the lottery does not have tests nothing.
    if (r.first >= m_n || r.second >= m_n)
        return 0;
    return CNexusItemData::Holds(r.relation, digits[r.first], digits[r.second]) ? 1 : 0;
}

int CCntP5Nexus::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    // In a run m_n stays as PrepareRun set it; outside one it is read again for each test.
    if (!m_runPrepared)
        m_n = five::NumberCount();
    const auto* row = item->id == 3 ? dynamic_cast<const CNexusItemData*>(CurrentItem()) : nullptr;
    // Declared out here because row may point at it until HitOf has returned.
    CNexusItemData loaded;
    // Outside a run the row is read from the item itself.
    if (item->id == 3 && !row && item->data && loaded.Load(item->data, item->format, item->dataLength))
        row = &loaded;
    return HitOf(item, row, m_analyser->GetNumbers());
}

void CCntP5Nexus::PrepareRun() {
    BuildRunRows();
    m_n = five::NumberCount();
    // Eight is also the width of the weight and pair arrays that JudgeEveryNumber indexes by
    // position.
    if (m_n > 8)
        m_n = 8;
}

int CCntP5Nexus::TestAllSubs() {
    if (!m_numbers)
        return -1;
    // A value above 9 is no digit, so the answer is -1 and not a verdict.
    for (int p = 0; p < m_n; ++p)
        if (m_numbers[p] > 9)
            return -1;
    return Judge(m_numbers);
}

bool CCntP5Nexus::JudgeEveryNumber(int digits, BYTE* verdicts) {
    // The table is laid out for a fixed number of digits; a length other than the one prepared is
    // declined with nothing written.
    if (digits != m_n)
        return false;
    // With a tolerance a single wrong item does not settle the verdict, so the checks below, which
    // all have to pass, cannot be used and each number is judged in full.
    if (m_maxErrors > 0) {
        five::ForEveryNumber(m_n, [&](int v, const BYTE* d) { verdicts[v] = BYTE(Judge(d)); });
        return true;
    }
    // Without a tolerance every item answers as wanted: a relation row is a check on the key
    // 10 a + b of its two digits, checked over rows of numbers; the largest and smallest digit
    // items are asked per number that passes the rows.
    five::AllWanted all(m_n);
    std::vector<size_t> rest;
    for (size_t i = 0; i < m_prepared.size(); ++i) {
        const SubCondition* item = m_prepared[i].item;
        const BYTE keep = (item->flags & COND_KEEP) ? 1 : 0;
        if (item->id == 1 || item->id == 2) {
            ExtremeRows(all, item, keep);
            continue;
        }
        const CNexusItemData* row = RowOf(m_prepared[i]);
        const NexusItemRecord* r = item->id == 3 && row && row->m_loaded ? &row->m_record : nullptr;
        if (!r || r->first >= m_n || r->second >= m_n) {
            // Tests nothing: wrong for every number when a hit is wanted.
            static const BYTE kNone[10] = {};
            if (keep)
                all.AtPosition(0, kNone);
            // An excluded row that never hits is right for every number, so it adds no check.
            continue;
        }
        // Digit 7 at the first position and 3 at the second add up to key 73; the other positions
        // weigh 0. The += matters when a row names one position twice: digit 4 then weighs 44, and
        // k = 44 below puts a 4 in that position too.
        int weight[8][10] = {};
        for (int d = 0; d < 10; ++d) {
            weight[r->first][d] += 10 * d;
            weight[r->second][d] += d;
        }
        std::vector<BYTE> right(100);
        for (int k = 0; k < 100; ++k) {
            BYTE pair[8] = {};
            pair[r->first] = BYTE(k / 10);
            pair[r->second] = BYTE(k % 10);
            // Only the two positions of the row are filled in pair, which is enough because HitOf
            // reads no others for item 3.
            right[size_t(k)] = HitOf(item, row, pair) == keep;
        }
        all.ByWeights(weight, std::move(right));
    }
    all.Fill(verdicts, !rest.empty(), [&](const BYTE* d) {
        for (size_t i : rest)
            if (HitOf(m_prepared[i].item, nullptr, d) != ((m_prepared[i].item->flags & COND_KEEP) ? 1 : 0))
                return 0;
        return 1;
    });
    return true;
}

void CCntP5Nexus::ExtremeRows(five::AllWanted& all, const SubCondition* item, BYTE keep) const {
    // Each part of a number keeps the best digit (largest for item 1, smallest for 2) of the
    // positions the item lists and of the others (10: none); the item hits when the listed
    // positions' best is the number's best.
    const bool largest = item->id == 1;
    auto better = [&](int a, int b) {
        // The marker 10 has to be sorted out before the comparison, or std::max would take it for
        // the largest digit.
        return a == 10 ? b : b == 10 ? a : largest ? std::max(a, b) : std::min(a, b);
    };
    // Gives the key of each value a part can have, listed * 11 + other, from 0 to 120. Digits are
    // taken from the right, and first + k + 1 is the position counted from 1. For item 1 with
    // position 2 listed, the leading part 274 has listed 7 and other 4, so its key is 81.
    auto partKeys = [&](int first, int digits) {
        std::vector<int> keys(size_t(five::Power10(digits)));
        for (int v = 0; v < int(keys.size()); ++v) {
            int listed = 10, other = 10;
            for (int k = digits - 1, r = v; k >= 0; --k, r /= 10) {
                const bool flagged = tri::ByteSet(item->extra, item->extraLength, first + k + 1);
                int& best = flagged ? listed : other;
                best = better(best, r % 10);
            }
            keys[size_t(v)] = listed * 11 + other;
        }
        return keys;
    };
    std::vector<int> hiKey = partKeys(0, all.HiDigits()), loKey = partKeys(all.HiDigits(), all.LoDigits());
    // Scaling by 121, the number of keys a part can have, keeps the two parts apart in one sum;
    // the loop below takes them out again with / 121 and % 121.
    for (int& k : hiKey)
        k *= 121;
    std::vector<BYTE> right(121 * 121);
    for (int k = 0; k < 121 * 121; ++k) {
        const int hi = k / 121, lo = k % 121;
        const int listed = better(hi / 11, lo / 11), other = better(hi % 11, lo % 11);
        // When both bests are equal better returns that same digit, so a tie is a hit as in HitOf.
        // With no listed position there is no hit, and with no other position the listed best wins
        // unopposed.
        const bool hit = listed != 10 && (other == 10 || better(listed, other) == listed);
        right[size_t(k)] = BYTE(hit) == keep;
    }
    all.ByParts(std::move(hiKey), std::move(loKey), std::move(right));
}

const CNexusItemData* CCntP5Nexus::RowOf(const Prepared& p) const {
    // The cast needs no type check because CreateSubData of this class makes nothing but
    // CNexusItemData. Items without a row, or with an instance outside m_items, give null, which
    // HitOf answers with 0 for item 3.
    if (p.item->id == 3 && p.instance >= 0 && size_t(p.instance) < m_items.size())
        return static_cast<const CNexusItemData*>(m_items[size_t(p.instance)]);
    return nullptr;
}

int CCntP5Nexus::Judge(const BYTE* digits) const {
    return JudgeEach([&](size_t i) { return HitOf(m_prepared[i].item, RowOf(m_prepared[i]), digits); });
}

CString* CCntP5Nexus::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 3)
        return CBaseListCondition::FormatSubText(out, item);
    // Relation rows describe themselves (their data holds no text).
    out->Empty();
    // Data that is absent or too short leaves the text empty.
    CNexusItemData row;
    if (item->data && row.Load(item->data, item->format, item->dataLength))
        *out = row.ToText();
    return out;
}

int CCntP5Nexus::Edit() {
    CCntP5NexusDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
