#include "components/services/input/Input.h"
#include "components/services/ServicesApp.h"
#include "platform/Controls.h"
#include "platform/Message.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include <cstring>

namespace zovother {
namespace {

// Whether a control shows something a user reads or clicks: group boxes and empty or drawn-only
// statics only frame.
bool Shows(CWnd* c, const char* cls) {
    const DWORD style = c->GetStyle();
    if (std::strcmp(cls, "Button") == 0)
        return (style & BS_TYPEMASK) != BS_GROUPBOX;
    if (std::strcmp(cls, "Static") != 0)
        return true;
    const DWORD kind = style & SS_TYPEMASK;
    if (kind >= SS_BLACKRECT && kind <= SS_WHITEFRAME)
        return false;
    if (kind >= SS_ETCHEDHORZ && kind <= SS_ETCHEDFRAME)
        return false;
    return c->GetWindowTextLength() > 0 || kind == SS_ICON || kind == SS_BITMAP;
}

// Push buttons, check boxes and radio buttons: a click on them acts.
bool ActsOnClick(CWnd* c, const char* cls) {
    return std::strcmp(cls, "Button") == 0 && (c->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX;
}

// The visible controls of the window (through its pages and other inner windows), but the edit.
void CollectControls(CWnd* window, CWnd* edit, PadSurround* out) {
    for (CWnd* c = window->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
        if (c == edit || !(c->GetStyle() & WS_CHILD) || !c->IsWindowVisible())
            continue;
        if (c->GetWindow(GW_CHILD)) {
            CollectControls(c, edit, out);
            continue;
        }
        char cls[32] = {};
        ::GetClassName(c->GetSafeHwnd(), cls, sizeof cls);
        if (!Shows(c, cls))
            continue;
        CRect r;
        c->GetWindowRect(&r);
        (ActsOnClick(c, cls) ? out->clickables : out->controls)
            .push_back(PadRect{r.left, r.top, r.right, r.bottom});
    }
}

// What lies around the edit in its dialog, pages included: the buttons of the dialog's foot are
// not the edit's siblings when the edit sits on a page.
PadSurround Surround(CWnd* edit) {
    PadSurround out;
    if (!edit || !edit->IsWindow())
        return out;
    CWnd* top = edit;
    while (top->GetParent() && (top->GetStyle() & WS_CHILD))
        top = top->GetParent();
    if (top == edit)
        return out;
    CollectControls(top, edit, &out);
    // The caption's own buttons (close and the like) are the dialog's too.
    for (const CRect& r : CSkinCaption::ShownButtons(top))
        out.clickables.push_back(PadRect{r.left, r.top, r.right, r.bottom});
    return out;
}

} // namespace

int CInput::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CInput::GetKey(ComponentKey* out) {
    *out = InputComponentKey();
}

int CInput::Initialize(IZovMain* host, int) {
    ServicesApp().BindHost(host);
    return 1;
}

void CInput::Destroy(int flags) {
    if (m_dlg.IsWindow())
        m_dlg.DestroyWindow();
    if (flags & 1)
        delete this;
    else
        this->~CInput();
}

BOOL CInput::Create(HWND parent, CWnd* targetEdit, const char* keyword, int keySet) {
    if (m_dlg.IsWindow())
        m_dlg.DestroyWindow();
    if (!m_dlg.Create(CInputPadDlg::Template(), CWnd::FromHandle(parent)))
        return FALSE;
    m_dlg.model.SetKeyword(keyword);
    m_dlg.model.AddKeySet(keySet, ServicesApp().drawData);
    for (int i = 0; i < m_dlg.model.KeyCount(); ++i)
        m_dlg.ShowKeyCaption(i);
    m_dlg.targetEdit = targetEdit;
    CRect r;
    if (targetEdit && targetEdit->IsWindow())
        targetEdit->GetWindowRect(&r);
    m_dlg.editRect = PadRect{r.left, r.top, r.right, r.bottom};
    m_dlg.around = Surround(targetEdit);
    return TRUE;
}

CWnd* CInput::Show(int nCmdShow) {
    if (!m_dlg.IsWindow())
        return nullptr;
    CWnd* previous = CWnd::GetFocus();
    m_dlg.Layout();
    m_dlg.ShowWindow(nCmdShow);
    if (m_dlg.targetEdit && m_dlg.targetEdit->IsWindow())
        m_dlg.targetEdit->SetFocus();
    return previous;
}

void CInput::Hide() {
    if (m_dlg.IsWindow())
        m_dlg.ShowWindow(SW_HIDE);
}

BOOL CInput::PreTranslateMessage(MSG* msg) {
    if (!msg || !m_dlg.IsWindow())
        return FALSE;
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    if (!target || (target != &m_dlg && !m_dlg.IsChild(target)))
        return FALSE;
    return m_dlg.PreTranslateMessage(msg);
}

BOOL CInput::IsWindow() {
    return m_dlg.IsWindow();
}

int CInput::SetAutoSeparator(const char* text, int groupWidth) {
    return m_dlg.model.SetAutoSeparator(text, groupWidth);
}

void CInput::AddKey(const char* caption, const char* insertText) {
    int before = m_dlg.model.KeyCount();
    m_dlg.model.AddKey(caption, insertText);
    if (m_dlg.model.KeyCount() > before && m_dlg.IsWindow())
        m_dlg.ShowKeyCaption(before);
}

void CInput::Reserved(int, int, int) {}

int CInput::SetKeyLayout(int perRow, int rows) {
    return m_dlg.model.SetKeyLayout(perRow, rows);
}

void CInput::SetFreeInput(BOOL on) {
    m_dlg.model.freeInput = on;
}

} // namespace zovother
