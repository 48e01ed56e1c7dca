#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class CWnd;

inline ComponentKey ProgressComponentKey() { return ComponentKey::Make("ZovOther.dll", "IProgress"); }

// A modeless progress dialog driven by a long operation on the caller's thread. The calls that
// move the bar keep the screen painted and report whether the user confirmed a cancel.
// Needs no host; every call on the thread that called Create.
class IProgress : public IComponent {
public:
    // Shows the dialog; confirmCancel offers the cancel button, guarded by a question. 1.
    virtual int Create(const char* title, BOOL confirmCancel) = 0;
    virtual void Close() = 0;
    // The dialog as a parent window; null when it does not exist.
    virtual CWnd* GetDialog() = 0;
    virtual void Move(int x, int y) = 0;
    virtual void SetText(const char* text) = 0;
    virtual void SetRange(int max) = 0;
    // -1 when the dialog does not exist.
    virtual int GetRangeMax() = 0;
    // 0 when cancelled (nothing else done); 1 otherwise.
    virtual int SetPos(int pos) = 0;
    // -1 when the dialog does not exist.
    virtual int GetPos() = 0;
    virtual void SetStep(int step) = 0;
    // 0 when cancelled; 1 otherwise. Never passes the upper limit.
    virtual int StepIt() = 0;
    // The cancelled flag.
    virtual int PumpMessages() = 0;
    virtual void Destroy(int flags) = 0;

protected:
    ~IProgress() override = default;
};
