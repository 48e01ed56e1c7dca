#pragma once
#include "interfaces/ConditionRecords.h"
#include "platform/CString.h"

class CBaseCheckBox;
class CBaseEdit;
class CBaseComboBox;
class CWnd;
class IZovPubFunc;

// Shared by the history condition dialogs.
struct ConditionDescriptor;
struct HistoryConditionRecord;

namespace hisdlg {

// Runs the history condition dialog on the record: IDOK when it was changed, IDCANCEL.
int EditHistoryCondition(HistoryConditionRecord* record, ConditionDescriptor* descriptor, int itemSlots);

// "1" up to the draw count of the open lottery (at least "1"), showing periods - 1.
void FillPeriods(CBaseComboBox* box, int periods);
// The history period count a drop-down shows.
int SelectedPeriods(CBaseComboBox* box);

// The level tolerance of a dialog on OK. With the box ticked the text is parsed for members
// tolerance members; a refusal is shown ("本级容错设置错误：%s"), the edit focused and false
// returned. Otherwise *list is the new list (mapEntries map bytes, 1 at each allowed count, the
// text and a NUL; an unticked box keeps a non-empty text over an all-zero map, an empty one
// gives no list), *textLength its text length and *on the box.
bool CollectTolerance(CWnd* dialog, CBaseCheckBox* box, CBaseEdit* edit, IZovPubFunc* pubFunc, int members,
                      int mapEntries, BYTE** list, BYTE* textLength, bool* on);

// Deep copy (items with their data and extra, the tolerance list); dst is cleared first.
void CopyRecord(const ConditionRecord& src, ConditionRecord* dst);

// Column 6 of the member page: "%d|%d|%s" (enabled items, those in the tolerance group, the
// tolerance text or "未设置"); empty without items.
CString MemberSummary(const ConditionRecord& member);

void Tell(CWnd* dialog, const char* text, const char* caption = "提示信息");

} // namespace hisdlg
