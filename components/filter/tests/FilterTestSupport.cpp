/*
 * Supplies what the filter tests need around the filter: a simple digit condition, a small
 * catalogue of condition types, and a host that creates and tracks objects. FilterHost hands out
 * the catalogue through its configuration service, and its CreateInstance matches the same keys to
 * build conditions, code data and filters. It records each created object in m_live with its kind,
 * and ReleaseInstance uses that record to destroy it in the right way. The free functions at the
 * end wrap these calls for the tests.
 */
#include "components/filter/tests/FilterTestSupport.h"
#include "components/codedata/CodeData.h"
#include "components/services/pubfunc/Parsers.h"
#include "interfaces/IParse.h"
#include "platform/File.h"
#include "platform/Path.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

// Shared by all digit conditions; while it is true, Save returns 0 without writing anything.
bool CDigitCondition::s_failSave = false;
int CDigitCondition::s_editResult = 2;

CDigitCondition::CDigitCondition() {
    m_FCID = FCID;
    m_format = 1;
    // Must equal the key of the catalogue's digit entry, which CreateInstance compares against.
    m_key = ComponentKey::Make("TestCond.dll", "IDigitCond");
}

// Positions run from 1 to 8 and are read at index p - 1. LoadDraw comes first so that the numbers
// belong to the requested period.
int CDigitCondition::GetValue(ConditionItemCode code, int period) {
    LoadDraw(period);
    int p = ConditionItemId(code);
    if (p < 1 || p > 8 || !m_analyser)
        return COND_NOT_SERVED;
    return m_analyser->GetNumbers()[p - 1];
}

// Stores the digits as a map of ten bytes, one per digit from 0: {1, 3} sets data[1] and data[3].
// Returns 1 only if both the item and its map could be made.
int CDigitCondition::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int p = ConditionItemId(code);
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(p, &k);
    return item && SetSubMap(item, values, 10, 0, FALSE) ? 1 : 0;
}

// An item hits when the map byte of the digit drawn at its position is set. A bad position, a
// missing analyser or a map not ten bytes long counts as a miss; d < 10 keeps the index inside the
// map.
int CDigitCondition::TestSub(const SubCondition* item) {
    int p = item->id;
    if (p < 1 || p > 8 || !m_analyser || !item->data || item->dataLength != 10)
        return 0;
    BYTE d = m_analyser->GetNumbers()[p - 1];
    return d < 10 && item->data[d] ? 1 : 0;
}

// Applies the rule of TestSub to the prepared items, reading m_numbers directly, so the two must
// be changed together. Returns -1 when there are no numbers.
int CDigitCondition::TestAllSubs() {
    if (!m_numbers)
        return -1;
    const BYTE* digits = m_numbers;
    return JudgeEach([&](size_t i) {
        const SubCondition* item = m_prepared[i].item;
        const int p = item->id;
        if (p < 1 || p > 8 || !item->data || item->dataLength != 10)
            return 0;
        return digits[p - 1] < 10 && item->data[digits[p - 1]] ? 1 : 0;
    });
}

int CDigitCondition::Save(HANDLE file) {
    return s_failSave ? 0 : CBaseCondition::Save(file);
}

namespace {

// The array reference fixes the size at 32, so a longer text is cut to 31 bytes and still
// terminated.
void Name(char (&to)[32], const char* from) {
    std::snprintf(to, sizeof to, "%s", from);
}

// Stores the addresses of g and items without copying them, so they must live as long as d.
void History(ConditionDescriptor& d, ConditionGroupDescriptor& g, ConditionItemDescriptor* items, int count,
             WORD fcid, const char* const* names) {
    d.fcid = fcid;
    Name(d.name, "历史号码");
    d.key = ConHisComponentKey();
    d.groupCount = 1;
    d.groups = &g;
    g.itemCount = BYTE(count);
    g.items = items;
    for (int i = 0; i < count; ++i) {
        items[i].id = WORD(i + 1);
        Name(items[i].name, names[i]);
    }
}

// Starts at 1 because CreateInstance uses 0 for nothing created yet.
enum Kind { KIND_DIGIT = 1, KIND_MODULE, KIND_CODEDATA };

} // namespace

// The descriptors point at sibling members, so a member-wise copy would still refer to the
// original catalogue.
FilterCatalogue::FilterCatalogue() {
    digit.fcid = CDigitCondition::FCID;
    Name(digit.name, "数位");
    digit.key = ComponentKey::Make("TestCond.dll", "IDigitCond");
    digit.groupCount = 1;
    digit.groups = &digitGroup;
    Name(digitGroup.name, "位置");
    digitGroup.itemCount = 5;
    digitGroup.items = digitItems;
    for (int i = 0; i < 5; ++i) {
        digitItems[i].id = WORD(i + 1);
        std::snprintf(digitItems[i].name, sizeof digitItems[i].name, "第%d位", i + 1);
    }
    const char* three[] = {"历史单选", "历史组选", "历史两位", "历史两码"};
    History(history3, history3Group, history3Items, 4, HISTORY_FCID_THREE, three);
    const char* five[] = {"历史号码"};
    History(history5, history5Group, history5Items, 1, HISTORY_FCID_FIVE, five);
}

// The buffer must hold PARSER_ERROR_SIZE bytes; it is written on failure and left alone on
// success.
BOOL TolerancePubFunc::ParseToleranceList(const char* text, CUIntArray* out, int count, char* error) {
    CString message;
    BOOL ok = zovother::ParseToleranceList(text, out, count, &message);
    if (!ok)
        zovother::CopyText(error, PARSER_ERROR_SIZE, message);
    return ok;
}

FilterHost::FilterHost() {
    for (ConditionDescriptor* d : {&m_catalogue.digit, &m_catalogue.history3, &m_catalogue.history5})
        m_filterConfig.m_entries.push_back(d);
    char folder[MAX_PATH] = {};
    GetTempPath(MAX_PATH, folder);
    // The process id keeps parallel runs apart and the serial keeps hosts in one run apart: the
    // third host of process 1234 gets flt_1234_3.
    static int serial = 0;
    m_filterConfig.Temp() =
        std::string(folder) + "flt_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + "\\";
    m_drawData.SetDraws({});
}

FilterHost::~FilterHost() {
    // The Temp folder of the undo copies is empty again once every copy was restored.
    std::string folder = m_filterConfig.Temp();
    // Drops the trailing backslash. RemoveDirectory removes just an empty folder, and its result
    // is ignored.
    folder.pop_back();
    RemoveDirectory(folder.c_str());
}

void* FilterHost::GetInterface(int service) {
    switch (service) {
    case HOST_SVC_CONFIG:
        return &m_filterConfig;
    case HOST_SVC_PUBFUNC:
        // The cast matters because the result is a void pointer: it must hold the address of the
        // interface, not of the whole object.
        return m_pubFuncMissing ? nullptr : static_cast<IZovPubFunc*>(&m_pubFunc);
    case HOST_SVC_PARSE_MAIN:
        return m_main ? m_main : FakeHost::GetInterface(service);
    case HOST_SVC_PARSE_ALT:
        return m_alt ? m_alt : FakeHost::GetInterface(service);
    default:
        return FakeHost::GetInterface(service);
    }
}

// Returns 1 with a tracked object, or 0 with *out null. Keys listed in m_refuse fail first, which
// lets a test simulate a component that cannot be created.
int FilterHost::CreateInstance(const ComponentKey* key, void** out) {
    *out = nullptr;
    for (const ComponentKey& k : m_refuse)
        if (k == *key)
            return 0;
    int kind = 0;
    if (*key == m_catalogue.digit.key) {
        *out = static_cast<ICondition*>(new CDigitCondition);
        kind = KIND_DIGIT;
    } else if (*key == ComponentKey::Make("ZovCode.dll", "ICodeData")) {
        *out = static_cast<ICodeData*>(new CCodeData);
        kind = KIND_CODEDATA;
    } else if (FilterCreateInstance(key, out)) {
        kind = KIND_MODULE;
    }
    if (!*out)
        return 0;
    // The interface address given to the caller is the map key, so the same address must come back
    // on release.
    m_live[*out] = kind;
    ++m_created;
    return 1;
}

// A null object is accepted with 0; an address that is not tracked gives -1 and is left untouched.
int FilterHost::ReleaseInstance(void** object) {
    if (!object || !*object)
        return 0;
    auto it = m_live.find(*object);
    if (it == m_live.end())
        return -1;
    // The kind is copied before erase invalidates the iterator. The entry goes before the object
    // does, because destroying a filter releases its conditions through this same function.
    int kind = it->second;
    m_live.erase(it);
    switch (kind) {
    case KIND_DIGIT:
        static_cast<ICondition*>(*object)->Destroy(TRUE);
        break;
    case KIND_CODEDATA:
        // Casts back through ICodeData, the type the pointer had when it was stored as void.
        delete static_cast<CCodeData*>(static_cast<ICodeData*>(*object));
        break;
    default:
        FilterReleaseInstance(object);
        break;
    }
    *object = nullptr;
    return 0;
}

// Returns null if the condition cannot be created. An itemFlags of 0 leaves the flags of the first
// item as SetSubValues made them.
ICondition* AddDigit(IZovFilter* filter, int group, int position, std::vector<unsigned> digits, BYTE flags,
                     BYTE itemFlags) {
    ICondition* c = filter->GetOrCreateCondition(CDigitCondition::FCID, group, 0);
    if (!c)
        return nullptr;
    CUIntArray values;
    for (unsigned d : digits)
        values.Add(d);
    c->SetSubValues(MakeConditionItemCode(CDigitCondition::FCID, WORD(position)), &values, TRUE, 0);
    c->GetHeader()->header.flags = flags;
    if (itemFlags)
        c->GetHeader()->items[0].flags = itemFlags;
    return c;
}

// Returns null if the host refuses the filter. The result must go back through ReleaseFilter with
// the same host.
IZovFilter* MakeFilter(FilterHost& host, int mode) {
    void* object = nullptr;
    ComponentKey key = ZovFilterComponentKey();
    if (!host.CreateInstance(&key, &object))
        return nullptr;
    auto* filter = static_cast<IZovFilter*>(object);
    filter->Initialize(&host, mode);
    return filter;
}

void ReleaseFilter(FilterHost& host, IZovFilter*& filter) {
    void* object = filter;
    host.ReleaseInstance(&object);
    filter = nullptr;
}

// A file that cannot be opened gives an empty vector, just like an empty file.
std::vector<BYTE> ReadAll(const std::string& path) {
    std::ifstream in(ToOsPath(path.c_str()), std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FixturePath(const char* name) {
    return std::string(FILTER_TEST_DATA) + "/" + name;
}
