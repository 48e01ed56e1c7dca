#include "conditions/five/CntP5BigSmall.h"
#include "interfaces/IDrawData.h"
#include "toolkit/condition/ConditionModule.h"

CCntP5BigSmall::CCntP5BigSmall() {
    m_FCID = FCID;
    m_format = 1;
    m_key = ComponentKey::Make("FiveSift.dll", "ICntP5BigSmall");
}

int CCntP5BigSmall::SetSubValuesOf(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values,
                                   BOOL keep) {
    WORD id = ConditionItemId(code);
    if (!condition || (id != 1 && id != 2))
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = condition->AddSubCondition(id, &k);
    if (!item)
        return 0;
    int width = 0;
    if (id == 2) {
        IDrawData* data = ConditionDrawData();
        width = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 3;
    }
    // An empty pick gives no list: nothing to parse.
    if (!condition->SetSubList(item, values, width))
        return 0;
    return condition->ParseSub(item);
}

int CCntP5BigSmall::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t) {
    int ok = SetSubValuesOf(this, code, values, keep);
    WORD id = ConditionItemId(code);
    if (!ok && (id == 1 || id == 2))
        for (int i = 0; i < m_record.header.subCount; ++i)
            if (m_record.items[i].id == id) {
                RemoveSubCondition(i);
                break;
            }
    return ok;
}
