/*
 * Supplies the big/small settings to the shared digit-class base and turns picked values into a
 * parsed item. SetSubValuesOf works on whatever condition is passed in, so that condition's own
 * ParseSub decides whether the list is valid.
 */
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/five/CntP5ClassDlgs.h"
#include "interfaces/IDrawData.h"
#include "toolkit/condition/ConditionModule.h"

const CCntP5DigitClass::Member CCntP5BigSmall::kMember = {
    FCID, "ICntP5BigSmall", BIG_SMALL, {"大", "小", nullptr}, "小,大", {0, 0, 0}};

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
    // Arrangements are zero-padded to one digit per position: with five positions, 101 becomes
    // 00101, keeping its leading small classes. Without draw data three positions are assumed.
    if (id == 2) {
        IDrawData* data = ConditionDrawData();
        width = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 3;
    }
    // An empty pick gives no list: nothing to parse.
    if (!condition->SetSubList(item, values, width))
        return 0;
    return condition->ParseSub(item);
}

int CCntP5BigSmall::Edit() {
    CCntP5BigSmallDlg dlg;
    return five::RunDialog(dlg, this, &m_record, m_descriptor, m_analyser);
}
