#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class CWnd;
class IZovMain;
struct MSG;

inline ComponentKey InputComponentKey() { return ComponentKey::Make("ZovOther.dll", "IInput"); }

// keySet values of IInput::Create besides packed ranges (high byte top, low byte bottom).
enum : int {
    INPUT_KEYS_DIGITS = -0xFFFF,   // 0-9, "-" and ","
    INPUT_KEYS_LOTTERY = -0xFFF0,  // the open lottery's numbers, "-" and ","
};

// The popup number pad (host service 3): key buttons below an edit that type into it.
// Order of use: Create, then AddKey / SetAutoSeparator / SetFreeInput / SetKeyLayout, then
// Show. The pad closes itself when the mouse leaves both the pad and the edit.
class IInput : public IComponent {
public:
    virtual int Initialize(IZovMain* host, int unused) = 0;
    // Lays the keys out and shows the pad; the previous focus window.
    virtual CWnd* Show(int nCmdShow) = 0;
    virtual void Hide() = 0;
    // The module's message filter; nonzero when the message was handled.
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    // A non-null text replaces the separator; groupWidth 0 switches it off. Returns groupWidth.
    virtual int SetAutoSeparator(const char* text, int groupWidth) = 0;
    // At most 50 keys; insertText is cut to 7 bytes.
    virtual void AddKey(const char* caption, const char* insertText) = 0;
    virtual BOOL IsWindow() = 0;
    // keyword: the input-helper keyword of the edit (its help section), or null.
    virtual BOOL Create(HWND parent, CWnd* targetEdit, const char* keyword, int keySet) = 0;
    virtual void Reserved(int a, int b, int c) = 0;
    // rows 0 keeps perRow; otherwise the keys are spread over rows. Returns the key count.
    virtual int SetKeyLayout(int perRow, int rows) = 0;
    virtual void SetFreeInput(BOOL on) = 0;
    virtual void Destroy(int flags) = 0;

protected:
    ~IInput() override = default;
};
