#include "tools/three/NumberCounts.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {
std::vector<int> Digits(const char* text) {
    std::vector<int> digits;
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p - '0');
    return digits;
}

CountTable ZeroTable(int size) {
    CountTable table;
    for (int i = 0; i < size; ++i)
        table.push_back({i, 0});
    return table;
}

// Drops empty entries; order 1 counts ascending, 2 descending, ties by value.
void Finish(CountTable& t, int order) {
    t.erase(std::remove_if(t.begin(), t.end(), [](const ValueCount& v) { return v.count == 0; }), t.end());
    if (order == 0)
        return;
    std::stable_sort(t.begin(), t.end(), [order](const ValueCount& a, const ValueCount& b) {
        return order == 1 ? a.count < b.count : a.count > b.count;
    });
}

void TrimBlanks(std::string& s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

std::string Fmt(const char* format, int a, int b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}
} // namespace

bool CountPositions(const char* text, bool singleDigit, int groupSize, bool ascending,
                    std::vector<CountTable>* tables) {
    const std::vector<int> digits = Digits(text);
    const int w = singleDigit ? 1 : 2;
    const size_t group = size_t(w * groupSize);
    if (groupSize < 1 || digits.size() < group)
        return false;
    const size_t used = digits.size() / group * group;
    tables->assign(size_t(groupSize), ZeroTable(100));
    for (size_t m = 0; m * size_t(w) < used; ++m) {
        const int value = w == 1 ? digits[m] : digits[2 * m] * 10 + digits[2 * m + 1];
        (*tables)[m % size_t(groupSize)][size_t(value)].count++;
    }
    for (CountTable& t : *tables)
        Finish(t, ascending ? 1 : 2);
    return true;
}

std::string NumberStatReport(const std::vector<CountTable>& tables, bool singleDigit, int takeFirst,
                             int columns) {
    const int w = singleDigit ? 1 : 2;
    std::string text;
    for (size_t p = 0; p < tables.size(); ++p) {
        const CountTable& t = tables[p];
        text += Fmt("第%d位数字：\r\n", int(p + 1));
        text += "\t";
        const size_t n = takeFirst != 0 && size_t(takeFirst) < t.size() ? size_t(takeFirst) : t.size();
        for (size_t i = 0; i < n; ++i) {
            text += Fmt("%0*d ", w, t[i].value);
            if (columns != 0 && (i + 1) % size_t(columns) == 0)
                text += "\r\n\t";
        }
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
        text += "\r\n";
    }
    while (!text.empty() && std::strchr(" \t\r\n", text.back()))
        text.pop_back();
    return text;
}

long long ComposedCount(const std::vector<CountTable>& tables, int groupSize, int takeFirst) {
    if (groupSize < 1 || int(tables.size()) < groupSize)
        return 0;
    long long count = 1;
    for (int p = 0; p < groupSize; ++p) {
        const size_t size = tables[size_t(p)].size();
        count *= (long long)(takeFirst != 0 && size_t(takeFirst) < size ? size_t(takeFirst) : size);
    }
    return count;
}

std::string ComposeTickets(const std::vector<CountTable>& tables, int groupSize, int takeFirst, int columns) {
    if (groupSize < 1 || int(tables.size()) < groupSize)
        return std::string();
    std::vector<std::vector<int>> values;
    for (int p = 0; p < groupSize; ++p) {
        const CountTable& t = tables[size_t(p)];
        const size_t n = takeFirst != 0 && size_t(takeFirst) < t.size() ? size_t(takeFirst) : t.size();
        std::vector<int> v;
        for (size_t i = 0; i < n; ++i)
            v.push_back(t[i].value);
        std::sort(v.begin(), v.end());
        if (v.empty())
            return std::string();
        values.push_back(v);
    }
    std::string text;
    std::vector<size_t> at(size_t(groupSize), 0);
    long long written = 0;
    for (;;) {
        for (int p = 0; p < groupSize; ++p)
            text += std::to_string(values[size_t(p)][at[size_t(p)]]);
        text += ' ';
        if (columns > 0 && ++written % columns == 0)
            text += "\r\n";
        int p = groupSize - 1;
        while (p >= 0 && ++at[size_t(p)] == values[size_t(p)].size())
            at[size_t(p--)] = 0;
        if (p < 0)
            break;
    }
    return text;
}

GroupLayout LayoutOf(bool ordered, int groupSize) {
    if (ordered && groupSize == 2)
        return LAYOUT_ORDERED2;
    if (ordered && groupSize == 3)
        return LAYOUT_ORDERED3;
    return LAYOUT_BOX;
}

namespace {
std::vector<GroupTable> TablesOf(GroupLayout layout) {
    switch (layout) {
    case LAYOUT_ORDERED2:
        return {GT_FIRST, GT_SECOND, GT_PAIR};
    case LAYOUT_ORDERED3:
        return {GT_FIRST, GT_SECOND, GT_THIRD, GT_HT, GT_HU, GT_TU, GT_TRIPLE};
    default:
        return {GT_SINGLE, GT_PAIR, GT_TRIPLE};
    }
}
int SizeOf(GroupTable t) {
    switch (t) {
    case GT_SINGLE:
    case GT_FIRST:
    case GT_SECOND:
    case GT_THIRD:
        return 10;
    case GT_TRIPLE:
        return 1000;
    default:
        return 100;
    }
}
} // namespace

bool CountGroups(const char* text, int groupSize, GroupLayout layout, int order, GroupTables* tables) {
    const std::vector<int> digits = Digits(text);
    if (groupSize < 1 || digits.size() < size_t(groupSize))
        return false;
    const std::vector<GroupTable> filled = TablesOf(layout);
    for (GroupTable t : filled)
        tables->t[t] = ZeroTable(SizeOf(t));
    tables->groups = int(digits.size() / size_t(groupSize));
    auto add = [&](GroupTable t, int v) { tables->t[t][size_t(v)].count++; };
    for (int g = 0; g < tables->groups; ++g) {
        std::vector<int> d(digits.begin() + g * groupSize, digits.begin() + (g + 1) * groupSize);
        if (layout == LAYOUT_ORDERED2) {
            add(GT_FIRST, d[0]);
            add(GT_SECOND, d[1]);
            add(GT_PAIR, 10 * d[0] + d[1]);
        } else if (layout == LAYOUT_ORDERED3) {
            add(GT_FIRST, d[0]);
            add(GT_SECOND, d[1]);
            add(GT_THIRD, d[2]);
            add(GT_HT, 10 * d[0] + d[1]);
            add(GT_HU, 10 * d[0] + d[2]);
            add(GT_TU, 10 * d[1] + d[2]);
            add(GT_TRIPLE, 100 * d[0] + 10 * d[1] + d[2]);
        } else {
            std::sort(d.begin(), d.end());
            const size_t n = d.size();
            for (size_t i = 0; i < n; ++i) {
                add(GT_SINGLE, d[i]);
                for (size_t j = i + 1; j < n; ++j) {
                    add(GT_PAIR, 10 * d[i] + d[j]);
                    for (size_t k = j + 1; k < n; ++k)
                        add(GT_TRIPLE, 100 * d[i] + 10 * d[j] + d[k]);
                }
            }
        }
    }
    for (GroupTable t : filled)
        Finish(tables->t[t], order);
    return true;
}

namespace {
struct ReportWriter {
    const GroupReportOptions& o;
    std::string text;
    int width = 1;
    bool filtering;

    bool Passes(int value, int digits) const {
        if (!filtering)
            return true;
        bool holds = false;
        for (int i = 0; i < digits; ++i, value /= 10)
            holds = holds || o.filterDigits.find(char('0' + value % 10)) != std::string::npos;
        return o.keep ? holds : !holds;
    }

    // Entries of one table; code sections (digits > 1) are filtered.
    void Section(const CountTable& t, int digits, const std::function<std::string(int)>& format) {
        const bool code = digits > 1;
        bool started = false;
        int runCount = 0;
        size_t runStart = 0;
        bool runHasEntry = false;
        for (const ValueCount& e : t) {
            if (!o.hideCounts && (!started || e.count != runCount)) {
                if (code && started && !runHasEntry)
                    text.resize(runStart);
                TrimBlanks(text);
                runStart = text.size();
                char line[64];
                std::snprintf(line, sizeof line, "\r\n【%*d次】  ", width, e.count);
                text += line;
                runCount = e.count;
                runHasEntry = false;
                started = true;
            }
            if (code && !Passes(e.value, digits))
                continue;
            text += format(e.value);
            runHasEntry = true;
        }
        if (!o.hideCounts && code && started && !runHasEntry)
            text.resize(runStart);
    }
};
} // namespace

std::string NumberGroupReport(const GroupTables& tables, const GroupReportOptions& o) {
    ReportWriter w{o, std::string(), 1, o.filterDigits.find_first_of("0123456789") != std::string::npos};
    int largest = 0;
    for (GroupTable t : TablesOf(o.layout))
        for (const ValueCount& e : tables.t[t])
            largest = std::max(largest, e.count);
    w.width = int(std::to_string(largest).size());
    w.text = "\r\n" + Fmt("共有%d个%d码串，统计结果如下：", tables.groups, o.groupSize) + "\r\n";
    std::string& s = w.text;
    const bool star = o.star, shown = !o.hideCounts;
    auto f = [](const char* format) { return [format](int v) { return Fmt(format, v); }; };
    auto f2 = [](const char* format) { return [format](int v) { return Fmt(format, v / 10, v % 10); }; };
    if (o.layout == LAYOUT_BOX) {
        if (!w.filtering) {
            s += "\r\n单码：\r\n";
            w.Section(tables.t[GT_SINGLE], 1, f("%d "));
            TrimBlanks(s);
        }
        s += "\r\n\r\n";
        s += "\r\n两码：\r\n";
        w.Section(tables.t[GT_PAIR], 2, f("%02d "));
        TrimBlanks(s);
        if (o.groupSize > 2) {
            s += "\r\n\r\n";
            s += "\r\n三码：\r\n";
            w.Section(tables.t[GT_TRIPLE], 3, f("%03d "));
        }
    } else if (o.layout == LAYOUT_ORDERED2) {
        if (!w.filtering) {
            s += shown ? "\r\n单码：\r\n" : "\r\n单码：";
            s += shown ? "\r\n十位：" : "\r\n\r\n十位：\r\n";
            w.Section(tables.t[GT_FIRST], 1, f(star ? "%d* " : "%d "));
            TrimBlanks(s);
            s += shown ? "\r\n\r\n个位：" : "\r\n\r\n个位：\r\n";
            w.Section(tables.t[GT_SECOND], 1, f(star ? "*%d " : "%d "));
            TrimBlanks(s);
        }
        s += shown ? "\r\n\r\n\r\n两码：\r\n" : "\r\n\r\n\r\n两码：\r\n";
        w.Section(tables.t[GT_PAIR], 2, f("%02d "));
    } else {
        if (!w.filtering) {
            s += shown ? "\r\n单码：\r\n" : "\r\n单码：";
            s += shown ? "\r\n百位：" : "\r\n\r\n百位：\r\n";
            w.Section(tables.t[GT_FIRST], 1, f(star ? "%d** " : "%d "));
            TrimBlanks(s);
            s += shown ? "\r\n\r\n十位：" : "\r\n\r\n十位：\r\n";
            w.Section(tables.t[GT_SECOND], 1, f(star ? "*%d* " : "%d "));
            TrimBlanks(s);
            s += shown ? "\r\n\r\n个位：" : "\r\n\r\n个位：\r\n";
            w.Section(tables.t[GT_THIRD], 1, f(star ? "**%d " : "%d "));
            TrimBlanks(s);
        }
        s += shown ? "\r\n\r\n\r\n两码：\r\n" : "\r\n\r\n\r\n两码：";
        s += shown ? "\r\n百位十位：" : "\r\n\r\n百位十位：\r\n";
        w.Section(tables.t[GT_HT], 2, f(star ? "%02d* " : "%02d "));
        TrimBlanks(s);
        s += shown ? "\r\n\r\n百位个位：" : "\r\n\r\n百位个位：\r\n";
        if (star)
            w.Section(tables.t[GT_HU], 2, f2("%d*%d "));
        else
            w.Section(tables.t[GT_HU], 2, f("%02d "));
        TrimBlanks(s);
        s += shown ? "\r\n\r\n十位个位：" : "\r\n\r\n十位个位：\r\n";
        w.Section(tables.t[GT_TU], 2, f(star ? "*%02d " : "%02d "));
        TrimBlanks(s);
        s += "\r\n\r\n\r\n三码：\r\n";
        w.Section(tables.t[GT_TRIPLE], 3, f("%03d "));
    }
    TrimBlanks(s);
    return s;
}
