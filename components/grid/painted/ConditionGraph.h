/*
 * Splits the condition graph into a dialog that builds the tree and the grids and a component that
 * owns and drives it. Initialize creates the dialog object and attaches the host; codes, marks and
 * title are then written straight into the dialog's public fields. They have to be in place before
 * DoModal or CreateWindow, because the dialog turns them into grids while its window is being
 * initialised.
 */
#pragma once
#include "interfaces/IConditionGraph.h"
#include "platform/Collections.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseTreeCtrl.h"
#include <memory>
#include <vector>

class IConfig;
class IDrawData;
class IVezadGridCtrl;
class ICodeTable;

// The condition graph dialog (template 5001).
class CConditionGraphDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 5001, IDC_TREE = 5000, IDC_GRIDS = 101 };
    CConditionGraphDlg();
    static const DialogTemplate& Template();

    void Attach(IZovMain* host);
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnDestroy() override;

    // Adds the trend grid of one condition item; false when the condition, its values or the
    // grid cannot be made.
    bool AddConditionGrid(int code);
    void SelectCode(int code);
    IVezadGridCtrl* Grids() const { return m_grids; }
    CBaseTreeCtrl& Tree() { return m_tree; }
    int MarkedCount() const;
    bool Marked(int draw) const;

    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* draws = nullptr;
    int drawCount = 0;
    std::vector<BYTE> marks; // empty: every draw is shown
    // Condition id in the high 16 bits, item id in the low 16. OnInitDialog tries to add a grid
    // for each entry; SelectCode overwrites the first.
    std::vector<int> codes;
    CString title;

private:
    void FillTree();
    void PlaceChildren();
    CBaseTreeCtrl m_tree;
    IVezadGridCtrl* m_grids = nullptr;
    ICodeTable* m_codeTable = nullptr;
    int m_fixedGrids = 0; // grids before the condition grids (the code table once it is there)
    // Marked draws plus one: row m_rows - 1 is the forecast row. Set in OnInitDialog before the
    // first grid is made.
    int m_rows = 0;
};

class CConditionGraph final : public IConditionGraph {
public:
    CConditionGraph();
    ~CConditionGraph() override;
    static const ComponentKey& Key();
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, int, int) override;
    void ClearConditions() override;
    void AddCondition(int code) override;
    void SetTitle(const char* text) override;
    void MarkDraw(int drawIndex) override;
    void MarkAllDraws(BOOL on) override;
    INT_PTR DoModal() override;
    void CreateWindow() override;
    void DestroyWindow() override;
    void ShowWindow(int nCmdShow) override;
    void Destroy(int flags) override;

    CConditionGraphDlg* Dialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CConditionGraphDlg> m_dialog;
};
