#pragma once
// The number pad asked for on every edit of a dialog, and what it then covers: a click on a push
// button, check box, radio button or caption button under the pad without a hole is lost.
#include "platform/Dialog.h"
#include "platform/Wnd.h"
#include <functional>
#include <string>

class IInput;

namespace padsweep {

// The pad as the sweep sees it: the service that opens it, its window and where it was put (the
// window gets there once the window manager maps it).
struct Pad {
    IInput* input = nullptr;
    CWnd* window = nullptr;
    std::function<CRect()> placed;
};

// What the sweep found: the pads it opened and, one a line, each control covered without a hole.
struct Findings {
    int pads = 0;
    std::string faults;
};

// A window's text as the suite holds it (GBK).
std::string TextOf(CWnd* w);
// Calls f on every window below the parent, each child before its own children.
void ForEachBelow(CWnd* parent, const std::function<void(CWnd*)>& f);

// Whether a click acts on the control: push buttons, check boxes, radio buttons.
bool IsClickable(CWnd* c);

// The tab control's page chosen as a click on its tab chooses it.
void ChooseTab(CWnd* tab, int page);

// The pad asked for on each edit the window (a dialog, or a frame's page) shows now, as the edit
// asks when the mouse moves over it with the focus (a disabled one as once its check box enables
// it); what the pad covers is looked for in the whole top-level window around it.
void CheckEdits(CWnd* wnd, const Pad& pad, const std::string& where, Findings* out);

// Each page of the window's tab control (or the window without one) checked by CheckEdits, its
// top-level window first where the window manager put it, as the user sees it.
void CheckDialog(CWnd* wnd, const Pad& pad, const std::string& where, Findings* out);

} // namespace padsweep
