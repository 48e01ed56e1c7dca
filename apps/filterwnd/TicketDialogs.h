#pragma once
#include "platform/CString.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include <cstdint>
#include <vector>

class ICodeData;

// The grid options of configuration item 4206.
#pragma pack(push, 1)
struct GridOptions {
    uint8_t saveCodesWithConditions;
    uint8_t matchCharOn;
    uint8_t matchChar;
    uint8_t reserved[2];
};
#pragma pack(pop)
static_assert(sizeof(GridOptions) == 5, "GridOptions is 5 bytes");

// Whether the text typed for one ticket may be taken: only the family's characters, exactly
// limit long (limit 0: any length), and changed from a non-empty initial text.
bool InputTextAcceptable(const char* text, int family, int limit, const char* initial);
// The typing limit of a ticket of mainCount numbers in the family; 0 = none.
int InputTextLimit(int family, int mainCount);
// The counts offered for a random keep of n tickets.
std::vector<int> RandomPickChoices(int n);

// Dialog 5005: one ticket typed into a temporary set made with the grid's counts.
class CInputCodeDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 5005, IDC_EDIT = 5030, IDC_GROUP = 5039 };
    CInputCodeDlg(ICodeData* target, const char* caption, const char* initial, CWnd* parent);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const CString& Result() const { return m_result; }

private:
    ICodeData* m_target;
    // The skinned edit asks for the number pad.
    CBaseEdit m_edit;
    CString m_caption, m_initial, m_result;
    int m_family = 0, m_mainCount = 0, m_limit = 0;
};

// Dialog 5007: how many tickets a random keep leaves.
class CRandomPickDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 5007, IDC_COUNT = 5045 };
    CRandomPickDlg(int ticketCount, CWnd* parent);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    void OnOK() override;
    int Chosen() const { return m_chosen; }

private:
    int m_ticketCount;
    int m_chosen = 0;
};

// Dialog 5006: saving the result with condition files, the match character.
class CFilterOptionDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 5006,
        IDC_SAVE_GROUP = 5044,
        IDC_SAVE_CODES = 5041,
        IDC_MATCH_GROUP = 5045,
        IDC_MATCH_ON = 5042,
        IDC_MATCH_CHAR = 5043
    };
    CFilterOptionDlg(GridOptions* options, int family, CWnd* parent);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    GridOptions* m_options;
    int m_family;
};
