#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class IFilterWnd;
struct MSG;

inline ComponentKey ZaruzeKey() {
    return ComponentKey::Make("Zaruze.dll", "IZaruze");
}

// The number-picking application (module Zaruze, host service 6), driven by the host's picking
// thread. Declared with what the host relies on; the picking application's owner completes it.
class IZaruze : public IComponent {
public:
    // 1 when ready to show; 0 makes the host end the picking thread.
    virtual int Initialize(IZovMain* host, HWND launcher) = 0;
    virtual void Show(int nCmdShow) = 0;
    // Posts the frame's close; the thread ends when the frame has closed.
    virtual void Close() = 0;
    // The frame, valid from module load on; 0 when it does not exist.
    virtual HWND GetHwnd() = 0;
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    // Host notifications 2, 0, 1 and 3; each returns when the frame has handled it.
    virtual int OnDataChanged() = 0;
    virtual int OnLotteryClosing() = 0;
    virtual int OnLotteryChanged() = 0;
    virtual int OnSettingsChanged() = 0;
    virtual IFilterWnd* GetFilterWnd() = 0;

protected:
    ~IZaruze() override = default;
};
