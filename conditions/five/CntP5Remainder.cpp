#include "conditions/five/CntP5Remainder.h"
#include "conditions/five/CntP5RemainderDlg.h"
#include "conditions/five/FiveRowsDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "interfaces/IParse.h"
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
    return int(sizeof m_record);
}

int CRemainderItemData::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof m_record));
    if (!*out)
        return 0;
    std::memcpy(*out, &m_record, sizeof m_record);
    return int(sizeof m_record);
}

int CRemainderItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CRemainderItemData*>(other);
    if (!o)
        return 0;
    const RemainderItemRecord &a = m_record, &b = o->m_record;
    return a.keep == b.keep && a.tolerance == b.tolerance && a.kind == b.kind && a.divisor == b.divisor &&
           a.remainder == b.remainder && std::memcmp(a.flags, b.flags, sizeof a.flags) == 0;
}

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
        const unsigned count = r.flags[0] > 99 ? 99 : r.flags[0];
        char one[16];
        for (unsigned i = 0; i < count; ++i) {
            std::snprintf(one, sizeof one, "%0*u ", n, r.flags[1 + i]);
            text += one;
        }
        if (!text.empty())
            text.pop_back();
        return CString(text.c_str());
    }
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
            v = r.kind == 8 ? sum : r.kind == 9 ? sum % 10 : r.kind == 10 ? hi - lo : -1;
        }
        return v >= 0 && r.flags[v % d] == 1;
    }
    case ARRANGE: {
        unsigned p = 0;
        for (int i = 0; i < n; ++i)
            p = p * 10 + unsigned(digits[i] % d);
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

CCntP5Remainder::CCntP5Remainder() {
    m_FCID = FCID;
    m_format = 1;
    m_noValue = -1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5Remainder");
}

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
            array->push_back(row);
        }
        m_byPrepared.push_back(row);
    }
}

void CCntP5Remainder::FreeItems() {
    for (auto* array : {&m_value, &m_count, &m_arrange, &m_sum}) {
        for (CRemainderItemData* row : *array)
            row->Destroy(TRUE);
        array->clear();
    }
    m_byPrepared.clear();
    CBaseListCondition::FreeItems();
}

void CCntP5Remainder::PrepareRun() {
    m_n = five::NumberCount();
}

int CCntP5Remainder::TestSub(const SubCondition* item) {
    if (!item || !m_analyser || !IsRowId(item->id))
        return 0;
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
    return JudgeEach([&](size_t i) {
        const CRemainderItemData* row = m_byPrepared[i];
        return row && row->Hit(m_prepared[i].item->id, m_numbers, m_n) ? 1 : 0;
    });
}

int CCntP5Remainder::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    const int id = ConditionItemId(code);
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
    std::snprintf(m_valueText, sizeof m_valueText, "%0*d", five::NumberCount(), value);
    return m_valueText;
}

int CCntP5Remainder::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) {
    // No value table: nothing to pick from.
    return 0;
}

int CCntP5Remainder::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return IsRowId(ConditionItemId(code)) ? 0 : -1;
}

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
