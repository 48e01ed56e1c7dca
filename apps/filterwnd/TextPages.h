#pragma once
#include "interfaces/IEditorWnd.h"
#include "platform/CString.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include <string>
#include <vector>

class ICodeData;

// Writes a number file: the marker line when the set carries one, then the tickets, perLine a
// line. False (nothing promised about the file) when it cannot be created or written.
bool WriteNumberFile(ICodeData* codes, const char* path, int perLine);

// Reads editor text files for an import: each file's text, a number file's marker line
// dropped, blank lines between them. A line longer than kMaxImportLine or holding a NUL or
// another control character refuses the whole import: false with the file and line in error.
enum : size_t { kMaxImportLine = 65536 };
bool CollectImportText(const std::vector<CString>& files, CString* text, CString* error);

// The number editor page (dialog 5002).
class CEditorCodeDlg : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 5002,
        IDC_EDIT = 5030,
        IDC_OPEN = 5008,
        IDC_SAVE = 5009,
        IDC_CLEAR = 5004,
        IDC_PRINT = 5010,
        IDC_COUNT = 5012,
        IDC_SEND = 5013,
        IDC_SETTINGS = 5011,
        IDC_COLUMNS_LABEL = 5032,
        IDC_ONE_COLUMN = 5033,
        IDC_COLUMNS = 5034,
        IDC_NO_BREAKS = 5035,
        IDC_COLUMN_COUNT = 5036,
        IDC_COUNT_SINGLE = 1200,
        IDC_COUNT_GROUP = 1201,
        IDC_SEND_RESULT_REPLACE = 10,
        IDC_SEND_RESULT_APPEND = 11,
        IDC_SEND_TEMP_REPLACE = 12,
        IDC_SEND_TEMP_APPEND = 13,
    };
    explicit CEditorCodeDlg(CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PutText(const char* text, int replace);
    void PutCodes(ICodeData* codes, int byShape, int replace);
    CString GetText();
    CBaseScrollEdit& Edit() { return m_edit; }
    // Counting (1200 by ticket, 1201 by group): the result goes to the number-count page.
    void Count(BOOL byGroup);
    void Import();
    void Save();
    void PrintNumbers();
    // The separators and the identification note (dialog 2015).
    void EditSeparators();
    // Tickets per line from the radios and the combo box into item 4202.
    void SaveColumns();

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void Notify(UINT message, WPARAM code);
    void UpdateButtons();
    CFont m_font; // the edit's
    CBaseScrollEdit m_edit;
    CBaseButton m_open, m_save, m_clear, m_print;
    CBaseMenuButton m_count, m_send;
    CBaseButton m_settings;
    CBaseRadioButton m_oneColumn, m_columns, m_noBreaks;
    CBaseComboBox m_columnCount;
};

// The simple text page (dialog 5003): temp area (mode 1), number count (2), number area (3).
class CEditorSimpDlg : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 5003,
        IDC_EDIT = 5030,
        IDC_OPEN = 5008,
        IDC_SAVE = 5009,
        IDC_CLEAR = 5004,
        IDC_SEND = 5038
    };
    CEditorSimpDlg(CWnd* parent, int mode);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PutText(const char* text, int replace);
    CString GetText();
    int Mode() const { return m_mode; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    void UpdateButtons();
    int m_mode;
    CFont m_font; // the edit's
    CBaseScrollEdit m_edit;
    CBaseButton m_open, m_save, m_clear, m_send;
};

// The two pages as components for any host window.
class CEditorCodeWnd final : public IEditorCodeWnd {
public:
    ~CEditorCodeWnd() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int reserved, HWND parent, int reserved2) override;
    HWND GetHwnd() override;
    int Reserved() override { return 0; }
    void PutCodes(ICodeData* codes, int byShape, int replace) override;
    void PutText(const char* text, int replace) override;

private:
    CEditorCodeDlg* m_window = nullptr;
};

class CEditorSimpWnd final : public IEditorSimpWnd {
public:
    ~CEditorSimpWnd() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int reserved, HWND parent, int mode) override;
    HWND GetHwnd() override;
    void PutText(const char* text, int replace) override;

private:
    CEditorSimpDlg* m_window = nullptr;
};
