#pragma once
#include "toolkit/condition/BaseListCondition.h"

// List conditions whose run tables read the row objects: on the ticket paths the rows are built
// at the start of PrepareRun (the list base would build them after the verdict table).
class CFiveListCondition : public CBaseListCondition {
public:
    int PrepareFilter(int reserved = 0) override { return CBaseCondition::PrepareFilter(reserved); }
    void EndHistoryFilter() override {
        FreeItems();
        CBaseCondition::EndHistoryFilter();
    }

protected:
    // First in PrepareRun: the draw checks have their rows from PrepareCheck.
    void BuildRunRows() {
        if (m_filterMode)
            BuildItems();
    }
};
