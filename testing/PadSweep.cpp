/*
 * Opens the pad on each visible edit and reports the buttons it blocks. CheckDialog waits for the
 * window to settle, then steps through the tab pages and runs CheckEdits on each. CheckEdits
 * focuses an edit, asks for the pad, tests the clickable controls and caption buttons with
 * PadLeavesFree, and hides the pad before the next edit. Counts and fault lines add up in the
 * caller's Findings, so one object can serve several dialogs.
 */
#include "testing/PadSweep.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include <QCoreApplication>
#include <vector>

namespace padsweep {

std::string TextOf(CWnd* w) {
    CString text;
    w->GetWindowText(text);
    return text.str();
}

void ForEachBelow(CWnd* parent, const std::function<void(CWnd*)>& f) {
    for (CWnd* c = parent->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
        f(c);
        ForEachBelow(c, f);
    }
}

namespace {

std::string ClassOf(CWnd* w) {
    char name[64] = {};
    ::GetClassName(w->GetSafeHwnd(), name, sizeof name);
    return name;
}

std::string Text(const CRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}

// Whether a click at r (screen) passes the pad put at padRect: r lies off its window or in one of
// its holes.
bool PadLeavesFree(CWnd* pad, const CRect& padRect, const CRect& r) {
    CRect both;
    if (!both.IntersectRect(&padRect, &r))
        return true;
    CRgn shape;
    // GetWindowRgn copies into an existing region, so an empty one is made first.
    shape.CreateRectRgn(0, 0, 0, 0);
    // A window without a region is solid over its whole rectangle, so any overlap blocks the
    // click.
    if (pad->GetWindowRgn(shape) == RGN_ERROR)
        return false;
    // The region is relative to the window's corner: with the pad at left 100, screen x 120
    // becomes 20.
    both.OffsetRect(-padRect.left, -padRect.top);
    // Every second pixel each way is tested, and one solid hit is enough to count as covered.
    for (int y = both.top; y < both.bottom; y += 2)
        for (int x = both.left; x < both.right; x += 2)
            if (shape.PtInRegion(x, y))
                return false;
    return true;
}

// WS_CHILD is tested as well because GetParent of a popup gives its owner, which must not be
// climbed to.
CWnd* TopLevel(CWnd* w) {
    while (w->GetParent() && (w->GetStyle() & WS_CHILD))
        w = w->GetParent();
    return w;
}

} // namespace

// The button type is a value within the mask, not a flag, so it is compared whole.
bool IsClickable(CWnd* c) {
    return ClassOf(c) == "Button" && c->IsWindowVisible() && (c->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX;
}

void ChooseTab(CWnd* tab, int page) {
    tab->SendMessage(TCM_SETCURSEL, WPARAM(page), 0);
    // TCM_SETCURSEL does not notify the parent, so the selection change that switches the page is
    // sent by hand.
    NMHDR note{tab->GetSafeHwnd(), UINT_PTR(tab->GetDlgCtrlID()), TCN_SELCHANGE};
    tab->GetParent()->SendMessage(WM_NOTIFY, WPARAM(tab->GetDlgCtrlID()), LPARAM(&note));
}

void CheckEdits(CWnd* wnd, const Pad& pad, const std::string& where, Findings* out) {
    CWnd* dlg = TopLevel(wnd);
    // The edits are gathered before any is touched, so opening pads cannot disturb the walk.
    std::vector<CWnd*> edits;
    ForEachBelow(wnd, [&](CWnd* c) {
        if (ClassOf(c) == "Edit" && c->IsWindowVisible())
            edits.push_back(c);
    });
    for (CWnd* edit : edits) {
        const bool enabled = edit->IsWindowEnabled();
        // A disabled window cannot take the focus; the former state is put back at the end of the
        // pass.
        edit->EnableWindow(TRUE);
        edit->SetFocus();
        edit->GetParent()->SendMessage(WM_INPUTHELPER, WPARAM(edit->GetDlgCtrlID()), 0);
        // An edit that opens no pad is neither counted nor checked.
        if (pad.input->IsWindow()) {
            ++out->pads;
            const CRect padRect = pad.placed();
            const auto fault = [&](const std::string& what, const CRect& r) {
                out->faults += where + ", edit " + std::to_string(edit->GetDlgCtrlID()) + ": the pad " +
                               Text(padRect) + " covers " + what + " " + Text(r) + "\n";
            };
            ForEachBelow(dlg, [&](CWnd* b) {
                CRect r;
                // The comma operator fills r before PadLeavesFree reads it.
                if (IsClickable(b) && (b->GetWindowRect(&r), !PadLeavesFree(pad.window, padRect, r)))
                    fault(GbkToUtf8(TextOf(b)), r);
            });
            for (const CRect& r : CSkinCaption::ShownButtons(dlg))
                if (!PadLeavesFree(pad.window, padRect, r))
                    fault("a caption button", r);
            pad.input->Hide();
            // Until the old pad is gone, the next edit's IsWindow test could take it for its own.
            RunEventLoopUntil([&] { return !pad.input->IsWindow(); }, 5000);
        }
        edit->EnableWindow(enabled);
    }
}

void CheckDialog(CWnd* wnd, const Pad& pad, const std::string& where, Findings* out) {
    RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == TopLevel(wnd); }, 5000);
    DesktopSession::Start().Settle();
    QCoreApplication::processEvents();
    CWnd* tab = nullptr;
    ForEachBelow(wnd, [&](CWnd* c) {
        // The first visible tab control in walk order is used, later ones ignored.
        if (!tab && ClassOf(c) == "SysTabControl32" && c->IsWindowVisible())
            tab = c;
    });
    // Without a tab control the loop runs once and the label gets no page number.
    const int pages = tab ? int(tab->SendMessage(TCM_GETITEMCOUNT, 0, 0)) : 1;
    for (int page = 0; page < pages; ++page) {
        if (tab)
            ChooseTab(tab, page);
        CheckEdits(wnd, pad, where + (tab ? " page " + std::to_string(page + 1) : ""), out);
    }
}

} // namespace padsweep
