#pragma once
#include "platform/CString.h"
#include "platform/Types.h"

class CDC;
class CFont;
struct RECT;

// Cell types of a painted grid; others show nothing.
enum : BYTE {
    GRID_CELL_EMPTY = 0,
    GRID_CELL_IMAGE = 1,        // an image of the grid's list, centred
    GRID_CELL_INLINE_TEXT = 16, // + length 1-3
    GRID_CELL_ROW_TEXT = 26,
    GRID_CELL_SHARED_TEXT = 27,
    GRID_CELL_HEAP_TEXT = 31,
    GRID_CELL_INT = 32,      // "%d"; 33-42 "%0*d" with (type - 32) digits
    GRID_CELL_COUNT = 43,    // "%d", the small font from 1000 on
    GRID_CELL_OMISSION = 44, // "%d", shown only with GRID_STYLE_OMISSIONS
    GRID_CELL_FLOAT = 64,    // + 1-4 decimals
    GRID_CELL_INT_PERCENT = 74,
    GRID_CELL_FLOAT_PERCENT = 74, // + 1-4 decimals
};

// Style bits; -1 switches everything on.
enum : int {
    GRID_STYLE_TOP_CAPTIONS = 0x01,
    GRID_STYLE_TOP_TITLE = 0x02,
    GRID_STYLE_FOOT_CAPTIONS = 0x04,
    GRID_STYLE_FOOT_TITLE = 0x08,
    GRID_STYLE_STATISTICS = 0x10,
    GRID_STYLE_OMISSIONS = 0x40,
    GRID_STYLE_TREND_LINES = 0x80,
};

// HitTest answers.
enum : int {
    GRID_HIT_NONE = 0,
    GRID_HIT_TITLE = 0x11,
    GRID_HIT_BODY = 0x101,
    GRID_HIT_CELL = 0x102,
    GRID_HIT_FORECAST = 0x110,
    GRID_HIT_FOOTER = 0x10000001,
};

// GetRect parts.
enum : int { GRID_PART_ALL = 0, GRID_PART_TITLE = 1, GRID_PART_BODY = 2, GRID_PART_FOOTER = 3 };

// Glyph pixels of this colour stay transparent when a grid draws its images.
inline constexpr COLORREF GRID_KEY_COLOUR = 0x0F0000;

// One column of a painted grid; GetColumnTexts answers the record itself. The chart engines read
// a column's number from its caption, the first field.
struct GridColumn {
    char caption[32]; // at most 31 bytes
    char label[3];    // the column's glyph text; non-empty: a forecast and statistics column
    char note[64];
    short width;      // pixels, 0 hides the column
    BYTE separator;   // width of the line after the column
    int data;         // the caller's
    BYTE storageSize; // 0, 4-254 per-row slots, 255 a shared table
    void* storage;    // owned by the grid
};

// A windowless table that paints itself into its host's device context: a title part (title
// and caption rows), a body of cells and a footer (caption row, five statistics rows, title row).
// The code table, trend, distribution and period grids are built on it. Operations in their
// fixed order; the deleting destructor is the last.
class IGrid {
public:
    virtual BOOL Create(int x, int y, int rows, int cols, int style) = 0;
    virtual void Destroy() = 0;
    virtual int GetStyle() = 0;
    virtual void SetStyle(int style) = 0;
    virtual int GetRowCount() = 0;
    virtual int GetColumnCount() = 0;
    virtual void SetRowHeight(int height) = 0; // used by the next Create
    virtual int GetRowHeight() = 0;
    virtual void SetTitle(const char* text, CFont* font, COLORREF color, UINT format) = 0;
    virtual const char* GetTitle() = 0;
    virtual void SetCaptionStyle(CFont* font, COLORREF color, UINT format) = 0;
    virtual void SetColumnTexts(int col, const char* caption, const char* label, const char* note) = 0;
    virtual const GridColumn* GetColumnTexts(int col, char* labelOut, char* noteOut) = 0;
    virtual void SetColumnWidth(int col, short width, BYTE separator) = 0;
    virtual int GetColumnWidth(int col, BYTE* separatorOut) = 0;
    virtual void SetColumnData(int col, int value) = 0;
    virtual int GetColumnData(int col) = 0;
    virtual void SetColumnStorage(int col, BYTE size) = 0;
    virtual void AutoFitColumn(int col) = 0;
    virtual void AutoFitAllColumns() = 0;
    virtual void HideEmptyColumns(int flags, int keep) = 0;
    virtual void EnableForecast(BOOL on) = 0;
    virtual BOOL IsForecastColumn(int col) = 0;
    virtual void DisableStatistics(BOOL on) = 0;
    virtual BOOL IsStatisticsDisabled() = 0;
    virtual void ShowStatistics(BOOL show) = 0;
    virtual void Draw(CDC* dc) = 0;
    virtual int HitTest(int x, int y, int* row, int* col) = 0;
    virtual void SetFonts(CFont* f1, CFont* f2, CFont* f3) = 0;
    virtual void SetSecondaryNumberStyle(COLORREF color, CFont* font) = 0;
    virtual void SetBorder(int width, COLORREF color, int style) = 0;
    virtual void SetGridLines(int width, COLORREF color, int style) = 0;
    virtual int GetForecastRow() = 0;
    virtual int GetSelectedRow() = 0;
    virtual RECT* GetRect(RECT* out, int part) = 0;
    virtual void GetClassName(CString* out) = 0;
    virtual void SetBackground(COLORREF color, UINT bitmapId, int parts) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual RECT* SetVisibleRect(RECT* oldOut, const RECT* rect) = 0;
    virtual void PinTitleAndFooter(BOOL title, BOOL footer) = 0;
    virtual void SetForecastRow(int row, COLORREF back) = 0;
    virtual void SelectRow(int row, COLORREF back, COLORREF text) = 0;
    virtual int GetCellType(int row, int col) = 0;
    virtual COLORREF GetCellTextColor(int row, int col, int ignored) = 0;
    virtual int GetCellInt(int row, int col, BYTE* typeOut) = 0;
    virtual float GetCellFloat(int row, int col, BYTE* typeOut) = 0;
    virtual const char* GetCellText(int row, int col, BYTE* typeOut) = 0;
    virtual RECT* GetCellRect(RECT* out, int row, int col) = 0;
    virtual void SetCellColors(int row, int col, COLORREF text, COLORREF back) = 0;
    virtual void SetCellText(int row, int col, const char* text) = 0;
    virtual void SetCellInt(int row, int col, int value, BYTE type) = 0;
    virtual void SetCellFloat(int row, int col, float value, BYTE type) = 0;
    virtual void SetCellImage(int row, int col, int image) = 0;
    virtual int AddGlyph(CDC* dc, int width, int height, CString text, COLORREF fill, COLORREF outline,
                         COLORREF textColor) = 0;
    virtual int AddBitmap(UINT bitmapId) = 0;
    virtual void ToggleForecast(int col) = 0;
    virtual ~IGrid() = default;
};
