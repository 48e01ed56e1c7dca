#include "toolkit/controls/BaseRadioButton.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/ToolkitMessages.h"

void CBaseRadioButton::SetCheck(int state, BOOL redraw) {
    if (state) {
        CWnd* parent = GetParent();
        for (CWnd* c = parent ? parent->GetNextDlgGroupItem(this) : nullptr; c && c != this;
             c = parent->GetNextDlgGroupItem(c))
            c->SendMessage(WM_RADIO_GROUPCLEAR, 0, 0);
    }
    CBaseCheckBox::SetCheck(state, redraw);
}

void CBaseRadioButton::OnClicked() {
    if (!m_check)
        SetCheck(1, TRUE);
    NotifyClicked();
}

LRESULT CBaseRadioButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case BM_SETCHECK:
        SetCheck(int(wParam), TRUE);
        return 0;
    case WM_RADIO_GROUPCLEAR:
        CBaseCheckBox::SetCheck(0, TRUE);
        return 0;
    default:
        return CBaseCheckBox::WindowProc(message, wParam, lParam);
    }
}

void CBaseRadioButton::DrawPlainMark(CDC* dc, const CRect& box, bool checked, bool enabled) {
    CBrush back(enabled ? RGB(255, 255, 255) : RGB(238, 238, 236));
    CPen frame(PS_SOLID, 1, enabled ? skin::kBorder : skin::kBorderOff);
    CBrush* oldBrush = dc->SelectObject(&back);
    CPen* oldPen = dc->SelectObject(&frame);
    dc->Ellipse(&box);
    if (checked) {
        CBrush dot(enabled ? skin::kAccent : skin::kGrayText);
        dc->SelectObject(&dot);
        CRect c = box;
        c.DeflateRect(4, 4);
        dc->Ellipse(&c);
        dc->SelectObject(&back);
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}
