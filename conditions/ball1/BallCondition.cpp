#include "conditions/ball1/BallCondition.h"
#include "conditions/ball1/BallSiftApp.h"
#include "conditions/three/DlgItems.h"
#include "conditions/three/TriTables.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Lottery.h"
#include <cstring>

CBallCondition::CBallCondition(WORD fcid, const char* moduleName, const char* interfaceName) {
    BallApp();
    m_FCID = fcid;
    m_format = 1;
    m_key = ComponentKey::Make(moduleName, interfaceName);
    m_listId = 0;
}

int CBallCondition::NumberCount(int view) {
    IDrawData* data = BallApp().m_drawData;
    int n = data ? data->GetNumberCount(view) : 6;
    return n > 0 && n <= 16 ? n : 6;
}

int CBallCondition::MinNumber(int view) {
    IDrawData* data = BallApp().m_drawData;
    int m = data ? data->GetMinNumber(view) : 1;
    return m >= 0 && m < 100 ? m : 1;
}

int CBallCondition::MaxNumber(int view) {
    IDrawData* data = BallApp().m_drawData;
    int m = data ? data->GetMaxNumber(view) : 33;
    return m > 0 && m < 100 ? m : 33;
}

int CBallCondition::Family(int view) {
    IDrawData* data = BallApp().m_drawData;
    return data ? int(data->GetFamily(view)) : int(FAMILY_BALL);
}

int CBallCondition::RunDialog(CBaseConditionDlg& dlg) {
    return tri::RunConditionDialog(dlg, this, &m_record, m_descriptor, m_analyser, BallApp().m_pubFunc,
                                   BallApp().m_input);
}

int CBallCondition::ParseDigits(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseFlagsExtra(BallApp().m_pubFunc, kBallNoParserMessage, text, min, max, extra, error);
}

int CBallCondition::ParseNumbers(const char* text, int min, int max, BYTE** extra, CString* error) {
    return tri::ParseNumbersExtra(BallApp().m_pubFunc, kBallNoParserMessage, text, min, max, extra, error);
}

int CBallCondition::ParseList(int kind, int width, const char* alphabet, const char* text, BYTE** extra,
                              CString* error) {
    return tri::ParseListExtra(BallApp().m_pubFunc, kBallNoParserMessage, tri::ListKind(kind), width,
                               alphabet, text, 4, extra, error);
}

int CBallCondition::ParseValues(const char* text, int min, int max, int size, BYTE** extra, CString* error) {
    IZovPubFunc* parsers = BallApp().m_pubFunc;
    if (!parsers) {
        if (error)
            *error = kBallNoParserMessage;
        return -1;
    }
    CString typed(text ? text : "");
    CString message;
    CUIntArray values;
    if (!parsers->ParseNumberList(&typed, &values, UINT(min), UINT(max), error ? error : &message))
        return -1;
    return tri::ListExtra(values, size, extra);
}

SubCondition* CBallCondition::PickItem(int id, CUIntArray* values, BOOL keep) {
    if (!values || values->GetSize() == 0) {
        const int index = tri::ItemIndex(m_record, id);
        if (index >= 0)
            RemoveSubCondition(index);
        return nullptr;
    }
    int k = keep ? 1 : 0;
    return AddSubCondition(id, &k);
}

int CBallCondition::FinishPick(SubCondition* item, int ok) {
    if (!item)
        return 0;
    if (ok)
        return ok;
    const int index = tri::ItemIndex(m_record, item->id);
    if (index >= 0)
        RemoveSubCondition(index);
    return 0;
}

const BYTE* CBallCondition::DrawNumbers(int index) {
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    return draw ? draw->GetNumbers() : nullptr;
}

const BYTE* CBallCondition::PreviousDraw(int period) {
    if (period == 0)
        return nullptr;
    int index = period;
    if (period == -1) {
        IDrawData* data = ConditionDrawData();
        index = data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    }
    return DrawNumbers(index - 1);
}

void CBallCondition::KeepPreviousDraw() {
    const BYTE* previous = m_drawCount >= 1 ? DrawNumbers(m_drawCount - 1) : nullptr;
    m_havePrevious = previous != nullptr;
    if (previous)
        std::memcpy(m_previous, previous, sizeof m_previous);
}

int CBallCondition::AttributeOf(const BYTE* numbers, AttributeCode code) {
    BYTE saved[16] = {};
    std::memcpy(saved, m_analyser->GetNumbers(), size_t(NumberCount()));
    m_analyser->SetNumber(numbers);
    const int v = m_analyser->GetAttribute(code);
    m_analyser->SetNumber(saved);
    return v;
}

void CBallCondition::BuildClassTables() {
    std::memset(m_class, 0, sizeof m_class);
    if (!m_analyser)
        return;
    // Big: above the upper bound of the first of two zones; zones of three by the analyser's split.
    const int bigFrom = int(m_analyser->GetNumberZone(2, 1) >> 16) + 1;
    for (int v = 0; v < 100; ++v) {
        m_class[PARITY][v] = BYTE(v % 2);
        m_class[BIGSMALL][v] = v >= bigFrom ? 1 : 0;
        m_class[PRIME][v] = m_analyser->GetPrime(AttributeCode(v)) == 1 ? 1 : 0;
        m_class[MOD3][v] = BYTE(v % 3);
        const int zone = m_analyser->FindZone(3, v);
        m_class[ZONE3][v] = BYTE(zone >= 1 && zone <= 3 ? zone - 1 : 0);
    }
}
