#pragma once
#include "apps/charts/ChartPanes.h"
#include "apps/charts/FullScreenBar.h"
#include "apps/frame/AppFrameWnd.h"
#include "apps/frame/FrameBars.h"
#include "platform/ImageList.h"
#include "toolkit/controls/BaseFlexBar.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/BaseMenuBar.h"
#include "toolkit/controls/BaseStatusBar.h"
#include "toolkit/controls/BaseToolBar.h"
#include <cstdint>
#include <map>
#include <string>

class CVezadView;

// The chart application's main window: menu bar and tool bar in a band container, the chart tree
// pane left with its splitter bar, the details pane at the bottom, the view in the middle and the
// status bar.
class CMainFrame : public appframe::CAppFrameWnd {
public:
    enum { kSplitter = CBaseFlexBar::kWidth };
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SelectChart(uint32_t chartId);
    void RebuildChartTree(int arg);
    int IsReady() const { return m_ready; }
    bool IsFullScreen() const { return m_fullScreen; }
    CVezadView* GetView() const { return m_view; }
    CNavigatorBar& TreePane() { return m_treePane; }
    CDetailsPane& DetailsPane() { return m_detailsPane; }
    CBaseFlexBar& SideSplitter() { return m_sideSplitter; }
    CBaseFlexBar& BottomSplitter() { return m_bottomSplitter; }
    CBaseMenuBar& MenuBar() { return m_bars.menuBar; }
    CBaseToolBar& ToolBar() { return m_bars.toolBar; }
    CBaseStatusBar& StatusBar() { return m_statusBar; }
    // Floating while the frame is full-screen, without a window otherwise.
    CFullScreenBar& FullScreenBar() { return m_fullScreenBar; }
    int LeftWidth() const { return m_treePane.navWidth; }
    // Client width w: the left pane keeps 100 pixels and the splitter for the view.
    static int FitLeftWidth(int clientWidth, int leftWidth);
    // Where the full-screen frame stands for a desktop rectangle: its frame parts and the edges
    // of its client area lie outside the desktop.
    static CRect FullScreenRect(const CRect& desktop, DWORD style);
    // The rectangle of the running full-screen mode (empty outside it).
    CRect CurrentFullScreenRect() const { return m_fullScreenRect; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnClose() override;
    void RecalcLayout(BOOL notify = TRUE) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

private:
    void FirstShow();
    void SetupBars();
    void PruneMenus();
    void OpenLotterySequence();
    void UpdateStatusText();
    void FillOptionList();
    void ResendSize();
    void DisplaySettings();
    void ToggleBar(UINT id);
    void ToggleFullScreen();
    void FollowPlace();
    void ArrangeCodeTable();
    void SideHover(bool open);
    void SideDragged(int dx);
    void ToggleSidePane();
    void BottomHover(bool open);
    void BottomDragged(int dy);
    void ToggleDetailsPane();
    void ReportLayoutError();
    LRESULT OnChartTransfer(WPARAM code, LPARAM handle);
    CString SystemSetting(const char* key) const;
    void SaveLotteryState();
    void RestoreLotteryState();
    void PrepareLotteryState();
    std::string LotteryKey() const;

    CBaseStatusBar m_statusBar;
    appframe::FrameBars m_bars;
    CNavigatorBar m_treePane;
    CBaseFlexBar m_sideSplitter;
    CDetailsPane m_detailsPane;
    CBaseFlexBar m_bottomSplitter;
    CFullScreenBar m_fullScreenBar;
    CVezadView* m_view = nullptr;
    CRect m_clientRect;
    int m_ready = 0;
    bool m_barsMade = false;
    bool m_toolBarShown = true, m_statusBarShown = true;
    bool m_fullScreen = false, m_wasMaximized = false;
    WINDOWPLACEMENT m_savedPlacement{};
    CRect m_fullScreenRect;
    // Where the frame stood before full-screen mode; once the window manager has given the frame
    // the place a change of the mode asks for, the floating button is raised over it.
    CRect m_rectBeforeFullScreen;
    bool m_awaitingFullScreenPlace = false;
    HICON m_icon = nullptr;
    std::string m_reportedLayoutError;
    // What the view showed for each lottery met in this run.
    struct LotteryState {
        uint32_t chartId = 0;
        CPoint scroll{-1, -1};
        int selectedRow = -1;
        bool barVisible = false;
        uint8_t forecast[8] = {0xFF}; // first byte 0xFF: none
    };
    std::map<std::string, LotteryState> m_states;
    LotteryState* m_restoring = nullptr;
};
