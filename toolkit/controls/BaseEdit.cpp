#include "toolkit/controls/BaseEdit.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/ToolkitMessages.h"

void CBaseEdit::SetAllowedChars(const char* chars) {
    m_allowed = chars ? chars : "";
    m_allowed.MakeUpper();
}

void CBaseEdit::SetTitle(const char* text) {
    SetWindowText(text ? text : "");
    Invalidate(FALSE);
}

COLORREF CBaseEdit::FrameColour(BOOL enabled) {
    return enabled ? RGB(127, 157, 185) : RGB(201, 199, 186);
}

BOOL CBaseEdit::EnableWindow(BOOL enable) {
    BOOL was = CWnd::EnableWindow(enable);
    Invalidate(FALSE); // the frame takes the state's colour
    return was;
}

BOOL CBaseEdit::PreTranslateMessage(MSG* msg) {
    return CEdit::PreTranslateMessage(msg);
}

void CBaseEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    (void)repeat, (void)flags;
    const bool control = ch < 0x20 || GetKeyState(VK_CONTROL) < 0;
    if (control || m_allowed.IsEmpty()) {
        Default();
        return;
    }
    UINT upper = (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
    // Bytes of double-byte characters are never in an ASCII set and are dropped with the rest.
    if (upper > 0x7F || m_allowed.Find(char(upper)) < 0)
        return;
    const MSG* m = GetCurrentMessage();
    DefWindowProc(WM_CHAR, upper, m ? m->lParam : 0);
}

void CBaseEdit::OnMouseMove(UINT flags, CPoint point) {
    CEdit::OnMouseMove(flags, point);
    CWnd* focus = GetFocus();
    if (focus == this || (focus && IsChild(focus)))
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_INPUTHELPER, (WPARAM)GetDlgCtrlID(), 0);
}

void CBaseEdit::PreSubclassWindow() {
    // The frame is our own; the widget's border would double it.
    ModifyStyleEx(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, 0);
    ModifyStyle(WS_BORDER, 0);
}

void CBaseEdit::OnNcPaint() {
    // The frame is drawn with the client (OnPaint), and this comes at the end of every paint:
    // asking for another paint here would never stop.
}

void CBaseEdit::OnPaint() {
    Default();
    // The frame: outer line in the state's colour, white line inside it.
    CClientDC dc(this);
    CRect r;
    GetClientRect(&r);
    CBrush outer(FrameColour(IsWindowEnabled()));
    dc.FrameRect(&r, &outer);
    r.DeflateRect(1, 1);
    CBrush inner(RGB(255, 255, 255));
    dc.FrameRect(&r, &inner);
}
