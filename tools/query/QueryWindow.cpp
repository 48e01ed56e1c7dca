/*
 * Gives the query windows helpers that skip a missing control, and lets one ask its parent, by a
 * sent message with its function id, to close it.
 */
#include "tools/query/QueryWindow.h"
#include "interfaces/Messages.h"
#include "platform/Message.h"

void CQueryWindow::SendClose() {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_FUNCWND_CLOSE, WPARAM(m_functionId), 0);
}

void CQueryWindow::Enable(UINT id, bool on) {
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on ? TRUE : FALSE);
}

bool CQueryWindow::IsEnabled(UINT id) {
    CWnd* w = GetDlgItem(id);
    return w && w->IsWindowEnabled();
}

void CQueryWindow::Show(UINT id, bool on) {
    if (CWnd* w = GetDlgItem(id))
        w->ShowWindow(on ? SW_SHOW : SW_HIDE);
}
