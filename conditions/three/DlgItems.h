#pragma once
#include "platform/Types.h"

class CBaseCondition;
class CBaseConditionDlg;
class CButton;
class CWnd;
class IInput;
class IParse;
class IZovPubFunc;
struct ConditionDescriptor;
struct ConditionRecord;

// Item data as the settings dialogs hand it to the framework, and the "选" request they share.
namespace tri {

// The edit's text with its NUL in a new ZovAlloc buffer: its length, -1 when the edit is empty.
int TextData(CWnd& edit, BYTE** data);
// A map of the boxes' states (1/0) in a new buffer: count, -1 when none is checked.
int BoxData(CButton* const* boxes, int count, BYTE** data);
// The input-selection dialog on the edit's text (cut to size - 1 bytes); the edit takes the
// buffer's text afterwards.
void ChooseInto(IZovPubFunc* functions, CWnd& edit, const char* key, const char* title, int size);

// Runs a condition's settings dialog modally on the condition's own record: the dialog's result.
int RunConditionDialog(CBaseConditionDlg& dlg, CBaseCondition* condition, ConditionRecord* record,
                       ConditionDescriptor* descriptor, IParse* analyser, IZovPubFunc* pubFunc,
                       IInput* input);

} // namespace tri
