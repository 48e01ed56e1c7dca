/*
 * Declares the component that joins the IInput interface to one pad window, held by value and so
 * living exactly as long as the component. Most calls go straight to that window or its model.
 */
#pragma once
#include "components/services/input/InputPadDlg.h"
#include "interfaces/IInput.h"

namespace zovother {

// The number pad component (IInput) with its pad window.
class CInput : public IInput {
public:
    CInput() = default;
    CInput(const CInput&) = delete;
    CInput& operator=(const CInput&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int unused) override;
    CWnd* Show(int nCmdShow) override;
    void Hide() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int SetAutoSeparator(const char* text, int groupWidth) override;
    void AddKey(const char* caption, const char* insertText) override;
    BOOL IsWindow() override;
    BOOL Create(HWND parent, CWnd* targetEdit, const char* keyword, int keySet) override;
    void Reserved(int a, int b, int c) override;
    int SetKeyLayout(int perRow, int rows) override;
    void SetFreeInput(BOOL on) override;
    void Destroy(int flags) override;

    const CInputPadModel& Model() const { return m_dlg.model; }
    CInputPadDlg& Pad() { return m_dlg; }

private:
    // Private, so code holding a CInput cannot delete it directly and ends it through Destroy,
    // whose lowest flag bit chooses between delete and a bare destructor call.
    ~CInput() override = default;

    CInputPadDlg m_dlg;
};

} // namespace zovother
