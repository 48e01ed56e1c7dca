#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class IZovFilter;
class CUIntArray;
struct MSG;

inline ComponentKey ConPickWndKey() {
    return ComponentKey::Make("ZovFlt.dll", "IConPickWnd");
}

// Pick codes below 0x10000 that statistics windows give instead of a ConditionItemCode.
enum PickKind : int {
    PICK_SINGLE_1 = 4097, // 4097-4099 单选1-3码
    PICK_GROUP_1 = 4100,  // 4100-4102 组选1-3码
    PICK_NUMBER_A = 4145, // 4145-4153 号码1-9
    PICK_NUMBER_B = 4161, // 4161-4169 号码1-9
    PICK_CODES_A = 4177,  // 4177-4188 2-13码
    PICK_CODES_B = 4193,  // 4193-4200 2-9码
    PICK_CUSTOM_COMBINATION = 4208,
    PICK_CUSTOM_COMPOUND = 4209,
    PICK_CUSTOM_NUMBERS = 4210,
};

// The picked-condition window (host service 8, created by the host on first request): one
// window per lottery setting, its rows kept in a pick file of the Temp folder.
class IConPickWnd : public IComponent {
public:
    // The window argument is not used; selects the window of the current setting.
    virtual int Initialize(IZovMain* host, HWND window) = 0;
    // Shows or hides the window (SW_SHOW / SW_HIDE) and brings it to the top.
    virtual void Show(int nCmdShow) = 0;
    // Destroys every window, last made first; each writes its pick file.
    virtual void DestroyWindows() = 0;
    // Its window, or 0 when it has none.
    virtual HWND GetHwnd() = 0;
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    // values and text may be null; with update a row of the same code and keep takes them.
    // 1, or 0 without a current window or memory.
    virtual int AddPickedCondition(int code, int keep, const CUIntArray* values, const char* text, int extra,
                                   int update) = 0;
    // The rows of the current window as one new group of filter; 1 on success.
    virtual int TransferToFilter(IZovFilter* filter) = 0;
    // Makes the window of the current lottery setting current.
    virtual void SelectWindow() = 0;

protected:
    ~IConPickWnd() override = default;
};
