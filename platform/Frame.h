#pragma once
#include <list>
#include <vector>
#include "platform/CString.h"
#include "platform/DialogTemplate.h"
#include "platform/ImageList.h"
#include "platform/Print.h"
#include "platform/Wnd.h"

class CView;
class CDocument;
class CStatusBar;

// Control bar styles, ids of the standard bars and of the frame's view.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000; inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000; inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000; inline constexpr DWORD CBRS_TOOLTIPS = 0x0010; inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0400; inline constexpr DWORD CBRS_SIZE_FIXED = 0x0800;
inline constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT; inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
inline constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT; inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800; inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr UINT AFX_IDW_DIALOGBAR = 0xE805; inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
inline constexpr UINT ID_SEPARATOR = 0;
inline constexpr UINT SBPS_NORMAL = 0x0000; inline constexpr UINT SBPS_NOBORDERS = 0x0100; inline constexpr UINT SBPS_POPOUT = 0x0200;
inline constexpr UINT SBPS_DISABLED = 0x04000000; inline constexpr UINT SBPS_STRETCH = 0x08000000;
inline constexpr UINT SB_SETTEXT = 0x0401; inline constexpr UINT SB_GETTEXT = 0x0402; inline constexpr UINT SB_GETTEXTLENGTH = 0x0403;
inline constexpr UINT SB_SETPARTS = 0x0404; inline constexpr UINT SB_GETPARTS = 0x0406; inline constexpr UINT SB_SETMINHEIGHT = 0x0408;
inline constexpr UINT SB_GETRECT = 0x040A;
inline constexpr DWORD SBARS_SIZEGRIP = 0x0100;
inline constexpr DWORD LM_STRETCH = 0x01; inline constexpr DWORD LM_HORZ = 0x02; inline constexpr DWORD LM_MRUWIDTH = 0x04;
inline constexpr DWORD LM_LENGTHY = 0x20; inline constexpr DWORD LM_COMMIT = 0x40;

// A bar docked at one edge of a frame; the frame asks its size and lays the bars out first.
class PLATFORM_API CControlBar : public CWnd {
public:
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }
    void EnableDocking(DWORD) {}
    BOOL IsControlBar() const override { return TRUE; }
    // The bar is carried by a small frame of its own (CFrameWnd::FloatControlBar).
    BOOL IsFloating() const;
    // A floating bar goes with its small frame.
    BOOL DestroyWindow() override;
    // Notifications of the bar's controls go to its owner (the frame).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    DWORD m_dwStyle = 0;

private:
    friend class CFrameWnd;
    HWND m_floatFrame = nullptr;
};

// The small frame a floating control bar lives in: a captioned tool window owned by the frame,
// sized to the bar and titled with the bar's text. Closing it only hides it.
class PLATFORM_API CMiniDockFrameWnd : public CWnd {
protected:
    void OnClose() override { ShowWindow(SW_HIDE); }
    void PostNcDestroy() override { delete this; }
};

// The status bar's control: parts given by their right edges (-1 runs to the end).
class PLATFORM_API CStatusBarCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetParts(int count, const int* rightEdges) { return (BOOL)::SendMessage(m_hWnd, SB_SETPARTS, (WPARAM)count, (LPARAM)rightEdges); }
    int GetParts(int count, int* rightEdges) const { return (int)::SendMessage(m_hWnd, SB_GETPARTS, (WPARAM)count, (LPARAM)rightEdges); }
    BOOL SetText(LPCTSTR text, int part, int type = 0) { return (BOOL)::SendMessage(m_hWnd, SB_SETTEXT, (WPARAM)(part | type), (LPARAM)text); }
    CString GetText(int part) const;
    BOOL GetRect(int part, LPRECT rect) const { return (BOOL)::SendMessage(m_hWnd, SB_GETRECT, (WPARAM)part, (LPARAM)rect); }
    void SetMinHeight(int height) { ::SendMessage(m_hWnd, SB_SETMINHEIGHT, (WPARAM)height, 0); }
};

// A status bar in a frame that can be sized has a size grip at its right end: a press there sizes
// the frame from its lower right corner, as long as the frame is not maximised.
class PLATFORM_API CStatusBar : public CControlBar {
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    // One pane per id; ID_SEPARATOR gives an empty pane. The first pane stretches.
    BOOL SetIndicators(const UINT* ids, int count);
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
    CString GetPaneText(int index) const;
    void GetItemRect(int index, LPRECT rect) const;
    int CommandToIndex(UINT id) const;
    int GetCount() const { return (int)m_panes.size(); }
    // The bar's own window seen as the control (a view on the handle, not a second window).
    CStatusBarCtrl& GetStatusBarCtrl() {
        m_ctrl.m_hWnd = m_hWnd;
        return m_ctrl;
    }
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnSize(UINT type, int cx, int cy) override;
    void UpdateParts();

private:
    struct Pane {
        UINT id;
        UINT style;
        int width;
    };
    std::vector<Pane> m_panes;
    CStatusBarCtrl m_ctrl;
};

// A bar made from a dialog template; its controls notify the frame.
class PLATFORM_API CDialogBar : public CControlBar {
public:
    BOOL Create(CWnd* parent, const DialogTemplate& tpl, UINT style, UINT id);
    BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize m_sizeDefault;

private:
    std::unique_ptr<CFont> m_font;
};

// The document of a single-document frame: its views and its title.
class PLATFORM_API CDocument {
public:
    virtual ~CDocument();
    virtual BOOL OnNewDocument() { return TRUE; }
    void AddView(CView* view);
    void RemoveView(CView* view);
    void UpdateAllViews(CView* sender, LPARAM hint = 0, void* hintObject = nullptr);
    const std::list<CView*>& GetViews() const { return m_views; }
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title) { m_strTitle = title ? title : ""; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    BOOL IsModified() const { return m_bModified; }

protected:
    CString m_strTitle;
    BOOL m_bModified = FALSE;
    std::list<CView*> m_views;
};

// A main window: caption, bars at its edges and a view filling the rest. Frames are made with
// new and delete themselves when their window is destroyed, as on the original platform.
class PLATFORM_API CFrameWnd : public CWnd {
public:
    static const CRect rectDefault;
    BOOL Create(LPCTSTR className, LPCTSTR title, DWORD style = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                CWnd* parent = nullptr, LPCTSTR menuName = nullptr, DWORD exStyle = 0, void* context = nullptr);
    // Creates the frame and takes the accelerator table of the same id.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr, void* context = nullptr);
    BOOL LoadAccelTable(UINT id);
    // Keys of the frame and its windows first meet the frame's accelerators.
    BOOL PreTranslateMessage(MSG* msg) override;
    struct HACCEL__* m_hAccelTable = nullptr;
    virtual void RecalcLayout(BOOL notify = TRUE);
    // Takes bar out of the frame's edges into a small frame at a screen point; its commands still
    // go to its owner. The bar hears of its new place by WM_WINDOWPOSCHANGED.
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    virtual void ActivateFrame(int cmdShow = -1);
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    void SetMessageText(LPCTSTR text);
    CWnd* GetMessageBar();
    void SetTitle(LPCTSTR title) { m_strTitle = title ? title : ""; }
    CString GetTitle() const { return m_strTitle; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(CWnd* old) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The tracking sizes the frame answers for WM_GETMINMAXINFO (0: no limit).
    CSize m_minTrackSize, m_maxTrackSize;

protected:
    void ApplyTrackingSize();
    CView* m_pViewActive = nullptr;
    CString m_strTitle;
};

// A view: paints through OnDraw, prints through the same drawing page by page.
class PLATFORM_API CView : public CWnd {
public:
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    virtual void OnDraw(CDC*) {}
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* sender, LPARAM hint, void* hintObject);
    virtual BOOL OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
    virtual void OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
    virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
    // Asks for the printer (print dialog through the prompt hook) unless previewing.
    BOOL DoPreparePrinting(CPrintInfo* info);
    // The page loop onto a printer DC, as the print command runs it.
    BOOL PrintOn(CDC* printer, LPCTSTR docName);
    void OnFilePrint();
    void OnFilePrintPreview();
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const;
    void OnPaint() override;
    void PostNcDestroy() override;
    CDocument* m_pDocument = nullptr;

protected:
    CString m_printer;
};

// A view larger than its window: scroll bars move the drawing. WM_HSCROLL / WM_VSCROLL of its own
// bars (lParam 0) scroll it by a line, a page, to either end or to the thumb's position; its bars'
// clicks arrive as those messages, so a view's handler sees them as it sees its keys'. Its bars are
// the window's own: the client area leaves them out, and the wheel over them is the view's
// WM_MOUSEWHEEL, a notch the line times the desktop's wheel lines (at most a page).
class PLATFORM_API CScrollView : public CView {
public:
    inline static const SIZE sizeDefault{0, 0};
    // A page or line left 0 is a tenth of the total or of the page.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
    CSize GetTotalSize() const { return m_total; }
    CSize GetPageSize() const { return m_page; }
    CSize GetLineSize() const { return m_line; }
    CPoint GetScrollPosition() const;
    void ScrollToPosition(POINT p);
    void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    void UpdateBars();
    void OnScroll(int bar, UINT code, UINT pos);
    CSize m_total, m_page, m_line;
    int m_wheelRest = 0; // a turn short of a line, kept for the next
    class QScrollBar* m_bars[2] = {nullptr, nullptr};
};
