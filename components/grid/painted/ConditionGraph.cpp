// The condition graph: a tree of the catalogue's conditions and trend grids of their values.
#include "components/grid/painted/ConditionGraph.h"
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/CodeTable.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IVezadGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/TreeCtrl.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>

namespace {
constexpr int kTreeWidth = 200;
bool Hidden(BYTE flags) {
    return (flags & 0x03) != 0;
}

// The column a value's table entry j takes: two values in columns 1 and 3, three in 1 to 3.
int ColumnOf(int j, int n) {
    // Tables of up to three values get a grid of five columns, 0 to 4, so two and three values sit
    // around the middle: of two, j = 0 goes to column 1 and j = 1 to column 3.
    if (n == 2)
        return j == 0 ? 1 : 3;
    if (n == 3)
        return j + 1;
    // Tables of four or more values get one column per value, so j is the column itself.
    return j;
}
} // namespace

const DialogTemplate& CConditionGraphDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "条件图表",
        0,
        0,
        499,
        343,
        DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
        0,
        "宋体",
        9,
        {
            {IDOK, "Button", "OK", 0, 0, 50, 14, BS_OWNERDRAW, 0, WS_VISIBLE},
            {IDCANCEL, "Button", "Cancel", 0, 0, 50, 14, BS_OWNERDRAW, 0, WS_VISIBLE},
            {IDC_TREE, "SysTreeView32", "", 0, 0, 133, 343,
             TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_TABSTOP | WS_BORDER},
        }};
    return tpl;
}

CConditionGraphDlg::CConditionGraphDlg() : CBaseDialog(Template(), nullptr) {}

// Call this before the window is opened: OnInitDialog takes its services from here. A null host
// clears the services and sets the draw count to 0.
void CConditionGraphDlg::Attach(IZovMain* h) {
    host = h;
    config = h ? static_cast<IConfig*>(h->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    draws = h ? static_cast<IDrawData*>(h->GetInterface(HOST_SVC_DRAWDATA)) : nullptr;
    drawCount = draws ? draws->GetDrawCount(0) : 0;
}

bool CConditionGraphDlg::Marked(int draw) const {
    // Opened before any draw was marked: every draw is shown.
    if (marks.empty())
        return true;
    // A draw beyond the end of the list counts as unmarked, which covers draws that were added
    // after the marks were made.
    return draw >= 0 && size_t(draw) < marks.size() && marks[size_t(draw)];
}

int CConditionGraphDlg::MarkedCount() const {
    int m = 0;
    for (int i = 0; i < drawCount; ++i)
        m += Marked(i);
    return m;
}

BOOL CConditionGraphDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    // The count is read again because draws may have been added since Attach.
    drawCount = draws ? draws->GetDrawCount(0) : 0;
    m_tree.SubclassDlgItem(IDC_TREE, this);
    // The tree is filled while m_grids is still null. Selecting a leaf in it sends TVN_SELCHANGED,
    // and SelectCode then returns at once; with the grids already there, the selected item would
    // get one grid from that and a second from the loop over codes below.
    FillTree();
    // One row per marked draw and one more for the forecast: 30 marked draws give 31 rows, with
    // the draws in rows 0 to 29 and the forecast in row 30.
    m_rows = MarkedCount() + 1;
    m_fixedGrids = 0;
    void* made = nullptr;
    const ComponentKey key = VezadGridCtrlKey();
    if (host && host->CreateInstance(&key, &made) && made) {
        m_grids = static_cast<IVezadGridCtrl*>(made);
        CRect client;
        GetClientRect(&client);
        const CRect area(kTreeWidth + 2, 0, client.right, client.bottom);
        m_grids->Create(host, &area, this, IDC_GRIDS);
    }
    // The code table of the marked draws comes first; the condition grids follow it.
    void* table = nullptr;
    const ComponentKey tableKey = CodeTableKey();
    if (m_grids && host->CreateInstance(&tableKey, &table) && table) {
        m_codeTable = static_cast<ICodeTable*>(table);
        if (m_codeTable->Build(host, -1, m_rows, FALSE)) {
            IGrid* grid = m_codeTable->GetGrid();
            int r = 0;
            // i runs over all draws and r over the marked ones, so the rows are packed without
            // gaps. AddConditionGrid uses the same loop, which is what keeps a draw on the same
            // row in every grid.
            for (int i = 0; i < drawCount && r < m_rows - 1; ++i)
                if (Marked(i))
                    m_codeTable->SetRow(r++, i);
            grid->AutoFitAllColumns();
            grid->SetForecastRow(m_rows - 1, COLORREF(-1));
            m_grids->AddGrid(grid);
            // From here on SelectCode keeps the first grid when it clears the others.
            m_fixedGrids = 1;
        }
    }
    for (int code : codes)
        AddConditionGrid(code);
    SetWindowPos(nullptr, 0, 0, 820, 560, SWP_NOMOVE | SWP_NOZORDER);
    CenterWindow();
    PlaceChildren();
    if (m_grids)
        m_grids->SetScrollPos(TRUE, -1);
    if (!title.IsEmpty())
        SetWindowText(title);
    return TRUE;
}

// Builds condition, group and item levels from the catalogue, leaving out whatever Hidden rejects.
// A group without a name adds no level: its items hang directly under the condition.
void CConditionGraphDlg::FillTree() {
    m_tree.DeleteAllItems();
    HTREEITEM root = m_tree.InsertItem("缩水条件图表集合", 0, 0);
    HTREEITEM selected = nullptr;
    const int count = config ? config->GetCatalogueCount() : 0;
    for (int i = 0; i < count; ++i) {
        const ConditionDescriptor* d = config->FindCatalogueEntry(0, i);
        if (!d || Hidden(d->flags))
            continue;
        HTREEITEM condition = m_tree.InsertItem(d->name, 1, 1, root);
        for (int g = 0; g < d->groupCount; ++g) {
            const ConditionGroupDescriptor& group = d->groups[g];
            if (Hidden(group.flags))
                continue;
            HTREEITEM parent = condition;
            if (group.name[0])
                parent = m_tree.InsertItem(group.name, 1, 1, condition);
            for (int k = 0; k < group.itemCount; ++k) {
                const ConditionItemDescriptor& item = group.items[k];
                if (Hidden(item.flags))
                    continue;
                HTREEITEM leaf = m_tree.InsertItem(item.name, 2, 3, parent);
                // The condition id goes into the high 16 bits and the item id into the low ones:
                // fcid 0x12 and item 5 give 0x00120005. AddConditionGrid takes the code apart
                // again.
                const int code = int(uint32_t(d->fcid) << 16 | item.id);
                m_tree.SetItemData(leaf, DWORD_PTR(code));
                if (codes.size() == 1 && codes[0] == code)
                    selected = leaf;
            }
            // A named group whose items are all hidden would remain as an empty node. The first
            // test spares the condition node, which is checked once after all its groups.
            if (parent != condition && !m_tree.ItemHasChildren(parent))
                m_tree.DeleteItem(parent);
        }
        if (!m_tree.ItemHasChildren(condition))
            m_tree.DeleteItem(condition);
    }
    m_tree.Expand(root, TVE_EXPAND);
    if (selected)
        m_tree.SelectItem(selected);
}

bool CConditionGraphDlg::AddConditionGrid(int code) {
    if (!host || !config || !m_grids || code == 0)
        return false;
    // The mask drops the sign bits that the shift brings in when the condition id is 0x8000 or
    // more.
    const int fcid = (code >> 16) & 0xFFFF;
    const ConditionDescriptor* d = config->FindCatalogueEntry(fcid, -1);
    if (!d)
        return false;
    void* made = nullptr;
    // The condition object is needed just long enough to read its value table and the value of
    // each draw; it is released at the end of this method whether or not a grid was made.
    if (!host->CreateInstance(&d->key, &made) || !made)
        return false;
    auto* condition = static_cast<ICondition*>(made);
    bool added = false;
    ValueItem* table = nullptr;
    const int n =
        condition->Initialize(host, fcid) ? condition->GetValueTable(ConditionItemCode(code), &table) : 0;
    const ComponentKey trendKey = TrendGridKey();
    // Fewer than four values still get five columns, the layout that ColumnOf counts on.
    IGrid* grid = n > 0 && table ? m_grids->CreateGrid(&trendKey, m_rows, n >= 4 ? n : 5) : nullptr;
    if (grid) {
        // Made by the control from the trend grid key, inside this module.
        auto* trend = static_cast<CTrendGrid*>(grid);
        trend->SetForecastRow(m_rows - 1, COLORREF(-1));
        if (const ConditionItemDescriptor* item = condition->FindItemDescriptor(code))
            trend->SetTitle(item->caption, nullptr, 0, 37);
        for (int j = 0; j < n; ++j) {
            const int col = ColumnOf(j, n);
            if (col < trend->GetColumnCount())
                trend->SetColumnTexts(col, table[j].shortName, table[j].key, nullptr);
        }
        CClientDC dc(this);
        trend->CreateColumnGlyphs(&dc, 0x0000FF, 0x0000FF, RGB(255, 255, 255));
        int r = 0;
        for (int i = 0; i < drawCount && r < m_rows - 1; ++i) {
            if (!Marked(i))
                continue;
            // The draw's value is looked up in the table and the point is set in the column of the
            // matching entry. With table values 0, 1, 2 a draw of value 2 has j = 2 and lands in
            // column 3.
            const int v = condition->GetValue(ConditionItemCode(code), i);
            for (int j = 0; j < n; ++j)
                if (table[j].value == v) {
                    trend->SetTrendPoint(r, ColumnOf(j, n), -1, 0);
                    break;
                }
            // The row advances even when no table entry matched, so that draw's row stays without
            // a point and the rows after it keep their place.
            ++r;
        }
        added = true;
    }
    // The table goes back to the condition that supplied it, so this has to come before the
    // condition is released.
    if (table)
        condition->FreeValueTable(&table);
    host->ReleaseInstance(&made);
    return added;
}

void CConditionGraphDlg::SelectCode(int code) {
    if (!m_grids || code == 0)
        return;
    // Removing from the end leaves the indices of the fixed grids untouched, and the loop stops
    // when just those are left.
    while (m_grids->GetGridCount() > m_fixedGrids)
        m_grids->RemoveGrid(m_grids->GetGridCount() - 1);
    AddConditionGrid(code);
    m_grids->SetScrollPos(TRUE, -1);
    m_grids->Redraw();
    // The choice is stored in the first entry, so a window opened again starts with the item last
    // selected.
    if (codes.empty())
        codes.push_back(code);
    else
        codes[0] = code;
}

BOOL CConditionGraphDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* nm = reinterpret_cast<const NMTREEVIEW*>(lParam);
    if (nm && nm->hdr.idFrom == IDC_TREE && nm->hdr.code == TVN_SELCHANGED) {
        // A node whose item data is 0 stands for no item, and selecting it leaves the grids as
        // they are.
        if (const int code = int(nm->itemNew.lParam))
            SelectCode(code);
        return TRUE;
    }
    return CBaseDialog::OnNotify(wParam, lParam, result);
}

// WM_SIZE can arrive before OnInitDialog has made the children, hence the check on each of them.
void CConditionGraphDlg::PlaceChildren() {
    CRect client;
    GetClientRect(&client);
    if (m_tree.GetSafeHwnd())
        m_tree.MoveWindow(0, 0, kTreeWidth, client.Height());
    if (m_grids) {
        const CRect area(kTreeWidth + 2, 0, client.right, client.bottom);
        m_grids->MoveWindow(&area);
    }
}

void CConditionGraphDlg::OnSize(UINT type, int cx, int cy) {
    CBaseDialog::OnSize(type, cx, cy);
    PlaceChildren();
}

void CConditionGraphDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    info->ptMinTrackSize.x = 450;
    info->ptMinTrackSize.y = 300;
}

void CConditionGraphDlg::OnSysCommand(UINT id, LPARAM lParam) {
    // Windows uses the low four bits of the command id internally, so they are masked off before
    // the comparison. Minimizing is replaced by shrinking to 450 by 300 in the middle of the
    // screen: at 1920 by 1080 the corner is at (735, 390).
    if ((id & 0xFFF0) == SC_MINIMIZE) {
        const int x = (GetSystemMetrics(SM_CXSCREEN) - 450) / 2,
                  y = (GetSystemMetrics(SM_CYSCREEN) - 300) / 2;
        SetWindowPos(nullptr, x, y, 450, 300, SWP_NOZORDER);
        return;
    }
    CBaseDialog::OnSysCommand(id, lParam);
}

void CConditionGraphDlg::OnDestroy() {
    CBaseDialog::OnDestroy();
    // The grid control goes first because it still refers to the code table's grid, which was
    // added to it rather than made by it. The code table came from the host and is released to the
    // host afterwards.
    if (m_grids && host) {
        void* grids = m_grids;
        m_grids->Destroy(); // releases the trend grids it made
        host->ReleaseInstance(&grids);
    }
    m_grids = nullptr;
    if (m_codeTable && host) {
        void* table = m_codeTable;
        host->ReleaseInstance(&table);
    }
    m_codeTable = nullptr;
    // With the pointers and this count reset, OnInitDialog can build everything anew when the
    // window is opened again.
    m_fixedGrids = 0;
}

// ---- The component ----

CConditionGraph::CConditionGraph() = default;
CConditionGraph::~CConditionGraph() {
    // The window has to go while the dialog object is still whole, since OnDestroy uses its
    // members to release the grids.
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

const ComponentKey& CConditionGraph::Key() {
    static const ComponentKey key = ConditionGraphKey();
    return key;
}

int CConditionGraph::QueryInterface(void** out) {
    *out = static_cast<IConditionGraph*>(this);
    return 1;
}

void CConditionGraph::GetKey(ComponentKey* out) {
    toolkit::CopyKey(Key(), out);
}

int CConditionGraph::Initialize(IZovMain* host, int, int) {
    // A second call reuses the dialog object and empties its codes; marks and title stay until
    // their own setters change them.
    if (!m_dialog)
        m_dialog = std::make_unique<CConditionGraphDlg>();
    m_dialog->Attach(host);
    m_dialog->codes.clear();
    return 1;
}

void CConditionGraph::ClearConditions() {
    if (m_dialog)
        m_dialog->codes.clear();
}

void CConditionGraph::AddCondition(int code) {
    if (m_dialog && code != 0)
        m_dialog->codes.push_back(code);
}

void CConditionGraph::SetTitle(const char* text) {
    // A null or empty text leaves the caption of the dialog template in place.
    if (m_dialog)
        m_dialog->title = text ? text : "";
}

void CConditionGraph::MarkDraw(int drawIndex) {
    if (!m_dialog)
        return;
    // The first mark turns "no list, show every draw" into a list of zeros with one entry per
    // draw. The size comes from drawCount, so the host must be attached before.
    if (m_dialog->marks.empty())
        m_dialog->marks.assign(size_t(std::max(m_dialog->drawCount, 0)), 0);
    if (drawIndex >= 0 && size_t(drawIndex) < m_dialog->marks.size())
        m_dialog->marks[size_t(drawIndex)] = 1;
}

void CConditionGraph::MarkAllDraws(BOOL on) {
    if (!m_dialog)
        return;
    const int count = m_dialog->draws ? m_dialog->draws->GetDrawCount(0) : m_dialog->drawCount;
    m_dialog->drawCount = count;
    // A mark list of all zeros would read as "no marks": keep one byte per draw either way.
    m_dialog->marks.assign(size_t(std::max(count, 0)), on ? 1 : 0);
}

INT_PTR CConditionGraph::DoModal() {
    return m_dialog ? m_dialog->DoModal() : IDCANCEL;
}

void CConditionGraph::CreateWindow() {
    // The handle check makes a repeated call harmless to a window that is already open.
    if (m_dialog && !m_dialog->GetSafeHwnd())
        m_dialog->CreateIndirect(&CConditionGraphDlg::Template());
}

void CConditionGraph::DestroyWindow() {
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
}

void CConditionGraph::ShowWindow(int nCmdShow) {
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->ShowWindow(nCmdShow);
}

void CConditionGraph::Destroy(int flags) {
    // Bit 0 asks for the object itself to be freed; the caller's pointer is dead after that.
    if (flags & 1)
        delete this;
}
