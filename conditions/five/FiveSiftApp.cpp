#include "conditions/five/FiveSiftApp.h"
#include "conditions/three/TriTables.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace five {

const char* const kNoParserMessage = "输入解析服务不可用！";

CFiveSiftApp& App() {
    static CFiveSiftApp app;
    return app;
}

int NumberCount() {
    IDrawData* data = ConditionDrawData();
    int n = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 5;
    return n > 0 && n <= 8 ? n : 5;
}

void WriteValueText(char* buffer, int kind, int v) {
    static const char* const twoClass[4][2] = {{}, {"奇", "偶"}, {"大", "小"}, {"质", "合"}};
    static const char* const zones[3] = {"小", "中", "大"};
    const size_t size = 32;
    if (kind >= 1 && kind <= 3)
        std::snprintf(buffer, size, "%s", twoClass[kind][v ? 0 : 1]);
    else if (kind == 5 && v >= 0 && v <= 2)
        std::snprintf(buffer, size, "%s", zones[v]);
    else if (kind == 0 && v == COND_NO_VALUE)
        std::snprintf(buffer, size, "-");
    else if (kind == 0 || kind == 4)
        std::snprintf(buffer, size, "%d", v);
}

int CountTripleRows(int n, ValueItem** table) {
    const int count = (n + 1) * (n + 2) / 2;
    ValueItem* rows = tri::NewTable(count);
    if (!rows)
        return 0;
    int r = 0;
    for (int a = n; a >= 0; --a)
        for (int b = n - a; b >= 0; --b) {
            const int c = n - a - b;
            char name[40];
            std::snprintf(name, sizeof name, "%d%d%d", a, b, c);
            char key[2] = {char(BYTE(48 + r)), 0};
            tri::SetRow(&rows[r], a * 100 + b * 10 + c, name, key, key[0]);
            ++r;
        }
    *table = rows;
    return count;
}

bool PickParses(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values, int width) {
    if (!values || values->GetSize() == 0)
        return false;
    std::string text;
    for (int i = 0; i < values->GetSize(); ++i) {
        char figure[16];
        std::snprintf(figure, sizeof figure, "%0*u", width, values->GetAt(i));
        text += (i ? "," : "") + std::string(figure);
    }
    BYTE* trial = nullptr;
    CString error;
    const int length = condition->ParseSubText(code, text.c_str(), &trial, &error);
    ZovFree(trial);
    return length >= 0;
}

int RangeRows(int first, int last, ValueItem** table) {
    if (last < first)
        return 0;
    ValueItem* rows = tri::NewTable(last - first + 1);
    if (!rows)
        return 0;
    for (int v = first; v <= last; ++v) {
        char name[12];
        std::snprintf(name, sizeof name, "%d", v);
        tri::SetRow(&rows[v - first], v, name);
    }
    *table = rows;
    return last - first + 1;
}

int UnkeyedRows(int last, ValueItem** table) {
    const int count = tri::NumberRows(last, table);
    for (int i = 0; i < count; ++i)
        (*table)[i].key[0] = 0;
    return count;
}

int MaxNumber() {
    IDrawData* data = ConditionDrawData();
    const int m = data ? data->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 9;
    return m > 0 && m <= 49 ? m : 9;
}

IZovPubFunc* PubFunc() {
    if (App().m_pubFunc)
        return App().m_pubFunc;
    IZovMain* host = ConditionHost();
    return host ? static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
}

int PreviousOf(int period) {
    if (period == -1) {
        IDrawData* data = ConditionDrawData();
        return data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) - 1 : -1;
    }
    return period > 0 ? period - 1 : -1;
}

bool LoadSaved(IParse* analyser, int index, BYTE saved[8]) {
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = analyser && data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    const BYTE* now = analyser ? analyser->GetNumbers() : nullptr;
    if (!draw || !draw->GetNumbers() || !now)
        return false;
    std::memset(saved, 0, 8);
    std::memcpy(saved, now, size_t(NumberCount()));
    analyser->SetNumber(draw->GetNumbers());
    return true;
}

void Restore(IParse* analyser, const BYTE saved[8]) {
    analyser->SetNumber(saved);
}

} // namespace five

namespace five {

int ParseGroupsExtra(bool sorted, const char* text, BYTE** extra, CString* error) {
    *extra = nullptr;
    IZovPubFunc* parsers = PubFunc();
    if (!parsers) {
        *error = kNoParserMessage;
        return -1;
    }
    static const BYTE allowed[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    char message[PARSER_ERROR_SIZE] = {};
    BYTE* codes = nullptr;
    int size = 0;
    const BOOL ok =
        sorted ? parsers->ParseSortedGroups(NumberCount(), allowed, text ? text : "", message, &codes, &size)
               : parsers->ParseCodeList(NumberCount(), allowed, text ? text : "", message, &codes, &size);
    if (!ok || size < 0) {
        ZovFree(codes);
        *error = message;
        return -1;
    }
    *extra = static_cast<BYTE*>(ZovAlloc(size_t(size) + 4));
    if (!*extra) {
        ZovFree(codes);
        return -1;
    }
    const uint32_t count = uint32_t(size);
    std::memcpy(*extra, &count, 4);
    if (size > 0)
        std::memcpy(*extra + 4, codes, size_t(size));
    ZovFree(codes);
    return size + 4;
}

bool GroupListHas(const BYTE* extra, DWORD length, const BYTE* digits, int n) {
    if (!extra || length < 4 || n < 1)
        return false;
    uint32_t size = 0;
    std::memcpy(&size, extra, 4);
    size = std::min<uint32_t>(size, length - 4);
    const BYTE* codes = extra + 4;
    for (uint32_t at = 0; at + uint32_t(n) <= size; at += uint32_t(n)) {
        bool all = true;
        for (int i = 0; i < n && all; ++i)
            all = codes[at + uint32_t(i)] == 255 || codes[at + uint32_t(i)] == digits[i];
        if (all)
            return true;
    }
    return false;
}

} // namespace five
