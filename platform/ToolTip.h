#pragma once
#include <memory>
#include "platform/CString.h"
#include "platform/Wnd.h"

inline constexpr DWORD TTS_ALWAYSTIP = 0x01; inline constexpr DWORD TTS_NOPREFIX = 0x02; inline constexpr DWORD TTS_BALLOON = 0x40;
inline constexpr UINT TTF_IDISHWND = 0x0001; inline constexpr UINT TTF_CENTERTIP = 0x0002; inline constexpr UINT TTF_SUBCLASS = 0x0010;
inline constexpr int TTDT_AUTOMATIC = 0; inline constexpr int TTDT_RESHOW = 1; inline constexpr int TTDT_AUTOPOP = 2;
inline constexpr int TTDT_INITIAL = 3;
#define LPSTR_TEXTCALLBACK ((LPSTR)(intptr_t)-1)

struct TOOLINFO {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPSTR lpszText;
    LPARAM lParam;
};

// Tool tips: each tool is a window (or a rectangle of one) with its text; the tip shows when the
// mouse rests over it, as the desktop shows tips; with TTS_BALLOON as a balloon pointing at the spot.
class PLATFORM_API CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect = nullptr, UINT_PTR id = 0);
    BOOL AddTool(CWnd* wnd, UINT textId, LPCRECT rect = nullptr, UINT_PTR id = 0);
    void DelTool(CWnd* wnd, UINT_PTR id = 0);
    void UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR id = 0);
    void SetToolRect(CWnd* wnd, UINT_PTR id, LPCRECT rect);
    void GetText(CString& text, CWnd* wnd, UINT_PTR id = 0) const;
    int GetToolCount() const;
    void Activate(BOOL activate);
    BOOL IsActive() const;
    int SetMaxTipWidth(int width);
    void SetDelayTime(UINT delayMs);
    void SetDelayTime(DWORD which, int delayMs);
    void SetTipBkColor(COLORREF c);
    void SetTipTextColor(COLORREF c);
    void RelayEvent(LPMSG) {}
    void Pop();
    // The tool under a point of a window (client coordinates), as the tip would show it.
    BOOL HitTest(CWnd* wnd, CPoint point, TOOLINFO* info) const;
    // The balloon tip on the screen now, null when none is (for tests and screenshots).
    QWidget* ShownBalloon() const;

    struct Tools;

private:
    std::unique_ptr<Tools> m_tools;
};
