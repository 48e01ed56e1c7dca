#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class ICodeData;

inline ComponentKey EditorCodeWndKey() {
    return ComponentKey::Make("Filter.dll", "IEditorCodeWnd");
}
inline ComponentKey EditorSimpWndKey() {
    return ComponentKey::Make("Filter.dll", "IEditorSimpWnd");
}

// The number editor page of the filter window as a component for any host window.
class IEditorCodeWnd : public IComponent {
public:
    // Creates the page as a child of parent and shows it; 1.
    virtual int Initialize(IZovMain* host, int reserved, HWND parent, int reserved2) = 0;
    virtual HWND GetHwnd() = 0;
    virtual int Reserved() = 0;
    // The tickets as editor text (byShape groups three-digit tickets by shape).
    virtual void PutCodes(ICodeData* codes, int byShape, int replace) = 0;
    virtual void PutText(const char* text, int replace) = 0;

protected:
    ~IEditorCodeWnd() override = default;
};

// Modes of the simple text page.
enum : int { EDITOR_SIMP_TEMP = 1, EDITOR_SIMP_COUNT = 2, EDITOR_SIMP_NUMBERS = 3 };

// The simple text page (temp area, number count) as a component.
class IEditorSimpWnd : public IComponent {
public:
    virtual int Initialize(IZovMain* host, int reserved, HWND parent, int mode) = 0;
    virtual HWND GetHwnd() = 0;
    virtual void PutText(const char* text, int replace) = 0;

protected:
    ~IEditorSimpWnd() override = default;
};
