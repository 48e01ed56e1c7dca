#include "conditions/five/CntP5Media.h"
#include "conditions/five/CntP5MediaDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/TicketTables.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <string>

CCntP5Media::CCntP5Media() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Media");
}

int CCntP5Media::Edit() {
    CCntP5MediaDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}

CString CCntP5Media::SetsText(const MediaItem& item) {
    std::string text;
    for (int p = 0; p < 8; ++p) {
        for (int v = 0; v < 10; ++v)
            if (item.maps[p][v])
                text += char('0' + v);
        text += '/';
    }
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    return CString(text.c_str());
}

CCntP5Media::Row CCntP5Media::RowOf(const MediaItem& item) {
    Row row{};
    for (int p = 0; p < 8; ++p)
        for (int v = 0; v < 10; ++v)
            if (item.maps[p][v])
                row.digits[p] = uint16_t(row.digits[p] | (1u << v));
    for (int k = 0; k <= 8; ++k)
        if (item.counts[k])
            row.counts = uint16_t(row.counts | (1u << k));
    return row;
}

bool CCntP5Media::Hit(const Row& row, const BYTE* numbers, int n) {
    if (!numbers)
        return false;
    int correct = 0;
    for (int p = 0; p < n && p < 8; ++p)
        correct += numbers[p] < 10 ? (row.digits[p] >> numbers[p]) & 1 : 0;
    return (row.counts >> correct) & 1;
}

void CCntP5Media::PrepareRun() {
    m_n = five::NumberCount();
    // Each row's sets as bit masks once, so a ticket is a pass over its digits.
    m_rows.clear();
    for (const Prepared& p : m_prepared) {
        if (p.item->id != m_listId)
            continue;
        // A row that does not load (no data, too short) stays empty and hits nothing.
        CMediaItemData row;
        if (p.item->data)
            row.Load(p.item->data, p.item->format, p.item->dataLength);
        m_rows.push_back(RowOf(row.m_item));
    }
}

int CCntP5Media::TestSub(const SubCondition* item) {
    if (!item || item->id != 1 || !m_analyser)
        return 0;
    if (m_runPrepared && m_instance >= 0 && size_t(m_instance) < m_rows.size())
        return Hit(m_rows[size_t(m_instance)], m_analyser->GetNumbers(), m_n) ? 1 : 0;
    // Outside a run the row is read from the item itself.
    CMediaItemData loaded;
    if (item->data)
        loaded.Load(item->data, item->format, item->dataLength);
    return Hit(RowOf(loaded.m_item), m_analyser->GetNumbers(), five::NumberCount()) ? 1 : 0;
}

int CCntP5Media::TestAllSubs() {
    if (!m_numbers || m_rows.size() != m_prepared.size())
        return -1;
    return JudgeEach([&](size_t i) { return Hit(m_rows[i], m_numbers, m_n) ? 1 : 0; });
}

bool CCntP5Media::JudgeEveryNumber(int digits, BYTE* verdicts) {
    // The same judgement as a ticket's, from the run's masks, without loading each number.
    if (digits != m_n || m_rows.size() != m_prepared.size())
        return false;
    five::ForEveryNumber(m_n, [&](int v, const BYTE* d) {
        verdicts[v] = BYTE(JudgeEach([&](size_t i) { return Hit(m_rows[i], d, m_n) ? 1 : 0; }));
    });
    return true;
}

int CCntP5Media::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) {
    // A row made from a pick would allow no digit at any position and reject every ticket, so
    // none is added and the rows already there stay as they are.
    return 0;
}

CString* CCntP5Media::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CBaseListCondition::FormatSubText(out, item);
    CMediaItemData row;
    if (item->data)
        row.Load(item->data, item->format, item->dataLength);
    char counts[32];
    row.CountsText(counts, sizeof counts);
    *out = SetsText(row.m_item) + " = " + counts;
    return out;
}
