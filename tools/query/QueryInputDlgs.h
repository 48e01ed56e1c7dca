/*
 * An abstract base and three concrete child dialogs let a query window take its numbers in
 * different forms through one interface. FocusInput puts the cursor into the right edit and
 * refreshes the query state; Query then delivers the matching draw indices. The dialogs share the
 * control ids, the link to the owner and the count of numbers per draw held in the base.
 */
#pragma once
#include "platform/DialogTemplate.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include <vector>

class CCodeQueryDlg;

// The number input of the number query's first tab (dialogs 3005, 3033, 3003).
class CQueryInputDlg : public CBaseChildDialog {
public:
    // One set of ids serves all three dialogs. The two ids of each radio pair must stay adjacent,
    // as CheckRadioButton clears the whole range between them.
    enum : UINT {
        IDC_NUMBERS = 3034,
        IDC_SECOND = 3035,
        IDC_SINGLE = 3039,
        IDC_GROUP = 3040,
        IDC_TEST = 3036,
        IDC_DRAWN = 3037,
        IDC_MAIN_LABEL = 3043,
        IDC_EXTRA_LABEL = 3044,
        IDC_BY_POSITION = 5035,
        IDC_ANY_POSITION = 5036,
    };
    CQueryInputDlg(const DialogTemplate& tpl, CCodeQueryDlg* owner);
    // Fills results with the matching draws, oldest first; false when the input was refused.
    virtual bool Query(std::vector<int>& results) = 0;
    // Each version also decides anew whether the query is enabled.
    virtual void FocusInput() = 0;

protected:
    void EnableQuery(bool on);
    CString Text(UINT id) const;
    void StartPad(UINT editId, const char* keyword);
    // Not owned; EnableQuery does nothing when it is null.
    CCodeQueryDlg* m_owner;
    // Numbers per draw, valid once the derived OnInitDialog has run.
    int m_count = 0;
};

class CQueryTriInputDlg final : public CQueryInputDlg {
public:
    enum : UINT { IDD = 3005 };
    explicit CQueryTriInputDlg(CCodeQueryDlg* owner);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool Query(std::vector<int>& results) override;
    void FocusInput() override { OnOptionClicked(); }
    void OnTextChanged();
    void OnOptionClicked();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CBaseEdit m_edit;
};

class CQueryBallInputDlg final : public CQueryInputDlg {
public:
    enum : UINT { IDD = 3033 };
    explicit CQueryBallInputDlg(CCodeQueryDlg* owner);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool Query(std::vector<int>& results) override;
    void FocusInput() override;
    void OnTextChanged();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool Refuse(UINT id, const std::string& message);
    void Show(UINT id, bool on);
    CBaseEdit m_main, m_extra;
    // The main range is replaced whenever draw data exists, the extra figures only when the extra
    // edit is shown.
    int m_min = 1, m_max = 33, m_extraCount = 0, m_extraMin = 1, m_extraMax = 16;
    bool m_extraShown = false;
};

class CQueryPositionInputDlg final : public CQueryInputDlg {
public:
    enum : UINT { IDD = 3003 };
    explicit CQueryPositionInputDlg(CCodeQueryDlg* owner);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool Query(std::vector<int>& results) override;
    void FocusInput() override;
    void OnByPosition();
    void OnAnyPosition();
    void UpdateState();
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Picks the parser by m_family, so OnInitDialog has to come first.
    std::vector<int> Symbols(UINT id, int* count);
    CBaseEdit m_position, m_symbols;
    int m_family = 0;
};
