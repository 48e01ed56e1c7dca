/*
 * Declares two views of a tool bar and a container that stacks bars. Most methods of CToolBarCtrl
 * are thin wrappers that pack their arguments into one window message and send it to m_hWnd, so
 * the buttons live behind the handle and not in the object. CToolBar sends the same kind of
 * messages to its own handle and lends that handle to an inner CToolBarCtrl on request. CReBar
 * keeps its bands in a vector, and its CReBarCtrl reaches them through a pointer back to the bar.
 * The wrappers use m_hWnd as it stands, so the window has to be created first.
 */
#pragma once
#include <vector>
#include "platform/Frame.h"

// Button states and styles, bar styles and messages of the tool bar.
inline constexpr BYTE TBSTATE_CHECKED = 0x01; inline constexpr BYTE TBSTATE_PRESSED = 0x02; inline constexpr BYTE TBSTATE_ENABLED = 0x04;
// The state values are single bits to be combined in TBBUTTON::fsState: a button that is enabled
// and checked has 0x04 | 0x01 = 0x05.
inline constexpr BYTE TBSTATE_HIDDEN = 0x08; inline constexpr BYTE TBSTATE_INDETERMINATE = 0x10; inline constexpr BYTE TBSTATE_WRAP = 0x20;
// TBSTYLE_BUTTON is 0, the absence of the other style bits, so it can't be tested with &; compare
// for equality instead.
inline constexpr BYTE TBSTYLE_BUTTON = 0x00; inline constexpr BYTE TBSTYLE_SEP = 0x01; inline constexpr BYTE TBSTYLE_CHECK = 0x02;
inline constexpr BYTE TBSTYLE_GROUP = 0x04; inline constexpr BYTE TBSTYLE_DROPDOWN = 0x08; inline constexpr BYTE TBSTYLE_AUTOSIZE = 0x10;
// From here on the styles belong to the whole bar. They start at 0x0100, above the byte used by
// the button styles, and would not fit in fsStyle.
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100; inline constexpr DWORD TBSTYLE_WRAPABLE = 0x0200; inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD TBSTYLE_LIST = 0x1000; inline constexpr DWORD TBSTYLE_TRANSPARENT = 0x8000;
// TBBS_ values join both worlds in one UINT, the style in the low byte and the state above it: a
// checked check box is 0x0002 | 0x0100 = 0x0102. TBBS_DISABLED sits where TBSTATE_ENABLED would
// land when shifted up by 8 bits but has the opposite sense, so a plain shift does not convert one
// set to the other.
inline constexpr UINT TBBS_BUTTON = 0x0000; inline constexpr UINT TBBS_SEPARATOR = 0x0001; inline constexpr UINT TBBS_CHECKBOX = 0x0002;
inline constexpr UINT TBBS_CHECKED = 0x0100; inline constexpr UINT TBBS_PRESSED = 0x0200; inline constexpr UINT TBBS_DISABLED = 0x0400;
// The message numbers lie above WM_USER (0x0400), a range each window class uses for itself. The
// same number can mean something else to another class, so send these to a tool bar window only.
inline constexpr UINT TB_ENABLEBUTTON = 0x0401; inline constexpr UINT TB_CHECKBUTTON = 0x0402; inline constexpr UINT TB_PRESSBUTTON = 0x0403;
inline constexpr UINT TB_HIDEBUTTON = 0x0404; inline constexpr UINT TB_ISBUTTONENABLED = 0x0409; inline constexpr UINT TB_ISBUTTONCHECKED = 0x040A;
inline constexpr UINT TB_SETSTATE = 0x0411; inline constexpr UINT TB_GETSTATE = 0x0412; inline constexpr UINT TB_ADDBUTTONS = 0x0414;
inline constexpr UINT TB_INSERTBUTTON = 0x0415; inline constexpr UINT TB_DELETEBUTTON = 0x0416; inline constexpr UINT TB_GETBUTTON = 0x0417;
inline constexpr UINT TB_BUTTONCOUNT = 0x0418; inline constexpr UINT TB_COMMANDTOINDEX = 0x0419; inline constexpr UINT TB_GETITEMRECT = 0x041D;
inline constexpr UINT TB_BUTTONSTRUCTSIZE = 0x041E; inline constexpr UINT TB_SETBUTTONSIZE = 0x041F; inline constexpr UINT TB_SETBITMAPSIZE = 0x0420;
inline constexpr UINT TB_AUTOSIZE = 0x0421; inline constexpr UINT TB_SETIMAGELIST = 0x0430; inline constexpr UINT TB_GETIMAGELIST = 0x0431;
inline constexpr UINT TB_GETRECT = 0x0433; inline constexpr UINT TB_SETHOTIMAGELIST = 0x0434; inline constexpr UINT TB_SETDISABLEDIMAGELIST = 0x0436;
inline constexpr UINT TB_GETBUTTONSIZE = 0x043A; inline constexpr UINT TB_HITTEST = 0x0445; inline constexpr UINT TB_GETHOTITEM = 0x0447;
inline constexpr UINT TB_SETHOTITEM = 0x0448; inline constexpr UINT TB_SETINDENT = 0x042F; inline constexpr UINT TB_GETMAXSIZE = 0x0453;

// Describes one button and travels by address in the add, insert and get messages.
struct TBBUTTON {
    int iBitmap;  // the image, or a separator's width (0: the default 8)
    int idCommand;
    // Takes TBSTATE_ bits. Enabled is a set bit, so a zeroed struct describes a disabled button.
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[6];
    DWORD_PTR dwData;
    INT_PTR iString;
};

// A tool bar resource as a table in code: the button size of its pictures and the command ids
// (0 for a separator), found by id by LoadToolBar.
struct ToolBarResource {
    UINT id;
    int imageWidth, imageHeight;
    std::vector<UINT> ids;
};
// Has to be called before LoadToolBar asks for the resource's id.
PLATFORM_API void RegisterToolBarResource(const ToolBarResource* resource);

// The tool bar control: buttons left to right; a click on an enabled button sends WM_COMMAND with
// its id to the owner. Positions and hit tests are in client coordinates.
class PLATFORM_API CToolBarCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetButtonCount() const { return (int)::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0); }
    // buttons points to an array of at least count entries; the message carries no other length.
    BOOL AddButtons(int count, const TBBUTTON* buttons) { return (BOOL)::SendMessage(m_hWnd, TB_ADDBUTTONS, (WPARAM)count, (LPARAM)buttons); }
    BOOL InsertButton(int index, const TBBUTTON* button) { return (BOOL)::SendMessage(m_hWnd, TB_INSERTBUTTON, (WPARAM)index, (LPARAM)button); }
    BOOL DeleteButton(int index) { return (BOOL)::SendMessage(m_hWnd, TB_DELETEBUTTON, (WPARAM)index, 0); }
    BOOL GetButton(int index, TBBUTTON* button) const { return (BOOL)::SendMessage(m_hWnd, TB_GETBUTTON, (WPARAM)index, (LPARAM)button); }
    BOOL GetItemRect(int index, LPRECT rect) const { return (BOOL)::SendMessage(m_hWnd, TB_GETITEMRECT, (WPARAM)index, (LPARAM)rect); }
    // Looks the button up by command id, while GetItemRect above takes its position on the bar.
    // Both are plain ints, so the compiler won't notice a mix-up.
    BOOL GetRect(int id, LPRECT rect) const { return (BOOL)::SendMessage(m_hWnd, TB_GETRECT, (WPARAM)id, (LPARAM)rect); }
    int CommandToIndex(UINT id) const { return (int)::SendMessage(m_hWnd, TB_COMMANDTOINDEX, id, 0); }
    // A button's index (>= 0); off the buttons a negative value: -(index of the item there, or of the next one) - 1.
    int HitTest(LPPOINT point) const { return (int)::SendMessage(m_hWnd, TB_HITTEST, 0, (LPARAM)point); }
    // From here to SetState buttons are named by command id. An id stays the same when buttons are
    // inserted or deleted before it, whereas an index shifts.
    BOOL EnableButton(int id, BOOL enable = TRUE) { return (BOOL)::SendMessage(m_hWnd, TB_ENABLEBUTTON, (WPARAM)id, enable); }
    BOOL CheckButton(int id, BOOL check = TRUE) { return (BOOL)::SendMessage(m_hWnd, TB_CHECKBUTTON, (WPARAM)id, check); }
    BOOL PressButton(int id, BOOL press = TRUE) { return (BOOL)::SendMessage(m_hWnd, TB_PRESSBUTTON, (WPARAM)id, press); }
    BOOL HideButton(int id, BOOL hide = TRUE) { return (BOOL)::SendMessage(m_hWnd, TB_HIDEBUTTON, (WPARAM)id, hide); }
    BOOL IsButtonEnabled(int id) const { return (BOOL)::SendMessage(m_hWnd, TB_ISBUTTONENABLED, (WPARAM)id, 0); }
    BOOL IsButtonChecked(int id) const { return (BOOL)::SendMessage(m_hWnd, TB_ISBUTTONCHECKED, (WPARAM)id, 0); }
    int GetState(int id) const { return (int)::SendMessage(m_hWnd, TB_GETSTATE, (WPARAM)id, 0); }
    // There is no mask to say which bits to leave alone, so pass the full set: to hide an enabled
    // button send 0x04 | 0x08 = 0x0C, starting from GetState.
    BOOL SetState(int id, UINT state) { return (BOOL)::SendMessage(m_hWnd, TB_SETSTATE, (WPARAM)id, (LPARAM)state); }
    // Width goes in the low and height in the high 16 bits, so 24 x 22 becomes 0x00160018. Either
    // side is cut to 16 bits.
    BOOL SetButtonSize(CSize size) { return (BOOL)::SendMessage(m_hWnd, TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy)); }
    BOOL SetBitmapSize(CSize size) { return (BOOL)::SendMessage(m_hWnd, TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy)); }
    CSize GetButtonSize() const;
    BOOL GetMaxSize(LPSIZE size) const { return (BOOL)::SendMessage(m_hWnd, TB_GETMAXSIZE, 0, (LPARAM)size); }
    // The message carries the address of the CImageList object itself, not an image list handle,
    // and the reply is cast back the same way. The hot and disabled lists below follow the same
    // rule.
    CImageList* SetImageList(CImageList* list) { return (CImageList*)::SendMessage(m_hWnd, TB_SETIMAGELIST, 0, (LPARAM)list); }
    CImageList* GetImageList() const { return (CImageList*)::SendMessage(m_hWnd, TB_GETIMAGELIST, 0, 0); }
    CImageList* SetHotImageList(CImageList* list) { return (CImageList*)::SendMessage(m_hWnd, TB_SETHOTIMAGELIST, 0, (LPARAM)list); }
    CImageList* SetDisabledImageList(CImageList* list) { return (CImageList*)::SendMessage(m_hWnd, TB_SETDISABLEDIMAGELIST, 0, (LPARAM)list); }
    int GetHotItem() const { return (int)::SendMessage(m_hWnd, TB_GETHOTITEM, 0, 0); }
    int SetHotItem(int index) { return (int)::SendMessage(m_hWnd, TB_SETHOTITEM, (WPARAM)index, 0); }
    void AutoSize() { ::SendMessage(m_hWnd, TB_AUTOSIZE, 0, 0); }
    // Blank pixels left of the first button.
    BOOL SetIndent(int indent) { return (BOOL)::SendMessage(m_hWnd, TB_SETINDENT, (WPARAM)indent, 0); }
};

// The frame's tool bar: a control bar over the tool bar control.
class PLATFORM_API CToolBar : public CControlBar {
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // Two style words are kept apart here: ctrlStyle takes the TBSTYLE_ flags of the bar, style
    // the WS_ and CBRS_ flags of the window.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT resourceId);
    BOOL SetButtons(const UINT* ids, int count);
    // The button size comes first, the picture size second. Both have the same type, so swapped
    // arguments still compile.
    void SetSizes(SIZE button, SIZE image);
    // Only stores the number: no message is sent and the window keeps its size during this call.
    void SetHeight(int height) { m_height = height; }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const { return (int)::SendMessage(m_hWnd, TB_COMMANDTOINDEX, id, 0); }
    // Drops the message's result; call GetItemRect on GetToolBarCtrl() to learn whether it
    // succeeded.
    void GetItemRect(int index, LPRECT rect) const { ::SendMessage(m_hWnd, TB_GETITEMRECT, (WPARAM)index, (LPARAM)rect); }
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    void SetButtonInfo(int index, UINT id, UINT style, int image);
    BOOL SetButtonText(int index, LPCTSTR text);
    CString GetButtonText(int index) const;
    int GetCount() const { return (int)::SendMessage(m_hWnd, TB_BUTTONCOUNT, 0, 0); }
    // The bar's own window seen as the control (a view on the handle, not a second window).
    CToolBarCtrl& GetToolBarCtrl() const {
        // The handle is copied again on each call, so the view follows a window created after the
        // bar object. A reference kept from an earlier call holds the older handle until the next
        // call.
        m_ctrl.m_hWnd = m_hWnd;
        return m_ctrl;
    }
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;

private:
    int m_height = 0;
    // Mutable because the const GetToolBarCtrl refreshes its handle.
    mutable CToolBarCtrl m_ctrl;
};

// Band container: bands stacked from the top, each holding one child window across the width.
inline constexpr UINT RBBS_BREAK = 0x0001; inline constexpr UINT RBBS_FIXEDSIZE = 0x0002; inline constexpr UINT RBBS_CHILDEDGE = 0x0004;
// Band styles combine as bits; AddBar's default is 0x0080 | 0x0020 = 0x00A0.
inline constexpr UINT RBBS_HIDDEN = 0x0008; inline constexpr UINT RBBS_FIXEDBMP = 0x0020; inline constexpr UINT RBBS_GRIPPERALWAYS = 0x0080;
inline constexpr UINT RBBS_NOGRIPPER = 0x0100;
// RBBIM_ bits go in fMask and name the fields that count in a call: RBBIM_CHILD | RBBIM_CHILDSIZE
// = 0x0030 covers hwndChild and the two minimum sizes. The struct has no text field; CReBar::Band
// keeps the text beside it.
inline constexpr UINT RBBIM_STYLE = 0x0001; inline constexpr UINT RBBIM_CHILD = 0x0010; inline constexpr UINT RBBIM_CHILDSIZE = 0x0020;
inline constexpr UINT RBBIM_SIZE = 0x0040; inline constexpr UINT RBBIM_TEXT = 0x0004; inline constexpr UINT RBBIM_ID = 0x0100;
struct REBARBANDINFO {
    UINT cbSize;
    UINT fMask;
    UINT fStyle;
    HWND hwndChild;
    UINT cxMinChild;
    UINT cyMinChild;
    UINT cx;
    UINT wID;
};

// Not a window: it has no CWnd base and no handle, only a pointer to its bar, and is usable only
// as long as that bar exists.
class PLATFORM_API CReBarCtrl {
public:
    // Writing "class CReBar" here also declares the name, as the class itself is defined only
    // further down.
    explicit CReBarCtrl(class CReBar* bar) : m_bar(bar) {}
    UINT GetBandCount() const;
    BOOL GetBandInfo(UINT band, REBARBANDINFO* info) const;
    BOOL SetBandInfo(UINT band, REBARBANDINFO* info);
    BOOL ShowBand(UINT band, BOOL show = TRUE);

private:
    class CReBar* m_bar;
};

class PLATFORM_API CReBar : public CControlBar {
public:
    // The bar is still under construction when its address is passed, which works because the
    // CReBarCtrl constructor only stores it.
    CReBar() : m_ctrl(this) {}
    BOOL Create(CWnd* parent, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                UINT id = 0xE804);
    // The band's height is the child's current height.
    BOOL AddBar(CWnd* bar, LPCTSTR text = nullptr, CBitmap* background = nullptr, DWORD style = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    CReBarCtrl& GetReBarCtrl() { return m_ctrl; }
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnSize(UINT type, int cx, int cy) override;
    void LayoutBands();

    struct Band {
        REBARBANDINFO info;
        CString text;
    };
    // Adding a band may move the elements, so don't hold a pointer or reference to a Band across
    // AddBar.
    std::vector<Band> m_bands;

private:
    CReBarCtrl m_ctrl;
};
