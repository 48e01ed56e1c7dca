#pragma once
#include "interfaces/IZovGridCtrl.h"
#include "platform/Geometry.h"
#include "platform/Types.h"
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The records of the general grid control. They live in memory only, so they are native structs:
// a cell keeps what a caller stores and reads back (colours, type, value), with a full-width
// pointer where the value is a text or a group.

// A cell: colours by palette index + 1 (0 = default), the selection bit in bit 7 of the
// background byte, the type and its 4-byte value or text pointer.
struct GridCtrlCell {
    BYTE text = 0;
    BYTE back = 0; // bits 0-6 palette index + 1, bit 7 selected
    BYTE type = GRIDCTRL_CELL_EMPTY;
    union {
        char inlineText[4];     // types 17-19: the bytes and their NUL
        const char* storedText; // 26, 27: in the column's storage
        char* heapText;         // 31: owned by the cell
        int32_t intValue;       // 32-42
        float floatValue;       // 65-78
        GridCtrlGroup* group;   // 128, 129
        void* raw = nullptr;
    };

    enum : BYTE { kSelected = 0x80, kBackMask = 0x7F };
    BYTE TypeClass() const { return type & 0xF0; }
    bool IsText() const { return TypeClass() == 0x10; }
    bool IsSelected() const { return (back & kSelected) != 0; }
};

struct GridCtrlRow {
    BYTE height = 20; // 0 hides the row
    int32_t data = 0;
    BYTE marked = 0;  // marked for deletion (the cells stay reachable until they are released)
    int32_t slot = 0; // this row's slot in per-row text buffers; travels with the row
    GridCtrlCell* cells = nullptr;
};

// Unsigned byte order, as the shared tables and sorting compare texts.
struct GridTextLess {
    bool operator()(const std::string& a, const std::string& b) const { return a < b; }
};

struct GridCtrlColumn {
    char caption[65] = {};
    uint16_t width = 80; // 0 hides the column; 0xFFFF marks it for deletion
    BYTE selectionColoursOff = 0;
    BYTE align = GRIDCTRL_ALIGN_CENTER;
    BYTE captionAlign = GRIDCTRL_ALIGN_CENTER;
    int32_t data = 0;
    BYTE sortState = GRIDCTRL_SORT_NONE;
    BYTE excluded = 0;
    int32_t textLength = 0;                        // as last measured
    bool measured = false;                         // textLength holds for the cells as they are
    BYTE storageSize = 0;                          // 0, 4-254 or GRIDCTRL_STORE_SHARED
    std::unique_ptr<char[]> buffer;                // storage 4-254: slots x (size + 1)
    std::unique_ptr<std::set<std::string>> shared; // storage 255: distinct texts, node-stable
};

struct GridCtrlDrawItem {
    enum : BYTE { kCell = 0, kFixed = 1, kCaption = 2 };
    BYTE kind = kCell;
    int32_t row = -1;
    int32_t col = 0;
    RECT rect{};
};

struct GridSortKey {
    int32_t column;
    int32_t ascending;
};

struct GridCtrlGroup {
    BYTE kind = 0;  // 1 rows, 0 columns
    BYTE state = 0; // 0 collapsed, else expanded
    int32_t first = 0, last = 0;
    int32_t buttonRow = 0, buttonCol = 0;
    COLORREF line = 0x0000FF;
    COLORREF fill = 0xBFBFBF;
    char caption[32] = {};
    std::vector<uint16_t> savedSizes; // heights or widths of first..last when added
};

// The order of CompareCells: classes first (group buttons, floats, integers, texts, empty), then
// by value; two group buttons give -1 either way and an unordered float pair -1.
int CompareGridCells(const GridCtrlCell& a, const GridCtrlCell& b);
// The same order made strict and weak for sorting: two group buttons compare equal and a NaN
// float sorts after every number (equal to another NaN), so std::sort never meets a
// contradiction.
int CompareGridCellsForSort(const GridCtrlCell& a, const GridCtrlCell& b);
