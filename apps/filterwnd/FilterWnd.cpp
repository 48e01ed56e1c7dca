/*
 * Runs the filter window: condition and text pages on the left, result, recycle and temporary
 * pages on the right, and the reduce loop that takes rejected tickets out of the result set.
 * CFilterWnd is the component the host sees and owns one CFilterDlg, which creates the panes and
 * gets its two sets from FilterApp. Panes report to the dialog by messages; WindowProc passes
 * these to OnNotifyMessage, or drops them while a reduce loop runs. BindHost must come before the
 * dialog is created, and a published result is withdrawn before the window is destroyed.
 */
#include "apps/filterwnd/FilterWnd.h"
#include "apps/filterwnd/FilterApp.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICheckPrize.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConPickWnd.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IGridCtrlWnd.h"
#include "interfaces/IMakeCodeWnd.h"
#include "interfaces/IParse.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Messages.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include <algorithm>

namespace {
// Tickets between two steps of the progress dialog (its range is the count over this).
constexpr int kReduceStep = 10000;
const char kNotAConditionPage[] = "必须在相应的缩水条件页面才能进行缩水！";

// Holds a reduce loop's claim on the window and its sets; the window takes no input meanwhile.
class ReduceGuard {
public:
    // The flag marks this window as busy and the counter marks the whole module, because other
    // windows may share the sets and all of them share the analysers. The earlier enabled state is
    // kept so that the destructor does not enable a window that was already disabled when the loop
    // began.
    ReduceGuard(CWnd* window, bool* flag) : m_window(window), m_flag(flag) {
        *m_flag = true;
        ++FilterApp().reducing;
        m_wasEnabled = m_window->IsWindowEnabled();
        m_window->EnableWindow(FALSE);
    }
    ~ReduceGuard() {
        if (m_wasEnabled)
            m_window->EnableWindow(TRUE);
        --FilterApp().reducing;
        *m_flag = false;
    }
    ReduceGuard(const ReduceGuard&) = delete;
    ReduceGuard& operator=(const ReduceGuard&) = delete;

private:
    CWnd* m_window;
    bool* m_flag;
    BOOL m_wasEnabled = TRUE;
};

// WindowProc sends only the messages named here to OnNotifyMessage, and only these are held off
// during a reduce loop. A new message handled there has to be added here too, or it goes to the
// base class and is never seen.
bool ChangesSetsOrEngines(UINT message) {
    return message == WM_MAKECODE_NOTIFY || message == WM_GRID_NOTIFY || message == WM_EDITOR_NOTIFY ||
           message == WM_PAGE_NOTIFY || message == WM_FUNCWND_SENDCODES ||
           message == WM_FILTER_PICKCONDITIONS;
}
} // namespace

const DialogTemplate& CFilterDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "",
        0,
        0,
        520,
        360,
        WS_CHILD | DS_CONTROL | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {IDC_LEFT_TAB, "SysTabControl32", "", 4, 100, 180, 250, WS_TABSTOP},
            {IDC_RIGHT_TAB, "SysTabControl32", "", 190, 4, 320, 34, WS_TABSTOP},
        }};
    return tpl;
}

CFilterDlg::CFilterDlg(CFilterWnd* owner, CWnd* parent)
    : CBaseChildDialog(Template(), parent), editor(this), countPage(this, EDITOR_SIMP_COUNT),
      tempPage(this, EDITOR_SIMP_TEMP), m_owner(owner) {}

// Builds the window in dependent steps: tabs and text pages first, then the shared sets, then the
// panes that work on those sets, then the column order for the grids. Layout and the two page
// calls come last because they need the windows of all the panes.
BOOL CFilterDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    IZovMain* host = FilterApp().host;
    m_left.SubclassDlgItem(IDC_LEFT_TAB, this);
    m_right.SubclassDlgItem(IDC_RIGHT_TAB, this);
    m_left.SetCaptionMargin(2);
    const char* left[] = {"固定条件", "组合条件", "编辑器", "号码次数"};
    for (int i = 0; i < 4; ++i)
        m_left.AddTab(i, left[i], nullptr);
    editor.Create(CEditorCodeDlg::Template(), this);
    countPage.Create(CEditorSimpDlg::Template(), this);
    tempPage.Create(CEditorSimpDlg::Template(), this);
    m_right.SetCaptionMargin(2);
    const char* right[] = {"缩水器", "回收区", "暂存区"};
    for (int i = 0; i < 3; ++i)
        m_right.AddTab(i, right[i], nullptr);

    // Without a pair the dialog still opens, but resultSet stays null: the make-code pane and both
    // grids are then not created, and RunFilter returns 0.
    if (!FilterApp().AcquireCodeSets(&resultSet, &recycleSet))
        Inform(this, "无法建立缩水器的号码集合，缩水器不能使用。");
    if (resultSet) {
        makeCode = static_cast<IMakeCodeWnd*>(CreateComponent("ZovCode.dll", "IMakeCodeWnd"));
        // A pane whose Create fails is released and nulled at once, so a non-null makeCode means
        // that Create succeeded. Layout and OnSize rely on that test.
        if (makeCode && !makeCode->Create(host, resultSet, GetSafeHwnd())) {
            ReleaseComponent(makeCode);
            makeCode = nullptr;
        }
    }
    // The condition panes start with an empty rectangle; Layout gives them their real place
    // further down.
    const RECT empty = {0, 0, 0, 0};
    fixedConditions = static_cast<IZovConWnd*>(CreateComponent("ZovFlt.dll", "IZovConWnd"));
    if (fixedConditions) {
        fixedConditions->Initialize(host, GetSafeHwnd());
        fixedConditions->Create(CONWND_FIXED_BUTTONS, &empty, m_owner);
    }
    if (resultSet) {
        resultGrid = static_cast<IGridCtrlWnd*>(CreateComponent("Filter.dll", "IGridCtrlWnd"));
        if (resultGrid)
            resultGrid->Initialize(host, resultSet, GetSafeHwnd(), 1);
        recycleGrid = static_cast<IGridCtrlWnd*>(CreateComponent("Filter.dll", "IGridCtrlWnd"));
        if (recycleGrid)
            recycleGrid->Initialize(host, recycleSet, GetSafeHwnd(), 0);
    }
    // Both grids read their condition columns from this one object. It is made after the grids so
    // that it can be handed to each, and a change made in the result grid's setup reaches the
    // recycle grid through WM_GRID_NOTIFY 11.
    columnOrder = static_cast<IConditionOrder*>(CreateComponent("ZovOther.dll", "IConditionOrder"));
    if (columnOrder) {
        columnOrder->Initialize(host, 96);
        for (IGridCtrlWnd* grid : {resultGrid, recycleGrid})
            if (grid)
                grid->SetConditionOrder(columnOrder);
    }
    combinedConditions = static_cast<IZovConWnd*>(CreateComponent("ZovFlt.dll", "IZovConWnd"));
    if (combinedConditions) {
        combinedConditions->Initialize(host, GetSafeHwnd());
        combinedConditions->Create(CONWND_GROUPS_DETAIL, &empty, m_owner);
    }
    Layout();
    ShowLeftPage(0);
    ShowRightPage(0);
    return TRUE;
}

// Page codes are the tab index plus a base: left index 2 is code 3, the editor, and right index 1
// is code 12, the recycle page. Adding or moving a tab therefore means changing the enum as well.
int CFilterDlg::LeftPage() {
    return 1 + m_left.GetCurSel();
}
int CFilterDlg::RightPage() {
    return 11 + m_right.GetCurSel();
}

// A code from 1 to 4 selects its tab first; another value, such as the 0 sent by OnNotify, keeps
// the user's selection. The pages are then shown or hidden here directly, because selecting a tab
// by program does not raise TCN_SELCHANGE. Panes that were not created are skipped by the null
// test.
void CFilterDlg::ShowLeftPage(int code) {
    if (code >= FILTER_PAGE_FIXED && code <= FILTER_PAGE_COUNT)
        m_left.SetCurSel(code - 1);
    const int page = LeftPage();
    auto show = [](HWND w, bool on) {
        if (w)
            ::ShowWindow(w, on ? SW_SHOW : SW_HIDE);
    };
    show(fixedConditions ? fixedConditions->GetHwnd() : nullptr, page == FILTER_PAGE_FIXED);
    show(combinedConditions ? combinedConditions->GetHwnd() : nullptr, page == FILTER_PAGE_COMBINED);
    show(editor.GetSafeHwnd(), page == FILTER_PAGE_EDITOR);
    show(countPage.GetSafeHwnd(), page == FILTER_PAGE_COUNT);
}

void CFilterDlg::ShowRightPage(int code) {
    if (code >= FILTER_PAGE_RESULT && code <= FILTER_PAGE_TEMP)
        m_right.SetCurSel(code - 11);
    const int page = RightPage();
    auto show = [](HWND w, bool on) {
        if (w)
            ::ShowWindow(w, on ? SW_SHOW : SW_HIDE);
    };
    show(resultGrid ? resultGrid->GetHwnd() : nullptr, page == FILTER_PAGE_RESULT);
    show(recycleGrid ? recycleGrid->GetHwnd() : nullptr, page == FILTER_PAGE_RECYCLE);
    show(tempPage.GetSafeHwnd(), page == FILTER_PAGE_TEMP);
}

// The make-code pane's own size sets the split: its width M fixes the left column, and its height
// B is where the left tab begins. Without the pane M is 290 and B is 0, so L is 280, T is 5 and X
// is 295; a client width of 800 then leaves 800 - 295 - 5 = 500 for the right side.
void CFilterDlg::Layout() {
    if (!makeCode && !m_left.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int W = client.Width(), H = client.Height();
    int M = 290, B = 0;
    if (makeCode) {
        // Resize has to come before the size is read, since the pane's rectangle drives all the
        // numbers below.
        makeCode->Resize();
        RECT r = {};
        makeCode->GetClientRect(&r);
        M = r.right - r.left;
        B = r.bottom - r.top;
    }
    const int L = M - 10, T = B + 5, R = H - T, X = L + 15;
    // Negative sizes, which a very small window would give, are raised to 0, and a null window is
    // skipped.
    auto place = [](HWND w, int x, int y, int cx, int cy) {
        if (w)
            ::MoveWindow(w, x, y, std::max(0, cx), std::max(0, cy), TRUE);
    };
    place(m_left.GetSafeHwnd(), 5, T, L, R - 5);
    if (fixedConditions) {
        const RECT r = {10, T + 30, 10 + L - 10, T + 30 + R - 40};
        fixedConditions->Move(&r);
    }
    if (combinedConditions) {
        const RECT r = {10, T + 30, 10 + L - 10, T + 30 + R - 40};
        combinedConditions->Move(&r);
    }
    place(editor.GetSafeHwnd(), 10, T + 24, L - 10, R - 30);
    place(countPage.GetSafeHwnd(), 10, T + 24, L - 10, R - 30);
    place(m_right.GetSafeHwnd(), X, 5, W - X - 5, 50);
    place(resultGrid ? resultGrid->GetHwnd() : nullptr, X, 24, W - X - 5, H - 29);
    place(recycleGrid ? recycleGrid->GetHwnd() : nullptr, X, 24, W - X - 5, H - 29);
    place(tempPage.GetSafeHwnd(), X, 24, W - X - 5, H - 29);
    // The tab controls stay behind the pages they frame.
    for (HWND page : {editor.GetSafeHwnd(), countPage.GetSafeHwnd()})
        if (page)
            ::SetWindowPos(page, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CFilterDlg::OnSize(UINT type, int cx, int cy) {
    CBaseChildDialog::OnSize(type, cx, cy);
    if (makeCode)
        Layout();
}

// Another window with the same settings key may have changed the shared sets while this one was
// hidden, so both grids are filled again when it is shown. The argument 0 keeps this from adding
// an undo step. During this window's own reduce loop the sets are left alone.
void CFilterDlg::OnShowWindow(BOOL show, UINT status) {
    CBaseChildDialog::OnShowWindow(show, status);
    if (show && !m_reducing)
        for (IGridCtrlWnd* grid : {resultGrid, recycleGrid})
            if (grid)
                grid->Refresh(0);
}

BOOL CFilterDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* h = reinterpret_cast<const NMHDR*>(lParam);
    if (h && h->code == TCN_SELCHANGE) {
        if (h->idFrom == IDC_LEFT_TAB)
            ShowLeftPage(0);
        else if (h->idFrom == IDC_RIGHT_TAB)
            ShowRightPage(0);
    }
    return CBaseChildDialog::OnNotify(wParam, lParam, result);
}

// The left tab decides which engine runs, so a page that holds no conditions only gives a message.
// After a run the result grid is refreshed with 1, which saves the reduced set as an undo step.
// RunFilter returns 1 for a cancelled run too, so the same refresh follows.
void CFilterDlg::RunCurrentFilter() {
    const int page = LeftPage();
    IZovConWnd* conditions = page == FILTER_PAGE_FIXED      ? fixedConditions
                             : page == FILTER_PAGE_COMBINED ? combinedConditions
                                                            : nullptr;
    if (page != FILTER_PAGE_FIXED && page != FILTER_PAGE_COMBINED) {
        Inform(this, kNotAConditionPage);
        return;
    }
    if (!conditions || !resultSet)
        return;
    if (RunFilter(conditions) == 1) {
        for (IGridCtrlWnd* grid : {resultGrid, recycleGrid})
            if (grid)
                grid->Refresh(1);
        // Its layout shows the set's new count at once.
        if (makeCode)
            makeCode->Resize();
        ShowRightPage(FILTER_PAGE_RESULT);
    }
}

// Tests each ticket of the result set with the conditions' engine, then takes the marked ones out.
// It returns 0 with the sets untouched if there is no engine or set, if a loop is already running
// in this window, or if Validate fails.
int CFilterDlg::RunFilter(IZovConWnd* conditions) {
    IZovFilter* filter = conditions ? conditions->GetFilter() : nullptr;
    if (!filter || !resultSet || m_reducing)
        return 0;
    char error[256] = {};
    // Committing the tolerance comes before Validate, so that the check sees the values now in the
    // pane and not earlier ones.
    conditions->CommitTolerance();
    if (!filter->Validate(error)) {
        Inform(this, error);
        return 0;
    }
    // Placed after the checks that can refuse, so a refused run never disables the window. The
    // destructor undoes the claim when the function returns.
    ReduceGuard guard(this, &m_reducing);
    CFilterApp& app = FilterApp();
    // Splitting comes before GetCount, because the loop below walks the records by index and n has
    // to be the count after the split.
    resultSet->SplitCompound();
    const int n = resultSet->GetCount();
    IProgress* progress = nullptr;
    // The progress dialog appears from 100000 tickets on. For 250000 its range is 25, one step for
    // each block of 10000. If it can't be created the loop runs without it.
    if (n > 99999) {
        progress = static_cast<IProgress*>(CreateComponent("ZovOther.dll", "IProgress"));
        if (progress) {
            progress->Create("缩水处理进度框", 1);
            progress->SetText("正在进行缩水，请等待 ...");
            progress->SetRange(n / kReduceStep);
        }
    }
    const void* mode = app.drawData ? app.drawData->GetAnalysisMode(nullptr, 0) : nullptr;
    IParse* main = app.parseMain;
    IParse* alt = app.parseAlt;
    filter->PrepareFilter();
    // A block of tickets per call between the progress steps.
    for (int i = 0; i < n; i += kReduceStep) {
        if (progress && !progress->StepIt())
            break;
        // The last block is cut to what is left: 25000 tickets are tested as 10000, 10000 and
        // 5000.
        filter->TestRecords(resultSet, i, std::min(kReduceStep, n - i), mode, main, alt, nullptr);
    }
    // A nonzero answer here drops all the marks, so RemoveMarked below finds nothing to take out
    // and the result set keeps its tickets.
    if (progress && progress->PumpMessages())
        resultSet->UnmarkAll();
    filter->EndFilter();
    // Marked tickets leave the result set in one step, with the recycle set as their target.
    // Removing them inside the loop would shift the indexes that TestRecords is working through.
    resultSet->RemoveMarked(recycleSet);
    if (progress) {
        progress->Close();
        ReleaseComponent(progress);
    }
    return 1;
}

// Routes the panes' reports: each case first brings the target page to the front and then gives it
// the data. Values of wParam without a case do nothing, and the result is 0 either way.
LRESULT CFilterDlg::OnNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // lParam is text only in the cases that use this variable; for grid codes 1, 2 and 10 it is an
    // ICodeData pointer. Both are borrowed from a sender that waits in SendMessage, so nothing
    // here may keep them after returning.
    const char* text = reinterpret_cast<const char*>(lParam);
    switch (message) {
    case WM_MAKECODE_NOTIFY: {
        CWaitCursor wait;
        switch (wParam) {
        case MAKECODE_NOTIFY_CLOSE:
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_FUNCWND_CLOSE, 1, 0);
            break;
        case MAKECODE_NOTIFY_MADE:
            ShowRightPage(FILTER_PAGE_RESULT);
            if (resultGrid)
                resultGrid->Refresh(1);
            break;
        case MAKECODE_NOTIFY_FILTER:
            ShowRightPage(FILTER_PAGE_RESULT);
            RunCurrentFilter();
            break;
        case MAKECODE_NOTIFY_CHECKPRIZE:
            if (auto* check = static_cast<ICheckPrize*>(CreateComponent("ZovCode.dll", "ICheckPrize"))) {
                check->Run(FilterApp().host, resultSet, GetSafeHwnd());
                ReleaseComponent(check);
            }
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_GRID_NOTIFY: {
        CWaitCursor wait;
        switch (wParam) {
        case 1:
        case 2:
            ShowLeftPage(FILTER_PAGE_EDITOR);
            editor.PutCodes(reinterpret_cast<ICodeData*>(lParam), wParam == 2, 0);
            break;
        case 3:
            ShowRightPage(FILTER_PAGE_TEMP);
            tempPage.PutText(text, 0);
            break;
        // The recycle grid's restore button ends here: its set is appended to the result set, and
        // the result grid is then refreshed with an undo step.
        case 10:
            ShowRightPage(FILTER_PAGE_RESULT);
            if (resultSet && lParam)
                resultSet->Append(reinterpret_cast<ICodeData*>(lParam), 1);
            if (resultGrid)
                resultGrid->Refresh(1);
            break;
        // The result grid has changed the shared column order; passing the code on lets the
        // recycle grid build the same columns.
        case 11:
            if (recycleGrid && recycleGrid->GetHwnd())
                ::SendMessage(recycleGrid->GetHwnd(), WM_GRID_NOTIFY, 11, 0);
            break;
        default:
            break;
        }
        return 0;
    }
    case WM_EDITOR_NOTIFY:
        switch (wParam) {
        case 1:
            ShowLeftPage(FILTER_PAGE_COUNT);
            countPage.PutText(text, 1);
            break;
        // The editor's code 2 follows the visible right page: the temporary page takes the text if
        // it is in front, otherwise the case falls into 10 and the text replaces the result set.
        // Code 11 appends instead.
        case 2:
            if (RightPage() == FILTER_PAGE_TEMP) {
                tempPage.PutText(text, 0);
                break;
            }
            [[fallthrough]];
        case 10:
        case 11:
            ShowRightPage(FILTER_PAGE_RESULT);
            if (resultGrid)
                resultGrid->LoadText(text, wParam == 11 ? 0 : 1);
            break;
        case 12:
        case 13:
            ShowRightPage(FILTER_PAGE_TEMP);
            tempPage.PutText(text, wParam == 12 ? 1 : 0);
            break;
        default:
            break;
        }
        return 0;
    case WM_PAGE_NOTIFY:
        if (wParam == 1) {
            ShowRightPage(FILTER_PAGE_TEMP);
            tempPage.PutText(text, 0);
        } else if (wParam == 2) {
            ShowLeftPage(FILTER_PAGE_EDITOR);
            editor.PutText(text, 0);
        }
        return 0;
    case WM_FUNCWND_SENDCODES: {
        ShowRightPage(FILTER_PAGE_RESULT);
        // The set comes as a layer handle; a stale one finds nothing.
        ICodeData* codes = LookupCodeSet(lParam);
        if ((wParam == CODESRC_TRANSFER || (wParam >= CODESRC_SKIP && wParam <= CODESRC_TOOLS)) && codes &&
            resultSet) {
            // The sent set is expanded straight into the result set. The sender keeps its own set,
            // so nothing is released here.
            codes->ExpandPlayType(resultSet);
            if (resultGrid)
                resultGrid->Refresh(1);
        }
        return 0;
    }
    case WM_FILTER_PICKCONDITIONS:
        if (wParam == 1 && combinedConditions) {
            ShowLeftPage(FILTER_PAGE_COMBINED);
            auto* pick = static_cast<IConPickWnd*>(
                FilterApp().host ? FilterApp().host->GetInterface(HOST_SVC_CONPICKWND) : nullptr);
            if (pick) {
                pick->TransferToFilter(combinedConditions->GetFilter());
                combinedConditions->Refresh();
            }
        }
        return 0;
    default:
        return 0;
    }
}

// Messages that arrive during a reduce loop are dropped, not queued, and the sender gets the same
// 0 as for a handled one. The module-wide counter is tested as well, because a loop in another
// window may be using the same sets and the same analysers.
LRESULT CFilterDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (ChangesSetsOrEngines(message)) {
        if (m_reducing || FilterApp().reducing)
            return 0; // held off while a reduce loop uses the sets and the engine
        return OnNotifyMessage(message, wParam, lParam);
    }
    return CBaseChildDialog::WindowProc(message, wParam, lParam);
}

void CFilterDlg::OnDestroy() {
    CBaseChildDialog::OnDestroy();
    FilterApp().ReleaseCodeSets(&resultSet, &recycleSet);
    // Each pointer is nulled after its release, since ReleaseComponent can't do that and
    // CFilterWnd tests these members before it uses them.
    for (void** component :
         {reinterpret_cast<void**>(&makeCode), reinterpret_cast<void**>(&fixedConditions),
          reinterpret_cast<void**>(&combinedConditions), reinterpret_cast<void**>(&columnOrder),
          reinterpret_cast<void**>(&resultGrid), reinterpret_cast<void**>(&recycleGrid)}) {
        ReleaseComponent(*component);
        *component = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------

CFilterWnd::~CFilterWnd() {
    // Withdrawal has to come before DestroyWindow: OnDestroy nulls resultSet, and Withdraw needs
    // that pointer to recognise the entry. Later the registry could name a set that has been
    // released.
    if (m_resultPublished) {
        ICodeData* codes = m_window ? m_window->resultSet : nullptr;
        FilterApp().Withdraw(m_lotteryId, codes);
        m_resultPublished = FALSE;
    }
    if (m_window) {
        if (m_window->GetSafeHwnd())
            m_window->DestroyWindow();
        delete m_window;
    }
}

int CFilterWnd::QueryInterface(void** out) {
    *out = static_cast<IFilterWnd*>(this);
    return 1;
}

void CFilterWnd::GetKey(ComponentKey* out) {
    *out = FilterWndKey();
}

// A second call returns 1 and keeps the first parent, lottery and window. BindHost precedes the
// creation of the dialog because OnInitDialog makes its sets and panes through the cached host.
int CFilterWnd::Initialize(IZovMain* host, HWND parent, FunctionId, int) {
    if (m_window)
        return 1;
    FilterApp().BindHost(host);
    m_parent = parent;
    m_lotteryId = FilterApp().drawData ? uint32_t(FilterApp().drawData->GetLotteryId()) : 0;
    m_window = new CFilterDlg(this, CWnd::FromHandle(parent));
    m_window->Create(CFilterDlg::Template(), CWnd::FromHandle(parent));
    return 1;
}

// Hiding the window is what publishes its result: only with nCmdShow 0, code type 1 and at least
// one ticket does the set become available to the extra-number dialog. It is filed under the
// lottery current at the first Initialize, not the present one.
int CFilterWnd::Show(int nCmdShow) {
    if (!m_window || !m_window->GetSafeHwnd())
        return 0;
    m_window->ShowWindow(nCmdShow);
    if (nCmdShow != 0)
        return 1;
    IDrawData* data = FilterApp().drawData;
    ICodeData* codes = m_window->resultGrid ? m_window->resultGrid->GetCodeData() : nullptr;
    if (data && data->GetCodeType() == 1 && codes && codes->GetCount() > 0) {
        FilterApp().Publish(m_lotteryId, codes);
        m_resultPublished = TRUE;
    }
    return 1;
}

HWND CFilterWnd::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}

// Both condition panes are offered the message, the fixed one first, and the first to take it ends
// the search.
BOOL CFilterWnd::PreTranslateMessage(MSG* msg) {
    if (!m_window || !m_window->GetSafeHwnd() || !msg)
        return FALSE;
    for (IZovConWnd* c : {m_window->fixedConditions, m_window->combinedConditions})
        if (c && c->PreTranslateMessage(msg))
            return TRUE;
    return FALSE;
}

void CFilterWnd::Refresh() {
    if (!m_window || m_window->Reducing())
        return;
    for (IGridCtrlWnd* grid : {m_window->resultGrid, m_window->recycleGrid})
        if (grid)
            grid->Refresh(0);
}

// Only the low byte counts, so 0x0102 means pane 2. The caller must cast to the right interface:
// IMakeCodeWnd for 1, IZovConWnd for 2 and 3, IGridCtrlWnd for 4 and 5. The panes stay owned by
// the dialog, and the result is null for one that was not created.
void* CFilterWnd::GetPane(int which) {
    if (!m_window)
        return nullptr;
    switch (which & 0xFF) {
    case 1:
        return m_window->makeCode;
    case 2:
        return m_window->fixedConditions;
    case 3:
        return m_window->combinedConditions;
    case 4:
        return m_window->resultGrid;
    case 5:
        return m_window->recycleGrid;
    default:
        return nullptr;
    }
}

CWnd* CFilterWnd::GetPage(int which) {
    if (!m_window)
        return nullptr;
    switch (which & 0xFF) {
    case 1:
        return &m_window->editor;
    case 2:
        return &m_window->countPage;
    case 3:
        return &m_window->tempPage;
    default:
        return nullptr;
    }
}

int CFilterWnd::GetEditorText(int which, CString* out) {
    if (which != 1 || !out || !m_window)
        return 0;
    *out = m_window->editor.GetText();
    return 1;
}
