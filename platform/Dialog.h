#pragma once
#include <functional>
#include <memory>
#include "platform/DialogTemplate.h"
#include "platform/Gdi.h"

class ModalForOwner;
class CDialog;

// Dialog data exchange: binds controls to objects (subclassing) and values both ways.
class PLATFORM_API CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_pDlgWnd(dlg), m_bSaveAndValidate(saveAndValidate) {}
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    BOOL m_bFailed = FALSE;
    HWND PrepareCtrl(int id);
    void Fail() { m_bFailed = TRUE; }
};
PLATFORM_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, CString& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, int& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, UINT& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, double& value);
PLATFORM_API void DDX_Check(CDataExchange* dx, int id, int& value);
PLATFORM_API void DDX_Radio(CDataExchange* dx, int id, int& value);
PLATFORM_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);
PLATFORM_API void DDX_CBString(CDataExchange* dx, int id, CString& value);
PLATFORM_API void DDX_LBIndex(CDataExchange* dx, int id, int& index);

inline constexpr UINT DM_GETDEFID = WM_USER + 0; inline constexpr UINT DM_SETDEFID = WM_USER + 1;
inline constexpr WORD DC_HASDEFID = 0x534B;

// A dialog made from its template: modal (DoModal runs a nested event loop and returns the
// EndDialog code, the owner disabled meanwhile) or modeless (Create). Enter presses the default
// button (IDOK when there is none), Esc sends IDCANCEL, Tab follows the template order.
class PLATFORM_API CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(const DialogTemplate& tpl, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(const DialogTemplate& tpl, CWnd* parent = nullptr) { return CreateIndirect(&tpl, parent); }
    BOOL CreateIndirect(const DialogTemplate* tpl, CWnd* parent = nullptr);
    void EndDialog(int result);
    BOOL IsModal() const { return m_loop != nullptr; }
    int GetModalResult() const { return m_nModalResult; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void MapDialogRect(LPRECT rect) const;
    CFont* GetDialogFont() const { return m_font.get(); }
    const DialogTemplate* GetTemplate() const { return m_template; }

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Enter, Esc and Tab as the original's dialog manager handles them; TRUE when taken.
    BOOL IsDialogMessage(MSG* msg);

    CWnd* m_pParentWnd = nullptr;
    UINT m_nIDHelp = 0;

protected:
    const DialogTemplate* m_template = nullptr;

private:
    std::unique_ptr<CFont> m_font;
    ModalForOwner* m_loop = nullptr;
    int m_nModalResult = -1;
    bool m_ended = false;
    UINT m_defId = 0;
};

// The window a dialog or message box belongs to: the given window's top-level window, else the
// visible window the user works in (the active one, else the one active last), else the calling
// thread's main window.
PLATFORM_API CWnd* DialogOwnerFor(CWnd* given);

// Tests drive modal dialogs through this: called from the dialog's own loop once it runs.
using DialogShownHook = std::function<void(CDialog*)>;
PLATFORM_API DialogShownHook SetDialogShownHook(DialogShownHook hook);

// Window class name of dialogs.
#define WC_DIALOG "#32770"
