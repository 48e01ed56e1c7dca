#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IComponent.h"
#include "interfaces/IParse.h"
#include "platform/Types.h"
#include <cstdint>
#include <vector>

class IZovMain;
class ICondition;
class CString;

inline ComponentKey ZovFilterComponentKey() {
    return ComponentKey::Make("ZovFlt.dll", "IZovFilter");
}

// Group and set flag bits besides the COND_* bits they share with conditions.
enum : BYTE {
    FILTER_NEW_GROUP_FLAGS = 0xE0,
    FILTER_SET_TOLERANCE_ON = 0x10, // setFlags: the inter-group tolerance is on (mode 1)
};

enum : int {
    FILTER_MAX_GROUPS = 240,
    FILTER_MAX_CONDITIONS = 240,
    FILTER_MODE_FIXED = 0,       // exactly one group
    FILTER_MODE_COMBINATION = 1, // any number of groups with an inter-group tolerance
};

// Stored head of one group in a filter condition file (72 bytes).
#pragma pack(push, 1)
struct FilterGroupHead {
    char name[64]; // 0: NUL-terminated GBK
    BYTE flags;    // 64: COND_ENABLED, COND_KEEP, COND_IN_TOLERANCE (inter-group), 0x10 own tolerance on,
                   // COND_PASSED
    WORD conditionCount;  // 65: unaligned
    BYTE toleranceLength; // 67: bytes of the group's ToleranceList, 0 = none
    int32_t maxErrors;    // 68: as at the time of writing; not used when reading
};
static_assert(sizeof(FilterGroupHead) == 72, "FilterGroupHead is 72 bytes");
#pragma pack(pop)

// One condition group, owned by the filter. Its ToleranceList is (conditionCount + 1) map
// bytes, the text and a NUL, laid out for the condition count it was built with.
struct FilterGroup {
    char name[64];
    BYTE flags;
    WORD conditionCount;
    BYTE toleranceLength;
    int32_t maxErrors;                         // worked out by PrepareFilter/PrepareCheck, 0 otherwise
    BYTE* tolerance;                           // null when toleranceLength is 0
    std::vector<ICondition*> conditions;       // owned, released through the host
    std::vector<ICondition*> activeConditions; // borrowed, during an evaluation
};

// The condition set of the filter: groups of conditions with tolerances at the condition,
// group and set levels. Created by key {"ZovFlt.dll","IZovFilter"}; operations in their fixed
// order. Error texts go into caller buffers of at least 256 bytes; indexes are trusted.
class IZovFilter : public IComponent {
public:
    // Caches the host services and the lottery of the draw data; mode 0 adds its one group.
    virtual int Initialize(IZovMain* host, int mode) = 0;
    // 0 with a message box at 240 groups.
    virtual int AddGroup() = 0;
    virtual int RemoveGroup(int index) = 0;
    virtual void RemoveAllGroups() = 0;
    virtual FilterGroup* GetGroup(int index) = 0;
    // "enabled conditions|tolerance members", valid until the next call.
    virtual const char* GetGroupSummary(int index) = 0;
    // The text part of the group's list, or null without one.
    virtual const char* GetGroupToleranceText(int index) = 0;
    virtual int SetGroupName(const char* name, int index) = 0;
    virtual int SetGroupTolerance(const char* text, int index, int parse, char* errorText) = 0;
    virtual void SetGroupFlags(int on, BYTE bits, int index) = 0;
    virtual int TestGroupFlags(BYTE bits, int index) = 0;
    virtual int GetGroupCount() = 0;
    virtual ICondition* GetCondition(int conditionIndex, int groupIndex) = 0;
    virtual int RemoveAllConditions(int groupIndex) = 0;
    virtual int RemoveCondition(int conditionIndex, int groupIndex) = 0;
    // Creates the condition and runs its settings dialog: its index, or -1.
    virtual int AddCondition(WORD fcid, int groupIndex, int reuse) = 0;
    virtual int GetConditionCount(int groupIndex) = 0;
    // As AddCondition without the dialog and the 240 limit; null on failure.
    virtual ICondition* GetOrCreateCondition(WORD fcid, int groupIndex, int reuse) = 0;
    // Mode 0: these four act on the tolerance of the one group.
    virtual int SetInterGroupTolerance(const char* text, int parse, char* errorText) = 0;
    virtual void SetInterGroupToleranceOn(int on) = 0;
    virtual const char* GetInterGroupToleranceText() = 0;
    virtual int IsInterGroupToleranceOn() = 0;
    virtual int Validate(char* errorText) = 0;
    virtual int ValidateEx(int enabledOnly, int checkTolerance, char* errorText) = 0;

    // The fast path: PrepareFilter, TestTicket per ticket loaded in both analysers, EndFilter.
    virtual int PrepareFilter() = 0;
    virtual int TestTicket() = 0;
    virtual void EndFilter() = 0;
    // The described path: PrepareCheck, CheckDraw per period, EndCheck.
    virtual int PrepareCheck(int useTolerance, int enabledOnly) = 0;
    virtual int CheckDraw(int period, FilterResult* out) = 0;
    virtual void EndCheck() = 0;

    // A filter condition file at the file's current position; groupIndex -1 = the whole set.
    // After a load the user confirmed for another lottery errorText[0] is 0x0F. Messages are
    // cut at a character boundary to errorSize bytes (the condition windows pass 128).
    virtual int Load(HANDLE file, char* errorText, int merge, int groupIndex, int errorSize = 256) = 0;
    virtual int Save(HANDLE file, char* errorText, int groupIndex, int errorSize = 256) = 0;
    virtual int ExportText(const char* path) = 0;
    virtual CString* Describe(CString* out) = 0;
    virtual int GetMode() = 0;
    // Undo copy of the set (-1) or of one group in the Temp folder; one RestoreTemp per SaveTemp.
    virtual int SaveTemp(int groupIndex) = 0;
    virtual int RestoreTemp(int discard) = 0;
    // Releases every condition through the host; with free set also the object.
    virtual void Destroy(BOOL free) = 0;

    // Between PrepareFilter and EndFilter: records first .. first + count - 1 of set (through
    // entry) loaded in main and alt (either may be null) and tested as TestTicket does; the
    // rejects are marked. verdicts (or null) takes 1 kept / 0 rejected per record. Returns the
    // rejects. One call takes a block, so the loop's own calls need no dispatch per ticket.
    virtual int TestRecords(ICodeData* set, int first, int count, const void* entry, IParse* main,
                            IParse* alt, int* verdicts) {
        int rejected = 0;
        for (int i = 0; set && i < count; ++i) {
            const uint8_t* bytes = set->GetRecord(first + i, entry);
            if (main)
                main->SetNumber(bytes);
            if (alt)
                alt->SetNumber(bytes);
            const int pass = TestTicket() ? 1 : 0;
            if (verdicts)
                verdicts[i] = pass;
            if (!pass) {
                set->MarkRecord(first + i);
                ++rejected;
            }
        }
        return rejected;
    }

protected:
    ~IZovFilter() override = default;
};
