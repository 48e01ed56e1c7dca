#include "conditions/three/DlgItems.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Controls.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include <algorithm>
#include <cstring>
#include <vector>

namespace tri {

int TextData(CWnd& edit, BYTE** data) {
    CString text;
    edit.GetWindowText(text);
    if (text.IsEmpty())
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(size_t(text.GetLength()) + 1));
    std::memcpy(*data, (const char*)text, size_t(text.GetLength()));
    return text.GetLength() + 1;
}

int BoxData(CButton* const* boxes, int count, BYTE** data) {
    BYTE map[8] = {};
    bool any = false;
    for (int i = 0; i < count && i < 8; ++i)
        any |= (map[i] = boxes[i]->GetCheck() ? 1 : 0) != 0;
    if (!any)
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(size_t(count)));
    std::memcpy(*data, map, size_t(count));
    return count;
}

void ChooseInto(IZovPubFunc* functions, CWnd& edit, const char* key, const char* title, int size) {
    if (!functions)
        return;
    std::vector<char> buffer(size_t(size), 0);
    CString text;
    edit.GetWindowText(text);
    std::memcpy(buffer.data(), (const char*)text, size_t(std::min(text.GetLength(), size - 1)));
    functions->InputSelectionDialog(key, title, buffer.data(), size);
    edit.SetWindowText(buffer.data());
}

int RunConditionDialog(CBaseConditionDlg& dlg, CBaseCondition* condition, ConditionRecord* record,
                       ConditionDescriptor* descriptor, IParse* analyser, IZovPubFunc* pubFunc,
                       IInput* input) {
    dlg.m_pRecord = record;
    dlg.m_pDescriptor = descriptor;
    dlg.m_pAnalyser = analyser;
    dlg.m_pPubFunc = pubFunc;
    dlg.m_pInput = input;
    dlg.m_pCondition = condition;
    return int(dlg.DoModal());
}

} // namespace tri
