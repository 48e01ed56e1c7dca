#pragma once
#include "platform/ListCtrl.h"
#include "toolkit/controls/SkinBars.h"
#include <memory>
#include <vector>

// Skinned report list. Every row carries a record (made on first use): the caller's 32-bit
// item data and, per column, a check byte (0 no box, 16 unchecked, 17 checked) and indexes into
// the list's colour table. The list toggles check cells on clicks, sorts by column and tells the
// parent LVN_SELECTIONCHANGE (-198) after selection changes and toggled check cells.
class CBaseListCtrl : public CListCtrl {
public:
    enum : BYTE { kNoBox = 0, kUnchecked = 16, kChecked = 17 };
    enum : UINT { kVertBarId = 1000, kHorzBarId = 1001 };
    enum : BYTE { SORT_TEXT = 1, SORT_NUMBER = 2, SORT_CHECK = 4, SORT_NONE = 16 };
    // Which click toggles a cell's box: bit 1 on the text, bit 2 on the box, bit 4 anywhere.
    enum : int { CLICK_TEXT = 1, CLICK_BOX = 2, CLICK_CELL = 4 };

    CBaseListCtrl();
    ~CBaseListCtrl() override;

    BOOL SetItemData(int row, DWORD data);
    DWORD GetItemData(int row) const;
    // -1 leaves a colour as it is.
    void SetCellColors(int row, int column, COLORREF text, COLORREF back, COLORREF selectedText);
    BOOL GetCellColors(int row, int column, COLORREF& text, COLORREF& back, COLORREF& selectedText) const;
    void SetCheck(int item, int subItem, BOOL checked, BOOL hasBox = TRUE);
    BOOL GetCheck(int item, int subItem) const;
    BYTE GetCheckByte(int item, int subItem) const;
    void SetColumnCheck(int column, BOOL checked, BOOL hasBox = TRUE);
    void SetSelectionHighlight(BOOL on);
    void SetRowHeight(int height);
    void SetSortType(int column, BYTE type);
    void SetCheckClickMode(int mode) { m_checkClickMode = mode; }
    int GetCheckClickMode() const { return m_checkClickMode; }
    // Sorts rows by a column (what a caption click does); records move with their rows.
    void SortByColumn(int column, bool ascending);

    int GetSelectionMark() const;
    void SelectItem(int item, BOOL select = TRUE);
    void ClearSelection();
    BOOL IsItemSelected(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    void SetRedraw(BOOL redraw = TRUE);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    int GetColorCount() const { return int(m_colours.size()); }

    // A click at a client point, as the mouse gives it: toggles a check cell by the click mode.
    void OnCellClick(int row, int column, CPoint point);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Places, fills and shows the two skinned bars from the list's scrolling.
    void SyncScrollBars();
    CBaseScrollBar& GetVertBar() { return m_bars.Vert(); }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;

private:
    struct Record;
    Record* GetRecord(int row, bool create) const;
    int ColourIndex(COLORREF colour);
    void Notify(int row, int column);
    void RepaintCell(int row);
    LRESULT CustomDraw(NMLVCUSTOMDRAW* cd);
    void DrawCell(NMLVCUSTOMDRAW* cd);
    void MakeScrollBars();
    int RowHeight() const;

    std::vector<COLORREF> m_colours;
    std::vector<BYTE> m_sortTypes;
    std::vector<int> m_sortDirection; // per column: 0 none yet, 1 ascending last, -1 descending last
    std::vector<std::unique_ptr<Record>> m_records; // every record made, freed with the list
    int m_checkClickMode = CLICK_BOX;
    bool m_highlight = true;
    int m_quiet = 0;
    CBitmap m_checkPicture;
    std::unique_ptr<CImageList> m_rowHeightImages;
    CBitmap m_rowHeightBitmap;
    CSkinBarPair m_bars;
    int m_hpos = 0;     // the horizontal offset the bar moved the list by
    CSize m_room{0, 0}; // what the bars take from the rows' area: right, bottom
    bool m_syncing = false;
};
