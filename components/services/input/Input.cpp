#include "components/services/input/Input.h"
#include "components/services/ServicesApp.h"
#include "platform/Controls.h"
#include "platform/Message.h"
#include <cstring>

namespace zovother {
namespace {

// Where the buttons beside the edit are on the screen (group boxes only frame).
std::vector<PadRect> ButtonsBeside(CWnd* edit) {
    std::vector<PadRect> out;
    CWnd* parent = edit && edit->IsWindow() ? edit->GetParent() : nullptr;
    for (CWnd* c = parent ? parent->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT)) {
        char name[32] = {};
        ::GetClassName(c->GetSafeHwnd(), name, sizeof name);
        const DWORD style = c->GetStyle();
        if (std::strcmp(name, "Button") != 0 || (style & BS_TYPEMASK) == BS_GROUPBOX || !(style & WS_CHILD) ||
            !c->IsWindowVisible())
            continue;
        CRect r;
        c->GetWindowRect(&r);
        out.push_back(PadRect{r.left, r.top, r.right, r.bottom});
    }
    return out;
}

}  // namespace

int CInput::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CInput::GetKey(ComponentKey* out) { *out = InputComponentKey(); }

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
    m_dlg.keepFree = ButtonsBeside(targetEdit);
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

BOOL CInput::IsWindow() { return m_dlg.IsWindow(); }

int CInput::SetAutoSeparator(const char* text, int groupWidth) { return m_dlg.model.SetAutoSeparator(text, groupWidth); }

void CInput::AddKey(const char* caption, const char* insertText) {
    int before = m_dlg.model.KeyCount();
    m_dlg.model.AddKey(caption, insertText);
    if (m_dlg.model.KeyCount() > before && m_dlg.IsWindow())
        m_dlg.ShowKeyCaption(before);
}

void CInput::Reserved(int, int, int) {}

int CInput::SetKeyLayout(int perRow, int rows) { return m_dlg.model.SetKeyLayout(perRow, rows); }

void CInput::SetFreeInput(BOOL on) { m_dlg.model.freeInput = on; }

}  // namespace zovother
