#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "interfaces/IGrid.h"
#include "platform/Types.h"

class CWnd;
class IZovMain;
struct RECT;
struct SIZE;

inline ComponentKey VezadGridCtrlKey() {
    return ComponentKey::Make("ZovGrid.dll", "IVezadGridCtrl");
}

// A child window showing painted grids side by side, scrolled together, with one selected row
// across all of them; clicks in a forecast row toggle the forecast mark of the grid hit.
// Operations in their fixed order.
class IVezadGridCtrl : public IComponent {
public:
    virtual BOOL Create(IZovMain* host, const RECT* rect, CWnd* parent, UINT id) = 0; // 2
    virtual void Destroy() = 0;                                                       // 3
    virtual HWND GetHwnd() = 0;                                                       // 4
    virtual void MoveWindow(const RECT* rect) = 0;                                    // 5
    virtual void GetWindowRect(RECT* out) = 0;                                        // 6
    virtual int GetGridCount() = 0;                                                   // 7
    virtual IGrid* GetGrid(int index) = 0;                                            // 8
    // A grid the caller keeps owning; -1 when memory ran out.
    virtual int AddGrid(IGrid* grid) = 0;                // 9
    virtual BOOL InsertGrid(int index, IGrid* grid) = 0; // 10
    virtual void RemoveGrid(int index) = 0;              // 11: a grid made here is released
    virtual void RemoveAllGrids() = 0;                   // 12
    // Trend or distribution grid made through the host with every style bit on; null otherwise.
    virtual IGrid* CreateGrid(const ComponentKey* key, int rows, int cols) = 0; // 13
    virtual void ReleaseGrid(IGrid* grid) = 0;                                  // 14
    virtual void Redraw() = 0;                                                  // 15
    // pos -1: the bar's last position; 0 when that bar is hidden.
    virtual BOOL SetScrollPos(BOOL vertical, int pos) = 0; // 16
    virtual int GetScrollPos(BOOL vertical) = 0;           // 17: -1 while hidden
    virtual int GetScrollLimit(BOOL vertical) = 0;         // 18: -1 while hidden
    virtual SIZE* GetFitSize(SIZE* out, int minWidth, int minHeight, int maxWidth, int maxHeight) = 0; // 19

protected:
    ~IVezadGridCtrl() override = default;
};
