/*
 * Holds the helpers that the history condition dialogs share: period drop-downs, tolerance
 * parsing, deep copies of records and the one-line member summary. The tolerance and copy
 * functions allocate with ZovAlloc and pass ownership to the caller or the target record. Period
 * lists take their length from the draw data service cached in the module's shared object.
 */
#include "components/filter/HisDialogSupport.h"
#include "components/filter/FilterModule.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "toolkit/condition/ConditionBlock.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include <cstdio>
#include <cstring>
#include <vector>

namespace hisdlg {

void FillPeriods(CBaseComboBox* box, int periods) {
    IDrawData* draws = TheFilterApp().drawData;
    int count = draws ? draws->GetDrawCount(0) : 0;
    if (count < 1)
        count = 1;
    box->ResetContent();
    char text[16];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(text, sizeof text, "%d", i);
        box->AddString(text);
    }
    if (periods < 1)
        periods = 1;
    // The selection is clamped to the list: with 5 draws, a stored 8 selects index 4 and shows
    // "5", while a stored 0 shows "1".
    box->SetCurSel((periods > count ? count : periods) - 1);
}

int SelectedPeriods(CBaseComboBox* box) {
    int sel = box->GetCurSel();
    // The reverse of FillPeriods: index 0 means 1 period, and no selection also counts as 1.
    return sel < 0 ? 1 : sel + 1;
}

void Tell(CWnd* dialog, const char* text, const char* caption) {
    MessageBox(dialog ? dialog->GetSafeHwnd() : nullptr, text, caption, MB_OK | MB_ICONINFORMATION);
}

// On failure *list stays null, so the caller has nothing to free.
bool CollectTolerance(CWnd* dialog, CBaseCheckBox* box, CBaseEdit* edit, IZovPubFunc* pubFunc, int members,
                      int mapEntries, BYTE** list, BYTE* textLength, bool* on) {
    CString text;
    edit->GetWindowText(text);
    // The stored length is one byte.
    size_t length = gbk::FitLength(text, 255);
    *on = box->GetCheck() != 0;
    *list = nullptr;
    *textLength = BYTE(length);
    CUIntArray values;
    if (*on) {
        char error[PARSER_ERROR_SIZE] = {};
        if (!pubFunc || !pubFunc->ParseToleranceList(text, &values, members, error)) {
            CString message;
            message.Format("本级容错设置错误：%s", error);
            Tell(dialog, message);
            edit->SetFocus();
            return false;
        }
    } else if (!length) {
        return true;
    }
    // Only the allowed counts and the text are written below, so the remaining map bytes and the
    // final NUL depend on ZovAlloc returning zeroed memory. With 20 map entries and a three-byte
    // text parsed to 0, 1 and 2, the block has 24 bytes: l[0] to l[2] are 1 and the text is at 20
    // to 22.
    BYTE* l = static_cast<BYTE*>(ZovAlloc(size_t(mapEntries) + length + 1));
    // Values beyond the map are skipped, as they would otherwise be written into the text area.
    for (int i = 0; i < values.GetSize(); ++i)
        if (int(values[i]) < mapEntries)
            l[values[i]] = 1;
    std::memcpy(l + mapEntries, (const char*)text, length);
    *list = l;
    return true;
}

// A null source gives null whatever n is, which lets CopyRecord pass on lengths that have no
// buffer behind them.
static BYTE* CopyBytes(const BYTE* from, size_t n) {
    if (!from)
        return nullptr;
    auto* to = static_cast<BYTE*>(ZovAlloc(n));
    std::memcpy(to, from, n);
    return to;
}

// src and dst must be different records, because dst is cleared before src is read.
void CopyRecord(const ConditionRecord& src, ConditionRecord* dst) {
    ClearConditionRecord(dst);
    dst->header = src.header;
    // Member items carry their history period count in extraLength without an extra buffer,
    // so lengths are copied as they stand and buffers only where they exist.
    dst->tolerance =
        src.header.toleranceLength ? CopyBytes(src.tolerance, ToleranceListSize(src.header)) : nullptr;
    // Keeps length and pointer in step: a source with a length but no list is copied as having no
    // tolerance.
    if (!dst->tolerance)
        dst->header.toleranceLength = 0;
    // A count without an item array is treated as zero items, so the copy never claims items it
    // does not have.
    int n = src.items ? src.header.subCount : 0;
    dst->header.subCount = BYTE(n);
    dst->items = n ? static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(n))) : nullptr;
    for (int i = 0; i < n; ++i) {
        SubCondition& d = dst->items[i];
        // This also copies the source's pointers. The next two lines must replace them, or both
        // records would own the same buffers.
        d = src.items[i];
        d.data = CopyBytes(src.items[i].data, d.dataLength);
        d.extra = CopyBytes(src.items[i].extra, d.extraLength);
    }
}

CString MemberSummary(const ConditionRecord& m) {
    if (!m.header.subCount || !m.items)
        return CString();
    int enabled = 0, tolerance = 0;
    for (int i = 0; i < m.header.subCount; ++i)
        if (m.items[i].flags & COND_ENABLED) {
            ++enabled;
            // The tolerance mark counts only on enabled items: three items, two of them enabled
            // and one of those marked, start the text with "2|1|".
            if (m.items[i].flags & COND_IN_TOLERANCE)
                ++tolerance;
        }
    CString text;
    bool on = (m.header.flags & COND_LEVEL_TOLERANCE) && m.tolerance && m.header.toleranceLength;
    text.Format("%d|%d|%s", enabled, tolerance, on ? ToleranceText(m.header, m.tolerance) : "未设置");
    return text;
}

} // namespace hisdlg
