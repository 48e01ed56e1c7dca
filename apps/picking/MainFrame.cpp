/*
 * Runs the picking window: a navigator with the function tree, a view holding the feature windows,
 * a flex bar, and menu, tool and status bars. Creation has two steps: OnCreate makes the view and
 * status bar, then WM_SHELL_NOTIFY runs FirstShow, which makes the rest and sets m_barsMade, the
 * flag many handlers test first. Every lottery gets an entry with its own CFunctionWndHost;
 * m_currentHost and m_currentEntry point into m_entries and are null between LotteryClosing and
 * LotteryChanged. A tree selection goes through OnTreeSelChanged to the host, and the window it
 * returns becomes m_view->activeWnd, to which code sets are forwarded.
 */
#include "apps/picking/MainFrame.h"
#include "apps/frame/FrameCommands.h"
#include "apps/picking/DisplaySettingsDlg.h"
#include "apps/picking/Resources.h"
#include "apps/picking/ZaruzeApp.h"
#include "apps/picking/ZaruzeScrollView.h"
#include "interfaces/CodeSetHandle.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFilterWnd.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "platform/Icon.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/Time.h"
#include "toolkit/controls/FrameCommon.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cstring>

using namespace zaruze;

namespace {
// Config ids of the navigator width and the flex bar's open mode; FirstShow reads them and OnClose
// writes them back.
constexpr int kConfigNavWidth = 1101;
constexpr int kConfigOpenMode = 1102;
constexpr int kFlexWidth = CBaseFlexBar::kWidth;
// Posted when the tree lost the keys it was left with: a page that took them on its own gives them back.
constexpr UINT WM_KEYS_BACK_TO_TREE = WM_APP + 0x110;
const char kTitle[] = "Zaruze（选号软件）";

// A non-null name selects the variant without the chart program: tool bar, tools menu and the
// ID_CHART command all test it. Without a config the result is null, so the chart is offered.
const char* PickingName() {
    return App().config ? App().config->GetPickingName() : nullptr;
}

} // namespace

CMainFrame::CMainFrame() {
    m_minTrackSize = CSize(kMinWidth, kMinHeight);
}

// The entries, and with them their hosts, are destroyed while App() still knows this frame; only
// then is the frame forgotten.
CMainFrame::~CMainFrame() {
    m_entries.clear();
    App().Forget(this);
}

// Returning -1 makes window creation fail. The frame handle is published in App() only once the
// view and status bar exist.
int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CAppFrameWnd::OnCreate(cs) == -1 ||
        !CreateViewAndStatus(m_view, WS_BORDER, m_statusBar, CommandPrompt(IDS_STATUS_SITE), kTitle))
        return -1;
    App().frameWindow = m_hWnd;
    return 0;
}

CString CMainFrame::SystemSetting(const char* key) const {
    return frame::SystemSetting(App().config, key);
}

// Builds everything that needs the config. If a bar cannot be created it returns early, leaving
// m_barsMade and m_ready unset, so the handlers that test them do not touch bars that were not
// made.
void CMainFrame::FirstShow() {
    IConfig* config = App().config;
    frame::ShowIdentity(*this, config, &m_icon);
    if (!m_bars.CreateMenuBar(this, config, IDR_MAINFRAME, CommandPrompt))
        return;
    AdaptMenus();
    const bool named = PickingName() != nullptr;
    appframe::ToolBarSpec spec{
        named ? UINT(IDR_TOOLBAR_NO_CHART) : UINT(IDR_MAINFRAME),
        {named ? "ToolNor3.bmp" : "ToolNor.bmp", named ? "ToolHot3.bmp" : "ToolHot.bmp",
         named ? "ToolSel3.bmp" : "ToolSel.bmp", named ? "ToolDis3.bmp" : "ToolDis.bmp"},
        {appframe::PicDownload, appframe::PicInput, appframe::PicDisplay, appframe::PicChart,
         appframe::PicLauncher, appframe::PicHelp, appframe::PicExit},
        {{ID_DOWNLOAD, "下载数据", appframe::PicDownload},
         {ID_INPUT_DATA, "录入数据", appframe::PicInput},
         {ID_DISPLAY_SETTINGS, "显示设置", appframe::PicDisplay},
         {ID_LAUNCHER, "主控面板", appframe::PicLauncher},
         {ID_HELP, "帮助", appframe::PicHelp},
         {ID_APP_EXIT, "退出系统", appframe::PicExit}},
        {{ID_DOWNLOAD, appframe::PicDownload},
         {ID_INPUT_DATA, appframe::PicInput},
         {ID_CHART, appframe::PicChart},
         {ID_HELP, appframe::PicHelp},
         {ID_APP_EXIT, appframe::PicExit}},
        0xE804};
    if (named)
        spec.buttons.erase(spec.buttons.begin() + 3); // no chart button
    else
        spec.texts.push_back({ID_CHART, "图表软件", appframe::PicChart});
    if (!m_bars.CreateToolBar(this, spec))
        return;

    if (!m_navigator.Create(this) || !m_flexBar.Create(this, IDD_FLEXBAR))
        return;
    // Has to be set before SettingsChanged, the WM_SIZE below and LotteryChanged, which would
    // otherwise skip the settings list, the flex bar position and the function tree.
    m_barsMade = true;
    m_navigator.SendMessage(WM_SHELL_NOTIFY, 0, 0);
    m_flexBar.SendMessage(WM_SHELL_NOTIFY, 0, 0);
    SettingsChanged();
    const int mode = config ? config->GetValue(kConfigOpenMode, nullptr, 0) : 0;
    m_navigator.ShowWindow(SW_SHOW);
    const int width = config ? config->GetValue(kConfigNavWidth, nullptr, 0) : 0;
    // A stored width below 20, such as 0, or having no config gives the default width; 20 itself
    // is accepted.
    m_navigator.navWidth = width >= 20 ? width : CNavigatorBar::kDefaultWidth;
    m_flexBar.SetExpanded(TRUE);
    m_flexBar.SetOpenMode(mode);
    RecalcLayout();
    CRect client;
    GetClientRect(&client);
    // Sent by hand because OnSize leaves the bars alone until m_barsMade is set, so earlier size
    // messages did not place the flex bar.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    LotteryChanged();
    // Set last: OnPickTransfer pumps messages until this flag shows that the tree has been filled.
    m_ready = 1;
}

// Fits the menu bar to the lottery and, in the submenu at position 3, removes the commands that
// have nothing to run. It also leaves m_calculator set for OpenCalculator, empty when no program
// was found.
void CMainFrame::AdaptMenus() {
    CBaseMenu& menu = m_bars.menuBar.GetMenu();
    appframe::AdaptLotteryMenus(menu, IDR_MAINFRAME, App(), Commands(), 0);
    if (CMenu* tools = menu.GetSubMenu(3)) {
        if (PickingName())
            tools->DeleteMenu(ID_CHART, MF_BYCOMMAND);
        // The calculator is a configured program (absolute path) or one found on PATH; without
        // one the command and its separator are left out.
        m_calculator = SystemSetting("Calculator");
        // A configured value that does not start with a slash is dropped, and the search on PATH
        // takes over. There the first name found wins, in the order listed.
        if (m_calculator.IsEmpty() || m_calculator[0] != '/')
            m_calculator.Empty();
        if (m_calculator.IsEmpty())
            for (const char* name : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "xcalc"}) {
                m_calculator = FindProgramOnPath(name);
                if (!m_calculator.IsEmpty())
                    break;
            }
        if (m_calculator.IsEmpty()) {
            const int count = tools->GetMenuItemCount();
            // The item is removed only if it is still the last one. With 5 items it sits at
            // position 4; after its deletion position 3 is the end of the menu and goes too if it
            // is a separator, so no line is left dangling.
            if (count > 0 && tools->GetMenuItemID(count - 1) == ID_CALCULATOR) {
                tools->DeleteMenu(count - 1, MF_BYPOSITION);
                if (count > 1 && (tools->GetMenuState(count - 2, MF_BYPOSITION) & MF_SEPARATOR))
                    tools->DeleteMenu(count - 2, MF_BYPOSITION);
            }
        }
    }
}

void CMainFrame::UpdateStatusTexts() {
    frame::ShowDrawInfo(m_statusBar, PubFunc());
}

// Refills the settings list and sizes it to its rows: 13 per row plus 30, so 4 rows give 82. Does
// nothing before the bars and the command object exist.
void CMainFrame::SettingsChanged() {
    if (!m_barsMade || !App().commands)
        return;
    const int rows = App().commands->FillCommandList(&m_navigator.List());
    m_navigator.SetListHeight(rows * 13 + 30);
}

// Only the current lottery's host is refreshed here; hosts kept for other lotteries are not told.
void CMainFrame::DataChanged() {
    UpdateStatusTexts();
    if (m_currentHost)
        m_currentHost->RefreshAll();
}

// Parks the current lottery instead of destroying it: its windows are hidden and its active window
// is remembered, while the entry stays in m_entries for SwitchLottery to find again. A second call
// in a row returns at once because m_currentHost is already null.
void CMainFrame::LotteryClosing() {
    if (!m_currentHost)
        return;
    m_currentHost->ShowCurrent(SW_HIDE);
    if (m_barsMade)
        m_navigator.Tree().DeleteAllItems();
    if (m_currentEntry)
        m_currentEntry->savedActiveWnd = m_view ? m_view->activeWnd : nullptr;
    m_currentHost = nullptr;
    m_currentEntry = nullptr;
    if (m_view)
        m_view->activeWnd = nullptr;
}

// Makes the entry of the open lottery current and returns true if it had to be created, false if a
// parked one was taken up again. The key is the settings prefix, or without the public functions
// the lottery id as eight hex digits, so id 26 gives "0000001A".
bool CMainFrame::SwitchLottery() {
    CString key;
    if (IZovPubFunc* pub = PubFunc())
        key = pub->GetSettingsPrefix(0x72);
    else if (App().drawData)
        key.Format("%08X", (unsigned)App().drawData->GetLotteryId());
    for (auto& entry : m_entries)
        if (key == entry->key) {
            m_currentHost = entry->host.get();
            m_currentHost->ShowCurrent(SW_SHOW);
            m_view->activeWnd = entry->savedActiveWnd;
            if (entry->savedActiveWnd) {
                // The view may have been resized while this window was parked, so it is fitted to
                // the present client area.
                CRect r;
                m_view->GetClientRect(&r);
                ::MoveWindow(entry->savedActiveWnd, 0, 0, r.Width(), r.Height(), TRUE);
            }
            m_currentEntry = entry.get();
            return false;
        }
    auto entry = std::make_unique<LotteryEntry>();
    entry->host = std::make_unique<CFunctionWndHost>();
    entry->host->SetParentWindow(m_view->m_hWnd);
    std::strncpy(entry->key, key, sizeof entry->key - 1);
    m_view->activeWnd = nullptr;
    m_currentEntry = entry.get();
    m_currentHost = entry->host.get();
    // Moving the unique_ptr does not move the entry itself, so the raw pointers taken above stay
    // valid.
    m_entries.push_back(std::move(entry));
    // Entries leave in the order they were created; returning to a lottery does not renew its
    // place. The new entry is at the back, so it is not the one dropped as long as the limit is at
    // least one.
    if (m_entries.size() > kMaxEntries)
        m_entries.pop_front(); // its host closes all its feature windows
    return true;
}

// SwitchLottery must come first, since everything after it works on m_currentEntry and
// m_currentHost. The background is shown only if the entry has no remembered window. A new entry
// gets a full DataChanged, a reused one only new status texts.
void CMainFrame::LotteryChanged() {
    if (!m_view)
        return;
    const bool isNew = SwitchLottery();
    m_view->showBackground = m_currentEntry->savedActiveWnd == nullptr;
    if (m_barsMade) {
        appframe::AdaptLotteryMenus(m_bars.menuBar.GetMenu(), IDR_MAINFRAME, App(), Commands(), 0);
        m_currentHost->BuildTree(&m_navigator.Tree());
    }
    m_view->Invalidate();
    if (isNew)
        DataChanged();
    else
        UpdateStatusTexts();
}

void CMainFrame::OnTreeSelChanged() {
    CTreeCtrl& tree = m_navigator.Tree();
    HTREEITEM item = tree.GetSelectedItem();
    if (!item || !m_currentHost)
        return;
    CWaitCursor wait;
    // A choice made in the tree, by a click or by the keys, leaves the keys with the tree, so they
    // walk on from entry to entry: the page placed meanwhile took them (its grids focus themselves),
    // and may take them later on its own, until the user clicks elsewhere or tabs on.
    const bool treeHadKeys = ::GetFocus() == tree.m_hWnd;
    // Overwritten on each selection, so one made while the focus is elsewhere also cancels an
    // earlier claim of the tree on the keys.
    m_keysStayInTree = treeHadKeys;
    const DWORD own = (DWORD)tree.GetItemData(item);
    FunctionId id = own;
    int subId = 0;
    if (item == tree.GetRootItem()) {
        id = FUNC_ROOT;
    } else {
        // The nearest ancestor with non-zero item data decides what the item means; ancestors with
        // 0 only group and are passed over. Below FUNC_ROOT the item's own data is the function
        // id. Below another function the ancestor is the function and the item its sub id: own
        // data 3 under an ancestor with 5 becomes SelectFunction(5, 3).
        for (HTREEITEM p = tree.GetParentItem(item); p; p = tree.GetParentItem(p)) {
            const DWORD data = (DWORD)tree.GetItemData(p);
            if (!data)
                continue;
            if (data == FUNC_ROOT) {
                id = own;
                subId = 0;
            } else {
                id = data;
                subId = (int)own;
            }
            break;
        }
    }
    const intptr_t result = m_currentHost->SelectFunction(id, subId);
    // There are three outcomes: the background replaces the active window, a handle becomes the
    // active window, and 0 leaves the view as it is.
    if (result == CFunctionWndHost::kShowBackground) {
        m_view->activeWnd = nullptr;
        m_view->showBackground = 1;
        m_view->Invalidate();
        m_view->UpdateWindow();
    } else if (result) {
        m_view->showBackground = 0;
        m_view->activeWnd = (HWND)result;
    }
    if (treeHadKeys)
        GiveKeysBackToTree();
}

// Called right after a selection and again through WM_KEYS_BACK_TO_TREE, so all conditions are
// tested afresh: the claim may have been cancelled or the tree hidden in between. With no focused
// window in this thread nothing happens.
void CMainFrame::GiveKeysBackToTree() {
    CTreeCtrl& tree = m_navigator.Tree();
    const HWND focus = ::GetFocus();
    if (!m_keysStayInTree || !m_view || !tree.IsWindow() || !tree.IsWindowVisible() || focus == tree.m_hWnd)
        return;
    // Only from the page: a dialog or box that came up keeps them.
    if (focus && (focus == m_view->m_hWnd || ::IsChild(m_view->m_hWnd, focus)))
        tree.SetFocus();
}

// Opens the first function below the root. Callers read m_view->activeWnd right afterwards, so
// they count on the selection notice having reached OnTreeSelChanged by then.
void CMainFrame::SelectFirstItem() {
    if (!m_barsMade)
        return;
    CTreeCtrl& tree = m_navigator.Tree();
    if (HTREEITEM first = tree.GetChildItem(tree.GetRootItem()))
        tree.SelectItem(first);
}

// Hands a code set from one feature window to the first function in the tree, opening that
// function if necessary.
LRESULT CMainFrame::OnSendCodes(WPARAM source, LPARAM handle) {
    // The set is reached only through a live handle; a stale or made-up value finds nothing.
    ICodeData* codes = LookupCodeSet(handle);
    // The sender's handle ends here. The set travels on under a fresh handle that lives only for
    // the duration of the SendMessage below, so the receiver must look the set up before it
    // returns.
    CloseObjectHandle(handle);
    SelectFirstItem();
    HWND active = m_view ? m_view->activeWnd : nullptr;
    if (active && ::IsWindow(active) && codes) {
        ScopedCodeSetHandle passed(codes);
        ::SendMessage(active, WM_FUNCWND_SENDCODES, source, passed.Get());
        if (CWnd* w = CWnd::FromHandle(active))
            w->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
    }
    // For these three sources the frame releases the set, whether or not a window received it, so
    // it has to come after the delivery. Sets from other sources are not released here.
    if (codes && (source == CODESRC_SKIP || source == CODESRC_SMART || source == CODESRC_TOOLS) &&
        App().host) {
        void* object = codes;
        App().host->ReleaseInstance(&object);
    }
    return 0;
}

// Selects the tree item whose data equals id, then passes the message on to the window that is
// active afterwards and returns its answer, or 0 if there is no item or window.
LRESULT CMainFrame::OnSelectFunction(WPARAM id, LPARAM lParam) {
    if (!m_barsMade)
        return 0;
    CTreeCtrl& tree = m_navigator.Tree();
    HTREEITEM root = tree.GetRootItem();
    HTREEITEM found = root && (DWORD)tree.GetItemData(root) == (DWORD)id ? root : nullptr;
    // Walks the tree in pre-order from index 1, the root's first child, until ItemAtPreOrder runs
    // out of items. Only the item's own data is compared, so the first match wins even if it is a
    // sub item of another function.
    for (int i = 1; !found; ++i) {
        HTREEITEM item = CFunctionWndHost::ItemAtPreOrder(&tree, i);
        if (!item)
            break;
        if ((DWORD)tree.GetItemData(item) == (DWORD)id)
            found = item;
    }
    if (!found)
        return 0;
    tree.SelectItem(found);
    HWND active = m_view ? m_view->activeWnd : nullptr;
    return active && ::IsWindow(active) ? ::SendMessage(active, WM_FUNCWND_SELECT, id, lParam) : 0;
}

// Keeps this thread's messages flowing while it waits, because the conditions change through those
// very messages. It handles at most one message per round and gives up after 1000 rounds of at
// least 10 ms, roughly 10 seconds. It does not report which way it ended, so callers must check
// the condition themselves.
void CMainFrame::PumpWhile(const std::function<bool()>& waiting) {
    for (int round = 0; round < 1000 && waiting(); ++round) {
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        Sleep(10);
    }
}

// Waits until FirstShow is complete, opens the first function, waits for its window to become
// visible and then forwards the data. Returns 1 if it was sent on, 0 for a dead handle, an unknown
// kind or no window.
LRESULT CMainFrame::OnPickTransfer(WPARAM kind, LPARAM lParam) {
    PumpWhile([this] { return !m_ready; });
    SelectFirstItem();
    PumpWhile([this] { return m_view && !(m_view->activeWnd && ::IsWindowVisible(m_view->activeWnd)); });
    HWND active = m_view ? m_view->activeWnd : nullptr;
    if (!active || !::IsWindow(active))
        return 0;
    if (kind == PICK_TRANSFER_CODES) {
        // Unlike OnSendCodes, this neither closes the incoming handle nor releases the set; both
        // stay with the sender.
        ICodeData* codes = LookupCodeSet(lParam);
        if (!codes)
            return 0;
        ScopedCodeSetHandle passed(codes);
        ::SendMessage(active, WM_FUNCWND_SENDCODES, CODESRC_TRANSFER, passed.Get());
    } else if (kind == PICK_TRANSFER_CONDITIONS) {
        ::SendMessage(active, WM_FILTER_PICKCONDITIONS, 1, lParam);
    } else {
        return 0;
    }
    if (CWnd* w = CWnd::FromHandle(active))
        w->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
    return 1;
}

void CMainFrame::OnFuncWndClose(WPARAM id) {
    // Clearing the selection lets a later click on the same entry count as a change and open the
    // function again.
    if (m_barsMade)
        m_navigator.Tree().SelectItem(nullptr);
    if (m_currentHost)
        m_currentHost->CloseFunction((FunctionId)id);
    // The page's own control that closed it is gone with it: the keys go to the tree, not nowhere.
    CTreeCtrl& tree = m_navigator.Tree();
    const HWND focus = ::GetFocus();
    if (m_barsMade && m_view && tree.IsWindow() && tree.IsWindowVisible() &&
        (!focus || !::IsWindowVisible(focus) || focus == m_view->m_hWnd || ::IsChild(m_view->m_hWnd, focus)))
        tree.SetFocus();
}

CRect CMainFrame::NavigatorWindowRect() const {
    CRect r;
    m_navigator.GetWindowRect(&r);
    return r;
}

// The navigator's visibility and the flex bar's expanded state change together; the layout follows
// last because it depends on what is visible.
void CMainFrame::ToggleNavigator() {
    if (m_navigator.IsWindowVisible()) {
        m_navigator.ShowWindow(SW_HIDE);
        m_flexBar.SetExpanded(FALSE);
    } else {
        m_navigator.ShowWindow(SW_SHOW);
        m_flexBar.SetExpanded(TRUE);
    }
    RecalcLayout();
}

void CMainFrame::HoverOpen() {
    m_navigator.ShowWindow(SW_SHOW);
    // The layout must run before the rectangle is read, or the flex bar would be told where the
    // navigator was before it was shown.
    RecalcLayout();
    const CRect r = NavigatorWindowRect();
    m_flexBar.SetOpenState(TRUE, r.left, r.top, r.right, r.bottom);
}

void CMainFrame::HoverClose() {
    m_navigator.ShowWindow(SW_HIDE);
    m_flexBar.SetOpenState(FALSE, 0, 0, 0, 0);
    RecalcLayout();
}

// At 50 or less the navigator is hidden and navWidth keeps its old value: from 200, a drag of -160
// gives 40, which hides it, and the next opening starts at 200 again.
void CMainFrame::Dragged(int dx) {
    int w = m_navigator.navWidth + dx;
    if (w <= 50) {
        m_navigator.ShowWindow(SW_HIDE);
        m_flexBar.SetExpanded(FALSE);
    } else {
        CRect client;
        GetClientRect(&client);
        // Leaves room for the flex bar beside the navigator; the max keeps the width positive even
        // in a very narrow client area.
        if (w + kFlexWidth > client.Width())
            w = std::max(kFlexWidth, (int)client.Width() - kFlexWidth);
        m_navigator.navWidth = w;
    }
    RecalcLayout();
    const CRect r = NavigatorWindowRect();
    m_flexBar.SetPaneRect(r.left, r.top, r.right, r.bottom);
}

void CMainFrame::DisplaySettings() {
    CDisplaySettingsDlg dlg(this);
    dlg.openMode = m_flexBar.GetOpenMode();
    if (dlg.DoModal() != IDOK)
        return;
    // In hover mode the navigator starts out hidden, and HoverOpen brings it up on demand. The
    // mode reaches the config only in OnClose.
    if (dlg.openMode == CBaseFlexBar::ModeHover) {
        m_navigator.ShowWindow(SW_HIDE);
        RecalcLayout();
    }
    m_flexBar.SetOpenMode(dlg.openMode);
}

// Any id other than ID_VIEW_TOOLBAR means the status bar. The flag, the window and the menu check
// mark are kept in step here.
void CMainFrame::ToggleBar(UINT id) {
    bool& shown = id == ID_VIEW_TOOLBAR ? m_toolBarShown : m_statusBarShown;
    shown = !shown;
    CWnd& bar = id == ID_VIEW_TOOLBAR ? (CWnd&)m_bars.toolBar : (CWnd&)m_statusBar;
    bar.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    m_bars.menuBar.CheckMenuItem(id, shown ? MF_CHECKED : MF_UNCHECKED);
    if (id == ID_VIEW_TOOLBAR && m_bars.reBar.GetSafeHwnd()) {
        CRect r;
        m_bars.reBar.GetClientRect(&r);
        m_bars.reBar.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.Width(), r.Height()));
    }
    // The zero size does not matter to OnSize's own calculations, which read the client rectangle
    // themselves.
    SendMessage(WM_SIZE, SIZE_RESTORED, 0);
}

void CMainFrame::OpenCalculator() {
    if (!m_calculator.IsEmpty())
        ShellExecute(m_hWnd, "open", m_calculator, "", "", SW_SHOWNORMAL);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Shared commands come first; one that is handled there does not reach the switch below.
    if (appframe::RunSharedCommand(this, App(), Commands(), LOWORD(wParam)))
        return TRUE;
    switch (LOWORD(wParam)) {
    case ID_DISPLAY_SETTINGS:
        DisplaySettings();
        return TRUE;
    case ID_VIEW_TOOLBAR:
    case ID_VIEW_STATUS_BAR:
        ToggleBar(LOWORD(wParam));
        return TRUE;
    // Consumed even when a picking name is set, but then nothing is started.
    case ID_CHART:
        if (!PickingName() && App().host)
            App().host->RunCommand("Vezad", 0);
        return TRUE;
    case ID_CALCULATOR:
        OpenCalculator();
        return TRUE;
    case IDC_FLEX_TOGGLE:
        if (m_barsMade)
            ToggleNavigator();
        return TRUE;
    default:
        return CBaseFrameWnd::OnCommand(wParam, lParam);
    }
}

// Notifications are left to the base class until the bars exist, as the tree and list belong to
// the navigator.
BOOL CMainFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const NMHDR* nm = (const NMHDR*)lParam;
    if (nm && m_barsMade) {
        if (nm->idFrom == IDC_FUNCTION_TREE && (int)nm->code == TVN_SELCHANGED) {
            OnTreeSelChanged();
            return TRUE;
        }
        // Posted rather than called, since the focus is still on its way to the new window. No
        // return here: the base class sees this notification as well.
        if (nm->idFrom == IDC_FUNCTION_TREE && (int)nm->code == NM_KILLFOCUS && m_keysStayInTree)
            PostMessage(WM_KEYS_BACK_TO_TREE);
        if (nm->idFrom == IDC_SETTINGS_LIST && (int)nm->code == NM_DBLCLK) {
            const int row = m_navigator.List().GetNextItem(-1, LVNI_SELECTED);
            // The row is -1 when nothing is selected, for example after a double click on empty
            // space.
            if (row >= 0 && App().commands)
                App().commands->RunListItem(&m_navigator.List(), row);
            return TRUE;
        }
    }
    return CBaseFrameWnd::OnNotify(wParam, lParam, result);
}

// Gives the flex bar the navigator's current rectangle and keeps the drag limit kViewMinWidth away
// from the right edge.
void CMainFrame::OnSize(UINT type, int cx, int cy) {
    GetClientRect(&m_clientRect);
    if (m_barsMade) {
        const CRect nav = NavigatorWindowRect();
        m_flexBar.SetOpenState(m_flexBar.IsExpanded(), nav.left, nav.top, nav.right, nav.bottom);
        m_flexBar.SetDragBounds(0, 0, m_clientRect.right - kViewMinWidth, m_clientRect.bottom);
        CRect navClient;
        m_navigator.GetClientRect(&navClient);
        // This is the width left for the view. If it is between 0 and the minimum, the navigator
        // shrinks until the view gets exactly kViewMinWidth; a negative value changes nothing. It
        // is done before the base class handles the new size.
        const int left = m_clientRect.Width() - navClient.Width() - kFlexWidth;
        if (left >= 0 && left < kViewMinWidth)
            m_navigator.navWidth = m_clientRect.right - (kViewMinWidth + kFlexWidth);
    }
    CBaseFrameWnd::OnSize(type, cx, cy);
}

// Window rectangles are in screen coordinates, so the flex bar's copy goes stale when the frame
// moves, even if nothing moves inside it.
void CMainFrame::OnMove(int x, int y) {
    if (m_barsMade) {
        const CRect nav = NavigatorWindowRect();
        m_flexBar.SetOpenState(m_flexBar.IsExpanded(), nav.left, nav.top, nav.right, nav.bottom);
    }
    CBaseFrameWnd::OnMove(x, y);
}

void CMainFrame::RecalcLayout(BOOL notify) {
    CBaseFrameWnd::RecalcLayout(notify);
}

// Enforces the minimum size by pushing back the side being dragged. The opposite side stays put:
// when the left edge is dragged too far right, left becomes right - kMinWidth. Correcting the
// other side instead would make the window slide along with the mouse.
void CMainFrame::ClampSizing(UINT edge, RECT* r) {
    if (!r)
        return;
    const bool low = r->bottom - r->top < kMinHeight, narrow = r->right - r->left < kMinWidth;
    switch (edge) {
    case WMSZ_LEFT:
    case WMSZ_BOTTOM:
    case WMSZ_BOTTOMLEFT:
        if (low)
            r->bottom = r->top + kMinHeight;
        if (narrow)
            r->left = r->right - kMinWidth;
        break;
    case WMSZ_TOP:
    case WMSZ_TOPLEFT:
        if (low)
            r->top = r->bottom - kMinHeight;
        if (narrow)
            r->left = r->right - kMinWidth;
        break;
    case WMSZ_RIGHT:
    case WMSZ_TOPRIGHT:
        if (low)
            r->top = r->bottom - kMinHeight;
        if (narrow)
            r->right = r->left + kMinWidth;
        break;
    case WMSZ_BOTTOMRIGHT:
        if (low)
            r->bottom = r->top + kMinHeight;
        if (narrow)
            r->right = r->left + kMinWidth;
        break;
    default:
        break;
    }
}

// Closes the features of every lottery, not just the current one, before the frame itself goes.
// The settings are written while the bars can still be asked, and only if they differ from the
// stored values.
void CMainFrame::OnClose() {
    for (auto& entry : m_entries) {
        entry->host->CloseFunction(FUNC_ROOT);
        entry->savedActiveWnd = nullptr;
    }
    if (m_barsMade)
        m_navigator.Tree().DeleteAllItems();
    if (IConfig* config = App().config; config && m_barsMade) {
        if (config->GetValue(kConfigOpenMode, nullptr, 0) != m_flexBar.GetOpenMode())
            config->SetValue(kConfigOpenMode, m_flexBar.GetOpenMode(), nullptr);
        if (config->GetValue(kConfigNavWidth, nullptr, 0) != m_navigator.navWidth)
            config->SetValue(kConfigNavWidth, m_navigator.navWidth, nullptr);
    }
    if (m_icon) {
        // The icon is taken off the window in both sizes before it is destroyed, so the window
        // does not refer to a dead handle.
        SetWindowIcon(m_hWnd, nullptr, TRUE);
        SetWindowIcon(m_hWnd, nullptr, FALSE);
        DestroyIcon(m_icon);
        m_icon = nullptr;
    }
    // Fetched before the base class closes the frame; from then on only locals and globals may be
    // used, not members.
    IZovMain* host = App().host;
    CBaseFrameWnd::OnClose(); // the frame is gone after this
    PostQuitMessage(0);
    // The launcher comes back to the front unless the chart program is still running.
    if (host && !host->IsChartRunning())
        if (HWND launcher = host->GetWindow(HOST_WND_LAUNCHER)) {
            ::ShowWindow(launcher, SW_SHOW);
            ::SetForegroundWindow(launcher);
        }
}

BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
    // A click anywhere puts the keys where the user wants them, and so does a Tab in the frame: it
    // takes them on in the tab order, into the page.
    if (msg &&
        (msg->message == WM_LBUTTONDOWN || msg->message == WM_RBUTTONDOWN || msg->message == WM_MBUTTONDOWN ||
         (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
          (msg->hwnd == m_hWnd || ::IsChild(m_hWnd, msg->hwnd)))))
        m_keysStayInTree = false;
    // The current host has first claim and can end the handling. The navigator sees messages for
    // itself and its children, but its result is ignored, so the base class gets them too.
    if (m_currentHost && m_currentHost->PreTranslateMessage(msg))
        return TRUE;
    if (m_barsMade && msg && (msg->hwnd == m_navigator.m_hWnd || ::IsChild(m_navigator.m_hWnd, msg->hwnd)))
        m_navigator.PreTranslateMessage(msg);
    return CBaseFrameWnd::PreTranslateMessage(msg);
}

IFilterWnd* CMainFrame::GetFilterWnd() {
    return m_currentHost ? m_currentHost->GetFilterWnd() : nullptr;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHELL_NOTIFY:
        // Only the first successful run counts: once m_barsMade is set, further notices are
        // ignored.
        if (wParam == 0 && !m_barsMade)
            FirstShow();
        return 0;
    case WM_PICKING_SETTINGS_CHANGED:
        SettingsChanged();
        return 0;
    case WM_PICKING_DATA_CHANGED:
        DataChanged();
        return 0;
    case WM_PICKING_LOTTERY:
        // lParam 0 announces that the lottery is closing; any other value means one has been
        // opened.
        if (lParam == 0)
            LotteryClosing();
        else
            LotteryChanged();
        return 0;
    case WM_FUNCWND_CLOSE:
        OnFuncWndClose(wParam);
        return 0;
    case WM_KEYS_BACK_TO_TREE:
        if (m_barsMade)
            GiveKeysBackToTree();
        return 0;
    case WM_ACTIVATE:
        // Back from a window the page's work brought up (its progress box), the keys go to the
        // tree again, not to the grid the page focused meanwhile.
        if (LOWORD(wParam) != WA_INACTIVE && m_keysStayInTree)
            PostMessage(WM_KEYS_BACK_TO_TREE);
        return CBaseFrameWnd::WindowProc(message, wParam, lParam);
    case WM_FUNCWND_SENDCODES:
        return OnSendCodes(wParam, lParam);
    case WM_FUNCWND_SELECT:
        return OnSelectFunction(wParam, lParam);
    case WM_PICK_TRANSFER:
        return OnPickTransfer(wParam, lParam);
    case WM_FLEX_HOVER_OPEN:
        if (m_barsMade)
            HoverOpen();
        return 0;
    case WM_FLEX_HOVER_CLOSE:
        if (m_barsMade)
            HoverClose();
        return 0;
    case WM_FLEX_DRAGGED:
        if (m_barsMade)
            Dragged((int)(intptr_t)wParam);
        return 0;
    case WM_SIZING:
        // The rectangle behind lParam is changed in place, and TRUE says that the message was
        // processed.
        ClampSizing((UINT)wParam, (RECT*)lParam);
        return TRUE;
    default:
        return CBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
}
