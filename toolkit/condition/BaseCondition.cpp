/*
 * Provides the common part of a filter condition: it owns or borrows a record of sub-conditions,
 * loads, saves, edits and describes it, and judges numbers or past draws against it. A run begins
 * with a Prepare method, which gathers the chosen items in m_prepared; the ticket and draw tests
 * work from that list until an End method drops it. Prepared entries point into the item array, so
 * methods that replace or shrink the array reset them first. Item-specific work goes through hooks
 * such as TestSub, GetValue and ParseSubText, which have neutral defaults here.
 */
#include "toolkit/condition/BaseCondition.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "toolkit/condition/BlockFile.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/GbkText.h"

namespace {

// FilterResult::text holds 8191 bytes and its NUL.
constexpr size_t kResultTextMax = sizeof(FilterResult::text) - 1;

void SetResultText(FilterResult* out, const std::string& text) {
    size_t n = std::min(text.size(), kResultTextMax);
    std::memcpy(out->text, text.data(), n);
    out->text[n] = 0;
}

// Tells typed text from a value map in FormatSubText. SetSubMap marks its maps with the byte 1,
// which lies outside these ranges, so a single matching byte is enough to call the data text.
bool IsTypedByte(BYTE c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '*';
}

}  // namespace

CBaseCondition::CBaseCondition() = default;

CBaseCondition::~CBaseCondition() {
    // An attached record belongs to someone else: forget it, never free it.
    if (m_attached)
        DetachRecord();
    FreeOwnRecord();
}

int CBaseCondition::QueryInterface(void** out) {
    *out = static_cast<ICondition*>(this);
    return 1;
}

void CBaseCondition::GetKey(ComponentKey* out) { *out = m_key; }

int CBaseCondition::Initialize(IZovMain* host, int fcid) {
    // Only the low 16 bits of fcid must match the class; the catalogue lookup below gets the full
    // value.
    if ((fcid & 0xFFFF) != m_FCID) {
        ShowConditionMessage("FCID Error!");
        return 0;
    }
    AttachHost(host);
    IConfig* config = ConditionConfig();
    m_descriptor = config ? config->FindCatalogueEntry(fcid, -1) : nullptr;
    // A re-initialised object starts empty: its own lists are freed, borrowed ones forgotten.
    if (m_attached)
        DetachRecord();
    ResetPrepared();
    FreeOwnRecord();
    std::memset(&m_record.header, 0, sizeof m_record.header);
    m_record.header.flags = COND_NEW_FLAGS;
    m_record.header.format = m_format;
    m_record.header.FCID = m_FCID;
    gbk::CopyField(m_record.header.name, sizeof m_record.header.name, m_descriptor ? m_descriptor->name : "");
    RefreshDrawCount();
    return 1;
}

int CBaseCondition::RefreshDrawCount() {
    IDrawData* data = ConditionDrawData();
    m_drawCount = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    return m_drawCount;
}

int CBaseCondition::Edit() { return 2; }

void CBaseCondition::SetFlags(BOOL on, BYTE bits) {
    if (on)
        m_record.header.flags |= bits;
    else
        m_record.header.flags &= BYTE(~bits);
}

// Given several bits, one of them being set is enough for 1.
int CBaseCondition::TestFlags(BYTE bits) { return (m_record.header.flags & bits) ? 1 : 0; }

ConditionRecord* CBaseCondition::GetHeader() { return &m_record; }

// Borrows the record: the header is copied, but the tolerance and item arrays are shared. The
// lender must keep them alive until DetachRecord, and sees changes made to the items, such as the
// COND_PASSED flag RunCheck writes. A second attach without a detach is refused.
int CBaseCondition::AttachRecord(const ConditionRecord* record) {
    if (m_attached || !record)
        return 0;
    ResetPrepared();
    // Must run before m_attached is set, because FreeOwnRecord does nothing while a record is
    // attached and the own lists would leak.
    FreeOwnRecord();
    m_record.header = record->header;
    m_record.header.name[sizeof m_record.header.name - 1] = 0;
    m_record.tolerance = record->tolerance;
    m_record.items = record->items;
    m_attached = true;
    return 1;
}

void CBaseCondition::DetachRecord() {
    if (!m_attached)
        return;
    ResetPrepared();
    // The counts go to zero together with the pointers, since loops over the items are bounded by
    // subCount alone. Name, flags and FCID of the header stay.
    m_record.header.subCount = 0;
    m_record.header.toleranceLength = 0;
    m_record.tolerance = nullptr;
    m_record.items = nullptr;
    m_attached = false;
}

// Expects the file position at the start of a block's body, six bytes after the start of the
// block, which is where Save leaves it. What the object held before is released even if the load
// then fails.
int CBaseCondition::Load(HANDLE file, int version) {
    if (m_attached)
        DetachRecord();
    ResetPrepared();
    FreeOwnRecord();

    int64_t start = BlockTell(file);
    int64_t end = BlockSize(file);
    if (start < 0 || end < start)
        return 0;
    // The caller has just read the block's prefix. When its FCID matches, its length bounds
    // the body, so that a damaged body can never make us read into the next block.
    int64_t limit = end - start;
    bool bounded = false;
    BYTE prefix[6];
    // The prefix is little-endian, two bytes FCID and four bytes length: 34 12 0A 00 00 00 means
    // FCID 0x1234 and a body of 10 bytes. A body that starts before offset 6 has no room for a
    // prefix and is read unbounded.
    if (start >= 6 && BlockSeek(file, start - 6) && BlockRead(file, prefix, 6)) {
        WORD fcid = WORD(prefix[0] | (prefix[1] << 8));
        DWORD length = DWORD(prefix[2]) | (DWORD(prefix[3]) << 8) | (DWORD(prefix[4]) << 16) | (DWORD(prefix[5]) << 24);
        // A length that reaches past the end of the file is not used; the body then extends to the
        // end of the file.
        if (fcid == m_FCID && int64_t(length) <= limit) {
            limit = length;
            bounded = true;
        }
    }
    // The look at the prefix moved the file position, so it is set again before the body is read.
    if (!BlockSeek(file, start))
        return 0;
    std::vector<BYTE> body(static_cast<size_t>(limit));
    if (limit > 0 && !BlockRead(file, body.data(), body.size()))
        return 0;

    ConditionRecord read{};
    size_t consumed = 0;
    bool ok = ReadConditionBody(body.data(), body.size(), version, &read, &consumed);
    WORD ownFcid = m_record.header.FCID;
    // The lists in read now belong to m_record. This happens for a failed read too, which leaves
    // whatever ReadConditionBody had filled in.
    m_record = read;
    // The type stays the class's own whatever the file claimed.
    m_record.header.FCID = ownFcid ? ownFcid : m_FCID;
    // With a matching prefix the position goes to the end of the block, even if the body used
    // fewer bytes. Without one it goes just past the consumed bytes, or to the end of the file
    // when the body could not be read.
    BlockSeek(file, start + (bounded || !ok ? limit : int64_t(consumed)));
    return ok ? 1 : 0;
}

// Appends the condition as one block at the end of the file, wherever the position was, so the
// file must have been positioned past other content only by its size.
int CBaseCondition::Save(HANDLE file) {
    std::vector<BYTE> block;
    block.reserve(256);
    block.push_back(BYTE(m_record.header.FCID));
    block.push_back(BYTE(m_record.header.FCID >> 8));
    // Room for the length, which is known only after the body has been written. A body of 300
    // bytes (0x12C) later puts 2C 01 00 00 here.
    block.insert(block.end(), 4, 0);
    WriteConditionBody(m_record, &block);
    DWORD length = DWORD(block.size() - 6);
    for (int i = 0; i < 4; ++i)
        block[2 + i] = BYTE(length >> (8 * i));
    int64_t start = BlockSize(file);
    if (start < 0 || !BlockSeek(file, start) || !BlockWrite(file, block.data(), block.size()))
        return 0;
    // The length is already in place; the position is left just after it.
    return BlockSeek(file, start + 6) ? 1 : 0;
}

ConditionDescriptor* CBaseCondition::GetDescriptor() { return m_descriptor; }

// The result points into the catalogue's own arrays and is not the caller's to free. Null means no
// descriptor or no such item.
ConditionItemDescriptor* CBaseCondition::FindItemDescriptor(int code) {
    if (!m_descriptor || !m_descriptor->groups)
        return nullptr;
    WORD id = ConditionItemId(ConditionItemCode(code));
    for (int g = 0; g < m_descriptor->groupCount; ++g) {
        ConditionGroupDescriptor& group = m_descriptor->groups[g];
        for (int i = 0; group.items && i < group.itemCount; ++i)
            if (group.items[i].id == id)
                return &group.items[i];
    }
    return nullptr;
}

const ConditionGroupDescriptor* CBaseCondition::GroupOf(int subId) const {
    if (!m_descriptor || !m_descriptor->groups)
        return nullptr;
    for (int g = 0; g < m_descriptor->groupCount; ++g) {
        const ConditionGroupDescriptor& group = m_descriptor->groups[g];
        for (int i = 0; group.items && i < group.itemCount; ++i)
            if (group.items[i].id == subId)
                return &group;
    }
    return nullptr;
}

// COND_WHOLE names the condition itself; another id names the first item that carries it, and an
// unknown id changes nothing. While a record is attached, an item's new name lands in the lender's
// array, whereas the header name is our own copy.
void CBaseCondition::SetName(const char* name, int subId) {
    if (subId == COND_WHOLE) {
        gbk::CopyField(m_record.header.name, sizeof m_record.header.name, name);
        return;
    }
    for (int i = 0; i < m_record.header.subCount; ++i)
        if (m_record.items[i].id == subId) {
            gbk::CopyField(m_record.items[i].name, sizeof m_record.items[i].name, name);
            return;
        }
}

const char* CBaseCondition::GetName(int subId) {
    if (subId == COND_WHOLE) {
        // An empty condition name falls back to the catalogue's name. An item's name is returned
        // as stored, even when empty; the catalogue is asked only for ids that have no item.
        if (m_record.header.name[0])
            return m_record.header.name;
        return m_descriptor ? m_descriptor->name : "";
    }
    for (int i = 0; i < m_record.header.subCount; ++i)
        if (m_record.items[i].id == subId)
            return m_record.items[i].name;
    ConditionItemDescriptor* item = FindItemDescriptor(subId);
    return item ? item->name : "";
}

// Builds "enabled|tolerated|tolerance text". Tolerated items count only if enabled: three enabled
// items, one of them tolerated, begin "3|1|". The text lives in m_summary and the next call
// overwrites it.
const char* CBaseCondition::GetSummary() {
    int enabled = 0, tolerance = 0;
    for (int i = 0; i < m_record.header.subCount; ++i) {
        BYTE f = m_record.items[i].flags;
        if (f & COND_ENABLED) {
            ++enabled;
            if (f & COND_IN_TOLERANCE)
                ++tolerance;
        }
    }
    const char* text = "未设置";
    if ((m_record.header.flags & COND_LEVEL_TOLERANCE) && m_record.tolerance && m_record.header.toleranceLength)
        text = ToleranceText(m_record.header, m_record.tolerance);
    std::snprintf(m_summary, sizeof m_summary, "%d|%d|%s", enabled, tolerance, text);
    return m_summary;
}

void CBaseCondition::ResetPrepared() {
    m_prepared.clear();
    m_allowed.clear();
    m_maxErrors = 0;
    m_runPrepared = false;
    m_ticketVerdicts.clear();
    // Zero digits is what switches the verdict table off: TestTicket and RunTicket look at this
    // before they index m_ticketVerdicts, which is now empty.
    m_tableDigits = 0;
}

int CBaseCondition::CollectPrepared(bool enabledOnly, bool withGroups) {
    ResetPrepared();
    const ConditionHeader& h = m_record.header;
    if (h.flags & COND_LEVEL_TOLERANCE)
        m_maxErrors = ToleranceMaxErrors(h, m_record.tolerance);
    // One entry for each error count from 0 to m_maxErrors, hence the + 1: a maximum of 2 copies
    // three bytes. RunCheck indexes this copy with the number of tolerated errors.
    if (m_maxErrors > 0)
        m_allowed.assign(m_record.tolerance, m_record.tolerance + m_maxErrors + 1);
    m_prepared.reserve(h.subCount);
    for (int i = 0; i < h.subCount; ++i) {
        SubCondition* item = &m_record.items[i];
        if (enabledOnly && !(item->flags & COND_ENABLED))
            continue;
        // Numbers neighbouring items that share an id. Ids 5, 5, 7, 5 get instances 0, 1, 0, 0, as
        // only the entry just before is compared. Items skipped as disabled do not take part.
        int instance = 0;
        if (!m_prepared.empty() && m_prepared.back().item->id == item->id)
            instance = m_prepared.back().instance + 1;
        m_prepared.push_back(Prepared{item, withGroups ? GroupOf(item->id) : nullptr, instance, {}});
    }
    // One byte per prepared item, in the same order as m_prepared: whether a hit is wanted and
    // whether a miss of that wish is tolerated.
    m_wants.clear();
    for (const Prepared& p : m_prepared)
        m_wants.push_back(BYTE(((p.item->flags & COND_KEEP) ? kWantHit : 0) |
                               ((p.item->flags & COND_IN_TOLERANCE) ? kTolerated : 0)));
    return 1;
}

// Common start of both filter runs. False means the condition is switched off or has no items, and
// nothing is prepared then. The items and m_numbers are in place before PrepareRun is called, so
// it can rely on them.
bool CBaseCondition::StartFilterRun() {
    ResetPrepared();
    if (!(m_record.header.flags & COND_ENABLED) || m_record.header.subCount == 0 || !m_record.items)
        return false;
    RefreshDrawCount();
    m_filterMode = 1;
    CollectPrepared(true, false);
    m_numbers = m_analyser ? m_analyser->GetNumbers() : nullptr;
    PrepareRun();
    m_runPrepared = true;
    return true;
}

int CBaseCondition::PrepareFilter(int) {
    if (!StartFilterRun())
        return 0;
    BuildTicketTable(false);
    return 1;
}

// An empty record is a success with nothing prepared. PrepareRun is not called here, since
// RunCheck calls it for each draw it checks.
int CBaseCondition::PrepareCheck(int useTolerance, int enabledOnly) {
    m_filterMode = 0;
    m_useTolerance = useTolerance;
    if (!m_record.items) {
        ResetPrepared();
        return 1;
    }
    return CollectPrepared(enabledOnly != 0, true);
}

int CBaseCondition::PrepareHistoryFilter(int) {
    if (!StartFilterRun())
        return 0;
    int count = m_drawCount;
    for (Prepared& p : m_prepared) {
        // extraLength serves as the number of latest draws to look back on. With 100 draws and a
        // length of 30, the values of draws 70 to 99 are kept; a length above the draw count
        // starts at draw 0.
        int n = int(p.item->extraLength);
        for (int d = std::max(0, count - n); d < count; ++d)
            p.history.push_back(GetValue(ItemCode(p.item->id), d));
    }
    BuildTicketTable(true);
    return 1;
}

int CBaseCondition::PrepareHistoryCheck(int useTolerance, int enabledOnly) {
    // The qualified call runs this class's version even where a derived class overrides
    // PrepareCheck.
    CBaseCondition::PrepareCheck(useTolerance, enabledOnly);
    IDrawData* data = ConditionDrawData();
    int count = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : m_drawCount;
    for (Prepared& p : m_prepared) {
        // Unlike the history filter, this keeps the value of every draw, so index d is draw d;
        // HistoryHit cuts out the window that belongs to the checked period.
        p.history.reserve(size_t(std::max(0, count)));
        for (int d = 0; d < count; ++d)
            p.history.push_back(GetValue(ItemCode(p.item->id), d));
    }
    return 1;
}

// Out of line it costs a call per ticket and condition.
inline int CBaseCondition::TicketIndex() const {
    // Without m_numbers the analyser must exist. That holds for the callers here: they come only
    // with a table in force, and BuildTicketTable makes none without an analyser.
    return HeldDigitsIndexByShift(m_numbers ? m_numbers : m_analyser->GetNumbers(), m_tableShift);
}

int CBaseCondition::TestTicket() {
    // A table built for the history filter holds other verdicts and is passed over here. A
    // negative index also falls back to testing the items.
    if (m_tableDigits > 0 && !m_tableHistory) {
        const int index = TicketIndex();
        if (index >= 0)
            return m_ticketVerdicts[size_t(index)];
    }
    return TestTicketByItems();
}

int CBaseCondition::TestTicketByItems() {
    // A negative verdict means TestAllSubs did not decide, and the items are then tested one by
    // one.
    const int verdict = m_prepared.empty() ? -1 : TestAllSubs();
    return verdict >= 0 ? verdict : RunTicket(false);
}

bool CBaseCondition::TicketHit(const Prepared& p, bool history) {
    // Set before the hooks run, so that they can tell apart several items with the same id.
    m_instance = p.instance;
    if (!history)
        return TestSub(p.item) != 0;
    // Period -1 stands for the number the analyser holds now, not a draw. It hits when its value
    // occurs among the values remembered for the item.
    const int value = GetValue(ItemCode(p.item->id), -1);
    return std::find(p.history.begin(), p.history.end(), value) != p.history.end();
}

// Judges every possible number once, so that testing a ticket becomes a single lookup. If a
// condition below is not met no table is made, and tickets are tested item by item with the same
// prepared list.
void CBaseCondition::BuildTicketTable(bool history) {
    const int digits = TicketDigits();
    // Five digits already make a table of 100000 bytes; the limit also keeps the digits inside the
    // eight-byte buffers below.
    if (digits < 1 || digits > 5 || !m_analyser || m_prepared.empty())
        return;
    int size = 1;
    for (int k = 0; k < digits; ++k)
        size *= 10;
    const size_t items = m_prepared.size();
    m_ticketVerdicts.assign(size_t(size), 0);
    // JudgeEveryNumber may fill the whole table in one go; false sends us through the
    // number-by-number loop.
    if (!history && JudgeEveryNumber(digits, m_ticketVerdicts.data())) {
        m_tableDigits = digits;
        m_tableShift = HeldDigitsShift(digits);
        m_tableHistory = false;
        return;
    }
    std::vector<BYTE> hits(items);
    // The analyser is the caller's: it holds its number again afterwards.
    BYTE saved[8] = {};
    std::memcpy(saved, m_analyser->GetNumbers(), size_t(digits));
    BYTE number[8] = {};
    for (int v = 0; v < size; ++v) {
        // Splits v into digits, the last one first, and keeps leading zeros: with three digits, 42
        // becomes 0, 4, 2.
        for (int k = digits - 1, rest = v; k >= 0; --k, rest /= 10)
            number[k] = BYTE(rest % 10);
        m_analyser->SetNumber(number);
        for (size_t i = 0; i < items; ++i)
            hits[i] = TicketHit(m_prepared[i], history) ? 1 : 0;
        m_ticketVerdicts[size_t(v)] = BYTE(JudgeHits(hits.data()));
    }
    m_analyser->SetNumber(saved);
    // Set only when the table is full, because a nonzero m_tableDigits puts it into use.
    m_tableDigits = digits;
    m_tableShift = HeldDigitsShift(digits);
    m_tableHistory = history;
}

// Lends the table for direct lookup and returns its number of digits, or 0 with both pointers null
// when the plain table is not ready. The verdicts stay valid until the prepared state is reset.
int CBaseCondition::GetTicketVerdicts(const BYTE** verdicts, const BYTE** numbers) {
    if (m_tableDigits <= 0 || m_tableHistory || !m_runPrepared) {
        *verdicts = nullptr;
        *numbers = nullptr;
        return 0;
    }
    *verdicts = m_ticketVerdicts.data();
    *numbers = m_numbers ? m_numbers : m_analyser->GetNumbers();
    return m_tableDigits;
}

int CBaseCondition::TestTicketHistory() { return RunTicket(true); }

int CBaseCondition::RunTicket(bool history) {
    if (history && m_tableDigits > 0 && m_tableHistory) {
        const int index = TicketIndex();
        if (index >= 0)
            return m_ticketVerdicts[size_t(index)];
    }
    return JudgeEach([&](size_t i) { return TicketHit(m_prepared[i], history) ? 1 : 0; });
}

bool CBaseCondition::HistoryHit(const Prepared& p, int value, int period) const {
    // Looks at the n draws before period, never at period itself: period 50 and length 10 cover
    // draws 40 to 49. A length of 0 cannot hit.
    int n = int(p.item->extraLength);
    int last = std::min(period, int(p.history.size()));
    for (int d = std::max(0, period - n); d < last; ++d)
        if (p.history[size_t(d)] == value)
            return true;
    return false;
}

int CBaseCondition::CheckDraw(int period, FilterResult* out, BOOL keep) { return RunCheck(period, out, keep, false); }

int CBaseCondition::CheckDrawHistory(int period, FilterResult* out, BOOL keep) {
    return RunCheck(period, out, keep, true);
}

// Returns 1 when the draw raises no error and 0 with an explanation in out->text. Each item's
// result is also written to its COND_PASSED flag, which the listing at the end reads back.
int CBaseCondition::RunCheck(int period, FilterResult* out, BOOL keep, bool history) {
    // From here m_drawCount is the checked period instead of the total; StartFilterRun and
    // EndFilter fetch the total again.
    m_drawCount = period;
    m_numbers = m_analyser ? m_analyser->GetNumbers() : nullptr;
    PrepareRun();
    m_runPrepared = true;
    int hard = 0, tolerated = 0, wrong = 0;
    bool tolInForce = m_useTolerance && m_maxErrors > 0;
    for (Prepared& p : m_prepared) {
        m_instance = p.instance;
        bool hit;
        if (history) {
            // A period outside the prepared history has its value asked for directly.
            int value = period >= 0 && period < int(p.history.size()) ? p.history[size_t(period)]
                                                                      : GetValue(ItemCode(p.item->id), period);
            hit = HistoryHit(p, value, period);
        } else {
            hit = TestSub(p.item) != 0;
        }
        // An item with COND_KEEP is correct when it hits, one without it when it misses.
        bool correct = hit == ((p.item->flags & COND_KEEP) != 0);
        if (correct) {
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
    // With m_maxErrors 2 and a map of 1, 0, 1, no or two tolerated errors are accepted but one is
    // not. The range test must come first, as it guards the index.
    bool absorbed = tolInForce && tolerated <= m_maxErrors && m_allowed[size_t(tolerated)] == 1;
    // A hard error fails the draw in either case; tolerated errors fail it too when no tolerance
    // is in force.
    bool ok = hard == 0 && (tolInForce ? absorbed : tolerated == 0);

    out->text[0] = 0;
    if (keep) {
        // With tolerance in force the whole condition counts as one item. Five items with two
        // wrong report 5 and 2 without it, but 1 and 1 with it, or 1 and 0 if the errors are
        // absorbed.
        out->itemCount = tolInForce ? 1 : int(m_prepared.size());
        out->errorCount = tolInForce ? 1 : wrong;
        if (ok) {
            out->errorCount = 0;
            return 1;
        }
    } else {
        // For an excluded condition the sense turns round: a draw that satisfies it is the error.
        out->itemCount = 1;
        if (!ok) {
            out->errorCount = 0;
            return 1;
        }
        out->errorCount = 1;
    }

    const ConditionHeader& h = m_record.header;
    const bool member = (h.flags & COND_IN_TOLERANCE) != 0;
    const char* name = GetName(COND_WHOLE);
    std::string text;
    char buf[512];
    if (history)
        std::snprintf(buf, sizeof buf, member ? "[⊕%s条件]" : "[%s条件]", name);
    else
        std::snprintf(buf, sizeof buf, member ? "|⊕%s条件" : "|%s条件", name);
    text += buf;
    if (m_maxErrors > 0) {
        std::snprintf(buf, sizeof buf, "{本级容错：%s}", ToleranceText(h, m_record.tolerance));
        text += buf;
    }
    if (!keep) {
        text += "(开奖号码符合全部条件，但被排除)";
        SetResultText(out, text);
        return 0;
    }
    // Absorbed errors are shown as 0 and are left out of the list below as well.
    int shownTolerated = absorbed ? 0 : tolerated;
    std::snprintf(buf, sizeof buf, "(错误个数：%d⊕%d)→", hard, shownTolerated);
    text += buf;
    // Happens when no item is wrong but the tolerance map does not allow zero errors: with a map
    // of 0, 1 the draw fails and there is no item to list.
    if (hard == 0 && shownTolerated == 0) {
        text += "(没有错误条件)";
        SetResultText(out, text);
        return 0;
    }
    bool severalGroups = m_descriptor && m_descriptor->groupCount > 1;
    const ConditionGroupDescriptor* lastGroup = nullptr;
    bool anyListed = false;
    for (const Prepared& p : m_prepared) {
        BYTE f = p.item->flags;
        if (f & COND_PASSED)
            continue;
        bool tolItem = (f & COND_IN_TOLERANCE) != 0;
        if (tolItem && absorbed)
            continue;
        std::string piece;
        // The group heading is written before the first listed item and again when the group
        // changes, so neighbouring errors of one group share it.
        if (severalGroups && (!anyListed || p.group != lastGroup)) {
            piece += history ? "$[" : "[";
            piece += p.group ? p.group->name : "";
            piece += "]→";
        }
        const char* form;
        if (severalGroups)
            form = tolItem ? "(⊕%.32s)" : "(%.32s)";
        else if (history)
            form = tolItem ? "$[⊕%.32s]" : "$[%.32s]";
        else
            form = tolItem ? "[⊕%.32s]" : "[%.32s]";
        std::snprintf(buf, sizeof buf, form, p.item->name);
        piece += buf;
        // A text that would not fit stops at the last whole item.
        if (text.size() + piece.size() > kResultTextMax)
            break;
        text += piece;
        lastGroup = p.group;
        anyListed = true;
    }
    SetResultText(out, text);
    return 0;
}

void CBaseCondition::EndFilter() {
    ResetPrepared();
    RefreshDrawCount();
}

void CBaseCondition::EndHistoryFilter() { ResetPrepared(); }

void CBaseCondition::EndCheck() { ResetPrepared(); }

void CBaseCondition::EndHistoryCheck() { ResetPrepared(); }

const char* CBaseCondition::GetValueText(ConditionItemCode, int, int) { return m_valueText; }

int CBaseCondition::GetValue(ConditionItemCode, int) { return COND_NOT_SERVED; }

int CBaseCondition::GetValueTable(ConditionItemCode, ValueItem**) { return 0; }

void CBaseCondition::FreeValueTable(ValueItem** table) {
    if (!table)
        return;
    ZovFree(*table);
    *table = nullptr;
}

const char* CBaseCondition::GetValueNames(ConditionItemCode) { return nullptr; }

int CBaseCondition::SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) { return 0; }

// For one item, out gets just that item's text, empty if the id is unknown. For COND_WHOLE it gets
// an "@[" heading and a "#[" line per enabled item; ◆ marks what is excluded and ⊕ what is
// tolerated.
CString* CBaseCondition::Describe(CString* out, int subId) {
    out->Empty();
    const ConditionHeader& h = m_record.header;
    if (subId != COND_WHOLE) {
        for (int i = 0; i < h.subCount; ++i)
            if (m_record.items[i].id == subId)
                return FormatSubText(out, &m_record.items[i]);
        return out;
    }
    bool any = false;
    for (int i = 0; i < h.subCount && !any; ++i)
        any = (m_record.items[i].flags & COND_ENABLED) != 0;
    // With no enabled item the text stays empty, without even the heading.
    if (!any)
        return out;
    const char* mark = (h.flags & COND_KEEP) ? "" : "◆";
    bool levelOn = (h.flags & COND_LEVEL_TOLERANCE) && m_record.tolerance && h.toleranceLength;
    if (levelOn)
        out->Format("@[%s%s(本级容错：%s)]\r\n", mark, GetName(COND_WHOLE), ToleranceText(h, m_record.tolerance));
    else
        out->Format("@[%s%s]\r\n", mark, GetName(COND_WHOLE));
    for (int i = 0; i < h.subCount; ++i) {
        const SubCondition& item = m_record.items[i];
        if (!(item.flags & COND_ENABLED))
            continue;
        // FormatSubText empties its output first, so each item needs a string of its own here.
        CString value;
        FormatSubText(&value, &item);
        out->AppendFormat("#[%s%s%.32s]%s\r\n", levelOn && (item.flags & COND_IN_TOLERANCE) ? "⊕" : "",
                          (item.flags & COND_KEEP) ? "" : "◆", item.name, (LPCTSTR)value);
    }
    return out;
}

int CBaseCondition::ExtractValues(ConditionItemCode, const BYTE*, int, CDWordArray*, int, int) { return 0xFFFF; }

void CBaseCondition::Destroy(BOOL free) {
    // With bit 0 set the object deletes itself and must not be touched afterwards. Otherwise it
    // only lets go of its contents.
    if (free & 1) {
        delete this;
        return;
    }
    if (m_attached)
        DetachRecord();
    ResetPrepared();
    FreeOwnRecord();
}

int CBaseCondition::TestSub(const SubCondition*) { return 0; }

int CBaseCondition::ParseSubText(ConditionItemCode, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    // ParseSub takes 0 as success without extra data; only a negative result is a refusal.
    return 0;
}

CString* CBaseCondition::FormatSubText(CString* out, const SubCondition* item) {
    out->Empty();
    if (!item || !item->data || item->dataLength == 0)
        return out;
    bool typed = false;
    // The last byte is not examined: in a list from SetSubList it is the NUL. Data of a single
    // byte is therefore treated as a map.
    for (DWORD i = 0; i + 1 < item->dataLength && !typed; ++i)
        typed = IsTypedByte(item->data[i]);
    if (typed) {
        const char* text = reinterpret_cast<const char*>(item->data);
        *out = CString(text, int(strnlen(text, item->dataLength)));
        return out;
    }
    ValueItem* table = nullptr;
    int rows = GetValueTable(ItemCode(item->id), &table);
    if (!table)
        return out;
    // Byte i of the map stands for row i of the value table: 0, 1, 0, 1 gives the names of rows 1
    // and 3 with a comma between them.
    for (int i = 0; i < rows && DWORD(i) < item->dataLength; ++i) {
        if (!item->data[i])
            continue;
        if (!out->IsEmpty())
            *out += ",";
        out->Append(table[i].name, int(strnlen(table[i].name, sizeof table[i].name)));
    }
    FreeValueTable(&table);
    return out;
}

IParse* CBaseCondition::AttachHost(IZovMain* host) {
    SetConditionHost(host);
    m_host = host;
    IConditionLibrary* library = GetConditionLibrary();
    // The library's analyser takes precedence, and the library is bound to the host before it is
    // asked. With neither library nor host, m_analyser is null, which the preparing methods and
    // LoadDraw check for.
    if (library) {
        library->BindHost(host);
        m_analyser = library->GetAnalyser();
    } else {
        m_analyser = host ? static_cast<IParse*>(host->GetInterface(HOST_SVC_PARSE_MAIN)) : nullptr;
    }
    return m_analyser;
}

// Returns the item of subId, emptied and enabled, adding it if there is none. An existing item
// keeps its place, but loses its data, extra data and name. The pointer holds until the next item
// is added or removed.
SubCondition* CBaseCondition::AddSubCondition(int subId, const int* keep) {
    ConditionHeader& h = m_record.header;
    SubCondition* item = nullptr;
    for (int i = 0; i < h.subCount && !item; ++i)
        if (m_record.items[i].id == subId)
            item = &m_record.items[i];
    if (!item) {
        // A borrowed array is not ours to grow, and the count is one byte.
        if (m_attached || h.subCount == 255)
            return nullptr;
        auto* grown = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * (h.subCount + 1)));
        if (!grown)
            return nullptr;
        // The byte copy carries the items' data pointers over, so only the old array itself is
        // freed below, not what its items own.
        if (h.subCount)
            std::memcpy(grown, m_record.items, sizeof(SubCondition) * h.subCount);
        // Must precede the free, as prepared entries point into the old array.
        ResetPrepared();
        ZovFree(m_record.items);
        m_record.items = grown;
        item = &grown[h.subCount];
        ++h.subCount;
        // The level tolerance's map was laid out for the old item count.
        if (m_record.tolerance) {
            ZovFree(m_record.tolerance);
            m_record.tolerance = nullptr;
            h.toleranceLength = 0;
        }
    }
    // A reused item gives up its buffers here. For a new slot this depends on ZovAlloc handing out
    // zeroed memory, as nothing has written the pointers yet.
    ZovFree(item->data);
    ZovFree(item->extra);
    std::memset(item, 0, sizeof *item);
    item->id = WORD(subId);
    item->format = 1;
    // A null keep counts as 0: the item is enabled but excludes.
    item->flags = (keep && *keep) ? BYTE(COND_ENABLED | COND_KEEP) : BYTE(COND_ENABLED);
    ConditionItemDescriptor* desc = FindItemDescriptor(subId);
    gbk::CopyField(item->name, sizeof item->name, desc ? desc->name : "");
    return item;
}

// Adds a further item even if subId is already present. It takes over data in every case: on
// success the item owns it, on refusal it is freed here, so the caller must not free it or use it
// after a 0.
int CBaseCondition::AppendSubCondition(int subId, const int* keep, BYTE* data, int length, BYTE format) {
    // Parsed before it joins the items, so a refusal leaves them (and the level tolerance) alone.
    SubCondition row{};
    row.id = WORD(subId);
    row.format = format;
    row.data = data;
    row.dataLength = DWORD(length > 0 ? length : 0);
    // 0xFFFF: an id no catalogue uses, so no item of subId is reused.
    SubCondition* item = data && length > 0 && ParseSub(&row) ? AddSubCondition(0xFFFF, keep) : nullptr;
    if (!item) {
        ZovFree(row.data);
        ZovFree(row.extra);
        return 0;
    }
    // Replaces the placeholder id at once, and the name with it, since AddSubCondition could look
    // up only the placeholder.
    item->id = row.id;
    ConditionItemDescriptor* desc = FindItemDescriptor(subId);
    gbk::CopyField(item->name, sizeof item->name, desc ? desc->name : "");
    item->format = format;
    item->data = row.data;
    item->dataLength = row.dataLength;
    item->extra = row.extra;
    item->extraLength = row.extraLength;
    return 1;
}

void CBaseCondition::RemoveSubCondition(int index) {
    ConditionHeader& h = m_record.header;
    if (m_attached || index < 0 || index >= h.subCount)
        return;
    ResetPrepared();
    ZovFree(m_record.items[index].data);
    ZovFree(m_record.items[index].extra);
    // The later items move down with the buffers they own: removing index 1 of 5 moves three. The
    // ranges overlap, which rules out memcpy.
    std::memmove(&m_record.items[index], &m_record.items[index + 1], sizeof(SubCondition) * (h.subCount - index - 1));
    --h.subCount;
    if (m_record.tolerance) {
        ZovFree(m_record.tolerance);
        m_record.tolerance = nullptr;
        h.toleranceLength = 0;
    }
    // A null items pointer marks an empty record for StartFilterRun and PrepareCheck.
    if (h.subCount == 0) {
        ZovFree(m_record.items);
        m_record.items = nullptr;
    }
}

// Turns a list of values into a map with one byte per possible value. Base shifts negative values
// into range: with size 11 and base 5, value -5 sets index 0, or index 10 when reversed.
int CBaseCondition::SetSubMap(SubCondition* item, CUIntArray* values, int size, int base, BOOL reversed) {
    if (!item || size <= 0)
        return 0;
    // Only the ones are written below, so the rest of the map has to come zeroed from ZovAlloc.
    // The old data stays until the new map is complete.
    auto* map = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    if (!map)
        return 0;
    for (int i = 0; values && i < values->GetSize(); ++i) {
        // Values below 0 come as their 32-bit pattern: read them back signed.
        long long v = int(values->GetAt(i));
        long long index = reversed ? size - v - base - 1 : base + v;
        if (index >= 0 && index < size)  // values outside the map are skipped
            map[index] = 1;
    }
    ZovFree(item->data);
    item->data = map;
    item->dataLength = DWORD(size);
    return 1;
}

// Stores the values as comma-separated text: 5 and 12 with width 3 become "005,012". An empty list
// clears the item's data and returns 0, just as a failed allocation does, though that leaves the
// old data in place.
int CBaseCondition::SetSubList(SubCondition* item, CUIntArray* values, int width) {
    if (!item)
        return 0;
    if (!values || values->GetSize() == 0) {
        ZovFree(item->data);
        item->data = nullptr;
        item->dataLength = 0;
        return 0;
    }
    std::string text;
    char buf[64];
    for (int i = 0; i < values->GetSize(); ++i) {
        int v = int(values->GetAt(i));
        if (width > 0)
            std::snprintf(buf, sizeof buf, "%0*d,", std::min(width, 32), v);
        else
            std::snprintf(buf, sizeof buf, "%d,", v);
        text += buf;
    }
    // Drops the last comma; the early return above ensures there is one.
    text.pop_back();
    auto* data = static_cast<BYTE*>(ZovAlloc(text.size() + 1));
    if (!data)
        return 0;
    std::memcpy(data, text.c_str(), text.size() + 1);
    ZovFree(item->data);
    item->data = data;
    item->dataLength = DWORD(text.size() + 1);
    return 1;
}

// Rebuilds the item's extra data from its text. A negative length means the text was refused and
// leaves the item without extra data; 0 is accepted as needing none. The item's own data is not
// changed in either case.
int CBaseCondition::ParseSub(SubCondition* item) {
    if (!item)
        return 0;
    // The parser gets a terminated text even when the data lacks its NUL.
    std::string text;
    if (item->data)
        text.assign(reinterpret_cast<const char*>(item->data), strnlen(reinterpret_cast<const char*>(item->data), item->dataLength));
    BYTE* extra = nullptr;
    CString error;
    int length = ParseSubText(ItemCode(item->id), text.c_str(), &extra, &error);
    ZovFree(item->extra);
    item->extra = nullptr;
    item->extraLength = 0;
    if (length < 0) {
        ZovFree(extra);
        return 0;
    }
    if (length > 0 && extra) {
        item->extra = extra;
        item->extraLength = DWORD(length);
    } else {
        ZovFree(extra);
    }
    return 1;
}

void CBaseCondition::LoadDraw(int period) {
    // Period -1 keeps the number the analyser already holds, matching the -1 that TicketHit passes
    // to GetValue. A draw that cannot be found leaves that number in place too.
    if (period == -1 || !m_analyser)
        return;
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = data ? data->GetDraw(period, DRAW_VIEW_ANALYSIS) : nullptr;
    if (draw)
        m_analyser->SetNumber(draw->GetNumbers());
}

// Does nothing while a record is attached, because its lists belong to the lender. Callers that
// want an empty object therefore call DetachRecord first, which also forgets the borrowed
// pointers.
void CBaseCondition::FreeOwnRecord() {
    if (m_attached)
        return;
    ClearConditionRecord(&m_record);
}
