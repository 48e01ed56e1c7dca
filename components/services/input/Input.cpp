#include "components/services/input/Input.h"
#include "components/services/ServicesApp.h"

namespace zovother {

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
    if (flags & 1)
        delete this;
    else
        this->~CInput();
}

// The pad window needs the skinned toolkit; until it is there no window can be made, which
// callers already handle (Create 0: no pad is shown).
BOOL CInput::Create(HWND, CWnd*, const char*, int) { return FALSE; }

CWnd* CInput::Show(int) { return nullptr; }

void CInput::Hide() {}

BOOL CInput::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CInput::IsWindow() { return FALSE; }

int CInput::SetAutoSeparator(const char* text, int groupWidth) { return m_model.SetAutoSeparator(text, groupWidth); }

void CInput::AddKey(const char* caption, const char* insertText) { m_model.AddKey(caption, insertText); }

void CInput::Reserved(int, int, int) {}

int CInput::SetKeyLayout(int perRow, int rows) { return m_model.SetKeyLayout(perRow, rows); }

void CInput::SetFreeInput(BOOL on) { m_model.freeInput = on; }

}  // namespace zovother
