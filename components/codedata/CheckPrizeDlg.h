#pragma once
#include "components/codedata/CodeSet.h"
#include "components/codedata/HostLotteryContext.h"
#include "interfaces/ICheckPrize.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <vector>

class IDrawData;

// The prize check: the tickets against the draw chosen from the lottery's history, each ticket's
// hits and the number of tickets of every hit class. A number file can take the tickets' place.
class CCheckPrizeDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 5011,
        IDC_ISSUE = 1101, IDC_DRAW_TEXT, IDC_OPEN_FILE, IDC_SOURCE, IDC_TICKETS, IDC_SUMMARY, IDC_NOTE,
    };
    // Rows of the ticket list: the best tickets when the set is larger.
    static constexpr int kMaxRows = 2000;

    CCheckPrizeDlg(IZovMain* host, CodeSet* tickets, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Checks the tickets against the draw of that issue of the lottery the box was opened for and
    // fills both lists; a draw no longer there (deleted, another lottery open) is said instead.
    void CheckIssue(int issue);
    // Reads a number file into the dialog's own set; false (told) when it gives no tickets.
    bool OpenNumberFile(const char* path);
    // The numbers of a draw as the tickets hold them: main, then extra; false without a draw.
    bool DrawNumbers(int drawIndex, std::vector<uint8_t>* out, int* drawMain, int* drawExtra);

private:
    IZovMain* m_host;
    IDrawData* m_draws = nullptr;
    // The user chooses a draw by its issue, which stays its own while draws come and go.
    int m_lotteryId = 0;
    int m_checked = -1; // the issue checked, -1 none
    CodeSet* m_tickets;
    HostLotteryContext m_fileContext;
    CodeSet m_fileSet;
    CString m_sourceName;
    CBaseComboBox m_issue;
    CBaseListCtrl m_list, m_summary;
    CBaseButton m_open, m_close;

    CodeSet* Current() { return m_sourceName.IsEmpty() ? m_tickets : &m_fileSet; }
    void FillIssues();
    bool SameLottery() const;
    int DrawIndexOf(int issue) const;
    CString IssueText(int issue) const;
    void ShowSource();
    void Tell(const char* text);
};

// The ICheckPrize component.
class CCheckPrize final : public ICheckPrize {
public:
    CCheckPrize();
    ~CCheckPrize() override;
    static bool IsOwn(void* object);

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Run(IZovMain* host, ICodeData* tickets, HWND parent) override;
};
