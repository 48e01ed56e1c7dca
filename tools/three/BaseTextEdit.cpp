/*
 * Turns Ctrl+A pressed in this edit into selecting all its text and consumes the key; other
 * messages reach the base class.
 */
#include "tools/three/BaseTextEdit.h"
#include "platform/Input.h"
#include "platform/Message.h"

BOOL CBaseTextEdit::PreTranslateMessage(MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN && msg->hwnd == GetSafeHwnd() && msg->wParam == 'A' &&
        (GetKeyState(VK_CONTROL) & 0x8000)) {
        SetSel(0, -1);
        return TRUE;
    }
    return CBaseScrollEdit::PreTranslateMessage(msg);
}
