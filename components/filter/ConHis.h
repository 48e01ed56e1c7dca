#pragma once
#include "interfaces/IConHis.h"
#include "interfaces/ICondition.h"
#include <array>
#include <vector>

class IParse;
class ICodeData;
class IZovMain;

// The history condition (key {"ZovFlt.dll","IConHis"}): history items over the last N draws
// and member conditions judged against their own items' values in the last N draws.
class CConHis : public ICondition {
public:
    CConHis();
    ~CConHis() override;
    CConHis(const CConHis&) = delete;
    CConHis& operator=(const CConHis&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int fcid) override;
    int RefreshDrawCount() override { return 0; }
    int Edit() override;
    void SetFlags(BOOL on, BYTE bits) override;
    int TestFlags(BYTE bits) override;
    ConditionRecord* GetHeader() override { return &m_record.base; }
    int AttachRecord(const ConditionRecord* record) override;
    void DetachRecord() override;
    int Load(HANDLE file, int version) override;
    int Save(HANDLE file) override;
    ConditionDescriptor* GetDescriptor() override { return m_descriptor; }
    ConditionItemDescriptor* FindItemDescriptor(int code) override;
    void SetName(const char* name, int subId) override;
    const char* GetName(int subId) override;
    const char* GetSummary() override;
    int PrepareFilter(int reserved = 0) override;
    int PrepareHistoryFilter(int) override { return 1; }
    int PrepareCheck(int useTolerance, int enabledOnly) override;
    int PrepareHistoryCheck(int, int) override { return 1; }
    int TestTicket() override;
    int TestTicketHistory() override { return 1; }
    int CheckDraw(int period, FilterResult* out, BOOL keep) override;
    int CheckDrawHistory(int, FilterResult* out, BOOL) override;
    void EndFilter() override;
    void EndHistoryFilter() override {}
    void EndCheck() override;
    void EndHistoryCheck() override {}
    const char* GetValueText(ConditionItemCode, int, int) override { return m_valueText; }
    int GetValue(ConditionItemCode, int) override { return 0; }
    int GetValueTable(ConditionItemCode, ValueItem**) override { return 0; }
    void FreeValueTable(ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) override { return 1; }
    CString* Describe(CString* out, int subId) override;
    int ExtractValues(ConditionItemCode, const BYTE*, int, CDWordArray*, int, int) override { return 0; }
    void Destroy(BOOL free) override;

    HistoryConditionRecord* Record() { return &m_record; }
    // Map entries reserved for items: 16, or the catalogue's item count when larger.
    int ItemSlots() const;

private:
    struct PreparedItem {
        SubCondition* item;
        const ConditionItemDescriptor* descriptor;
        std::vector<BYTE> hits; // three-digit fast path: hit of every ticket 000-999
    };

    int CatalogueItems() const;
    int WorkOutMaxErrors() const;
    bool AllowedAt(int errors) const;
    void CollectItems(bool enabledOnly, bool withDescriptors);
    void PrepareMembers(bool check, int useTolerance, int enabledOnly);
    void ReleaseMembers();
    void FreeOwnRecord();
    void ResetEvaluation();
    void BuildSeenTable(int n);
    // Does the ticket hit the item for the draws before period?
    bool ItemHit(const SubCondition* item, const BYTE* ticket, int period) const;
    bool HitsDraw(int id, const BYTE* ticket, const BYTE* draw) const;
    // The last min(n, period) draws before period, newest first.
    void CollectWindow(int n, int period, std::vector<std::array<BYTE, 16>>* window) const;
    bool TicketSeen(const BYTE* ticket);

    IZovMain* m_host = nullptr;
    char m_summary[320] = {};
    char m_valueText[4] = {};
    HistoryConditionRecord m_record{};
    ConditionDescriptor* m_descriptor = nullptr;
    std::vector<ICondition*> m_memberConditions;
    // Keep (1) and tolerance-member (2) flags of each member, read when it was prepared.
    std::vector<BYTE> m_memberFlags;
    IParse* m_analyser = nullptr;
    bool m_attached = false;
    int m_maxErrors = 0;
    std::vector<PreparedItem> m_preparedItems;
    int m_period = 0;
    bool m_toleranceInForce = false;
    std::vector<FilterResult> m_memberResults;
    ICodeData* m_codeData = nullptr;
    std::vector<BYTE> m_seenTable;
    bool m_seenBuilt = false;
    std::vector<std::array<BYTE, 16>> m_window; // draws of item 1 when no number set could be made
    int m_numberCount = 3;
    BYTE m_record0[16] = {};
};
