#pragma once
#include <cstdint>
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class CString;
class CUIntArray;
class CDWordArray;

// A filter condition: one component per condition type, made from the catalogue's key and
// always initialised with the host and its FCID first. Operations in their fixed order; every
// condition library derives its classes from the framework's CBaseCondition.
class ICondition : public IComponent {
public:
    // QueryInterface stores the object and answers 1; GetKey copies the class's 32-byte key.

    // 0 with the message "FCID Error!" for another type; else attaches the host, takes the
    // catalogue entry and starts an empty condition (flags 0xE0). Must precede every other call.
    virtual int Initialize(IZovMain* host, int fcid) = 0;
    // The draw count of view 0, kept in the object.
    virtual int RefreshDrawCount() = 0;
    // The settings dialog on the condition's own record: 1 accepted, 2 cancelled.
    virtual int Edit() = 0;
    // Header flag bits (COND_*): set when on, else cleared. TestFlags: 1 when any is set.
    virtual void SetFlags(BOOL on, BYTE bits) = 0;
    virtual int TestFlags(BYTE bits) = 0;
    // The condition's record, edited in place by its dialog.
    virtual ConditionRecord* GetHeader() = 0;
    // Borrows another record's lists (header copied); 0 when one is attached already.
    // DetachRecord forgets them without freeing.
    virtual int AttachRecord(const ConditionRecord* record) = 0;
    virtual void DetachRecord() = 0;
    // Load reads a block body after the caller read its u16 FCID and u32 length; the low
    // 4 bits of version pick the item form (2: 40-byte heads). Leaves the file at the block end.
    // Save appends the whole block at the end of the file and leaves the position just after
    // its length field.
    virtual int Load(HANDLE file, int version) = 0;
    virtual int Save(HANDLE file) = 0;
    virtual ConditionDescriptor* GetDescriptor() = 0;
    // The catalogue item of the code's low word, or null.
    virtual ConditionItemDescriptor* FindItemDescriptor(int code) = 0;
    // subId COND_WHOLE names the condition itself.
    virtual void SetName(const char* name, int subId) = 0;
    virtual const char* GetName(int subId) = 0;
    // "enabled items|tolerance items|" and the level-tolerance text or "未设置".
    virtual const char* GetSummary() = 0;

    // The fast path: Prepare, then TestTicket per ticket loaded in the analyser, then End.
    // PrepareFilter answers 0 (nothing prepared) for a disabled condition or one without items.
    virtual int PrepareFilter(int reserved = 0) = 0;
    virtual int PrepareHistoryFilter(int reserved = 0) = 0;
    // The described path: PrepareCheck, CheckDraw per period (its draw already loaded), EndCheck.
    virtual int PrepareCheck(int useTolerance, int enabledOnly) = 0;
    virtual int PrepareHistoryCheck(int useTolerance, int enabledOnly) = 0;
    // 1 pass, 0 reject; the condition's own keep flag is not applied.
    virtual int TestTicket() = 0;
    virtual int TestTicketHistory() = 0;
    // 1 when the condition is correct for the period with keep (its own keep flag) applied;
    // out gets the counts and, when wrong, the text.
    virtual int CheckDraw(int period, FilterResult* out, BOOL keep) = 0;
    virtual int CheckDrawHistory(int period, FilterResult* out, BOOL keep) = 0;
    virtual void EndFilter() = 0;
    virtual void EndHistoryFilter() = 0;
    virtual void EndCheck() = 0;
    virtual void EndHistoryCheck() = 0;

    // Value of a sub-condition for draw period of view 0 (-1: the number already in the
    // analyser). The text lives in the object until its next call; callers pass flag 1.
    virtual const char* GetValueText(ConditionItemCode code, int period, int flag) = 0;
    virtual int GetValue(ConditionItemCode code, int period) = 0;
    // Every value of the sub-condition, row i for map byte i; 0 and *table untouched when it
    // has none. The caller frees the table with FreeValueTable, which clears the pointer.
    virtual int GetValueTable(ConditionItemCode code, ValueItem** table) = 0;
    virtual void FreeValueTable(ValueItem** table) = 0;
    // Comma list of value-class names, or null.
    virtual const char* GetValueNames(ConditionItemCode code) = 0;
    // Creates or replaces the code's sub-condition from picked values. extra is per class:
    // a position mask and a class value, or the address of a NUL-terminated text (hence
    // pointer-sized). 0 leaves no unusable item behind.
    virtual int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) = 0;
    // subId COND_WHOLE: the head line and one "#" line per enabled item; else the display
    // text of that sub-condition.
    virtual CString* Describe(CString* out, int subId) = 0;
    // The distinct values the sub-condition takes on the numbers 0..count-1 whose flag is 1,
    // ascending; 0xFFFF when the class cannot list them.
    virtual int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                              int single) = 0;
    // Releases what the object holds; with free set also the object itself.
    virtual void Destroy(BOOL free) = 0;
    // After PrepareFilter, for the engine's ticket loop: n > 0 when TestTicket's answer depends
    // only on the first n digits (0-9) of the number in the analyser; *verdicts then holds that
    // answer for every such number, indexed by its digits read as a decimal number, and
    // *numbers the analyser's numbers the condition reads. 0 (both null): ask TestTicket.
    // Valid until EndFilter.
    virtual int GetTicketVerdicts(const BYTE** verdicts, const BYTE** numbers) = 0;

protected:
    ~ICondition() override = default;
};
