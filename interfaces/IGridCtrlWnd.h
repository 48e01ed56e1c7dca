#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class ICodeData;
class IConditionOrder;
struct CodeBlock;

inline ComponentKey GridCtrlWndKey() {
    return ComponentKey::Make("Filter.dll", "IGridCtrlWnd");
}

// IFilterWnd::GetPane, low byte.
enum FilterPane : int {
    FILTER_PANE_MAKECODE = 1,
    FILTER_PANE_FIXED = 2,
    FILTER_PANE_COMBINED = 3,
    FILTER_PANE_RESULT_GRID = 4,
    FILTER_PANE_RECYCLE_GRID = 5,
};

// A ticket grid window of the filter main window. Operations in their fixed order.
class IGridCtrlWnd : public IComponent {
public:
    virtual int Initialize(IZovMain* host, ICodeData* codes, HWND parent, int isResult) = 0;
    virtual void DestroyWindow() = 0;
    virtual HWND GetHwnd() = 0;
    virtual ICodeData* GetCodeData() = 0;
    virtual void Refresh(int saveUndo) = 0;
    virtual void LoadText(const char* text, int replace) = 0;
    virtual void SetConditionOrder(IConditionOrder* order) = 0;
    // Only a grid that keeps its tickets with condition files takes or fills a block.
    virtual void SetCodes(const CodeBlock* block) = 0;
    virtual void GetCodes(CodeBlock* out) = 0;

protected:
    ~IGridCtrlWnd() override = default;
};
