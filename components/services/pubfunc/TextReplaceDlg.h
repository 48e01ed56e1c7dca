/*
 * Declares the find/replace dialog and the one-line text dialog as plain objects that a caller
 * fills in and runs with DoModal. The pointer fields are borrowed: the strings must outlive the
 * modal call, and results come back through them. With history on, the find/replace dialog also
 * needs historyPath, set before it opens.
 */
#pragma once
#include "components/services/pubfunc/ReplaceHistory.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseHistoryEdit.h"
#include "toolkit/controls/BaseScrollEdit.h"

namespace zovother {

// The find/replace dialog (template 5016). A null replacement selects find mode.
class CTextReplaceDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 5016,
        IDC_FIND = 5181,
        IDC_REPLACEMENT = 5182,
        IDC_FIND_HISTORY = 1043,
        IDC_REPLACE_HISTORY = 1044,
        IDC_FIND_LABEL = 1040,
        IDC_REPLACE_LABEL = 1041,
        IDC_MATCH_CASE = 1042,
    };

    explicit CTextReplaceDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // When set, OK is refused unless the find text occurs in this string; null skips that check.
    const CString* searchedText = nullptr;
    CString* find = nullptr;
    CString* replacement = nullptr;
    const char* caption = nullptr;
    BOOL history = FALSE;
    // Goes into the check box at the start and is read back on an accepted OK.
    int caseFlag = 0;
    // Holds entries in escaped form; they are unescaped when chosen.
    CReplaceHistory lists;
    CString historyPath;

private:
    void ChooseEntry(CBaseComboBox& combo, const std::vector<CString>& entries, int editId);

    CBaseScrollEdit m_find, m_replacement;
    CBaseComboBox m_findHistory, m_replaceHistory;
    CBaseCheckBox m_matchCase;
    CBaseButton m_ok, m_cancel;
};

// The text-modify dialog (template 7253): one line of text.
class CTextModifyDlg : public CBaseDialog {
public:
    // Number 1044 also names a combo box in the other dialog. Control ids need to be unique within
    // one dialog only.
    enum : UINT { IDD = 7253, IDC_TEXT = 1044, IDC_LABEL = 1002 };

    explicit CTextModifyDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    CString* text = nullptr;
    // Zero or less sets no limit.
    int maxLength = 0;
    const char* caption = nullptr;
    const char* label = nullptr;
    BOOL history = FALSE;

private:
    CBaseHistoryEdit m_text;
    CBaseButton m_ok, m_cancel;
};

}  // namespace zovother
