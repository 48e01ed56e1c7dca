/*
 * Fills the single-number trend grids by decoding the grid id: its digits select a value kind and
 * a class, or a divisor and a value kind. FillTrendGrid turns the id into these indexes, Value
 * fetches the figure for a draw and Column places it. GetGridLayoutId lets grids share a layout,
 * and AdjustGridLayout then gives the layout record its own title and, for the number grids, its
 * column count. Filled decides which ids are supported, both for filling and for KnownGrids.
 */
#include "engines/positional/DigTrendMaker.h"
#include "engines/core/ColumnRules.h"
#include "engines/core/LayoutEdit.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IGrid.h"
#include "interfaces/IParse.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace chartcore;

namespace digchart {

namespace {
// Indexed by value kind 0-3; the omission kinds 4 and 5 have no code here and are read from the
// draw data in Value.
const AttributeCode kKindCodes[4] = {PARSE_NUMBER, PARSE_TAIL1, PARSE_DIGITSUM1, PARSE_DIGITSPAN1};
const char* const kKinds[] = {"号码", "尾数", "和值", "跨度", "遗漏值", "遗漏值尾"};
const char* const kClassNames[] = {"走势图", "奇偶", "大小", "大中小", "012路", "质合", "距离"};

// The trend grids 200tu this maker fills.
bool Filled(unsigned id) {
    // For 20112 the last digit 2 is the value kind and the tens digit 1 the divisor index, both in
    // range.
    if (id >= 20100 && id <= 20123)
        return id % 10 <= 3 && (id - 20100) / 10 <= 2;
    if (id < 20000 || id > 20056)
        return false;
    const unsigned t = (id - 20000) / 10, u = id % 10;
    if (u > 6)
        return false;
    // Kind 4 has just the classes 0, 1 and 4, while the other kinds have all of 0-6.
    return t != 4 || u == 0 || u == 1 || u == 4;
}
} // namespace

bool CTrendMaker::Load(int row) {
    return LoadRow(row) != nullptr;
}

int CTrendMaker::Value(int kind, int row) {
    if (kind >= 4) {
        // Omissions come straight from the draw data, so the parser is not moved to this row.
        const int w = m_draws->GetDrawAttribute(0x1000010, 1, row, nullptr);
        return kind == 4 ? w : w % 10;
    }
    Load(row);
    return m_parse->GetAttribute(kKindCodes[kind]);
}

int CTrendMaker::Column(int kind, int cls, int value) {
    if (cls == 0) {
        if (kind == 0)
            return value - 1;
        // From 30 on, omissions are gathered into ranges: 29 stays in column 29, 34 goes to 30, 37
        // to 31, 45 to 32 and 52 to 33.
        if (kind == 4)
            return value < 30 ? value : value < 35 ? 30 : value < 40 ? 31 : value < 50 ? 32 : 33;
        return value;
    }
    // Kinds of the analyser are classed through their codes, the omissions as plain values.
    return chartcore::ClassColumn(m_parse, cls, kind < 4 ? kKindCodes[kind] : AttributeCode(value));
}

int CTrendMaker::FillTrendGrid(IComponent* component, unsigned gridId, int) {
    if (!component || !m_draws || !m_parse)
        return 1;
    const TrendTarget grid(static_cast<ITrendGrid*>(component));
    if (!Filled(gridId)) {
        // An unsupported grid receives no points, so its statistics are switched off as well.
        if (grid.Grid())
            grid.Grid()->DisableStatistics(TRUE);
        return 1;
    }
    const int count = m_draws->GetDrawCount(DRAW_VIEW_CHART);
    // Grid 20112 gives d = 1 and u = 2, the digit sum modulo 5.
    if (gridId >= 20100) {
        const int d = int(gridId - 20100) / 10, u = int(gridId % 10);
        for (int r = 0; r < count; ++r)
            if (Load(r))
                grid.Point(r, m_parse->GetModulo(kKindCodes[u], 4 + d));
        return 1;
    }
    const int t = int(gridId - 20000) / 10, u = int(gridId % 10);
    if (u == 6) {
        // The first draw has no predecessor to measure a distance from, so it is set to 0.
        grid.Point(0, 0);
        for (int r = 1; r < count; ++r) {
            // Value may move the parser to another row, so both figures are taken as plain
            // integers before they are compared.
            const int now = Value(t, r);
            const int before = Value(t, r - 1);
            grid.Point(r, std::abs(now - before));
        }
        return 1;
    }
    for (int r = 0; r < count; ++r) {
        const int v = Value(t, r);
        grid.Point(r, Column(t, u, v));
    }
    return 1;
}

uint32_t CTrendMaker::GetGridLayoutId(unsigned* gridId, int) {
    if (!gridId)
        return 0;
    const unsigned id = *gridId;
    // Grids of the same class share the layout of kind 0, for example 20023 uses 20003. The
    // distance grids listed share 20010, and the remainder grids share one layout per divisor.
    switch (id) {
    case 20011:
    case 20021:
    case 20031:
    case 20041:
    case 20051:
        return 20001;
    case 20012:
    case 20022:
    case 20032:
    case 20052:
        return 20002;
    case 20013:
    case 20023:
    case 20033:
    case 20053:
        return 20003;
    case 20014:
    case 20024:
    case 20034:
    case 20044:
    case 20054:
        return 20004;
    case 20015:
    case 20025:
    case 20035:
    case 20055:
        return 20005;
    case 20016:
    case 20030:
    case 20036:
    case 20050:
    case 20056:
        return 20010;
    case 20101:
    case 20102:
    case 20103:
        return 20100;
    case 20111:
    case 20112:
    case 20113:
        return 20110;
    case 20121:
    case 20122:
    case 20123:
        return 20120;
    default:
        // An id not listed above has a layout of its own.
        return id;
    }
}

std::string CTrendMaker::Title(unsigned g) {
    char text[64] = {};
    // 20013 gives "尾数大中小" and 20121 gives "尾数除6余数". The ids left out here keep the zeroed buffer,
    // so the result is empty.
    if (g >= 20000 && g <= 20056 && g != 20006 && g != 20040 && g != 20046 && g % 10 <= 6)
        std::snprintf(text, sizeof text, "%s%s", kKinds[(g - 20000) / 10], kClassNames[g % 10]);
    else if (g >= 20100 && g <= 20123 && g % 10 <= 3)
        std::snprintf(text, sizeof text, "%s除%d余数", kKinds[g % 10], int(g - 20100) / 10 + 4);
    return text;
}

int CTrendMaker::AdjustGridLayout(LayoutRecord** record, int) {
    if (!record || !*record)
        return 1;
    LayoutRecord* r = *record;
    const unsigned g = r->head.id;
    if ((g == 20000 || g == 20006) && m_draws) {
        const int wanted =
            m_draws->GetMaxNumber(DRAW_VIEW_ANALYSIS) - m_draws->GetMinNumber(DRAW_VIEW_ANALYSIS) + 1;
        // The count never reaches past the column records the layout carries.
        const int c = SetLayoutColumnCount(r, wanted);
        // An even count gets a thick line in the middle, after column 23 of 48. A count cut down
        // by the clamp gets none, as its middle is not that of the number range.
        if (c == wanted && c % 2 == 0 && c > 0)
            SetColumnLine(r, c / 2 - 1, 2);
    }
    const std::string title = Title(g);
    // An empty title means the record keeps the one it was stored with.
    if (!title.empty())
        SetLayoutTitle(r, title.c_str());
    return 1;
}

std::vector<unsigned> CTrendMaker::KnownGrids() {
    std::vector<unsigned> ids;
    // Testing each id with Filled keeps this list in step with what FillTrendGrid supports.
    for (unsigned id = 20000; id <= 20123; ++id)
        if (Filled(id))
            ids.push_back(id);
    return ids;
}

} // namespace digchart
