/*
 * Decides whether a ticket's numbers recur, in whole or in part, in the draws that came before.
 * The record holds the condition's own items, each with a look-back count in extraLength, nested
 * member records run through condition objects of their own, and a tolerance list saying which
 * error counts are acceptable. Filtering runs PrepareFilter, then TestTicket once per ticket, then
 * EndFilter; checking past draws runs PrepareCheck, CheckDraw and EndCheck. Both paths share the
 * prepared items and member objects, which point into the record's arrays, so ResetEvaluation has
 * to run before those arrays are freed or replaced. Load and Save carry the record to and from a
 * length-prefixed block.
 */
#include "components/filter/ConHis.h"
#include "components/filter/FilterModule.h"
#include "components/filter/HisDialogSupport.h"
#include "components/filter/ToleranceMap.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "platform/CString.h"
#include "toolkit/condition/BlockFile.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/GbkText.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// One byte is held back so that a text of full length still has room for its terminator.
constexpr size_t kTextMax = sizeof(FilterResult::text) - 1;
constexpr size_t kHeadSize = 40; // stored head of the block body
// This shorter head ends after the member count: 2 bytes FCID, flags, format, item count and list
// length at 1 byte each, then 2 bytes member count. It carries no name.
constexpr size_t kHeadSizeV2 = 8;
constexpr size_t kNameBytes = 20; // the head keeps the first 20 bytes of the name

// Low byte first, whatever the machine's own byte order; Load reassembles the value the same way.
void Put16(std::vector<BYTE>* out, unsigned v) {
    out->push_back(BYTE(v));
    out->push_back(BYTE(v >> 8));
}

// Appends the fixed-size stored form of an item. The look-back count travels in extraLength, so
// this head is all that TakeItem needs to rebuild the item.
void PutItemHead(std::vector<BYTE>* out, const SubCondition& s) {
    SubConditionHead head{};
    head.id = s.id;
    std::memcpy(head.name, s.name, sizeof head.name);
    head.flags = s.flags;
    head.format = s.format;
    head.dataLength = 0; // history items and member items carry no data
    head.extraLength = s.extraLength;
    const BYTE* p = reinterpret_cast<const BYTE*>(&head);
    out->insert(out->end(), p, p + sizeof head);
}

// Checked reading of a block body.
class BodyReader {
public:
    // The bytes are borrowed, not copied, so the buffer must outlive the reader.
    BodyReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}
    bool Take(void* out, size_t n) {
        // m_pos never exceeds m_size, so the subtraction cannot wrap, whereas m_pos + n could for
        // a huge n. With size 40 and position 32, a request for 8 succeeds and one for 9 fails
        // without moving the position.
        if (n > m_size - m_pos)
            return false;
        // An empty body may have a null data pointer, which memcpy must not be given even for zero
        // bytes.
        if (n)
            std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    size_t Pos() const { return m_pos; }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Reads one item head in the layout chosen by the low four bits of version, so 0x12 is read as
// version 2. Fields that the head does not supply stay zero from the memset.
bool TakeItem(BodyReader& in, int version, SubCondition* s) {
    std::memset(s, 0, sizeof *s);
    if ((version & 0x0F) == 2) {
        SubConditionHeadV2 h;
        if (!in.Take(&h, sizeof h))
            return false;
        s->id = h.id;
        std::memcpy(s->name, h.name, sizeof s->name);
        s->flags = h.flags;
        s->format = h.format;
        s->extraLength = h.extraLength;
    } else {
        SubConditionHead h;
        if (!in.Take(&h, sizeof h))
            return false;
        s->id = h.id;
        std::memcpy(s->name, h.name, sizeof s->name);
        s->flags = h.flags;
        s->format = h.format;
        s->extraLength = h.extraLength;
    }
    // The stored name may fill its whole field, so the last byte is forced to zero before anything
    // treats it as a C string.
    s->name[sizeof s->name - 1] = 0;
    return true;
}

// A name cut to n bytes must not end inside a double-byte character.
void CopyCutName(char* dst, size_t dstSize, const char* src, size_t n) {
    // end only ever advances by whole characters, so it always marks a clean place to cut.
    size_t end = 0;
    while (end < n && src[end]) {
        size_t len = 1;
        BYTE c = BYTE(src[end]);
        // In GB18030 a lead byte followed by an ASCII digit starts a four-byte character; with any
        // other second byte the character has two.
        if (c >= 0x81 && c <= 0xFE)
            len = (end + 1 < n && src[end + 1] >= '0' && src[end + 1] <= '9') ? 4 : 2;
        // A character that would cross the limit is dropped whole. With n = 20, a two-byte
        // character starting at offset 19 would end at 21, so the name stops at 19 bytes.
        if (end + len > n)
            break;
        end += len;
    }
    // The zero fill supplies the terminator, since at most dstSize - 1 bytes are copied over it.
    std::memset(dst, 0, dstSize);
    std::memcpy(dst, src, std::min(end, dstSize - 1));
}

// Clears the contents of the first count records, then frees the array itself. count must cover
// only records that have been filled in, which is why Load passes the number it has read and not
// the number announced.
void FreeMembers(ConditionRecord* members, int count) {
    for (int i = 0; members && i < count; ++i)
        ClearConditionRecord(&members[i]);
    ZovFree(members);
}

// The format must hold exactly one string conversion. Output beyond 511 bytes is cut.
std::string Format1(const char* format, const char* a) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}

} // namespace

CConHis::CConHis() {
    m_record.base.header.format = 1;
}

// FALSE matters here: Destroy with bit 0 set would delete the object again from inside its own
// destructor.
CConHis::~CConHis() {
    Destroy(FALSE);
}

int CConHis::QueryInterface(void** out) {
    *out = static_cast<ICondition*>(this);
    return 1;
}

void CConHis::GetKey(ComponentKey* out) {
    *out = ConHisComponentKey();
}

// Returns the object to an empty, enabled-by-COND_NEW_FLAGS state for the given fcid, so it can be
// called again on an object already in use. It has to come before Load, which needs the catalogue
// entry found here to work out the size of the tolerance list.
int CConHis::Initialize(IZovMain* host, int fcid) {
    CacheHostServices(host);
    m_host = host;
    m_summary[0] = 0;
    ResetEvaluation();
    if (m_attached)
        DetachRecord();
    FreeOwnRecord();
    // Wiping comes after detaching or freeing, because it erases the only pointers to the arrays.
    std::memset(&m_record, 0, sizeof m_record);
    m_record.base.header.flags = COND_NEW_FLAGS;
    m_record.base.header.format = 1;
    m_record.base.header.FCID = WORD(fcid);
    IConfig* config = TheFilterApp().config;
    // Without a catalogue entry the object still works: CatalogueItems gives 0 and GetName falls
    // back to an empty string.
    m_descriptor = config ? config->FindCatalogueEntry(fcid, -1) : nullptr;
    m_analyser = host ? static_cast<IParse*>(host->GetInterface(HOST_SVC_PARSE_MAIN)) : nullptr;
    return 1;
}

int CConHis::Edit() {
    return hisdlg::EditHistoryCondition(&m_record, m_descriptor, ItemSlots());
}

// Besides the user's settings, this also carries verdicts: CheckDraw uses it to set or clear
// COND_PASSED on its members.
void CConHis::SetFlags(BOOL on, BYTE bits) {
    if (on)
        m_record.base.header.flags |= bits;
    else
        m_record.base.header.flags &= BYTE(~bits);
}

int CConHis::TestFlags(BYTE bits) {
    return (m_record.base.header.flags & bits) ? 1 : 0;
}

// Borrows the caller's record. Header and counts are copied, but the tolerance, items and members
// arrays stay shared, so they must outlive the attachment, and item flags changed here show up in
// the caller's record. A null record or a second attach returns 0 and changes nothing. The cast
// reads a full HistoryConditionRecord, so the pointer must lead to one.
int CConHis::AttachRecord(const ConditionRecord* record) {
    if (m_attached || !record)
        return 0;
    ResetEvaluation();
    // The object's own arrays go first, as the assignment below overwrites their pointers.
    FreeOwnRecord();
    m_record = *reinterpret_cast<const HistoryConditionRecord*>(record);
    m_attached = true;
    return 1;
}

// Lets go of borrowed arrays without freeing them. The rest of the header, such as flags and name,
// stays as copied.
void CConHis::DetachRecord() {
    if (!m_attached)
        return;
    ResetEvaluation();
    m_record.base.header.subCount = 0;
    m_record.base.header.toleranceLength = 0;
    m_record.memberCount = 0;
    m_record.base.tolerance = nullptr;
    m_record.base.items = nullptr;
    // The pointers must be null before m_attached turns false, or FreeOwnRecord would take the
    // caller's arrays for its own.
    m_record.members = nullptr;
    m_attached = false;
}

// Frees the arrays only when this object owns them; for an attached record it does nothing. The
// counts are needed by the freeing helpers, so they are cleared afterwards, and a second call then
// finds nothing left to free.
void CConHis::FreeOwnRecord() {
    if (m_attached)
        return;
    ZovFree(m_record.base.tolerance);
    FreeConditionItems(m_record.base.items, m_record.base.header.subCount);
    FreeMembers(m_record.members, m_record.memberCount);
    m_record.base.tolerance = nullptr;
    m_record.base.items = nullptr;
    m_record.members = nullptr;
    m_record.base.header.subCount = 0;
    m_record.base.header.toleranceLength = 0;
    m_record.memberCount = 0;
}

// Counts the first catalogue group only, while FindItemDescriptor searches all groups.
int CConHis::CatalogueItems() const {
    if (!m_descriptor || !m_descriptor->groups || m_descriptor->groupCount == 0)
        return 0;
    return m_descriptor->groups[0].itemCount;
}

int CConHis::ItemSlots() const {
    return HistoryItemSlots(CatalogueItems());
}

// Turns the code into an item id and looks for it through every group. The result points into the
// catalogue entry and is not the caller's to free; null means no match.
ConditionItemDescriptor* CConHis::FindItemDescriptor(int code) {
    if (!m_descriptor || !m_descriptor->groups)
        return nullptr;
    WORD id = ConditionItemId(ConditionItemCode(code));
    for (int g = 0; g < m_descriptor->groupCount; ++g)
        for (int i = 0; m_descriptor->groups[g].items && i < m_descriptor->groups[g].itemCount; ++i)
            if (m_descriptor->groups[g].items[i].id == id)
                return &m_descriptor->groups[g].items[i];
    return nullptr;
}

// Null counts as an empty name, and an empty name makes GetName show the catalogue's name instead.
void CConHis::SetName(const char* name, int) {
    gbk::CopyField(m_record.base.header.name, sizeof m_record.base.header.name, name ? name : "");
}

const char* CConHis::GetName(int) {
    if (m_record.base.header.name[0])
        return m_record.base.header.name;
    return m_descriptor ? m_descriptor->name : "";
}

// Builds "enabled|in tolerance|list text" over own items and members together. Two enabled items,
// one of them in tolerance, plus one enabled member in tolerance give "3|2|" and the text. The
// result lives in m_summary, so the next call overwrites it.
const char* CConHis::GetSummary() {
    const ConditionRecord& r = m_record.base;
    int enabled = 0, members = 0;
    for (int i = 0; r.items && i < r.header.subCount; ++i)
        if (r.items[i].flags & COND_ENABLED) {
            ++enabled;
            members += (r.items[i].flags & COND_IN_TOLERANCE) ? 1 : 0;
        }
    for (int j = 0; m_record.members && j < m_record.memberCount; ++j)
        if (m_record.members[j].header.flags & COND_ENABLED) {
            ++enabled;
            members += (m_record.members[j].header.flags & COND_IN_TOLERANCE) ? 1 : 0;
        }
    const char* text = "未设置";
    if ((r.header.flags & COND_LEVEL_TOLERANCE) && r.tolerance)
        text = ToleranceListText(r.tolerance, ItemSlots() + m_record.memberCount);
    std::snprintf(m_summary, sizeof m_summary, "%d|%d|%s", enabled, members, text);
    return m_summary;
}

// Zero means that no tolerance applies, and TestTicket then rejects at the first miss. The search
// stops at the number of items the catalogue really has plus the members, so marks in list
// positions beyond that do not raise the limit.
int CConHis::WorkOutMaxErrors() const {
    const ConditionRecord& r = m_record.base;
    if (!(r.header.flags & COND_LEVEL_TOLERANCE) || !r.tolerance)
        return 0;
    int top = std::min(CatalogueItems(), ItemSlots()) + m_record.memberCount;
    return ToleranceMapMax(r.tolerance, top);
}

// The list is indexed by error count and may have gaps: permission for two errors says nothing
// about one, and zero errors needs its own mark at index 0. The upper bound is inclusive, so the
// list covers slots + members + 1 counts.
bool CConHis::AllowedAt(int errors) const {
    if (errors < 0 || errors > ItemSlots() + m_record.memberCount || !m_record.base.tolerance)
        return false;
    return m_record.base.tolerance[errors] == 1;
}

// The collected entries point straight into the record's items array, so that array must not be
// moved or freed until ResetEvaluation has run.
void CConHis::CollectItems(bool enabledOnly, bool withDescriptors) {
    m_preparedItems.clear();
    const ConditionRecord& r = m_record.base;
    for (int i = 0; r.items && i < r.header.subCount; ++i) {
        SubCondition* item = &r.items[i];
        if (enabledOnly && !(item->flags & COND_ENABLED))
            continue;
        const ConditionItemDescriptor* d = nullptr;
        if (withDescriptors && m_descriptor && m_descriptor->groups) {
            // An item id holds the group in its high byte and a position counted from 1 in its low
            // byte: 0x0102 is group 1, index 1. A low byte of 0 gives index -1, and the item is
            // then kept without a descriptor.
            int group = item->id >> 8, index = (item->id & 0xFF) - 1;
            if (group < m_descriptor->groupCount && index >= 0 &&
                index < m_descriptor->groups[group].itemCount)
                d = &m_descriptor->groups[group].items[index];
        }
        m_preparedItems.push_back(PreparedItem{item, d, {}});
    }
}

// Creates, initialises, attaches and prepares one condition object for each enabled member record.
// useTolerance and enabledOnly matter only when check is true. Because members can be skipped,
// position k in m_memberConditions need not be position k in m_record.members; m_memberFlags
// follows the former.
void CConHis::PrepareMembers(bool check, int useTolerance, int enabledOnly) {
    IConfig* config = TheFilterApp().config;
    for (int j = 0; m_record.members && j < m_record.memberCount; ++j) {
        ConditionRecord* member = &m_record.members[j];
        if (!(member->header.flags & COND_ENABLED))
            continue;
        ConditionDescriptor* entry = config ? config->FindCatalogueEntry(member->header.FCID, -1) : nullptr;
        void* object = nullptr;
        if (!entry || !m_host || !m_host->CreateInstance(&entry->key, &object) || !object)
            continue;
        auto* c = static_cast<ICondition*>(object);
        // The object works on the member record in place through AttachRecord, so the record array
        // must stay put while the object exists.
        bool ok = c->Initialize(m_host, member->header.FCID) && c->AttachRecord(member);
        if (ok)
            ok = check ? c->PrepareHistoryCheck(useTolerance, enabledOnly) != 0
                       : c->PrepareHistoryFilter() != 0;
        // A member that cannot take part is left out alone; the later members still count.
        if (!ok) {
            m_host->ReleaseInstance(&object);
            continue;
        }
        m_memberConditions.push_back(c);
        // Bit 0 says the member must pass, bit 1 that its failure may be tolerated; both together
        // give 3. Caching them spares TestTicket two calls per member for every ticket.
        m_memberFlags.push_back(
            BYTE((c->TestFlags(COND_KEEP) ? 1 : 0) | (c->TestFlags(COND_IN_TOLERANCE) ? 2 : 0)));
    }
}

// Hands the objects back in reverse order of creation. They are attached to records in
// m_record.members, so this must happen before that array is freed.
void CConHis::ReleaseMembers() {
    for (auto it = m_memberConditions.rbegin(); it != m_memberConditions.rend(); ++it) {
        void* object = *it;
        if (m_host)
            m_host->ReleaseInstance(&object);
    }
    m_memberConditions.clear();
    m_memberFlags.clear();
}

// Drops everything derived from the record for a run and leaves the record itself alone. Each
// prepare starts with it and each end calls it, so an abandoned run leaves nothing behind for the
// next one.
void CConHis::ResetEvaluation() {
    m_preparedItems.clear();
    ReleaseMembers();
    m_memberResults.clear();
    m_seenTable.clear();
    m_seenBuilt = false;
    m_window.clear();
    if (m_codeData && m_host) {
        void* object = m_codeData;
        m_host->ReleaseInstance(&object);
    }
    m_codeData = nullptr;
    m_maxErrors = 0;
    m_toleranceInForce = false;
}

// Compares one ticket with one draw under the rule named by the item id. Outside
// HISTORY_FCID_THREE only id 1 exists, a match of the first m_numberCount bytes, so the prepare
// step must have set that count.
bool CConHis::HitsDraw(int id, const BYTE* ticket, const BYTE* d) const {
    if (m_record.base.header.FCID != HISTORY_FCID_THREE)
        return id == 1 && std::memcmp(d, ticket, size_t(m_numberCount)) == 0;
    const int same = (d[0] == ticket[0]) + (d[1] == ticket[1]) + (d[2] == ticket[2]);
    // Digits in common, counted with repetition.
    int counts[256] = {};
    // Each ticket digit can be matched once. Ticket 1 1 2 against draw 1 2 1 gives same = 1 and
    // common = 3, so ids 2 and 4 hit and ids 1 and 3 do not. Against draw 1 3 1 common is 2, and
    // only id 4 hits.
    int common = 0;
    for (int k = 0; k < 3; ++k)
        ++counts[ticket[k]];
    for (int k = 0; k < 3; ++k)
        if (counts[d[k]] > 0) {
            --counts[d[k]];
            ++common;
        }
    switch (id) {
    case 1:
        return same == 3;
    case 2:
        return common == 3;
    case 3:
        return same >= 2;
    case 4:
        return common >= 2;
    default:
        return false;
    }
}

// Copies up to n draws that lie directly before index period, newest first. The draw at period is
// left out, so a draw being checked cannot match itself. n = 3 and period = 10 give draws 9, 8 and
// 7; n = 5 and period = 2 give just 1 and 0. A missing draw is skipped, not replaced by an older
// one.
void CConHis::CollectWindow(int n, int period, std::vector<std::array<BYTE, 16>>* window) const {
    window->clear();
    IDrawData* data = TheFilterApp().drawData;
    const int count = std::min(n, std::max(period, 0));
    for (int i = 0; data && i < count; ++i)
        if (IDrawRecord* draw = data->GetDraw(period - 1 - i, DRAW_VIEW_ANALYSIS)) {
            std::array<BYTE, 16> numbers;
            std::memcpy(numbers.data(), draw->GetNumbers(), numbers.size());
            window->push_back(numbers);
        }
}

// The window is gathered anew on each call because it moves with period while past draws are being
// checked.
bool CConHis::ItemHit(const SubCondition* item, const BYTE* ticket, int period) const {
    std::vector<std::array<BYTE, 16>> window;
    CollectWindow(int(item->extraLength), period, &window);
    for (const auto& d : window)
        if (HitsDraw(item->id, ticket, d.data()))
            return true;
    return false;
}

// Marks, in a table with one byte per entry of the complete number set, the entries drawn in the
// last n draws. TicketSeen then needs one index look-up instead of a comparison with each draw.
// m_seenBuilt is set only at the very end, so after any early return PrepareFilter uses the plain
// window instead.
void CConHis::BuildSeenTable(int n) {
    IDrawData* data = TheFilterApp().drawData;
    if (!data || !m_host)
        return;
    void* object = nullptr;
    ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
    if (!m_host->CreateInstance(&key, &object) || !object)
        return;
    m_codeData = static_cast<ICodeData*>(object);
    m_codeData->Initialize(m_host);
    if (!m_codeData->Create(1, 0, 0, data->GetAnalysisMode(nullptr, nullptr)))
        return;
    int total = m_codeData->MakeAll(1);
    if (total <= 0)
        return;
    m_seenTable.assign(size_t(total), 0);
    int count = data->GetDrawCount(DRAW_VIEW_ANALYSIS);
    // With 100 draws and n = 30 this runs from 70 to 99; when n exceeds the count it starts at 0.
    for (int d = std::max(0, count - n); d < count; ++d) {
        IDrawRecord* draw = data->GetDraw(d, DRAW_VIEW_ANALYSIS);
        if (!draw)
            continue;
        std::memcpy(m_record0, draw->GetNumbers(), sizeof m_record0);
        m_codeData->SetRecord(0, m_record0);
        int index = m_codeData->GetIndex(0, nullptr);
        if (index >= 0 && index < total)
            m_seenTable[size_t(index)] = 1;
    }
    m_seenBuilt = true;
}

// Valid only while m_seenBuilt is true, since it uses m_codeData without a test. An index outside
// the table counts as not seen.
bool CConHis::TicketSeen(const BYTE* ticket) {
    // Bytes after the ticket's own numbers are padded with 0xFF, so nothing is left over from the
    // previous ticket.
    std::memset(m_record0, 0xFF, sizeof m_record0);
    std::memcpy(m_record0, ticket, size_t(m_numberCount));
    m_codeData->SetRecord(0, m_record0);
    int index = m_codeData->GetIndex(0, nullptr);
    return index >= 0 && size_t(index) < m_seenTable.size() && m_seenTable[size_t(index)];
}

// Does the costly work once so that TestTicket stays cheap. Returns 0, with all run state cleared,
// when the condition is not enabled.
int CConHis::PrepareFilter(int) {
    ResetEvaluation();
    if (!(m_record.base.header.flags & COND_ENABLED))
        return 0;
    IDrawData* data = TheFilterApp().drawData;
    // Using the draw count as period makes every window end with the newest draw.
    m_period = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    // The upper limit matches the 16 bytes kept per draw, so comparisons over m_numberCount bytes
    // stay inside a window entry.
    m_numberCount = data ? std::clamp(data->GetNumberCount(DRAW_VIEW_ANALYSIS), 1, 16) : 3;
    m_maxErrors = WorkOutMaxErrors();
    CollectItems(true, false);
    PrepareMembers(false, 0, 1);
    const WORD fcid = m_record.base.header.FCID;
    if (fcid == HISTORY_FCID_THREE) {
        // Every three-digit ticket is judged once here, so a test is a table look-up.
        std::vector<std::array<BYTE, 16>> window;
        for (PreparedItem& p : m_preparedItems) {
            p.hits.assign(1000, 0);
            CollectWindow(int(p.item->extraLength), m_period, &window);
            BYTE t[3];
            for (int v = 0; v < 1000; ++v) {
                // Splits v into digits, 407 into 4, 0 and 7; TestTicket puts them together again
                // to find the same slot.
                t[0] = BYTE(v / 100), t[1] = BYTE(v / 10 % 10), t[2] = BYTE(v % 10);
                for (const auto& d : window)
                    if (HitsDraw(p.item->id, t, d.data())) {
                        p.hits[size_t(v)] = 1;
                        break;
                    }
            }
        }
    } else {
        for (const PreparedItem& p : m_preparedItems)
            if (p.item->id == 1) {
                // A single table or window serves the whole condition, taken from the first item
                // with id 1, so the loop ends here.
                BuildSeenTable(int(p.item->extraLength));
                // Without a number set the ticket is compared with the draws themselves.
                if (!m_seenBuilt)
                    CollectWindow(int(p.item->extraLength), m_period, &m_window);
                break;
            }
    }
    return 1;
}

// Returns 1 to keep the analyser's current ticket and 0 to drop it. Misses of items and members
// add up in one error count, and the first miss that cannot be tolerated ends the test.
int CConHis::TestTicket() {
    const BYTE* ticket = m_analyser ? m_analyser->GetNumbers() : nullptr;
    if (!ticket)
        return 0;
    const bool three = m_record.base.header.FCID == HISTORY_FCID_THREE;
    int errors = 0;
    for (const PreparedItem& p : m_preparedItems) {
        bool hit;
        if (three) {
            // The range test keeps the index at 999 or below; a ticket with a number of 10 or more
            // counts as no hit.
            hit = ticket[0] < 10 && ticket[1] < 10 && ticket[2] < 10 &&
                  p.hits[size_t(ticket[0] * 100 + ticket[1] * 10 + ticket[2])];
        } else if (p.item->id != 1) {
            hit = false;
        } else if (m_seenBuilt) {
            hit = TicketSeen(ticket);
        } else {
            hit = false;
            for (const auto& d : m_window)
                hit = hit || HitsDraw(1, ticket, d.data());
        }
        // With COND_KEEP the item wants a hit, without it a miss; when the two sides agree the
        // item is satisfied.
        if (hit == ((p.item->flags & COND_KEEP) != 0))
            continue;
        // The increment runs only for a tolerable item under a tolerance in force. With
        // m_maxErrors = 2 the first two misses go on and the third makes 3 and rejects.
        if (!(p.item->flags & COND_IN_TOLERANCE) || m_maxErrors <= 0 || ++errors > m_maxErrors)
            return 0;
    }
    for (size_t j = 0; j < m_memberConditions.size(); ++j) {
        const bool pass = m_memberConditions[j]->TestTicketHistory() != 0;
        const BYTE flags = m_memberFlags[j];
        if (pass == ((flags & 1) != 0))
            continue;
        if (!(flags & 2) || m_maxErrors <= 0 || ++errors > m_maxErrors)
            return 0;
    }
    // Staying under the maximum is not enough, because the list can have gaps. With m_maxErrors =
    // 2 and marks only at 0 and 2, a single error gets through both loops and is rejected here.
    return m_maxErrors <= 0 || AllowedAt(errors) ? 1 : 0;
}

void CConHis::EndFilter() {
    ResetEvaluation();
}

// Differs from PrepareFilter in that no window is built, since CheckDraw receives a new period
// each time, and in that disabled items also take part when enabledOnly is 0. Members still have
// to be enabled.
int CConHis::PrepareCheck(int useTolerance, int enabledOnly) {
    ResetEvaluation();
    if (!(m_record.base.header.flags & COND_ENABLED))
        return 0;
    IDrawData* data = TheFilterApp().drawData;
    m_numberCount = data ? std::clamp(data->GetNumberCount(DRAW_VIEW_ANALYSIS), 1, 16) : 3;
    m_maxErrors = WorkOutMaxErrors();
    CollectItems(enabledOnly != 0, true);
    PrepareMembers(true, useTolerance, enabledOnly);
    m_toleranceInForce = useTolerance && m_maxErrors > 0;
    // Sized after PrepareMembers, because CheckDraw uses the same index for a member and its
    // result.
    m_memberResults.assign(m_memberConditions.size(), FilterResult{});
    return 1;
}

// Returns 1 when the outcome is the wanted one: the condition met if keep is set, not met
// otherwise. Unlike TestTicket it never stops early, because the report needs a verdict for every
// item and member. The numbers under test come from the analyser; period only fixes where the
// look-back starts.
int CConHis::CheckDraw(int period, FilterResult* out, BOOL keep) {
    m_period = period;
    const BYTE* ticket = m_analyser ? m_analyser->GetNumbers() : nullptr;
    int hard = 0, tolerated = 0, wrong = 0;
    for (PreparedItem& p : m_preparedItems) {
        bool hit = ticket && ItemHit(p.item, ticket, period);
        if (hit == ((p.item->flags & COND_KEEP) != 0)) {
            // The verdict is stored in the record's own item flags, where the report loop below
            // reads it back.
            p.item->flags |= COND_PASSED;
            continue;
        }
        p.item->flags &= BYTE(~COND_PASSED);
        ++wrong;
        if (p.item->flags & COND_IN_TOLERANCE)
            ++tolerated;
        else
            ++hard;
    }
    for (size_t j = 0; j < m_memberConditions.size(); ++j) {
        ICondition* c = m_memberConditions[j];
        // The result slots are reused from draw to draw, so each is emptied before the member
        // fills it.
        m_memberResults[j].itemCount = m_memberResults[j].errorCount = 0;
        m_memberResults[j].text[0] = 0;
        // The member gets its own COND_KEEP as the keep argument, so exclusion is already part of
        // its answer and is not applied again here.
        if (c->CheckDrawHistory(period, &m_memberResults[j], c->TestFlags(COND_KEEP))) {
            c->SetFlags(TRUE, COND_PASSED);
        } else {
            c->SetFlags(FALSE, COND_PASSED);
            if (c->TestFlags(COND_IN_TOLERANCE))
                ++tolerated;
            else
                ++hard;
        }
    }
    const bool allowed = AllowedAt(tolerated);
    // One miss outside the tolerance fails the condition outright. With hard = 0 and tolerated =
    // 2, the condition is met only if tolerance is in force and the list marks 2.
    const bool ok = hard == 0 && (m_toleranceInForce ? allowed : tolerated == 0);
    out->text[0] = 0;
    if (keep) {
        // Under tolerance the condition counts as a single unit. Otherwise its parts are added up:
        // three items with one wrong and a member reporting 2 items and 1 error give 5 and 2.
        if (m_toleranceInForce) {
            out->itemCount = 1;
            out->errorCount = 1;
        } else {
            out->itemCount = int(m_preparedItems.size());
            out->errorCount = wrong;
            for (const FilterResult& r : m_memberResults) {
                out->itemCount += r.itemCount;
                out->errorCount += r.errorCount;
            }
        }
        if (ok) {
            out->errorCount = 0;
            return 1;
        }
    } else {
        out->itemCount = 1;
        // Without keep the condition is an exclusion, so failing to meet it is the good outcome.
        if (!ok) {
            out->errorCount = 0;
            return 1;
        }
        out->errorCount = 1;
    }
    // The tolerated misses are within the permitted number, so the hard ones alone caused the
    // failure; the report then shows 0 tolerated errors and leaves those items out of its list.
    const bool absorbed = m_toleranceInForce && allowed;
    const ConditionRecord& r = m_record.base;
    std::string text =
        Format1((r.header.flags & COND_IN_TOLERANCE) ? "|⊕%s条件" : "|%s条件", GetName(COND_WHOLE));
    // m_maxErrors above 0 implies that the tolerance list exists, so it can be used here without a
    // test.
    if (m_maxErrors > 0)
        text += Format1("{本级容错：%s}", ToleranceListText(r.tolerance, ItemSlots() + m_record.memberCount));
    auto store = [out](const std::string& t) {
        size_t n = std::min(t.size(), kTextMax);
        std::memcpy(out->text, t.data(), n);
        out->text[n] = 0;
    };
    if (!keep) {
        text += "(开奖号码符合全部条件，但被排除)";
        store(text);
        return 0;
    }
    char counts[96];
    const int shownTolerated = absorbed ? 0 : tolerated;
    std::snprintf(counts, sizeof counts, "(错误个数：%d⊕%d)→", hard, shownTolerated);
    text += counts;
    // Reached when nothing missed but the tolerance list does not mark zero errors as allowed: the
    // condition fails although no item is wrong.
    if (hard == 0 && shownTolerated == 0) {
        text += "(没有错误条件)";
        store(text);
        return 0;
    }
    for (const PreparedItem& p : m_preparedItems) {
        BYTE f = p.item->flags;
        if (f & COND_PASSED)
            continue;
        bool member = (f & COND_IN_TOLERANCE) != 0;
        if (member && absorbed)
            continue;
        std::string piece = Format1(member ? "[⊕%.32s]" : "[%.32s]", p.item->name);
        // Only whole pieces are added, so no name is cut in half; the list ends at the first one
        // that does not fit.
        if (text.size() + piece.size() > kTextMax)
            break;
        text += piece;
    }
    for (size_t j = 0; j < m_memberConditions.size(); ++j) {
        if (m_memberConditions[j]->TestFlags(COND_PASSED))
            continue;
        std::string piece = m_memberResults[j].text;
        if (text.size() + piece.size() > kTextMax)
            break;
        text += piece;
    }
    store(text);
    return 0;
}

// When this condition is itself used as a member, it always passes and reports no items and no
// errors.
int CConHis::CheckDrawHistory(int, FilterResult* out, BOOL) {
    if (out) {
        out->itemCount = 0;
        out->errorCount = 0;
        out->text[0] = 0;
    }
    return 1;
}

void CConHis::EndCheck() {
    ResetEvaluation();
}

void CConHis::FreeValueTable(ValueItem** table) {
    if (!table)
        return;
    ZovFree(*table);
    *table = nullptr;
}

// Produces rows led by "#" for own items and members, "$" for the items inside a member, and one
// "@" heading. Only COND_WHOLE gives text; any other subId, or a condition with nothing enabled,
// leaves out empty.
CString* CConHis::Describe(CString* out, int subId) {
    out->Empty();
    if (subId != COND_WHOLE)
        return out;
    const ConditionRecord& r = m_record.base;
    const int slots = ItemSlots();
    const bool tolOn = (r.header.flags & COND_LEVEL_TOLERANCE) && r.tolerance;
    std::string lines;
    char buf[512];
    for (int i = 0; r.items && i < r.header.subCount; ++i) {
        const SubCondition& item = r.items[i];
        if (!(item.flags & COND_ENABLED))
            continue;
        lines += "#[";
        if (tolOn)
            lines += "⊕";
        // The mark ◆ stands for an exclusion, that is, a missing COND_KEEP; ⊕ stands for
        // tolerance.
        if (!(item.flags & COND_KEEP))
            lines += "◆";
        std::snprintf(buf, sizeof buf, "%.32s(历史期数：%d期)]\r\n", item.name, int(item.extraLength));
        lines += buf;
    }
    IConfig* config = TheFilterApp().config;
    for (int j = 0; m_record.members && j < m_record.memberCount; ++j) {
        const ConditionRecord& m = m_record.members[j];
        if (!(m.header.flags & COND_ENABLED))
            continue;
        const bool memberTolOn =
            (m.header.flags & COND_LEVEL_TOLERANCE) && m.tolerance && m.header.toleranceLength;
        // strnlen bounds the copy in case the name fills its field without a terminator.
        std::string name(m.header.name, strnlen(m.header.name, sizeof m.header.name));
        if (name.empty() && config)
            if (ConditionDescriptor* d = config->FindCatalogueEntry(m.header.FCID, -1))
                name = d->name;
        // A member's look-back is shown from its first item alone, or as 0 if it has none.
        const int n = m.items && m.header.subCount ? int(m.items[0].extraLength) : 0;
        const char* plus = tolOn ? "⊕" : "";
        const char* excluded = (m.header.flags & COND_KEEP) ? "" : "◆";
        if (memberTolOn)
            std::snprintf(buf, sizeof buf, "#[%s%s%s(本级容错：%s，历史期数：%d期)]\r\n", plus, excluded,
                          name.c_str(), ToleranceText(m.header, m.tolerance), n);
        else
            std::snprintf(buf, sizeof buf, "#[%s%s%s(历史期数：%d期)]\r\n", plus, excluded, name.c_str(), n);
        lines += buf;
        // One excluded item is enough to give all rows of this member a mark column, with blanks
        // where a mark is absent, so that the names line up.
        bool anyExcluded = false;
        for (int i = 0; m.items && i < m.header.subCount; ++i)
            anyExcluded =
                anyExcluded || ((m.items[i].flags & COND_ENABLED) && !(m.items[i].flags & COND_KEEP));
        for (int i = 0; m.items && i < m.header.subCount; ++i) {
            const SubCondition& item = m.items[i];
            if (!(item.flags & COND_ENABLED))
                continue;
            std::string indent;
            if (memberTolOn || anyExcluded) {
                indent = (memberTolOn && (item.flags & COND_IN_TOLERANCE)) ? "⊕" : "  ";
                indent += (item.flags & COND_KEEP) ? "  " : "◆";
            }
            ConditionGroupDescriptor* group = nullptr;
            if (config)
                config->FindCatalogueItem(m.header.FCID, item.id, &group, nullptr);
            if (group && group->name[0])
                std::snprintf(buf, sizeof buf, "$%s(%.32s)%.32s\r\n", indent.c_str(), group->name, item.name);
            else
                std::snprintf(buf, sizeof buf, "$%s%.32s\r\n", indent.c_str(), item.name);
            lines += buf;
        }
    }
    if (lines.empty())
        return out;
    const char* mark = (r.header.flags & COND_KEEP) ? "" : "◆";
    if (tolOn)
        std::snprintf(buf, sizeof buf, "@[%s%s(本级容错：%s)]\r\n", mark, GetName(COND_WHOLE),
                      ToleranceListText(r.tolerance, slots + m_record.memberCount));
    else
        std::snprintf(buf, sizeof buf, "@[%s%s]\r\n", mark, GetName(COND_WHOLE));
    // The heading is built last because it is wanted only if some row exists, yet it goes in
    // front.
    std::string text = buf + lines;
    *out = CString(text.c_str(), int(text.size()));
    return out;
}

// Expects the file position just behind the 6-byte prefix. The body is read into memory whole and
// parsed in the order head, tolerance list, items, members, each member being followed by its own
// list and items. Arrays are built in locals and reach m_record only on success; after a failure
// in them the record has no items or members, but keeps the flags, format and name just read.
int CConHis::Load(HANDLE file, int version) {
    ResetEvaluation();
    if (m_attached)
        DetachRecord();
    FreeOwnRecord();
    const int64_t start = BlockTell(file);
    const int64_t end = BlockSize(file);
    if (start < 0 || end < start)
        return 0;
    // The prefix the caller has just read bounds the body.
    int64_t limit = end - start;
    BYTE prefix[6];
    if (start >= 6 && BlockSeek(file, start - 6) && BlockRead(file, prefix, 6)) {
        // The length is stored low byte first: 28 01 00 00 in hex is 0x128, or 296 bytes. A length
        // greater than what remains in the file is ignored, and the rest of the file is the limit.
        DWORD length =
            DWORD(prefix[2]) | (DWORD(prefix[3]) << 8) | (DWORD(prefix[4]) << 16) | (DWORD(prefix[5]) << 24);
        if (int64_t(length) <= limit)
            limit = length;
    }
    std::vector<BYTE> body(size_t(std::max<int64_t>(limit, 0)));
    if (!BlockSeek(file, start) || (!body.empty() && !BlockRead(file, body.data(), body.size())))
        return 0;
    // Moves past the body before parsing, so the caller can go on with the next block even if this
    // one turns out unreadable.
    BlockSeek(file, start + limit);

    BodyReader in(body.data(), body.size());
    ConditionHeader& h = m_record.base.header;
    const WORD ownFcid = h.FCID;
    BYTE head[kHeadSize] = {};
    const bool v2 = (version & 0x0F) == 2;
    if (!in.Take(head, v2 ? kHeadSizeV2 : kHeadSize))
        return 0;
    h.flags = head[2];
    h.format = head[3];
    const int itemCount = head[4];
    const int textLength = head[5];
    const int memberCount = head[6] | (head[7] << 8);
    if (!v2)
        CopyCutName(h.name, sizeof h.name, reinterpret_cast<const char*>(head + 20), kNameBytes);
    else
        h.name[0] = 0;
    // An FCID given by Initialize wins over the stored one, which is used only when the object has
    // none.
    h.FCID = ownFcid ? ownFcid : WORD(head[0] | (head[1] << 8));

    bool ok = true;
    BYTE* tolerance = nullptr;
    SubCondition* items = nullptr;
    ConditionRecord* members = nullptr;
    int membersRead = 0;
    if (textLength) {
        // The same sum as in Save. A text length of 10 with 2 members and 4 slots gives 18 bytes.
        // The slot count is not stored but comes from the catalogue, so it must be the same on
        // reading as on writing, or everything after the list is read from the wrong offset.
        size_t n = size_t(textLength) + size_t(memberCount) + size_t(ItemSlots()) + 2;
        tolerance = static_cast<BYTE*>(ZovAlloc(n));
        ok = tolerance && in.Take(tolerance, n);
        if (ok)
            tolerance[n - 1] = 0;
    }
    if (ok && itemCount) {
        items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(itemCount)));
        for (int i = 0; ok && i < itemCount; ++i)
            ok = TakeItem(in, version, &items[i]);
    }
    if (ok && memberCount) {
        members = static_cast<ConditionRecord*>(ZovAlloc(sizeof(ConditionRecord) * size_t(memberCount)));
        for (int j = 0; ok && j < memberCount; ++j) {
            ConditionRecord& m = members[j];
            ok = in.Take(&m.header, sizeof m.header);
            if (!ok)
                break;
            // Counted as soon as the header is in, so that the clean-up also covers a member whose
            // list or items fail later.
            ++membersRead;
            m.header.name[sizeof m.header.name - 1] = 0;
            const size_t listSize = ToleranceListSize(m.header);
            const int subCount = m.header.subCount;
            // The stored count is set aside and built up again as items arrive, so clean-up never
            // goes beyond items actually read. If the third item fails, i is 2 and subCount stays
            // 2.
            m.header.subCount = 0;
            if (listSize) {
                m.tolerance = static_cast<BYTE*>(ZovAlloc(listSize));
                ok = in.Take(m.tolerance, listSize);
                if (ok)
                    m.tolerance[listSize - 1] = 0;
            }
            if (ok && subCount) {
                m.items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(subCount)));
                for (int i = 0; ok && i < subCount; ++i) {
                    ok = TakeItem(in, version, &m.items[i]);
                    m.header.subCount = BYTE(i + (ok ? 1 : 0));
                }
            }
        }
    }
    if (!ok) {
        ZovFree(tolerance);
        FreeConditionItems(items, itemCount);
        FreeMembers(members, membersRead);
        h.subCount = 0;
        h.toleranceLength = 0;
        return 0;
    }
    m_record.base.tolerance = tolerance;
    h.toleranceLength = BYTE(tolerance ? textLength : 0);
    m_record.base.items = items;
    h.subCount = BYTE(itemCount);
    m_record.members = members;
    m_record.memberCount = WORD(memberCount);
    return 1;
}

// Assembles the whole block in memory, since the length in its prefix is known only at the end,
// and appends it to the file. Items are written in the current layout, so reading them back needs
// a version whose low four bits are not 2.
int CConHis::Save(HANDLE file) {
    const ConditionRecord& r = m_record.base;
    const ConditionHeader& h = r.header;
    std::vector<BYTE> block;
    Put16(&block, h.FCID);
    // Room for the length, filled in once the body is complete.
    block.insert(block.end(), 4, 0);
    Put16(&block, h.FCID);
    const bool withList = r.tolerance && h.toleranceLength;
    block.push_back(h.flags);
    block.push_back(h.format);
    block.push_back(h.subCount);
    // Load takes a zero here to mean that no list follows, so it must be zero whenever the list is
    // not written.
    block.push_back(withList ? h.toleranceLength : 0);
    Put16(&block, m_record.memberCount);
    // Fills the head up to offset 20, where the name begins: 2 + 1 + 1 + 1 + 1 + 2 + 12 = 20.
    block.insert(block.end(), 12, 0);
    char name[kNameBytes] = {};
    // A name of 20 bytes or more is stored without a terminator and may end within a character;
    // CopyCutName deals with both on loading.
    std::memcpy(name, h.name, std::min(kNameBytes, strnlen(h.name, sizeof h.name)));
    block.insert(block.end(), name, name + kNameBytes);
    if (withList) {
        size_t n = size_t(h.toleranceLength) + m_record.memberCount + size_t(ItemSlots()) + 2;
        block.insert(block.end(), r.tolerance, r.tolerance + n);
    }
    for (int i = 0; r.items && i < h.subCount; ++i)
        PutItemHead(&block, r.items[i]);
    for (int j = 0; m_record.members && j < m_record.memberCount; ++j) {
        const ConditionRecord& m = m_record.members[j];
        // A copy is written so that clearing toleranceLength for a member without a list does not
        // alter the record itself.
        ConditionHeader mh = m.header;
        const size_t listSize = m.tolerance ? ToleranceListSize(mh) : 0;
        if (!listSize)
            mh.toleranceLength = 0;
        const BYTE* p = reinterpret_cast<const BYTE*>(&mh);
        block.insert(block.end(), p, p + sizeof mh);
        if (listSize)
            block.insert(block.end(), m.tolerance, m.tolerance + listSize);
        for (int i = 0; m.items && i < mh.subCount; ++i)
            PutItemHead(&block, m.items[i]);
    }
    // The length leaves out the 6-byte prefix. A condition without list, items or members has a
    // body of 40 bytes, stored as 28 00 00 00 in hex.
    const DWORD length = DWORD(block.size() - 6);
    for (int i = 0; i < 4; ++i)
        block[size_t(2 + i)] = BYTE(length >> (8 * i));
    // Always writes at the end of the file, wherever the position was before.
    const int64_t start = BlockSize(file);
    if (start < 0 || !BlockSeek(file, start) || !BlockWrite(file, block.data(), block.size()))
        return 0;
    // Leaves the position just behind the new prefix, which is where Load expects to start.
    return BlockSeek(file, start + 6) ? 1 : 0;
}

// Releases run state first, then the arrays. Bit 0 of free also deletes the object, which must not
// be touched afterwards; the destructor then calls this again with FALSE and finds everything
// already empty.
void CConHis::Destroy(BOOL free) {
    ResetEvaluation();
    if (m_attached)
        DetachRecord();
    FreeOwnRecord();
    if (free & 1)
        delete this;
}
