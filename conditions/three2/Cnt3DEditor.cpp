/*
 * Filters three-digit numbers by lists and by how often a number was drawn before. BuildItems
 * prepares the data for each item: the numbers of the editor window for id 1, a stored list for id
 * 2, and draw counts by exact number or by sorted digits for ids 3 and 4. In filter mode the
 * counts are complete at that point; otherwise BuildItems records a history and PrepareValues
 * advances the counts to each checked period. TestSub is then a look-up by number, and FreeItems
 * releases all of it.
 */
#include "conditions/three2/Cnt3DEditor.h"
#include "conditions/three2/Cnt3DEditorDlg.h"
#include "conditions/three2/TriSift2App.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "toolkit/condition/ConditionModule.h"
#include "toolkit/condition/EditorNumbers.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

CCnt3DEditor::CCnt3DEditor() : CCnt3D2Condition(FCID, "ICnt3DEditor") {}

CCnt3DEditor::~CCnt3DEditor() {
    // The call is qualified because virtual dispatch in a destructor stops at this class, and the
    // base destructor can no longer reach this override.
    CCnt3DEditor::FreeItems();
}

int CCnt3DEditor::Edit() {
    CCnt3DEditorDlg dlg;
    return RunDialog(dlg);
}

const char* CCnt3DEditor::GetValueText(ConditionItemCode, int period, int) {
    LoadDraw(period);
    m_valueText[0] = 0;
    return m_valueText;
}

// Sorts the three digits in ascending order, so all orderings of a number share one index: 530,
// 305 and 053 all give 35.
int CCnt3DEditor::GroupForm(int number) {
    int d[3] = {number / 100 % 10, number / 10 % 10, number % 10};
    std::sort(d, d + 3);
    return d[0] * 100 + d[1] * 10 + d[2];
}

// Marks the groups first and sets flags in a second pass, as one flagged number can reach others
// before and after it. A flag on 121 alone also sets 112 and 211.
void CCnt3DEditor::WidenToGroups(int32_t flags[1000]) {
    bool group[1000] = {};
    for (int t = 0; t < 1000; ++t)
        if (flags[t] == 1)
            group[GroupForm(t)] = true;
    for (int t = 0; t < 1000; ++t)
        if (group[GroupForm(t)])
            flags[t] = 1;
}

bool CCnt3DEditor::LoadEditorSet(const SubCondition* item) {
    m_editorSet = LoadEditorNumbers(ConditionHost());
    if (!m_editorSet)
        return false;
    // The expansion must come before the flags are read from the set, or the added orderings would
    // be missing from them.
    if (item->data && item->dataLength >= 2 && item->data[1] == 1)
        m_editorSet->ExpandPermutations();
    // The set is asked once per number; a ticket is then a look-up.
    m_editorFlags.assign(1000, 0);
    for (int t = 0; t < 1000; ++t) {
        BYTE digits[3];
        Digits(t, digits);
        m_editorFlags[size_t(t)] = m_editorSet->Find(digits, FALSE) != -1 ? 1 : 0;
    }
    return true;
}

void CCnt3DEditor::BuildItems() {
    // Releases the results of an earlier build first, since the vectors below are appended to.
    FreeItems();
    IDrawData* data = ConditionDrawData();
    const int n = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    bool direct = false, group = false;
    for (const Prepared& p : m_prepared) {
        CEditorSubData* list = nullptr;
        switch (p.item->id) {
        case 1:
            // Without a window to read, the item matches nothing and the run goes on.
            if (!m_editorSet)
                LoadEditorSet(p.item);
            break;
        case 2:
            list = new CEditorSubData;
            if (p.item->data)
                list->Load(p.item->data, p.item->format, p.item->dataLength);
            // A list that is not direct matches any order of its digits, so it is widened once
            // here and TestSub can compare plain numbers.
            if (list->m.direct == 0)
                WidenToGroups(list->m.flags);
            m_listItems.push_back(list);
            break;
        case 3:
            direct = true;
            break;
        case 4:
            group = true;
            break;
        default:
            break;
        }
        // One entry is added per prepared item, null for ids without a list, because TestSub pairs
        // the two vectors by index.
        m_byPrepared.push_back(list);
    }
    for (int kind = 0; kind < 2; ++kind) {
        if (!(kind == 0 ? direct : group))
            continue;
        auto& counts = kind == 0 ? m_directCounts : m_groupCounts;
        auto& history = kind == 0 ? m_directHistory : m_groupHistory;
        counts.assign(1000, 0);
        for (int i = 0; i < n; ++i) {
            int v = data->GetDrawValue(i, DRAW_VIEW_ANALYSIS);
            // An out-of-range value is taken as 0 and not skipped, which keeps the table index
            // valid and the history at one entry per draw, so that a history index is a draw
            // index.
            if (v < 0 || v > 999)
                v = 0;
            if (kind == 1)
                v = GroupForm(v);
            if (m_filterMode)
                ++counts[size_t(v)];
            else
                history.push_back(unsigned(v));
        }
    }
    m_counted = 0;
}

void CCnt3DEditor::PrepareValues() {
    if (m_filterMode)
        return;
    // Each checked period counts only the draws before it; periods usually come in order.
    const int upTo = std::max(0, m_drawCount);
    // The counts can only be moved forward, so an earlier period starts again from zero. Going
    // from 100 draws to 101 adds just draw 100, while going back to 50 recounts draws 0-49.
    if (upTo < m_counted) {
        std::fill(m_directCounts.begin(), m_directCounts.end(), 0u);
        std::fill(m_groupCounts.begin(), m_groupCounts.end(), 0u);
        m_counted = 0;
    }
    for (; m_counted < upTo; ++m_counted) {
        // The bounds test covers periods beyond the recorded draws and the case where no item uses
        // this kind of count.
        if (size_t(m_counted) < m_directHistory.size() && !m_directCounts.empty())
            ++m_directCounts[m_directHistory[size_t(m_counted)]];
        if (size_t(m_counted) < m_groupHistory.size() && !m_groupCounts.empty())
            ++m_groupCounts[m_groupHistory[size_t(m_counted)]];
    }
}

void CCnt3DEditor::FreeItems() {
    m_directCounts.clear();
    m_groupCounts.clear();
    m_directHistory.clear();
    m_groupHistory.clear();
    m_editorFlags.clear();
    if (m_editorSet) {
        void* object = m_editorSet;
        // The set belongs to the host and is returned through it, not deleted.
        if (IZovMain* host = ConditionHost())
            host->ReleaseInstance(&object);
        m_editorSet = nullptr;
    }
    for (CEditorSubData* d : m_listItems)
        d->Destroy(TRUE);
    m_listItems.clear();
    m_byPrepared.clear();
    m_counted = -1;
    CCnt3D2Condition::FreeItems();
}

int CCnt3DEditor::TestSub(const SubCondition* item) {
    if (!item || !m_analyser)
        return 0;
    const BYTE* d = m_analyser->GetNumbers();
    // A digit above 9 would give an index outside the 1000-entry tables.
    if (d[0] > 9 || d[1] > 9 || d[2] > 9)
        return 0;
    const int v = d[0] * 100 + d[1] * 10 + d[2];
    switch (item->id) {
    case 1:
        return !m_editorFlags.empty() && m_editorFlags[size_t(v)] ? 1 : 0;
    case 2:
        // The list is found by the item's address, so the item must be the very one that was
        // prepared, not a copy.
        for (size_t i = 0; i < m_prepared.size() && i < m_byPrepared.size(); ++i)
            if (m_prepared[i].item == item)
                return m_byPrepared[i] && m_byPrepared[i]->m.flags[v] == 1 ? 1 : 0;
        return 0;
    case 3:
    case 4: {
        const auto& counts = item->id == 3 ? m_directCounts : m_groupCounts;
        if (counts.empty())
            return 0;
        // After draws 123, 321 and 123, ticket 123 has a direct count of 2 and a group count of 3;
        // ticket 213 has 0 and 3.
        const unsigned c = counts[size_t(item->id == 3 ? v : GroupForm(v))];
        return tri::ListHas(item->extra, item->extraLength, 4, int(c)) ? 1 : 0;
    }
    default:
        return 0;
    }
}

// Ids 1 and 2 take no typed text and succeed with a null extra. Ids 3 and 4 take a list of draw
// counts from 0 to 65535. The result is -1 for another id, without a parser or on a parse error.
int CCnt3DEditor::ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    if (id == 1 || id == 2)
        return 0;
    if (id != 3 && id != 4)
        return -1;
    IZovPubFunc* parsers = TriSift2App().m_pubFunc;
    if (!parsers) {
        if (error)
            *error = kTri2NoParserMessage;
        return -1;
    }
    CString typed(text ? text : "");
    CUIntArray values;
    CString message;
    if (!parsers->ParseNumberList(&typed, &values, 0, 65535, error ? error : &message))
        return -1;
    // In the order typed, each count once.
    CUIntArray unique;
    // Values 3, 1, 3 become 3, 1.
    for (int i = 0; i < values.GetSize(); ++i) {
        bool seen = false;
        for (int j = 0; j < unique.GetSize() && !seen; ++j)
            seen = unique.GetAt(j) == values.GetAt(i);
        if (!seen)
            unique.Add(values.GetAt(i));
    }
    // The 4 must match the one TestSub passes to ListHas, which reads this list back.
    return tri::ListExtra(unique, 4, extra);
}

CString* CCnt3DEditor::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || (item->id != 1 && item->id != 2))
        return CCnt3D2Condition::FormatSubText(out, item);
    out->Empty();
    if (item->id == 1) {
        *out = item->data && item->dataLength >= 1 && item->data[0] == 1 ? "单选" : "组选";
        return out;
    }
    CEditorSubData list;
    if (item->data && list.Load(item->data, item->format, item->dataLength)) {
        // The length is bounded by the field size, so a stored name without a terminator is not
        // read past its end.
        const CString name(list.m.name, int(strnlen(list.m.name, sizeof list.m.name)));
        out->Format("%s (%s)", static_cast<LPCTSTR>(name), list.m.direct == 1 ? "单选" : "组选");
    }
    return out;
}

// Ids 3 and 4 store the values as a list of counts. For id 2 they are the numbers themselves, and
// the last argument picks direct or group matching.
int CCnt3DEditor::SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t direct) {
    const int id = ConditionItemId(code);
    if (id < 2 || id > 4)
        return 0;
    int k = keep ? 1 : 0;
    SubCondition* item = AddSubCondition(id, &k);
    if (!item)
        return 0;
    if (id != 2)
        return KeepOrDrop(id, SetSubList(item, values, 0) && ParseSub(item));
    CEditorSubData list;
    list.m.enabled = 1;
    list.m.direct = direct ? 1 : 0;
    list.m.keep = k;
    std::string text;
    char buf[16];
    for (int i = 0; values && i < values->GetSize(); ++i) {
        const UINT v = values->GetAt(i);
        if (v < 1000)
            list.m.flags[v] = 1;
        // The text keeps three digits per number, so 7 is written as "007 ". Values from 1000 up
        // appear in the text but set no flag.
        std::snprintf(buf, sizeof buf, "%03d ", int(v));
        text += buf;
    }
    // Text too long for the field is cut, leaving its last byte unwritten; the flags still hold
    // every number.
    std::memcpy(list.m.text, text.c_str(), std::min(text.size(), sizeof list.m.text - 1));
    std::strcpy(list.m.name, "号码");
    BYTE* blob = nullptr;
    const int size = list.Store(&blob);
    if (!blob || size <= 0)
        return KeepOrDrop(id, 0);
    // The old data is freed once the new blob is known to be good, and the item then owns the
    // blob.
    ZovFree(item->data);
    item->data = blob;
    item->dataLength = DWORD(size);
    return KeepOrDrop(id, ParseSub(item));
}
