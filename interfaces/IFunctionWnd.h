#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
struct MSG;

// Item data of the picking application's function tree: the feature a tree item opens. Items
// that only group others carry 0, the root FUNC_ROOT; leaves below the skip-list node carry a
// SkipItemId, which reaches the skip-list window as subId.
using FunctionId = DWORD;
using SkipItemId = DWORD;
enum : FunctionId {
    FUNC_GROUP = 0,
    FUNC_FILTER = 1,          // "Filter.dll" IFilterWnd, kept hidden when left
    FUNC_SKEW_SEARCH = 4,     // "Skip.dll" ISkip
    FUNC_VERT_STAT = 5,       // "Query.dll" IVertStat
    FUNC_CODE_QUERY = 6,      // "Query.dll" ICodeQuery
    FUNC_STAM_QUERY = 7,      // "Query.dll" IStamQuery
    FUNC_STATE_TABLE = 9,     // "Query.dll" IStateTable
    FUNC_CODE_XSXK = 10,      // "Skip.dll" ICodeXSXK
    FUNC_SMART_FIRST = 48,    // 48-54 "TriSmart.dll" ITriSmart, one component per id
    FUNC_SMART_LAST = 54,
    FUNC_SMART2 = 55,         // "TriSmart2.dll" ITriSmart2
    FUNC_TOOL_GUIDE = 80,     // 80-84, 86, 87 "TriTool.dll" ITriTool
    FUNC_TOOL_SET = 81,
    FUNC_TOOL_BASE_STAT = 82,
    FUNC_TOOL_GROUP_STAT = 83,
    FUNC_TOOL_CODE_STAT = 84,
    FUNC_TOOL_BASE_PRIZE = 86,
    FUNC_TOOL_EXTRACT = 87,
    FUNC_FORMULA_VERIFY = 96, // 96, 97, 99-101 "Formula.dll"
    FUNC_FORMULA_SEARCH = 97,
    FUNC_IN_DEVELOPMENT = 98, // no component: "该功能正在开发中"
    FUNC_FORMULA_FILTER = 99,
    FUNC_MY_FORMULA = 100,
    FUNC_CANDIDATE = 101,
    FUNC_SKIP_LIST = 0x80000002u, // "Skip.dll" ISkip, opened on a SkipItemId
    FUNC_ROOT = 0xFFFFFFFFu,
};

// Source of a ticket set sent with WM_FUNCWND_SENDCODES. The picking frame releases the sets of
// sources 10-12 after passing them on; the sender keeps the others.
enum CodeSource : int {
    CODESRC_TRANSFER = 1,
    CODESRC_SKIP = 10,
    CODESRC_SMART = 11,
    CODESRC_TOOLS = 12,
};

// wParam of WM_PICK_TRANSFER.
enum : int {
    PICK_TRANSFER_CODES = 100,      // lParam: a code-set handle (CodeSetHandle.h) the sender owns
    PICK_TRANSFER_CONDITIONS = 200, // lParam 0: the picked-condition window's rows
};

// The shape of every feature window the picking application hosts in its view. Created by key
// through IZovMain::CreateInstance, released through IZovMain::ReleaseInstance, all on the
// picking thread. Each feature interface (IFilterWnd, ISkip, IVertStat, ...) derives from this
// one alone, so the pointer QueryInterface hands out is an IFunctionWnd*.
//
// A window belongs to the lottery setting that is current at its first Initialize. Whatever it
// publishes (the filter window's result entry of configuration item 122) is for that lottery,
// and its destruction withdraws exactly that, also when another lottery is current by then: the
// frame destroys the windows of an evicted setting while the newly opened one is current.
class IFunctionWnd : public IComponent {
public:
    // Right after creation and again on every later selection of a tree item with the same id:
    // the first call builds the window as a child of parent (it may stay hidden), later calls
    // reuse it and switch to the new subId (the SkipItemId under the skip-list node, else 0).
    virtual int Initialize(IZovMain* host, HWND parent, FunctionId id, int subId) = 0;
    // 5 after creation or reselection, 0 when the user leaves the window.
    virtual int Show(int nCmdShow) = 0;
    // Does nothing; never called.
    virtual void Reserved() = 0;
    // The window; the frame moves it over the whole client area of parent.
    virtual HWND GetHwnd() = 0;
    // Non-zero when the window handled the message (dialog keys, tool tips).
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    // Recompute after the draw data changed.
    virtual void Refresh() = 0;

protected:
    ~IFunctionWnd() override = default;
};
