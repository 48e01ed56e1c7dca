#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

class IZovMain;
class IZovFilter;
class IFilterWnd;
struct MSG;

inline ComponentKey ZovConWndKey() {
    return ComponentKey::Make("ZovFlt.dll", "IZovConWnd");
}

// The kind of condition window IZovConWnd::Create makes.
enum ConWndType : int {
    CONWND_GROUPS = 1,        // group list (engine mode 1)
    CONWND_GROUPS_DETAIL = 2, // group list and the conditions of the selected group (mode 1)
    CONWND_FIXED_LIST = 3,    // fixed-condition list (mode 0)
    CONWND_FIXED_BUTTONS = 4, // condition buttons above the fixed-condition list (mode 0)
};
// Added to a type: the modal fixed-condition dialog; Create answers 1 for OK.
inline constexpr int CONWND_MODAL = int(0x80000000u);

// Sent to every registered condition window of one lottery kind when the condition-button
// settings changed (wParam 0, lParam 0).
enum : unsigned { WM_CONWND_REBUILD = 4607 };

// A condition window bound to one filter engine: the list of groups or of fixed conditions,
// condition buttons, the overall tolerance and, with an owner, an autosave file in the Temp
// folder. Operations in their fixed order.
class IZovConWnd : public IComponent {
public:
    virtual int Initialize(IZovMain* host, HWND parent) = 0;
    // The previous visibility.
    virtual int Show(int nCmdShow) = 0;
    virtual HWND GetHwnd() = 0;
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    // 1 created, 0 failed; with CONWND_MODAL 1 when the dialog ended with OK.
    virtual int Create(int type, const RECT* rect, IFilterWnd* owner) = 0;
    virtual void Move(const RECT* rect) = 0;
    // Stores the tolerance box's text (unparsed) and switch into the engine.
    virtual void CommitTolerance() = 0;
    // 0 when a filter is bound already; a bound filter is never released by the window.
    virtual int SetFilter(IZovFilter* filter) = 0;
    virtual IZovFilter* GetFilter() = 0;
    // Re-reads the engine into the lists; the autosave is written later.
    virtual void Refresh() = 0;

protected:
    ~IZovConWnd() override = default;
};
