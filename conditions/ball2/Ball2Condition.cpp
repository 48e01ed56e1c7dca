/*
 * Base for this module's ball conditions: it runs the settings dialog, parses typed digits and
 * numbers, and reads draws and the analyser. The services come from BallSift2App() and are asked
 * for on each call. DrawNumbers and PreviousDraw hand out pointers straight from a draw record,
 * while KeepPreviousDraw copies the numbers into the condition.
 */
#include "conditions/ball2/Ball2Condition.h"
#include "conditions/ball2/BallSift2App.h"
#include "conditions/three/DlgItems.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "platform/Wnd.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

CBall2Condition::CBall2Condition(WORD fcid, const char* interfaceName) {
    BallSift2App();
    m_FCID = fcid;
    m_format = 1;
    m_key = ComponentKey::Make("BallSift2.dll", interfaceName);
    m_listId = 0;
}

// A count outside 1..16 falls back to 6, as does a missing draw source: 17 gives 6, 7 stays 7. The
// ceiling matters because AttributeOf copies this many bytes into a 16-byte buffer.
int CBall2Condition::NumberCount(int view) {
    IDrawData* data = BallSift2App().m_drawData;
    int n = data ? data->GetNumberCount(view) : 6;
    return n > 0 && n <= 16 ? n : 6;
}

int CBall2Condition::MaxNumber(int view) {
    IDrawData* data = BallSift2App().m_drawData;
    int m = data ? data->GetMaxNumber(view) : 33;
    return m > 0 && m < 100 ? m : 33;
}

int CBall2Condition::RunDialog(CBaseConditionDlg& dlg) {
    const int result = tri::RunConditionDialog(dlg, this, &m_record, m_descriptor, m_analyser,
                                               BallSift2App().m_pubFunc, BallSift2App().m_input);
    return result == IDOK ? 1 : 2;
}

int CBall2Condition::ParseFlags(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseFlagsExtra(BallSift2App().m_pubFunc, kBall2NoParserMessage, text, min, max, extra,
                                error);
}

int CBall2Condition::ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseNumbersExtra(BallSift2App().m_pubFunc, kBall2NoParserMessage, text, min, max, extra,
                                  error);
}

const BYTE* CBall2Condition::DrawNumbers(int index) {
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    return draw ? draw->GetNumbers() : nullptr;
}

// Period 5 reads index 4. Period -1 means the position after the last draw, so with 100 draws it
// reads index 99; with none the index becomes -1, which DrawNumbers answers with null.
const BYTE* CBall2Condition::PreviousDraw(int period) {
    if (period == 0)
        return nullptr;
    int index = period;
    if (period == -1) {
        IDrawData* data = ConditionDrawData();
        index = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    }
    return DrawNumbers(index - 1);
}

// m_previous is written only when a draw was found, so check m_havePrevious before reading it.
void CBall2Condition::KeepPreviousDraw() {
    const BYTE* previous = m_drawCount >= 1 ? DrawNumbers(m_drawCount - 1) : nullptr;
    m_havePrevious = previous != nullptr;
    if (previous)
        std::memcpy(m_previous, previous, sizeof m_previous);
}

// Borrows the shared analyser: its current numbers are saved before SetNumber replaces them and
// put back after the attribute is read.
int CBall2Condition::AttributeOf(const BYTE* numbers, AttributeCode code) {
    BYTE saved[16] = {};
    const int n = NumberCount();
    std::memcpy(saved, m_analyser->GetNumbers(), size_t(n));
    m_analyser->SetNumber(numbers);
    const int v = m_analyser->GetAttribute(code);
    m_analyser->SetNumber(saved);
    return v;
}

void Ball2NumberRow(ValueItem* row, int value) {
    char text[12];
    std::snprintf(text, sizeof text, "%d", value);
    tri::SetRow(row, value, text, text, text[0]);
    // The key holds the text too: its first character, then the rest.
    const size_t n = std::min(std::strlen(text), sizeof row->key - 1);
    std::memcpy(row->key, text, n);
    row->key[n] = 0;
}

// Both ends count, so 0..9 gives 10 rows with value v at index v - first. On a 0 return *table is
// left untouched.
int Ball2NumberRows(int first, int last, ValueItem** table) {
    if (!table || last < first)
        return 0;
    ValueItem* rows = tri::NewTable(last - first + 1);
    if (!rows)
        return 0;
    for (int v = first; v <= last; ++v)
        Ball2NumberRow(&rows[v - first], v);
    *table = rows;
    return last - first + 1;
}
