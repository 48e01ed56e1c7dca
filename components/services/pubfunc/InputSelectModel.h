#pragma once
#include <vector>
#include "platform/CString.h"

namespace zovother {

struct InputSelectItem {
    CString text;    // what the item cell shows
    int checked = 0;
    int value = 0;   // the number, or the item's index for pattern kinds
    CString output;  // written for the item when ticked
};

struct InputSelectGroup {
    CString label;
    std::vector<int> values;  // item values the group covers
};

// The items and groups of one input-selection list, built from its kind, with the pre-selection
// from a typed text and the result text. The dialog shows and toggles them.
class CInputSelectModel {
public:
    // Reads DATATYPE, ITEMTEXT and NAMETYPE of the section key and builds the lists; false when
    // the file or section is missing or DATATYPE is below 1 (a damaged file).
    bool Load(const char* iniPath, const char* key);
    void Build(int kind, const CString& itemText, int nameType);
    // Ticks the items the text names; returns the messages to show, in order.
    std::vector<CString> Preselect(const CString& text, int numbersPerDraw = 3);

    void SetItem(int index, int state);
    // Column c (0-based) and row r (0-based) of the item grid.
    void SetColumn(int column, int state);
    void SetRow(int row, int state);
    void SetGroup(int group, int state);
    void SetAll(int state);
    // The outputs of the ticked items, comma-separated, in item order.
    CString ResultText() const;
    int CheckedCount() const;

    int kind = 0;
    int perRow = 0;
    int rows = 0;
    int groupColumns = 0;
    int groupRows = 0;
    std::vector<InputSelectItem> items;
    std::vector<InputSelectGroup> groups;

private:
    void AddNumbers(const std::vector<int>& values);
    void AddGroups(const std::vector<const char*>& labels, int columns, int groupRowCount);
    void AddPatterns(const CString& itemText, int labelCount, int codeBase);
    int FindValue(int value) const;
};

}  // namespace zovother
