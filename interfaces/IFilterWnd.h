#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class ICodeData;
class IConditionOrder;
class CString;
class CWnd;
struct CodeBlock;
struct MSG;

inline ComponentKey FilterWndKey() {
    return ComponentKey::Make("Filter.dll", "IFilterWnd");
}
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

// The filter main window. The first eight operations are the function-window shape.
class IFilterWnd : public IComponent {
public:
    virtual int Initialize(IZovMain* host, HWND parent, int functionId, int subId) = 0;
    virtual int Show(int nCmdShow) = 0;
    virtual void Reserved() = 0;
    virtual HWND GetHwnd() = 0;
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    virtual void Refresh() = 0;
    // FilterPane in the low byte; the component (IZovConWnd, IGridCtrlWnd, ...) or null.
    virtual void* GetPane(int which) = 0;
    virtual CWnd* GetPage(int which) = 0;
    // which 1: the editor page's text; any other value 0 with out untouched.
    virtual int GetEditorText(int which, CString* out) = 0;

protected:
    ~IFilterWnd() override = default;
};
