#pragma once
#include "apps/frame/AppFrameWnd.h"
#include "apps/frame/FrameBars.h"
#include "apps/picking/FunctionWndHost.h"
#include "platform/ImageList.h"
#include "toolkit/controls/BaseFlexBar.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/BaseMenuBar.h"
#include "toolkit/controls/BaseNavigatorBar.h"
#include "toolkit/controls/BaseStatusBar.h"
#include "toolkit/controls/BaseToolBar.h"
#include <list>
#include <memory>

class CZaruzeScrollView;
class IFilterWnd;

// The feature windows of one lottery setting, kept by the frame.
struct LotteryEntry {
    std::unique_ptr<CFunctionWndHost> host;
    HWND savedActiveWnd = nullptr;
    char key[128] = {};
};

// The picking application's main frame: menu and tool bar in a band container, the navigator bar
// with the flex strip on the left, the view in the middle, the status bar at the bottom.
class CMainFrame : public appframe::CAppFrameWnd {
public:
    enum { kMaxEntries = 16, kMinWidth = 800, kMinHeight = 566, kViewMinWidth = 605 };
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void RecalcLayout(BOOL notify = TRUE) override;

    IFilterWnd* GetFilterWnd();
    int IsReady() const { return m_ready; }
    CZaruzeScrollView* GetView() const { return m_view; }
    CNavigatorBar& Navigator() { return m_navigator; }
    CBaseFlexBar& FlexBar() { return m_flexBar; }
    CBaseToolBar& ToolBar() { return m_bars.toolBar; }
    CBaseMenuBar& MenuBar() { return m_bars.menuBar; }
    CBaseStatusBar& StatusBar() { return m_statusBar; }
    CBaseReBar& ReBar() { return m_bars.reBar; }
    CFunctionWndHost* CurrentHost() const { return m_currentHost; }
    const std::list<std::unique_ptr<LotteryEntry>>& Entries() const { return m_entries; }

    // The WM_SIZING rule: at least 800 x 566, one edge moved as the edge being dragged says.
    static void ClampSizing(UINT edge, RECT* rect);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnClose() override;

private:
    void FirstShow();
    void AdaptMenus();
    void UpdateStatusTexts();
    void SettingsChanged();
    void LotteryClosing();
    void LotteryChanged();
    void DataChanged();
    bool SwitchLottery();
    void OnTreeSelChanged();
    void GiveKeysBackToTree();
    void SelectFirstItem();
    LRESULT OnSendCodes(WPARAM source, LPARAM handle);
    LRESULT OnSelectFunction(WPARAM id, LPARAM lParam);
    LRESULT OnPickTransfer(WPARAM kind, LPARAM lParam);
    void OnFuncWndClose(WPARAM id);
    void ToggleNavigator();
    void HoverOpen();
    void HoverClose();
    void Dragged(int dx);
    void DisplaySettings();
    void ToggleBar(UINT id);
    void OpenCalculator();
    void PumpWhile(const std::function<bool()>& waiting);
    CString SystemSetting(const char* key) const;
    CRect NavigatorWindowRect() const;

    CBaseStatusBar m_statusBar;
    appframe::FrameBars m_bars;
    CNavigatorBar m_navigator;
    CBaseFlexBar m_flexBar;
    std::list<std::unique_ptr<LotteryEntry>> m_entries;
    CZaruzeScrollView* m_view = nullptr;
    CRect m_clientRect;
    CFunctionWndHost* m_currentHost = nullptr;
    LotteryEntry* m_currentEntry = nullptr;
    int m_ready = 0;
    bool m_toolBarShown = true, m_statusBarShown = true;
    bool m_barsMade = false;
    bool m_keysStayInTree = false; // the last choice in the tree was made from it, no click or Tab since
    HICON m_icon = nullptr;
    CString m_calculator; // absolute path, empty: the command is left out
};
