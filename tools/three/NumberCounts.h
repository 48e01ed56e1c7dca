#pragma once
#include <string>
#include <vector>

// One value of a count list and how often it occurred.
struct ValueCount {
    int value;
    int count;
};
using CountTable = std::vector<ValueCount>;

// Number statistics: the digits of text cut into items of one or two digits, item i belonging
// to position i mod groupSize. False (tables untouched) with fewer digits than one group.
bool CountPositions(const char* text, bool singleDigit, int groupSize, bool ascending,
                    std::vector<CountTable>* tables);
// The report of the number statistics window.
std::string NumberStatReport(const std::vector<CountTable>& tables, bool singleDigit, int takeFirst,
                             int columns);
// "组号": every combination of the leading values of the positions, position 1 outermost.
// How many tickets ComposeTickets would write.
long long ComposedCount(const std::vector<CountTable>& tables, int groupSize, int takeFirst);
std::string ComposeTickets(const std::vector<CountTable>& tables, int groupSize, int takeFirst, int columns);

// Number-group statistics: the nine tables and the layout they were filled in.
enum GroupLayout { LAYOUT_BOX = 0, LAYOUT_ORDERED2 = 2, LAYOUT_ORDERED3 = 3 };
enum GroupTable {
    GT_SINGLE,
    GT_PAIR,
    GT_TRIPLE,
    GT_FIRST,
    GT_SECOND,
    GT_THIRD,
    GT_HT,
    GT_HU,
    GT_TU,
    GT_COUNT
};
struct GroupTables {
    CountTable t[GT_COUNT];
    int groups = 0;
};
GroupLayout LayoutOf(bool ordered, int groupSize);
// order 0 value order, 1 counts ascending, 2 counts descending.
bool CountGroups(const char* text, int groupSize, GroupLayout layout, int order, GroupTables* tables);
struct GroupReportOptions {
    int groupSize = 3;
    GroupLayout layout = LAYOUT_BOX;
    bool star = false;
    bool hideCounts = false;
    std::string filterDigits; // "0"-"9" of the filter box
    bool keep = true;         // 保留
};
std::string NumberGroupReport(const GroupTables& tables, const GroupReportOptions& options);
