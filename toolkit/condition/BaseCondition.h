#pragma once
#include <string>
#include <vector>
#include "interfaces/ICondition.h"
#include "platform/CString.h"
#include "platform/Collections.h"

class IParse;
class IZovMain;

// Base of every condition class. Implements all ICondition operations on the condition's
// record; a class sets its FCID (and format byte) in its constructor and supplies GetKey,
// Edit, the value operations, SetSubValues, TestSub and ParseSubText.
class CBaseCondition : public ICondition {
public:
    CBaseCondition();
    ~CBaseCondition() override;
    CBaseCondition(const CBaseCondition&) = delete;
    CBaseCondition& operator=(const CBaseCondition&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int fcid) override;
    int RefreshDrawCount() override;
    int Edit() override;
    void SetFlags(BOOL on, BYTE bits) override;
    int TestFlags(BYTE bits) override;
    ConditionRecord* GetHeader() override;
    int AttachRecord(const ConditionRecord* record) override;
    void DetachRecord() override;
    int Load(HANDLE file, int version) override;
    int Save(HANDLE file) override;
    ConditionDescriptor* GetDescriptor() override;
    ConditionItemDescriptor* FindItemDescriptor(int code) override;
    void SetName(const char* name, int subId) override;
    const char* GetName(int subId) override;
    const char* GetSummary() override;
    int PrepareFilter(int reserved = 0) override;
    int PrepareHistoryFilter(int reserved = 0) override;
    int PrepareCheck(int useTolerance, int enabledOnly) override;
    int PrepareHistoryCheck(int useTolerance, int enabledOnly) override;
    int TestTicket() override;
    int TestTicketHistory() override;
    int CheckDraw(int period, FilterResult* out, BOOL keep) override;
    int CheckDrawHistory(int period, FilterResult* out, BOOL keep) override;
    void EndFilter() override;
    void EndHistoryFilter() override;
    void EndCheck() override;
    void EndHistoryCheck() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    void FreeValueTable(ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    CString* Describe(CString* out, int subId) override;
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override;
    void Destroy(BOOL free) override;
    int GetTicketVerdicts(const BYTE** verdicts, const BYTE** numbers) override;

    // Does the number in the analyser hit the item? List classes pick their item object by
    // m_instance. Reads the analyser and what PrepareRun computed; never loads a draw into the
    // analyser and allocates nothing (see README.md).
    virtual int TestSub(const SubCondition* item);
    // Parses an item's typed text: the extra's length (a new ZovAlloc buffer in *extra),
    // 0 when the item takes no text, -1 with the reason in *error.
    virtual int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error);
    // Display text of an item: typed text as it stands, else the names of its value-table rows.
    virtual CString* FormatSubText(CString* out, const SubCondition* item);
    // Sets the module-wide host, draw data and configuration, lets the library bind the host
    // and keeps the analyser the library answers.
    virtual IParse* AttachHost(IZovMain* host);

    // Item helpers for SetSubValues and the classes.
    // The first item with subId, or a new one appended; cleared, with flags 0xC0 (keep) or
    // 0x80, format 1 and the catalogue item's name. Null when no item can be made.
    SubCondition* AddSubCondition(int subId, const int* keep);
    // A list row: a new item of subId appended even when the id has items already, holding data
    // (a ZovAlloc buffer it takes over) of length bytes in format, then ParseSub. 1; 0 with the
    // items as they were (the data freed) when it cannot be made or is refused.
    int AppendSubCondition(int subId, const int* keep, BYTE* data, int length, BYTE format);
    // Data = a zeroed map of size bytes with 1 at base + v (reversed: size - v - base - 1).
    int SetSubMap(SubCondition* item, CUIntArray* values, int size, int base, BOOL reversed);
    // Data = the values as "%d," or "%0*d," text, the last comma removed, the NUL counted.
    int SetSubList(SubCondition* item, CUIntArray* values, int width);
    // Runs ParseSubText on the item's data and keeps the extra; 0 when it is refused.
    int ParseSub(SubCondition* item);

protected:
    // Values fixed for the run, computed once: the previous draw and its attributes, state and
    // omission tables, parsed item lists. PrepareFilter and PrepareHistoryFilter call it once the
    // items are collected (m_drawCount draws before the ticket), CheckDraw before the items of
    // each period (m_drawCount = the period). m_runPrepared is set from then until the End.
    virtual void PrepareRun() {}
    // Classes whose items depend only on the first n digits of the number in the analyser and on
    // what PrepareRun computed may answer n (1-5): the filter paths then judge every number
    // 0 .. 10^n - 1 once at preparation (after PrepareRun, through TestSub or the history
    // values) and a ticket is a table look-up. 0: no table.
    virtual int TicketDigits() const { return 0; }
    // For TicketDigits() n on the ticket path: a class that can judge every number 0 .. 10^n - 1
    // from its run tables faster than TestSub per number writes each verdict (tolerance applied,
    // as JudgeEach would answer) at verdicts[number] and answers true; false: TestSub is asked.
    virtual bool JudgeEveryNumber(int digits, BYTE* verdicts) {
        (void)digits;
        (void)verdicts;
        return false;
    }
    // TestTicket with every prepared item judged from one read of the analyser: a class that
    // reads the ticket's values once answers through JudgeByValue or JudgeHits. -1 (the
    // default): the items are asked one by one through TestSub.
    virtual int TestAllSubs() { return -1; }
    // For PrepareRun: the hit of every prepared item for each value 0..values-1 of the quantity
    // it judges, asked of the class's own judgement once, at table[item * values + value].
    template <class Judge> void TabulateItems(std::vector<BYTE>* table, int values, Judge&& judge) const {
        table->assign(m_prepared.size() * size_t(values), 0);
        for (size_t i = 0; i < m_prepared.size(); ++i)
            for (int v = 0; v < values; ++v)
                (*table)[i * size_t(values) + size_t(v)] = judge(m_prepared[i].item, v) ? 1 : 0;
    }
    // The ticket's verdict with the tolerance: from a TabulateItems table when all items judge
    // the same value (-1 when the table does not fit it), or from one hit (0/1) per item.
    int JudgeByValue(const std::vector<BYTE>& table, int values, int value) const {
        const size_t n = m_wants.size();
        if (value < 0 || value >= values || table.size() != n * size_t(values))
            return -1;
        int errors = 0;
        for (size_t i = 0; i < n; ++i)
            if (!Tolerated(i, table[i * size_t(values) + size_t(value)], &errors))
                return 0;
        return Verdict(errors);
    }
    // The same with hitOf(i) (0/1) asked in item order only until the ticket fails.
    template <class HitOf> int JudgeEach(HitOf&& hitOf) const {
        int errors = 0;
        for (size_t i = 0; i < m_wants.size(); ++i)
            if (!Tolerated(i, BYTE(hitOf(i)), &errors))
                return 0;
        return Verdict(errors);
    }
    int JudgeHits(const BYTE* hits) const {
        int errors = 0;
        for (size_t i = 0; i < m_wants.size(); ++i)
            if (!Tolerated(i, hits[i], &errors))
                return 0;
        return Verdict(errors);
    }
    // Loads draw period of view 0 into the analyser (nothing for -1 or a draw outside the view).
    void LoadDraw(int period);
    // Code of one of this class's items.
    ConditionItemCode ItemCode(int subId) const { return MakeConditionItemCode(m_FCID, WORD(subId)); }
    // Removes the item (and its buffers) at index.
    void RemoveSubCondition(int index);

    // Set by the class's constructor.
    WORD m_FCID = 0;
    BYTE m_format = 1;
    ComponentKey m_key{};

    ConditionRecord m_record{};
    ConditionDescriptor* m_descriptor = nullptr;
    IParse* m_analyser = nullptr;
    IZovMain* m_host = nullptr;
    // Draw count, or the period under check during CheckDraw.
    int m_drawCount = 0;
    // 1 while the number in the analyser is a ticket (filter preparation), 0 for draw checks.
    int m_filterMode = 1;
    // Rank of the item under test among the directly preceding prepared items of its id.
    int m_instance = 0;
    // PrepareRun has run for the current filter run or checked period.
    bool m_runPrepared = false;
    // The analyser's numbers during a run (GetNumbers, read once: the pointer follows each load).
    const BYTE* m_numbers = nullptr;
    char m_valueText[32] = {};
    char m_summary[300] = {};

    struct Prepared {
        SubCondition* item;
        const ConditionGroupDescriptor* group;  // catalogue group (check path), may be null
        int instance;
        std::vector<int> history;  // kept values (history paths)
    };
    std::vector<Prepared> m_prepared;
    int m_maxErrors = 0;
    int m_useTolerance = 0;
    // Allowed error counts 0..m_maxErrors, copied when preparing.
    std::vector<BYTE> m_allowed;

private:
    int CollectPrepared(bool enabledOnly, bool withGroups);
    void ResetPrepared();
    void FreeOwnRecord();
    // Collects the enabled items and runs PrepareRun; false when there is nothing to filter by.
    bool StartFilterRun();
    // One prepared item's answer asked of the class: TestSub, or on the history path the
    // ticket's value among the kept values.
    bool TicketHit(const Prepared& p, bool history);
    // Judges every number of TicketDigits() digits against every prepared item.
    void BuildTicketTable(bool history);
    // The number in the analyser as a table index, -1 when it has a digit above 9.
    int TicketIndex() const;
    __attribute__((noinline)) int TestTicketByItems();
    int RunTicket(bool history);
    int RunCheck(int period, FilterResult* out, BOOL keep, bool history);
    bool HistoryHit(const Prepared& p, int value, int period) const;
    const ConditionGroupDescriptor* GroupOf(int subId) const;

    bool m_attached = false;
    // What each prepared item wants: kWantHit (a kept item), kTolerated (a member of the
    // level tolerance).
    std::vector<BYTE> m_wants;
    // The verdict (with the tolerance) of every number while m_tableDigits > 0 (m_tableHistory:
    // of which path).
    std::vector<BYTE> m_ticketVerdicts;
    int m_tableDigits = 0;
    int m_tableShift = 0; // HeldDigitsShift(m_tableDigits), worked out with the table
    bool m_tableHistory = false;
    enum : BYTE { kWantHit = 1, kTolerated = 2 };
    // false when item i's answer fails the ticket (a wrong answer beyond the tolerance).
    bool Tolerated(size_t i, BYTE hit, int* errors) const {
        const BYTE want = m_wants[i];
        return hit == (want & kWantHit) || ((want & kTolerated) && ++*errors <= m_maxErrors);
    }
    int Verdict(int errors) const { return m_maxErrors > 0 ? (m_allowed[size_t(errors)] == 1 ? 1 : 0) : 1; }
};
