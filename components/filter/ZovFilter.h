#pragma once
#include "interfaces/ICondition.h"
#include "interfaces/IZovFilter.h"
#include "platform/CString.h"
#include <string>
#include <vector>

class IZovMain;

// The filter engine: the condition set, its tolerances, the fast and the described checks,
// its condition files and texts.
class CZovFilter : public IZovFilter {
public:
    CZovFilter();
    ~CZovFilter() override;
    CZovFilter(const CZovFilter&) = delete;
    CZovFilter& operator=(const CZovFilter&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int mode) override;
    int AddGroup() override;
    int RemoveGroup(int index) override;
    void RemoveAllGroups() override;
    FilterGroup* GetGroup(int index) override;
    const char* GetGroupSummary(int index) override;
    const char* GetGroupToleranceText(int index) override;
    int SetGroupName(const char* name, int index) override;
    int SetGroupTolerance(const char* text, int index, int parse, char* errorText) override;
    void SetGroupFlags(int on, BYTE bits, int index) override;
    int TestGroupFlags(BYTE bits, int index) override;
    int GetGroupCount() override;
    ICondition* GetCondition(int conditionIndex, int groupIndex) override;
    int RemoveAllConditions(int groupIndex) override;
    int RemoveCondition(int conditionIndex, int groupIndex) override;
    int AddCondition(WORD fcid, int groupIndex, int reuse) override;
    int GetConditionCount(int groupIndex) override;
    ICondition* GetOrCreateCondition(WORD fcid, int groupIndex, int reuse) override;
    int SetInterGroupTolerance(const char* text, int parse, char* errorText) override;
    void SetInterGroupToleranceOn(int on) override;
    const char* GetInterGroupToleranceText() override;
    int IsInterGroupToleranceOn() override;
    int Validate(char* errorText) override;
    int ValidateEx(int enabledOnly, int checkTolerance, char* errorText) override;
    int PrepareFilter() override;
    int TestTicket() override;
    void EndFilter() override;
    int PrepareCheck(int useTolerance, int enabledOnly) override;
    int CheckDraw(int period, FilterResult* out) override;
    void EndCheck() override;
    int Load(HANDLE file, char* errorText, int merge, int groupIndex, int errorSize = 256) override;
    int Save(HANDLE file, char* errorText, int groupIndex, int errorSize = 256) override;
    int ExportText(const char* path) override;
    CString* Describe(CString* out) override;
    int GetMode() override { return m_mode; }
    int SaveTemp(int groupIndex) override;
    int RestoreTemp(int discard) override;
    void Destroy(BOOL free) override;
    int TestRecords(ICodeData* set, int first, int count, const void* entry, IParse* main, IParse* alt,
                    int* verdicts) override;

    // Called by the condition windows of this module.
    // column 1 enabled, 2 name, 3 keep, 4 tolerance member, 5 tolerance on (groups only).
    void SortList(int column, int ascending, int groupIndex);
    void MoveListItem(int from, int to, int groupIndex);

    // The set's list and its flags, as a test or a window reads them.
    const BYTE* InterTolerance() const { return m_interTolerance; }
    DWORD InterLength() const { return m_interLength; }
    WORD NextGroupNumber() const { return m_nextGroupNumber; }
    // Conditions the last successful Load left out because the catalogue lacks their type.
    int DroppedOnLoad() const { return m_droppedOnLoad; }

private:
    struct ActiveCondition {
        ICondition* condition;
        BYTE flags; // keep and member bits at preparation
    };
    struct ActiveGroup {
        FilterGroup* group;
        std::vector<ActiveCondition> conditions;
    };

    FilterGroup* NewGroup(const char* name);
    void FreeGroup(FilterGroup* group);
    void ReleaseCondition(ICondition* condition);
    void DropGroupTolerance(FilterGroup* group);
    void DropInterTolerance();
    // Lays the set's list out again for the current group count, keeping its text.
    void FitInterTolerance();
    int GroupMembers(const FilterGroup* group, bool enabledOnly) const;
    int SetMembers(bool enabledOnly) const;
    int ValidateTolerances(bool enabledOnly, char* errorText);
    bool HasEnabledCondition() const;
    bool GroupCheck(ActiveGroup& active, FilterResult* r, bool keep, int period);
    // The fast path's verdict from each active condition's answer passed(group, condition).
    template <class Passed> int JudgeTicket(Passed&& passed) const;
    __attribute__((noinline)) int TestTicketByConditions();
    __attribute__((noinline)) static void LoadAnalysers(IParse* const* parses, int count,
                                                        const uint8_t* numbers);
    // The combined verdict table answers most runs; the walk over the conditions stays out of
    // line so this path saves no registers. Inlined into both TestTicket and the block loop.
    // Without a table the numbers read are bytes no table holds: the one check sends the ticket
    // on, after beforeConditions (the block loop loads there what the table did not need).
    template <class BeforeConditions>
    __attribute__((always_inline)) int Verdict(BeforeConditions&& beforeConditions) {
        const int index = HeldDigitsIndexByShift(m_ticketNumbers, m_tableShift);
        if (index >= 0) [[likely]]
            return m_ticketVerdicts[size_t(index)];
        beforeConditions();
        return TestTicketByConditions();
    }
    // When every active condition answers a verdict table over the same analyser: the whole
    // verdict of every number of m_tableDigits digits, so a ticket is one look-up.
    void BuildTicketTable();
    void DropTicketTable();
    ICondition* CreateCondition(const ConditionDescriptor* entry, WORD fcid);
    int FindReusable(FilterGroup* group, WORD fcid) const;
    int PlaceLoadedGroups(std::vector<FilterGroup*>& read, int merge, int groupIndex);

    IZovMain* m_host = nullptr;
    std::vector<FilterGroup*> m_groups;
    std::vector<ActiveGroup> m_activeGroups;
    // Without any tolerance and with keep groups only, a ticket passes when every active
    // condition answers its keep flag: the active conditions in one row (else empty). The
    // verdict does not depend on the order, so the row is asked the conditions that reject most
    // often first, by their counts over the last kReorderTickets tickets.
    struct MustMatch {
        ICondition* condition;
        bool keep;
        uint32_t rejected; // since the last reorder; the tickets it was asked follow from the row
    };
    std::vector<MustMatch> m_allMustMatch;
    uint32_t m_untilReorder = 0;
    static constexpr uint32_t kReorderTickets = 1u << 14;
    void ReorderMustMatch();
    std::vector<BYTE> m_ticketVerdicts;
    // Read without a table: no digits, so the table's index refuses them.
    static constexpr BYTE kNoTableNumbers[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const BYTE* m_ticketNumbers = kNoTableNumbers;
    int m_tableDigits = 0;
    int m_tableShift = 0; // HeldDigitsShift(m_tableDigits); 0 without a table
    int m_activeCount = 0;
    char m_summary[64] = {};
    int m_mode = FILTER_MODE_FIXED;
    DWORD m_interLength = 0;
    BYTE* m_interTolerance = nullptr;
    int m_interSlots = 0; // group count the set's map is laid out for
    BYTE m_setFlags = 0;
    int m_setMaxErrors = 0;
    int m_useTolerance = 0;
    int m_enabledOnly = 1;
    std::vector<FilterResult> m_conditionResults;
    std::vector<FilterResult> m_groupResults;
    WORD m_nextGroupNumber = 1;
    int m_droppedOnLoad = 0;
    char m_tempAllName[260] = {};
    char m_tempGroupName[260] = {};
    int m_tempIndex = -1;
    int m_lotteryId = 0;
    BYTE m_numberCount = 0;
    char m_dataName[64] = {};
};

// The open commands tell the user how many conditions a load left out (nothing when none); Load
// itself stays silent, as the autosave restore, the undo copies and the query files need.
void TellDroppedConditions(IZovFilter* filter);
