#pragma once
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "platform/Collections.h"
#include "toolkit/controls/BaseDialog.h"
#include <vector>

class CBaseCheckBox;
class CBaseCondition;
class CBaseEdit;
class IInput;
class IParse;
class IZovMain;
class IZovPubFunc;

// Base of every condition settings dialog. The condition's Edit hands it the condition's record
// (written only when the dialog is accepted), the catalogue entry, the analyser, the public
// functions and the condition itself (for ParseSubText). The derived dialog's OnInitDialog points
// m_pLevelToleranceBox and m_pLevelToleranceEdit at its "本级容错" controls before calling the
// base; it shows and collects its items through the seven operations below.
class CBaseConditionDlg : public CBaseDialog {
public:
    enum { kMaxInstances = 240, kMaxItems = 255, kMaxToleranceText = 255 };
    CBaseConditionDlg(UINT templateId, CWnd* parent = nullptr);
    CBaseConditionDlg(const DialogTemplate& tpl, CWnd* parent = nullptr);
    ~CBaseConditionDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // 1 when the item has several instances (list dialogs: the rows of its list; current
    // instance 0); the default: 0 with *count = 1 and no current instance.
    virtual int GetSubInstanceCount(int subId, int* count);
    // The item's name, "%s%d" with the current instance + 1 while one is current; at most 31 bytes.
    virtual int GetSubInstanceName(const ConditionItemDescriptor* item, char* out);
    // Every control to its default; the first thing the base initialisation does.
    virtual void ResetControls() {}
    // Shows one stored item (the flag arguments are the masked bits).
    virtual void ShowSub(int /*subId*/, int /*enabled*/, int /*keep*/, int /*inTolerance*/,
                         const BYTE* /*data*/, BYTE /*format*/) {}
    // -> enabled.
    virtual int GetSubState(int /*subId*/, int* /*keep*/, int* /*inTolerance*/) { return 0; }
    // -> length of a new ZovAlloc buffer the base takes over; 0 or -1 when there is none.
    virtual int GetSubData(int /*subId*/, BYTE** /*data*/, BYTE* /*format*/) { return 0; }
    // The control holding the item's typed input, focused after the item is refused.
    virtual CWnd* GetSubText(int /*subId*/) { return nullptr; }

    // Appends the item's kept instances to out; their count, or -1 when one was refused (the
    // user has been told; out keeps what it held before).
    int CollectSubs(const ConditionItemDescriptor* item, std::vector<SubCondition>* out);
    // The edit follows the box.
    void OnLevelToleranceClicked();
    // The number pad for the level-tolerance edit: keys 0 .. the enabled tolerance members.
    LRESULT OnLevelTolerancePad();
    LRESULT OnToleranceInputHelper() { return OnLevelTolerancePad(); }
    // Enabled instances in the tolerance group, over every catalogue item.
    int CountToleranceMembers();

    // The chart item list and the helper component (kept with the host that made it).
    void ClearChartItems() { m_chartItems.RemoveAll(); }
    void AddChartItem(WORD subId) { m_chartItems.Add(subId); }
    // Shows the current-condition chart ("当前条件图表") modally; the analyser is not used. The
    // chart items go to it as this condition's item codes, so it opens on them.
    void ShowConditionChart(IZovMain* host, IParse* analyser);

    ConditionRecord* m_pRecord = nullptr;
    ConditionDescriptor* m_pDescriptor = nullptr;
    IParse* m_pAnalyser = nullptr;
    IZovPubFunc* m_pPubFunc = nullptr;
    IInput* m_pInput = nullptr;
    CBaseCondition* m_pCondition = nullptr;
    CBaseCheckBox* m_pLevelToleranceBox = nullptr;
    CBaseEdit* m_pLevelToleranceEdit = nullptr;
    int m_nCurInstance = -1;
    CWordArray m_chartItems;
    void* m_pHelper = nullptr;
    IZovMain* m_pHelperHost = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void Tell(const char* text);

private:
    void FetchServices();
};

// Frees the buffers of collected or stored items.
void FreeSubConditions(std::vector<SubCondition>* items);
