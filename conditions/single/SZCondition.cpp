/*
 * Judges single-number conditions and converts their items between picks, typed text and stored
 * bytes. For a run, PrepareRun has the derived class read its values and then tabulates the items'
 * hits for 0-99, so that TestAllSubs needs only a look-up. While editing, SetPicked stores a
 * selection, and the typed parsers turn text into the item's extra through the parser service. The
 * analyser is shared state: FillTable and ValueOfDraw load other numbers into it and put the held
 * one back, whereas LoadIndex leaves the draw loaded.
 */
#include "conditions/single/SZCondition.h"
#include "conditions/single/DigSiftApp.h"
#include "conditions/three/DlgItems.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovPubFunc.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/GbkText.h"
#include <cstdio>
#include <cstring>

CSZCondition::CSZCondition(WORD fcid, const char* interfaceName) {
    // Called for its effect: the first call creates and registers the application object that the
    // other methods take their services from.
    DigSiftApp();
    m_FCID = fcid;
    m_format = 1;
    m_key = ComponentKey::Make("DigSift.dll", interfaceName);
}

// Two-class and zone maps store the highest class first, route maps run upwards. Zone class 2 is
// therefore byte 0 and class 0 is byte 2, while route 2 is byte 2. A class of -1 never hits;
// without that check a two-class -1 would turn into index 2.
int CSZCondition::MapHit(const SubCondition* item, Form form, int cls) {
    int index = form == TWO_CLASS ? 1 - cls : form == ZONE ? 2 - cls : cls;
    return item && cls >= 0 && tri::ByteSet(item->data, item->dataLength, index) ? 1 : 0;
}

int CSZCondition::ExtraHit(const SubCondition* item, int index) {
    return item && tri::ByteSet(item->extra, item->extraLength, index) ? 1 : 0;
}

// The order matters: Hit reads what PrepareValues leaves behind.
void CSZCondition::PrepareRun() {
    PrepareValues();
    TabulateItems(&m_hits, 100, [this](const SubCondition* item, int n) { return Hit(item, n) != 0; });
}

// Takes the number from m_numbers when that is set, otherwise from the analyser. A number outside
// 0-99 has no column in the hit table and gives -1.
int CSZCondition::TestAllSubs() {
    const int n = m_numbers ? m_numbers[0] : HeldNumber();
    return n >= 0 && n < 100 ? JudgeByValue(m_hits, 100, n) : -1;
}

int CSZCondition::TestSub(const SubCondition* item) {
    // On its own, outside a run, the values are read first.
    if (!m_runPrepared)
        PrepareValues();
    // Asks Hit directly instead of the m_hits table, so no table has to exist. Here an unusable
    // number is a plain miss, 0, not -1.
    const int n = HeldNumber();
    return item && n >= 0 && n < 100 ? Hit(item, n) : 0;
}

int CSZCondition::RunDialog(CBaseConditionDlg& dlg) {
    return tri::RunConditionDialog(dlg, this, &m_record, m_descriptor, m_analyser, DigSiftApp().m_pubFunc,
                                   DigSiftApp().m_input);
}

int CSZCondition::KeepOrDrop(int id, int ok) {
    if (ok)
        return 1;
    int index = tri::ItemIndex(m_record, id);
    if (index >= 0)
        RemoveSubCondition(index);
    return 0;
}

namespace {

bool Parsers(IZovPubFunc* parsers, CString* error) {
    if (parsers)
        return true;
    if (error)
        *error = kDigSiftNoParserMessage;
    return false;
}

// Hands the caller a newly allocated map through extra. Flags past size are dropped and absent
// ones stay 0: flags {0, 1, 1} with size 10 give 0 1 1 followed by seven zeros. When allocation
// fails the result is -1 and extra is left alone.
int MapExtra(const CUIntArray& flags, int size, BYTE** extra) {
    auto* bytes = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    if (!bytes)
        return -1;
    std::memset(bytes, 0, size_t(size));
    for (int i = 0; i < flags.GetSize() && i < size; ++i)
        bytes[i] = flags.GetAt(i) ? 1 : 0;
    *extra = bytes;
    return size;
}

} // namespace

int CSZCondition::ParseDigitMap(const char* text, int min, int max, int size, BYTE** extra, CString* error) {
    IZovPubFunc* parsers = DigSiftApp().m_pubFunc;
    CString typed(text ? text : "");
    CUIntArray flags;
    // Parsers comes first, so that a missing service ends here with its message before the pointer
    // is used.
    if (!Parsers(parsers, error) || !parsers->ParseDigitFlags(&typed, &flags, min, max, error))
        return -1;
    return MapExtra(flags, size, extra);
}

int CSZCondition::ParseNumberMap(const char* text, int min, int max, int size, BYTE** extra, CString* error) {
    IZovPubFunc* parsers = DigSiftApp().m_pubFunc;
    CString typed(text ? text : "");
    CUIntArray flags;
    if (!Parsers(parsers, error) || !parsers->ParseNumberFlags(&typed, &flags, min, max, error))
        return -1;
    return MapExtra(flags, size, extra);
}

int CSZCondition::ParseValueList(const char* text, int min, int max, BYTE** extra, CString* error) {
    IZovPubFunc* parsers = DigSiftApp().m_pubFunc;
    CString typed(text ? text : "");
    CUIntArray values;
    if (!Parsers(parsers, error) || !parsers->ParseNumberList(&typed, &values, UINT(min), UINT(max), error))
        return -1;
    return tri::ListExtra(values, 4, extra);
}

// Once the item has been added, every failure goes through KeepOrDrop, so a refused pick leaves no
// half-filled item in the record.
int CSZCondition::SetPicked(int id, Form form, CUIntArray* values, BOOL keep) {
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    int ok = 0;
    // The last SetSubMap argument is TRUE for just the two forms whose index MapHit reverses; the
    // two methods must agree on this order.
    switch (form) {
    case TWO_CLASS:
        ok = SetSubMap(item, values, 2, 0, TRUE);
        break;
    case ROUTE:
        ok = SetSubMap(item, values, 3, 0, FALSE);
        break;
    case ZONE:
        ok = SetSubMap(item, values, 3, 0, TRUE);
        break;
    case TYPED:
        ok = SetSubList(item, values, 0);
        break;
    }
    return KeepOrDrop(id, ok && ParseSub(item));
}

CSZCondition::Classes CSZCondition::ReadClasses(AttributeCode code) {
    // -1 stands for "no class", which MapHit rejects, so without an analyser no class item hits.
    Classes c{-1, -1, -1, -1, -1, -1};
    if (!m_analyser)
        return c;
    c.parity = static_cast<signed char>(m_analyser->GetParity(code));
    c.bigSmall = static_cast<signed char>(m_analyser->GetBigSmall(code));
    c.prime = static_cast<signed char>(m_analyser->GetPrime(code));
    c.mod3 = static_cast<signed char>(m_analyser->GetMod3(code));
    c.zone = static_cast<signed char>(m_analyser->GetZone3(code));
    c.value = m_analyser->GetAttribute(code);
    return c;
}

// A negative value is never passed on as an attribute code; it keeps its value and gets no
// classes.
CSZCondition::Classes CSZCondition::ValueClasses(int value) {
    if (value < 0) {
        Classes none{-1, -1, -1, -1, -1, value};
        return none;
    }
    return ReadClasses(AttributeCode(value));
}

void CSZCondition::FillTable(AttributeCode code, Classes table[100]) {
    if (!m_analyser)
        return;
    BYTE saved[16] = {};
    // Saved before the loop, since each LoadNumber replaces what the analyser holds; later tests
    // read the held number again.
    std::memcpy(saved, m_analyser->GetNumbers(), 8);
    for (int n = 0; n < 100; ++n) {
        LoadNumber(n);
        table[n] = ReadClasses(code);
    }
    m_analyser->SetNumber(saved);
}

int CSZCondition::HeldNumber() const {
    const BYTE* numbers = m_analyser ? m_analyser->GetNumbers() : nullptr;
    return numbers ? numbers[0] : -1;
}

// On failure the analyser keeps its number. On success the caller has to restore it if it is still
// needed.
bool CSZCondition::LoadIndex(int index) {
    IDrawData* data = DigSiftApp().m_drawData;
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, 0) : nullptr;
    if (!draw || !m_analyser)
        return false;
    m_analyser->SetNumber(draw->GetNumbers());
    return true;
}

// Sets the first byte to n and the others to 0xFF. It does not check m_analyser; FillTable and
// ValueOfDraw do so before calling.
void CSZCondition::LoadNumber(int n) {
    BYTE one[16] = {};
    std::memset(one, 0xFF, sizeof one);
    one[0] = BYTE(n);
    m_analyser->SetNumber(one);
}

bool CSZCondition::ValueOfDraw(int index, AttributeCode code, int* value) {
    if (!m_analyser)
        return false;
    // Has to be read before LoadIndex overwrites it. When there is no such draw, value stays
    // unwritten.
    const int held = HeldNumber();
    if (!LoadIndex(index))
        return false;
    *value = m_analyser->GetAttribute(code);
    LoadNumber(held);
    return true;
}

int CSZCondition::DrawCount() {
    IDrawData* data = DigSiftApp().m_drawData;
    return data ? data->GetDrawCount(0) : 0;
}

// The class is the column: kind 2 with class 1 gives "大". Row 0 is empty because kinds start at 1.
void CSZCondition::ClassText(Form form, int kind, int cls) {
    static const char* const kTwo[4][2] = {{}, {"偶", "奇"}, {"小", "大"}, {"合", "质"}};
    static const char* const kZones[3] = {"小", "中", "大"};
    if (form == TWO_CLASS && kind >= 1 && kind <= 3 && (cls == 0 || cls == 1))
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kTwo[kind][cls]);
    else if (form == ZONE && cls >= 0 && cls <= 2)
        std::snprintf(m_valueText, sizeof m_valueText, "%s", kZones[cls]);
    else if (form == ROUTE && cls >= 0)
        NumberText(cls);
}

void CSZCondition::NumberText(int value) {
    std::snprintf(m_valueText, sizeof m_valueText, "%d", value);
}

namespace {

void Fill(ValueItem* row, int value, const char* name, const char* shortName, const char* key) {
    row->value = value;
    gbk::CopyField(row->name, sizeof row->name, name);
    gbk::CopyField(row->shortName, sizeof row->shortName, shortName);
    gbk::CopyField(row->key, sizeof row->key, key);
}

} // namespace

// Rows run from class 1 down to 0, the order of the stored maps: kind 2 gives 1 "大" "D", then 0
// "小" "X". On failure the result is 0 and table is not written.
int CSZCondition::TwoClassTable(int kind, ValueItem** table) {
    static const char* const kRows[4][2][2] = {
        {}, {{"奇", "J"}, {"偶", "O"}}, {{"大", "D"}, {"小", "X"}}, {{"质", "Z"}, {"合", "H"}}};
    if (kind < 1 || kind > 3)
        return 0;
    ValueItem* rows = tri::NewTable(2);
    if (!rows)
        return 0;
    for (int i = 0; i < 2; ++i)
        Fill(&rows[i], 1 - i, kRows[kind][i][0], kRows[kind][i][0], kRows[kind][i][1]);
    *table = rows;
    return 2;
}

int CSZCondition::ZoneTable(ValueItem** table) {
    static const char* const kRows[3][2] = {{"大", "D"}, {"中", "Z"}, {"小", "X"}};
    ValueItem* rows = tri::NewTable(3);
    if (!rows)
        return 0;
    for (int i = 0; i < 3; ++i)
        Fill(&rows[i], 2 - i, kRows[i][0], kRows[i][0], kRows[i][1]);
    *table = rows;
    return 3;
}

// Both ends are included: 1 to 33 with "%02d" gives 33 rows, "01" to "33". An empty range returns
// 0 before anything is allocated. The format must take exactly one int.
int CSZCondition::NumberTable(int first, int last, const char* format, ValueItem** table) {
    int count = last - first + 1;
    if (count <= 0)
        return 0;
    ValueItem* rows = tri::NewTable(count);
    if (!rows)
        return 0;
    for (int i = 0; i < count; ++i) {
        int v = first + i;
        char name[16];
        std::snprintf(name, sizeof name, format, v);
        // Short name and key hold up to two characters: values up to 99 only.
        Fill(&rows[i], v, name, v <= 99 ? name : "", v <= 99 ? name : "");
    }
    *table = rows;
    return count;
}
