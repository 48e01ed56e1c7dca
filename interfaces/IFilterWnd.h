#pragma once
#include "interfaces/IFunctionWnd.h"
#include "platform/CString.h"

class CWnd;

inline ComponentKey FilterWndKey() { return ComponentKey::Make("Filter.dll", "IFilterWnd"); }

// The filter main window (module Filter, function window 1): the function-window shape and the
// panes other components reach through IZaruze::GetFilterWnd. The destructor withdraws the
// window's published result entry of its own lottery (see IFunctionWnd).
class IFilterWnd : public IFunctionWnd {
public:
    // Low byte of which: 1 number making, 2 fixed conditions, 3 combined conditions, 4 result
    // grid, 5 recycle grid; else null.
    virtual void* GetPane(int which) = 0;
    // Low byte of which: 1 editor page, 2 number-count page, 3 temp-area page; else null.
    virtual CWnd* GetPage(int which) = 0;
    // which 1: the editor page's text, 1; any other value: 0 with out untouched.
    virtual int GetEditorText(int which, CString* out) = 0;

protected:
    ~IFilterWnd() override = default;
};
