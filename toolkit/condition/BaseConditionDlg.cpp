/*
 * Moves a condition's settings between its stored record and the dialog's controls, and shows the
 * condition's chart. On opening, the controls are reset, then the level tolerance and each stored
 * item are shown from the record. On OK, the catalogue is walked group by group, each item's
 * instances are read through the virtual operations and parsed by the condition, and the record is
 * rewritten only after every check has passed. m_nCurInstance is the shared state telling those
 * operations which list row is meant, with -1 for none. Item buffers have one owner at a time: the
 * local code, then the collected vector, then the record.
 */
#include "toolkit/condition/BaseConditionDlg.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConditionGraph.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/GbkText.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include <cstdio>
#include <cstring>

// Copies of a SubCondition share their data and extra buffers, so only one copy of an item may be
// passed here; any other copy must be dropped without being freed.
void FreeSubConditions(std::vector<SubCondition>* items) {
    for (SubCondition& s : *items) {
        ZovFree(s.data);
        ZovFree(s.extra);
    }
    items->clear();
}

CBaseConditionDlg::CBaseConditionDlg(UINT templateId, CWnd* parent) : CBaseDialog(templateId, parent) {}

CBaseConditionDlg::CBaseConditionDlg(const DialogTemplate& tpl, CWnd* parent) : CBaseDialog(tpl, parent) {}

CBaseConditionDlg::~CBaseConditionDlg() = default;

void CBaseConditionDlg::FetchServices() {
    IZovMain* host = ConditionHost();
    if (!host)
        return;
    // Pointers already set are kept, so repeated calls are harmless and a service missing earlier
    // is asked for again.
    if (!m_pInput)
        m_pInput = static_cast<IInput*>(host->GetInterface(HOST_SVC_INPUT));
    if (!m_pPubFunc)
        m_pPubFunc = static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC));
}

void CBaseConditionDlg::Tell(const char* text) {
    ::MessageBox(GetSafeHwnd(), text, "提示信息", MB_OK | MB_ICONINFORMATION);
}

BOOL CBaseConditionDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    FetchServices();
    CWaitCursor wait;
    // The defaults must come first, because the stored values shown below overwrite them.
    ResetControls();
    if (m_pRecord && m_pLevelToleranceBox && m_pLevelToleranceEdit) {
        const ConditionHeader& h = m_pRecord->header;
        bool hasList = m_pRecord->tolerance && h.toleranceLength;
        CString text;
        // The tolerance block starts with one byte per error count 0..subCount, and the text
        // follows. With 3 items those are bytes 0 to 3, so the text starts at offset 4.
        if (hasList)
            text = CString(reinterpret_cast<const char*>(m_pRecord->tolerance + h.subCount + 1),
                           h.toleranceLength);
        m_pLevelToleranceEdit->LimitText(kMaxToleranceText);
        // A stored text can exist with the flag off; it is still shown, but the box stays clear
        // and the edit disabled.
        m_pLevelToleranceBox->SetCheck(hasList && (h.flags & COND_LEVEL_TOLERANCE) ? 1 : 0);
        m_pLevelToleranceEdit->SetWindowText(text);
        m_pLevelToleranceEdit->EnableWindow(m_pLevelToleranceBox->GetCheck() ? TRUE : FALSE);
    }
    if (m_pRecord && m_pRecord->items)
        for (int i = 0; i < m_pRecord->header.subCount; ++i) {
            const SubCondition& s = m_pRecord->items[i];
            // An id stored several times gets one call per instance, in record order.
            ShowSub(s.id, s.flags & COND_ENABLED, s.flags & COND_KEEP, s.flags & COND_IN_TOLERANCE, s.data,
                    s.format);
        }
    return TRUE;
}

int CBaseConditionDlg::GetSubInstanceCount(int, int* count) {
    *count = 1;
    m_nCurInstance = -1;
    return 0;
}

// Instances count from 0 but are named from 1: instance 0 of an item "X" becomes "X1". out must
// have room for 32 bytes.
int CBaseConditionDlg::GetSubInstanceName(const ConditionItemDescriptor* item, char* out) {
    char name[64];
    if (m_nCurInstance >= 0)
        std::snprintf(name, sizeof name, "%s%d", item->name, m_nCurInstance + 1);
    else
        std::snprintf(name, sizeof name, "%s", item->name);
    // The stored name field holds 32 bytes: cut between characters.
    gbk::CopyField(out, 32, name);
    return 1;
}

// Handles one catalogue item, appending to whatever earlier items left in out. An enabled instance
// must have data that parses, while a disabled one is kept unparsed if it has data and skipped if
// it has none.
int CBaseConditionDlg::CollectSubs(const ConditionItemDescriptor* item, std::vector<SubCondition>* out) {
    int n = 1;
    int several = GetSubInstanceCount(item->id, &n);
    if (!several) {
        n = 1;
        m_nCurInstance = -1;
    } else if (n > kMaxInstances) {
        Tell("列表框中最多只能加入240个条件，多出的条件将被删除。");
        n = kMaxInstances;
    }
    // Marks where this item's own entries begin, so a refusal can take back exactly those.
    size_t before = out->size();
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (several)
            m_nCurInstance = i;
        int keep = 0, tol = 0;
        int enabled = GetSubState(item->id, &keep, &tol);
        BYTE* data = nullptr;
        BYTE format = 0;
        int len = GetSubData(item->id, &data, &format);
        // A length of 0 or -1 means no data, so a buffer returned with it is freed and nulled
        // here, before the paths below test or store it.
        if (len < 1 && data) {
            ZovFree(data);
            data = nullptr;
        }
        char name[32];
        GetSubInstanceName(item, name);
        BYTE* extra = nullptr;
        int extraLength = 0;
        if (enabled) {
            CString message;
            if (len >= 1) {
                // The parser reads a text: give it a terminated copy, whatever the dialog made.
                std::vector<char> text(size_t(len) + 1, '\0');
                std::memcpy(text.data(), data, size_t(len));
                CString error;
                extraLength =
                    m_pCondition
                        ? m_pCondition->ParseSubText(
                              MakeConditionItemCode(m_pRecord ? m_pRecord->header.FCID : 0, item->id),
                              text.data(), &extra, &error)
                        : 0;
                if (extraLength == -1)
                    message.Format("子条件[%s]输入错误：%s", name, (const char*)error);
            } else {
                message = CString("子条件[") + name + "]没有输入或选择有效数据！";
            }
            // The current buffers are not in out yet and are freed on their own; the item's
            // earlier instances are then freed through a temporary copy and cut from out. Entries
            // of other catalogue items stay for the caller to free.
            if (!message.IsEmpty()) {
                ZovFree(data);
                ZovFree(extra);
                std::vector<SubCondition> mine(out->begin() + long(before), out->end());
                FreeSubConditions(&mine);
                out->resize(before);
                m_nCurInstance = -1;
                Tell(message);
                if (CWnd* w = GetSubText(item->id))
                    w->SetFocus();
                return -1;
            }
        } else if (len < 1) {
            continue;
        }
        SubCondition s{};
        s.id = item->id;
        std::memcpy(s.name, name, sizeof s.name);
        s.flags = BYTE((enabled ? COND_ENABLED : 0) | (keep ? COND_KEEP : 0) | (tol ? COND_IN_TOLERANCE : 0));
        s.format = format;
        s.data = data;
        // len is at least 1 here: an enabled instance without data was refused and a disabled one
        // skipped. From push_back on, out owns both buffers.
        s.dataLength = DWORD(len);
        if (extraLength > 0) {
            s.extra = extra;
            s.extraLength = DWORD(extraLength);
        } else {
            ZovFree(extra);
        }
        out->push_back(s);
        ++kept;
    }
    m_nCurInstance = -1;
    return kept;
}

// Everything that can be refused is checked before the record is touched, so each early return
// frees the collected items and leaves the dialog open with the old record intact.
void CBaseConditionDlg::OnOK() {
    if (!m_pRecord)
        return;
    CWaitCursor wait;
    std::vector<SubCondition> collected;
    for (int g = 0; m_pDescriptor && g < m_pDescriptor->groupCount; ++g) {
        const ConditionGroupDescriptor& group = m_pDescriptor->groups[g];
        for (int i = 0; i < group.itemCount; ++i)
            if (CollectSubs(&group.items[i], &collected) == -1) {
                FreeSubConditions(&collected);
                return;
            }
    }
    int enabled = 0, inTolerance = 0;
    // Only enabled members count towards the tolerance, and that number is handed to
    // ParseToleranceList along with the text.
    for (const SubCondition& s : collected)
        if (s.flags & COND_ENABLED) {
            ++enabled;
            if (s.flags & COND_IN_TOLERANCE)
                ++inTolerance;
        }
    if (!enabled) {
        FreeSubConditions(&collected);
        Tell("没有定义有效条件，无法加入条件列表！");
        return;
    }
    // The stored item count is one byte.
    if (collected.size() > kMaxItems) {
        FreeSubConditions(&collected);
        Tell("条件项总数不能超过255个！");
        return;
    }
    CString text;
    bool boxOn = m_pLevelToleranceBox && m_pLevelToleranceBox->GetCheck();
    if (m_pLevelToleranceEdit)
        m_pLevelToleranceEdit->GetWindowText(text);
    // The text is cut to 255 bytes because its length is stored in one byte.
    size_t textLength = gbk::FitLength(text, kMaxToleranceText);
    size_t count = collected.size();
    BYTE* list = nullptr;
    if (boxOn) {
        CUIntArray values;
        char error[PARSER_ERROR_SIZE] = {};
        BOOL ok = m_pPubFunc ? m_pPubFunc->ParseToleranceList(text, &values, inTolerance, error) : FALSE;
        if (!ok) {
            FreeSubConditions(&collected);
            CString message;
            message.Format("本级容错设置错误：%s", error);
            Tell(message);
            if (m_pLevelToleranceEdit)
                m_pLevelToleranceEdit->SetFocus();
            return;
        }
        // Room for the bytes of error counts 0..count, the text and one byte more. With 3 items,
        // allowed counts 0 and 1 and a 3-byte text, the block is 8 bytes, bytes 0 and 1 become 1,
        // and the text fills offsets 4 to 6.
        list = static_cast<BYTE*>(ZovAlloc(count + 1 + textLength + 1));
        for (int i = 0; i < values.GetSize(); ++i)
            if (values[i] <= count)
                list[values[i]] = 1;
    } else if (textLength) {
        // With the box off the text is still stored, without marking any error count, so it can be
        // shown again next time.
        list = static_cast<BYTE*>(ZovAlloc(count + 1 + textLength + 1));
    }
    if (list)
        std::memcpy(list + count + 1, (const char*)text, textLength);

    // The old buffers must go while header.subCount still holds the old count.
    for (int i = 0; m_pRecord->items && i < m_pRecord->header.subCount; ++i) {
        ZovFree(m_pRecord->items[i].data);
        ZovFree(m_pRecord->items[i].extra);
    }
    ZovFree(m_pRecord->items);
    ZovFree(m_pRecord->tolerance);
    m_pRecord->items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * count));
    // This copies the structures only, so the record now owns their buffers; collected must go out
    // of scope without FreeSubConditions.
    if (count)
        std::memcpy(m_pRecord->items, collected.data(), sizeof(SubCondition) * count);
    m_pRecord->header.subCount = BYTE(count);
    m_pRecord->tolerance = list;
    m_pRecord->header.toleranceLength = list ? BYTE(textLength) : 0;
    if (boxOn)
        m_pRecord->header.flags |= COND_LEVEL_TOLERANCE;
    else
        m_pRecord->header.flags &= BYTE(~COND_LEVEL_TOLERANCE);
    EndDialog(IDOK);
}

void CBaseConditionDlg::OnLevelToleranceClicked() {
    if (m_pLevelToleranceBox && m_pLevelToleranceEdit)
        m_pLevelToleranceEdit->EnableWindow(m_pLevelToleranceBox->GetCheck() ? TRUE : FALSE);
}

// Asks the controls, not the record, so the count follows unsaved changes. It moves m_nCurInstance
// through the rows and leaves it at -1.
int CBaseConditionDlg::CountToleranceMembers() {
    int k = 0;
    for (int g = 0; m_pDescriptor && g < m_pDescriptor->groupCount; ++g) {
        const ConditionGroupDescriptor& group = m_pDescriptor->groups[g];
        for (int i = 0; i < group.itemCount; ++i) {
            int id = group.items[i].id, n = 1;
            int several = GetSubInstanceCount(id, &n);
            if (!several)
                n = 1;
            for (int j = 0; j < n; ++j) {
                m_nCurInstance = several ? j : -1;
                int keep = 0, tol = 0;
                if (GetSubState(id, &keep, &tol) && tol)
                    ++k;
            }
            m_nCurInstance = -1;
        }
    }
    return k;
}

LRESULT CBaseConditionDlg::OnLevelTolerancePad() {
    FetchServices();
    // Nothing happens while the pad's window already exists.
    if (!m_pInput || !m_pLevelToleranceEdit || m_pInput->IsWindow())
        return 0;
    int k = CountToleranceMembers();
    // The pad's top key lives in bits 8-15.
    if (k > 255)
        k = 255;
    // The count is shifted into place: 3 members give 0x300. Without members no pad opens.
    if (k > 0 && m_pInput->Create(GetSafeHwnd(), m_pLevelToleranceEdit, "LOCAL_ALLOWERROR", k << 8))
        m_pInput->Show(5);
    return 0;
}

BOOL CBaseConditionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_pLevelToleranceBox && HIWORD(wParam) == BN_CLICKED &&
        int(LOWORD(wParam)) == m_pLevelToleranceBox->GetDlgCtrlID() && m_pLevelToleranceBox->GetSafeHwnd()) {
        OnLevelToleranceClicked();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

LRESULT CBaseConditionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The message carries the control's id in wParam; those for other controls go on to the base
    // class.
    if (message == WM_INPUTHELPER && m_pLevelToleranceEdit && m_pLevelToleranceEdit->GetSafeHwnd() &&
        int(wParam) == m_pLevelToleranceEdit->GetDlgCtrlID())
        return OnLevelTolerancePad();
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

void CBaseConditionDlg::ShowConditionChart(IZovMain* host, IParse*) {
    if (!host)
        return;
    // A helper left from an earlier call is released through the host that made it, before
    // m_pHelperHost is replaced.
    if (m_pHelper && m_pHelperHost)
        m_pHelperHost->ReleaseInstance(&m_pHelper);
    m_pHelperHost = host;
    const ComponentKey key = ConditionGraphKey();
    if (!host->CreateInstance(&key, &m_pHelper) || !m_pHelper) {
        m_pHelper = nullptr;
        return;
    }
    auto* graph = static_cast<IConditionGraph*>(m_pHelper);
    graph->Initialize(host, 1, 1);
    graph->SetTitle("当前条件图表");
    // Each code has the condition's id in the high 16 bits and the item's in the low 16: fcid 0x12
    // with item 3 gives 0x00120003. The unsigned cast keeps the shift clear of the sign bit.
    if (m_pDescriptor)
        for (int i = 0; i < m_chartItems.GetSize(); ++i)
            graph->AddCondition(int(uint32_t(m_pDescriptor->fcid) << 16 | m_chartItems.GetAt(i)));
    graph->DoModal();
    host->ReleaseInstance(&m_pHelper);
}

void CBaseConditionDlg::OnDestroy() {
    CBaseDialog::OnDestroy();
    // Covers a helper still held when the window is destroyed.
    if (m_pHelper && m_pHelperHost)
        m_pHelperHost->ReleaseInstance(&m_pHelper);
    m_pHelper = nullptr;
}
