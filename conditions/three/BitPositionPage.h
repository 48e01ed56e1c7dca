#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/controls/BaseChildDialog.h"

// One position's page of the by-position dialog (resource 7128): a row per attribute 1-11,
// addressed by the attribute. The sum dialog's 合值 page is the same page with rows 1-6 only.
class CBitPositionPage : public CBaseChildDialog {
public:
    enum { IDD = 7128, IDD_SUM_TAIL = 7203 };
    // sumTail: the 合值 page of the sum dialog.
    explicit CBitPositionPage(bool sumTail = false, CWnd* parent = nullptr);

    BOOL Create(CWnd* parent);
    // 奇数, 大数, 质数 and every 保留 chosen; every box clear, the edit empty.
    void ResetControls();
    // Each row's controls follow its row check box.
    void UpdateControls();
    CItemRows& Rows() { return m_rows; }

    static const DialogTemplate& Template(bool sumTail);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool m_sumTail;
    CItemRows m_rows;
};
