/*
 * Tests tickets against number sets loaded from the records of item 1. Each prepare call drops the
 * old sets before handing over to the base class, PrepareRun loads one set for each prepared
 * instance, and TestSub picks the set by m_instance. Outside a run TestSub loads the record afresh
 * for each answer. The end calls release the sets.
 */
#include "conditions/three/Cnt3DSuperD.h"
#include "conditions/three/Cnt3DSuperDDlg.h"
#include "interfaces/IParse.h"

CCnt3DSuperD::CCnt3DSuperD() : CCnt3DCondition(FCID, "ICnt3DSuperD") {}

int CCnt3DSuperD::GetValueTable(ConditionItemCode, ValueItem** table) {
    if (table)
        *table = nullptr;
    return 0;
}

void CCnt3DSuperD::PrepareRun() {
    // m_built lets repeated calls reuse the loaded sets; only FreeSets clears it.
    if (m_built)
        return;
    m_sets.clear();
    m_hasRecord.clear();
    for (const Prepared& p : m_prepared) {
        if (p.item->id != 1)
            continue;
        // A slot is added even when loading fails, so the two vectors stay in step and later
        // instances keep their index.
        m_sets.emplace_back();
        bool has = p.item->format == 2 && m_sets.back().Load(p.item->data, 2, p.item->dataLength) > 0;
        m_hasRecord.push_back(has);
    }
    m_built = true;
}

void CCnt3DSuperD::FreeSets() {
    m_sets.clear();
    m_sets.shrink_to_fit();
    m_hasRecord.clear();
    m_built = false;
}

int CCnt3DSuperD::PrepareFilter(int reserved) {
    // Must come first: with m_built still set, PrepareRun would return early and keep the sets of
    // the previous run.
    FreeSets();
    return CCnt3DCondition::PrepareFilter(reserved);
}

int CCnt3DSuperD::PrepareHistoryFilter(int reserved) {
    FreeSets();
    return CCnt3DCondition::PrepareHistoryFilter(reserved);
}

int CCnt3DSuperD::PrepareCheck(int useTolerance, int enabledOnly) {
    FreeSets();
    return CCnt3DCondition::PrepareCheck(useTolerance, enabledOnly);
}

int CCnt3DSuperD::PrepareHistoryCheck(int useTolerance, int enabledOnly) {
    FreeSets();
    return CCnt3DCondition::PrepareHistoryCheck(useTolerance, enabledOnly);
}

void CCnt3DSuperD::EndFilter() {
    CCnt3DCondition::EndFilter();
    FreeSets();
}

void CCnt3DSuperD::EndCheck() {
    CCnt3DCondition::EndCheck();
    FreeSets();
}

int CCnt3DSuperD::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || item->format == 1 || !m_analyser)
        return 0;
    const BYTE* t = m_runPrepared && m_numbers ? m_numbers : m_analyser->GetNumbers();
    if (m_runPrepared && m_built) {
        size_t i = size_t(m_instance);
        // An instance with no slot or no loaded record rejects the ticket.
        return i < m_sets.size() && m_hasRecord[i] ? m_sets[i].Test(t) : 0;
    }
    // Asked on its own: the item's record read for this answer.
    CSuperDSubData set;
    return set.Load(item->data, item->format, item->dataLength) > 0 ? set.Test(t) : 0;
}

int CCnt3DSuperD::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) {
    // Picked values carry no set: an item made from them would reject every ticket.
    return 0;
}

// Item 1 takes no text, so it succeeds with 0 and a null extra; other ids give -1.
int CCnt3DSuperD::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return ConditionItemId(code) == 1 ? 0 : -1;
}

CString* CCnt3DSuperD::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CCnt3DCondition::FormatSubText(out, item);
    out->Empty();
    CSuperDSubData d;
    if (item->format != 2 || !d.Load(item->data, 2, item->dataLength))
        return out;
    out->Format("%s %s", d.name, d.direct ? "单选" : "组选");
    if (d.itemTolerance) {
        CString list;
        // Entry e stands for the count e: with 0 and 2 marked the list is "0,2," and loses its
        // last comma below.
        for (int e = 0; e < 1000; ++e)
            if (d.toleranceMap[e])
                list.AppendFormat("%d,", e);
        list.TrimRight(",");
        out->AppendFormat("(启用项目容错，容错数：%s)", list.GetString());
    }
    *out += "\r\n \t数据：\r\n\t";
    int numbers = 0;
    for (const CSuperDSubData::Entry& e : d.entries) {
        // Kind 1 holds ten flags for each of three positions, so flag 12 is digit 2 in the second
        // position. A line may read 12/3/45.
        if (e.kind == 1) {
            for (int p = 0; p < 3; ++p) {
                if (p)
                    *out += "/";
                for (int v = 0; v < 10; ++v)
                    if (e.flags[10 * p + v])
                        out->AppendFormat("%d", v);
            }
            *out += "\r\n\t";
            continue;
        }
        out->AppendFormat("%d%d%d ", e.digits[0], e.digits[1], e.digits[2]);
        // Breaks the line after each tenth single number; kind 1 entries are not counted.
        if (++numbers % 10 == 0)
            *out += "\r\n\t";
    }
    *out += "\r\n \t条件：\r\n";
    // Writes one line for each rule: its hit figure, then the counts it accepts, with ⊕ before a
    // tolerable rule.
    for (const CSuperDSubData::Rule& r : d.rules) {
        out->AppendFormat("\t%s中出%d位的个数：", r.tolerable ? "⊕" : "   ", r.hits);
        CString counts;
        for (int c = 0; c < 1000; ++c)
            if (r.accepted[c])
                counts.AppendFormat("%d,", c);
        counts.TrimRight(",");
        *out += counts + "\r\n";
    }
    return out;
}

int CCnt3DSuperD::Edit() {
    CCnt3DSuperDDlg dlg;
    return RunDialog(dlg);
}
