/*
 * Tests a three-digit number against one digit set per position: Matches counts the positions
 * whose digit is allowed, and the item passes when that count is among its accepted ones. The sets
 * live in a MediaBlob, which WriteText and ItemText turn into text for display.
 */
#include "conditions/three2/Cnt3DMedia.h"
#include "conditions/three2/Cnt3DMediaDlg.h"
#include "interfaces/IParse.h"
#include "platform/MessageBox.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

CCnt3DMedia::CCnt3DMedia() : CCnt3D2Condition(FCID, "ICnt3DMedia") {
    m_listId = 1;
}

int CCnt3DMedia::Edit() {
    CCnt3DMediaDlg dlg;
    return RunDialog(dlg);
}

int CCnt3DMedia::Matches(const MediaBlob& item, int t) {
    // For t = 407 the digits are 4, 0 and 7. The result, 0 to 3, serves TestSub as an index into
    // counts.
    return (item.allowed[0][t / 100 % 10] ? 1 : 0) + (item.allowed[1][t / 10 % 10] ? 1 : 0) +
           (item.allowed[2][t % 10] ? 1 : 0);
}

void CCnt3DMedia::WriteText(MediaBlob* item) {
    std::string text;
    for (int p = 0; p < 3; ++p) {
        if (p)
            text += '/';
        for (int d = 0; d < 10; ++d)
            if (item->allowed[p][d])
                text += char('0' + d);
    }
    std::memset(item->text, 0, sizeof item->text);
    // Three full sets make 30 digits and two slashes, 32 characters. A text longer than the field
    // is cut, and the cleared last byte keeps it terminated.
    std::memcpy(item->text, text.c_str(), std::min(text.size(), sizeof item->text - 1));
}

CString CCnt3DMedia::ItemText(const MediaBlob& item) {
    std::string text(item.text, strnlen(item.text, sizeof item.text));
    // An empty last set leaves a bare slash, so "12/3/" is shown as "12/3".
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    text += " (";
    for (int k = 0; k < 4; ++k)
        if (item.counts[k] == 1)
            text += std::to_string(k) + ", ";
    while (!text.empty() && (text.back() == ',' || text.back() == ' '))
        text.pop_back();
    text += "个位置正确)";
    return CString(text.c_str());
}

int CCnt3DMedia::SetSubValues(ConditionItemCode code, CUIntArray*, BOOL, intptr_t) {
    // Picked values cannot describe a compound: no item is made.
    if (ConditionItemId(code) == 1)
        ::MessageBox(nullptr, "ERROR", "", MB_OK);
    return 0;
}

int CCnt3DMedia::TestSub(const SubCondition* item) {
    auto* data = item && item->id == 1 ? dynamic_cast<CMediaSubData*>(CurrentItem()) : nullptr;
    if (!data || !m_analyser)
        return 0;
    const BYTE* d = m_analyser->GetNumbers();
    // A digit above 9 would carry into the next position when the three are combined: 0, 10, 5
    // would read as 105.
    if (d[0] > 9 || d[1] > 9 || d[2] > 9)
        return 0;
    return data->m.counts[Matches(data->m, d[0] * 100 + d[1] * 10 + d[2])] == 1 ? 1 : 0;
}

CString* CCnt3DMedia::FormatSubText(CString* out, const SubCondition* item) {
    if (!item || item->id != 1)
        return CCnt3D2Condition::FormatSubText(out, item);
    out->Empty();
    CMediaSubData data;
    // The output was emptied first, so data that does not load gives an empty text.
    if (item->data && data.Load(item->data, item->format, item->dataLength))
        *out = ItemText(data.m);
    return out;
}
