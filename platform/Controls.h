/*
 * Thin classes over CWnd drive the common Windows controls, next to the style bits, message
 * numbers and notification codes they share with their parents. Most methods are one SendMessage
 * to m_hWnd that packs its arguments into WPARAM and LPARAM and casts the result back. The classes
 * add no fields: text, selection, range and position live in the window, so a window has to exist
 * before a call has any effect. Traffic the other way goes to the parent, as WM_COMMAND, WM_NOTIFY
 * or scroll messages, and owner-drawn controls can have drawing passed back to their DrawItem.
 */
#pragma once
#include "platform/Gdi.h"
#include "platform/Wnd.h"

// ---- Button ----
inline constexpr DWORD BS_PUSHBUTTON = 0x0; inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
// The low four bits hold one number for the kind of button, not separate flags. Mask with
// BS_TYPEMASK and compare: BS_AUTOCHECKBOX (3) has the bits of BS_DEFPUSHBUTTON (1) and
// BS_CHECKBOX (2), so a plain bit test would match all three.
inline constexpr DWORD BS_CHECKBOX = 0x2; inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4; inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6; inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_USERBUTTON = 0x8; inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB; inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_LEFTTEXT = 0x20; inline constexpr DWORD BS_ICON = 0x40;
inline constexpr DWORD BS_BITMAP = 0x80; inline constexpr DWORD BS_LEFT = 0x100;
// BS_CENTER is BS_LEFT and BS_RIGHT together (0x100 + 0x200), and BS_VCENTER is likewise BS_TOP
// plus BS_BOTTOM. Test both bits of a pair before treating a button as left or top aligned.
inline constexpr DWORD BS_RIGHT = 0x200; inline constexpr DWORD BS_CENTER = 0x300;
inline constexpr DWORD BS_TOP = 0x400; inline constexpr DWORD BS_BOTTOM = 0x800;
inline constexpr DWORD BS_VCENTER = 0xC00; inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD BS_MULTILINE = 0x2000; inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;
inline constexpr UINT BM_GETCHECK = 0x00F0; inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2; inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4; inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BM_GETIMAGE = 0x00F6; inline constexpr UINT BM_SETIMAGE = 0x00F7;
// The check value fills the low two bits of the button state, while BST_PUSHED and BST_FOCUS are
// flags above it. A state of 13 is 1 + 4 + 8: checked, pushed and focused.
inline constexpr UINT BST_UNCHECKED = 0; inline constexpr UINT BST_CHECKED = 1;
inline constexpr UINT BST_INDETERMINATE = 2; inline constexpr UINT BST_PUSHED = 4;
inline constexpr UINT BST_FOCUS = 8;
// These codes reach the parent in the high word of WM_COMMAND's wParam. Other controls reuse the
// numbers (STN_CLICKED is also 0), so a handler has to look at the control id as well as the code.
inline constexpr UINT BN_CLICKED = 0; inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT BN_SETFOCUS = 6; inline constexpr UINT BN_KILLFOCUS = 7;
inline constexpr UINT IMAGE_BITMAP = 0; inline constexpr UINT IMAGE_ICON = 1;

// Covers push buttons, check boxes, radio buttons and group boxes alike; the style given to Create
// decides which one the window is.
class PLATFORM_API CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const { return (int)::SendMessage(m_hWnd, BM_GETCHECK, 0, 0); }
    // Changes the mark without a BN_CLICKED to the parent. Radio buttons that exclude each other
    // do so on a click, so code that sets one this way must clear the others in the group itself.
    void SetCheck(int check) { ::SendMessage(m_hWnd, BM_SETCHECK, (WPARAM)check, 0); }
    // Returns the check value and the flag bits in one number. Use GetCheck when only the mark
    // matters, since comparing this result with BST_CHECKED fails as soon as the button has the
    // focus (1 + 8 = 9).
    UINT GetState() const { return (UINT)::SendMessage(m_hWnd, BM_GETSTATE, 0, 0); }
    // Only the pressed look changes; no click is reported. Use Click to make the parent act.
    void SetState(BOOL pushed) { ::SendMessage(m_hWnd, BM_SETSTATE, pushed, 0); }
    // The upper half of a window style belongs to the general WS_ bits and the lower half to the
    // control, so the mask leaves just the BS_ part. For example, 0x50010009 gives 0x0009,
    // BS_AUTORADIOBUTTON.
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE) { ::SendMessage(m_hWnd, BM_SETSTYLE, style, redraw); }
    // The result is the bitmap that was set before, not a success flag, and null means there was
    // none. The button does not take over the handle: the caller keeps it alive while it is shown
    // and deletes it afterwards.
    HBITMAP SetBitmap(HBITMAP bitmap) { return (HBITMAP)::SendMessage(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap); }
    HBITMAP GetBitmap() const { return (HBITMAP)::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP, 0); }
    // Acts as if the user had pressed and released the button, so the parent's BN_CLICKED handler
    // runs before this call returns.
    void Click() { ::SendMessage(m_hWnd, BM_CLICK, 0, 0); }
    // Owner-drawn buttons draw here when their parent passes WM_DRAWITEM on.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    // Entry point for messages about this button that the parent hands back. A subclass that
    // overrides it should pass on whatever it does not handle, so that owner drawing still gets
    // through to DrawItem.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// ---- Static ----
inline constexpr DWORD SS_LEFT = 0x0; inline constexpr DWORD SS_CENTER = 0x1;
// As with buttons, the low bits are one number for the kind of control, to be masked with
// SS_TYPEMASK. SS_ICON (3) is not SS_CENTER plus SS_RIGHT.
inline constexpr DWORD SS_RIGHT = 0x2; inline constexpr DWORD SS_ICON = 0x3;
inline constexpr DWORD SS_BLACKRECT = 0x4; inline constexpr DWORD SS_GRAYRECT = 0x5;
inline constexpr DWORD SS_WHITERECT = 0x6; inline constexpr DWORD SS_BLACKFRAME = 0x7;
inline constexpr DWORD SS_GRAYFRAME = 0x8; inline constexpr DWORD SS_WHITEFRAME = 0x9;
inline constexpr DWORD SS_SIMPLE = 0xB; inline constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
inline constexpr DWORD SS_OWNERDRAW = 0xD; inline constexpr DWORD SS_BITMAP = 0xE;
inline constexpr DWORD SS_ETCHEDHORZ = 0x10; inline constexpr DWORD SS_ETCHEDVERT = 0x11;
inline constexpr DWORD SS_ETCHEDFRAME = 0x12; inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80; inline constexpr DWORD SS_NOTIFY = 0x100;
inline constexpr DWORD SS_CENTERIMAGE = 0x200; inline constexpr DWORD SS_SUNKEN = 0x1000;
// The ellipsis styles form a two-bit field: SS_WORDELLIPSIS has the bits of both SS_ENDELLIPSIS
// and SS_PATHELLIPSIS. Mask with SS_ELLIPSISMASK and compare the whole value.
inline constexpr DWORD SS_ENDELLIPSIS = 0x4000; inline constexpr DWORD SS_PATHELLIPSIS = 0x8000;
inline constexpr DWORD SS_WORDELLIPSIS = 0xC000; inline constexpr DWORD SS_ELLIPSISMASK = 0xC000;
inline constexpr UINT STM_SETIMAGE = 0x0172; inline constexpr UINT STM_GETIMAGE = 0x0173;
inline constexpr UINT STN_CLICKED = 0; inline constexpr UINT STN_DBLCLK = 1;

// Shows text, an icon, a bitmap or a simple frame. It reports clicks to its parent only when
// created with SS_NOTIFY.
class PLATFORM_API CStatic : public CWnd {
public:
    // The default id suits labels that no code looks up, and many can share it. Give a control its
    // own id if it sends notifications or has to be found again.
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // Hands back the previous bitmap, which remains the caller's to delete. The control needs the
    // SS_BITMAP style for the image to show.
    HBITMAP SetBitmap(HBITMAP bitmap) { return (HBITMAP)::SendMessage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap); }
    HBITMAP GetBitmap() const { return (HBITMAP)::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0); }
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The empty body means an SS_OWNERDRAW control draws nothing here until a subclass overrides
    // this.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
};

// ---- Edit ----
inline constexpr DWORD ES_LEFT = 0x0; inline constexpr DWORD ES_CENTER = 0x1;
inline constexpr DWORD ES_RIGHT = 0x2; inline constexpr DWORD ES_MULTILINE = 0x4;
inline constexpr DWORD ES_UPPERCASE = 0x8; inline constexpr DWORD ES_LOWERCASE = 0x10;
inline constexpr DWORD ES_PASSWORD = 0x20; inline constexpr DWORD ES_AUTOVSCROLL = 0x40;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80; inline constexpr DWORD ES_NOHIDESEL = 0x100;
inline constexpr DWORD ES_OEMCONVERT = 0x400; inline constexpr DWORD ES_READONLY = 0x800;
inline constexpr DWORD ES_WANTRETURN = 0x1000; inline constexpr DWORD ES_NUMBER = 0x2000;
inline constexpr UINT EM_GETSEL = 0x00B0; inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_GETRECT = 0x00B2; inline constexpr UINT EM_SCROLL = 0x00B5;
inline constexpr UINT EM_LINESCROLL = 0x00B6; inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8; inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA; inline constexpr UINT EM_LINEINDEX = 0x00BB;
inline constexpr UINT EM_LINELENGTH = 0x00C1; inline constexpr UINT EM_REPLACESEL = 0x00C2;
// EM_LIMITTEXT and EM_SETLIMITTEXT are two names for one number, so a switch can have a case for
// only one of them.
inline constexpr UINT EM_GETLINE = 0x00C4; inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_SETLIMITTEXT = 0x00C5; inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7; inline constexpr UINT EM_LINEFROMCHAR = 0x00C9;
inline constexpr UINT EM_SETPASSWORDCHAR = 0x00CC; inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE; inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
// An edit control sends EN_UPDATE before it redraws changed text and EN_CHANGE after. Setting the
// text from inside an EN_CHANGE handler brings on another EN_CHANGE, so such a handler needs a
// guard against re-entry.
inline constexpr UINT EN_SETFOCUS = 0x0100; inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300; inline constexpr UINT EN_UPDATE = 0x0400;
inline constexpr UINT EN_ERRSPACE = 0x0500; inline constexpr UINT EN_MAXTEXT = 0x0501;
inline constexpr UINT EN_HSCROLL = 0x0601; inline constexpr UINT EN_VSCROLL = 0x0602;

// Positions are byte offsets in the GBK text (line ends count as CR LF in multi-line edits).
class PLATFORM_API CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // An end of -1 stands for the end of the text, so SetSel(0, -1) selects everything. A start of
    // -1 drops the selection.
    void SetSel(int start, int end, BOOL noScroll = FALSE) { ::SendMessage(m_hWnd, EM_SETSEL, (WPARAM)start, end), (void)noScroll; }
    // Takes both offsets packed into one value, start in the low word and end in the high word.
    // The casts to short keep the special value -1: 0xFFFF0000 becomes start 0 and end -1, which
    // selects all. They also limit ordinary offsets in this form to 32767; use the two-int
    // overload beyond that.
    void SetSel(DWORD sel, BOOL noScroll = FALSE) { SetSel((short)LOWORD(sel), (short)HIWORD(sel), noScroll); }
    void GetSel(int& start, int& end) const;
    // Packs the selection in the layout that SetSel(DWORD) reads: characters 3 to 7 come back as
    // 0x00070003. Each half has just 16 bits, so long texts need the overload with two ints.
    DWORD GetSel() const { return (DWORD)::SendMessage(m_hWnd, EM_GETSEL, 0, 0); }
    // With nothing selected, the text is inserted at the caret. Leaving canUndo at FALSE means the
    // user cannot take the change back with Undo.
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE) { ::SendMessage(m_hWnd, EM_REPLACESEL, canUndo, (LPARAM)text); }
    // Limits what the user can type or paste, not text set by the program, and does not cut text
    // already there. Zero asks for the largest limit the control supports. The count is in bytes,
    // so a limit of 10 leaves room for five two-byte GBK characters.
    void LimitText(int bytes = 0) { ::SendMessage(m_hWnd, EM_LIMITTEXT, (WPARAM)bytes, 0); }
    void SetLimitText(UINT bytes) { LimitText((int)bytes); }
    UINT GetLimitText() const { return (UINT)::SendMessage(m_hWnd, EM_GETLIMITTEXT, 0, 0); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return (BOOL)::SendMessage(m_hWnd, EM_SETREADONLY, readOnly, 0); }
    BOOL GetModify() const { return (BOOL)::SendMessage(m_hWnd, EM_GETMODIFY, 0, 0); }
    // The flag stays set after the user's first change, so clear it with SetModify(FALSE) once the
    // text has been loaded or saved; otherwise GetModify goes on reporting the old edit.
    void SetModify(BOOL modified = TRUE) { ::SendMessage(m_hWnd, EM_SETMODIFY, modified, 0); }
    int GetLineCount() const { return (int)::SendMessage(m_hWnd, EM_GETLINECOUNT, 0, 0); }
    // Gives the offset of a line's first character, and -1 for a line past the end. The default -1
    // means the line with the caret.
    int LineIndex(int line = -1) const { return (int)::SendMessage(m_hWnd, EM_LINEINDEX, (WPARAM)line, 0); }
    // The argument is a character offset, not a line number, so go through LineIndex first. In
    // "ab", CR LF, "cdef", LineIndex(1) is 4 and LineLength(4) is 4, while LineLength(1) measures
    // the first line and gives 2. The default -1 does not give a plain line length: it counts the
    // unselected characters on the lines the selection touches.
    int LineLength(int index = -1) const { return (int)::SendMessage(m_hWnd, EM_LINELENGTH, (WPARAM)index, 0); }
    // The reverse of LineIndex: any offset within a line gives that line's number, and -1 asks for
    // the line where the selection starts, or the caret's line if nothing is selected.
    int LineFromChar(int index = -1) const { return (int)::SendMessage(m_hWnd, EM_LINEFROMCHAR, (WPARAM)index, 0); }
    // EM_GETLINE has no argument for the size of the buffer; by Win32 convention the size travels
    // in the buffer's first WORD. Callers should take the returned count as the length of the text
    // rather than rely on a terminating zero.
    int GetLine(int line, LPTSTR buffer, int maxLength) const;
    int GetFirstVisibleLine() const { return (int)::SendMessage(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0); }
    // Both amounts are relative to the present view. The message takes them in the opposite order
    // to this method, characters in WPARAM and lines in LPARAM.
    void LineScroll(int lines, int chars = 0) { ::SendMessage(m_hWnd, EM_LINESCROLL, (WPARAM)chars, lines); }
    // The step through unsigned char stops a byte above 0x7F from being sign-extended where char
    // is signed: 0xB7 would otherwise arrive as -73 widened to WPARAM. Zero turns masking off and
    // shows the text as typed.
    void SetPasswordChar(char ch) { ::SendMessage(m_hWnd, EM_SETPASSWORDCHAR, (WPARAM)(unsigned char)ch, 0); }
    BOOL CanUndo() const { return (BOOL)::SendMessage(m_hWnd, EM_CANUNDO, 0, 0); }
    BOOL Undo() { return (BOOL)::SendMessage(m_hWnd, EM_UNDO, 0, 0); }
    void EmptyUndoBuffer() { ::SendMessage(m_hWnd, EM_EMPTYUNDOBUFFER, 0, 0); }
    void Cut() { ::SendMessage(m_hWnd, WM_CUT, 0, 0); }
    void Copy() { ::SendMessage(m_hWnd, WM_COPY, 0, 0); }
    void Paste() { ::SendMessage(m_hWnd, WM_PASTE, 0, 0); }
    void Clear() { ::SendMessage(m_hWnd, WM_CLEAR, 0, 0); }
};

// ---- List box ----
inline constexpr DWORD LBS_NOTIFY = 0x1; inline constexpr DWORD LBS_SORT = 0x2;
inline constexpr DWORD LBS_NOREDRAW = 0x4; inline constexpr DWORD LBS_MULTIPLESEL = 0x8;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x10; inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x20;
inline constexpr DWORD LBS_HASSTRINGS = 0x40; inline constexpr DWORD LBS_USETABSTOPS = 0x80;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100; inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x800; inline constexpr DWORD LBS_NOSEL = 0x4000;
inline constexpr UINT LB_ADDSTRING = 0x0180; inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_DELETESTRING = 0x0182; inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETSEL = 0x0185; inline constexpr UINT LB_SETCURSEL = 0x0186;
inline constexpr UINT LB_GETSEL = 0x0187; inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189; inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B; inline constexpr UINT LB_SELECTSTRING = 0x018C;
inline constexpr UINT LB_GETTOPINDEX = 0x018E; inline constexpr UINT LB_FINDSTRING = 0x018F;
inline constexpr UINT LB_GETSELCOUNT = 0x0190; inline constexpr UINT LB_GETSELITEMS = 0x0191;
inline constexpr UINT LB_SETTOPINDEX = 0x0197; inline constexpr UINT LB_GETITEMRECT = 0x0198;
inline constexpr UINT LB_GETITEMDATA = 0x0199; inline constexpr UINT LB_SETITEMDATA = 0x019A;
inline constexpr UINT LB_SETITEMHEIGHT = 0x01A0; inline constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x01A2; inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
// From the third code on, these differ from the combo box set: 3 is LBN_SELCANCEL here but
// CBN_SETFOCUS there. Use the names that belong to the control.
inline constexpr UINT LBN_SELCHANGE = 1; inline constexpr UINT LBN_DBLCLK = 2;
inline constexpr UINT LBN_SELCANCEL = 3; inline constexpr UINT LBN_SETFOCUS = 4;
inline constexpr UINT LBN_KILLFOCUS = 5;
// Zero is a valid index, so compare results with LB_ERR and do not test them as true or false.
inline constexpr int LB_ERR = -1; inline constexpr int LB_OKAY = 0;

// Single and multiple selection use different calls: GetCurSel and SetCurSel serve the former,
// while SetSel, GetSelCount and GetSelItems serve lists with LBS_MULTIPLESEL or LBS_EXTENDEDSEL.
class PLATFORM_API CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Use the returned index to attach item data, because in a sorted list the new item need not
    // be the last one.
    int AddString(LPCTSTR text) { return (int)::SendMessage(m_hWnd, LB_ADDSTRING, 0, (LPARAM)text); }
    // An index of -1 appends the text at the end.
    int InsertString(int index, LPCTSTR text) { return (int)::SendMessage(m_hWnd, LB_INSERTSTRING, (WPARAM)index, (LPARAM)text); }
    // Returns how many items are left. The items after the deleted one move down by one, so a loop
    // that deletes several should run from the highest index to the lowest.
    int DeleteString(UINT index) { return (int)::SendMessage(m_hWnd, LB_DELETESTRING, index, 0); }
    void ResetContent() { ::SendMessage(m_hWnd, LB_RESETCONTENT, 0, 0); }
    int GetCount() const { return (int)::SendMessage(m_hWnd, LB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return (int)::SendMessage(m_hWnd, LB_GETCURSEL, 0, 0); }
    // An index of -1 clears the selection and returns LB_ERR, although nothing went wrong. The
    // parent gets no LBN_SELCHANGE for a change made here.
    int SetCurSel(int index) { return (int)::SendMessage(m_hWnd, LB_SETCURSEL, (WPARAM)index, 0); }
    int GetSel(int index) const { return (int)::SendMessage(m_hWnd, LB_GETSEL, (WPARAM)index, 0); }
    // Unlike the neighbouring messages, LB_SETSEL takes the index in LPARAM and the flag in
    // WPARAM. An index of -1 applies the flag to the whole list.
    int SetSel(int index, BOOL select = TRUE) { return (int)::SendMessage(m_hWnd, LB_SETSEL, select, index); }
    int GetSelCount() const { return (int)::SendMessage(m_hWnd, LB_GETSELCOUNT, 0, 0); }
    // Writes at most maxItems indexes and returns how many were written. Size the array from
    // GetSelCount, which yields LB_ERR for a single-selection list; check for that before
    // allocating.
    int GetSelItems(int maxItems, int* items) const { return (int)::SendMessage(m_hWnd, LB_GETSELITEMS, (WPARAM)maxItems, (LPARAM)items); }
    // The message carries no buffer size, so the buffer has to hold GetTextLen(index) + 1
    // characters, the extra one being the terminating zero.
    int GetText(int index, LPTSTR buffer) const { return (int)::SendMessage(m_hWnd, LB_GETTEXT, (WPARAM)index, (LPARAM)buffer); }
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const { return (int)::SendMessage(m_hWnd, LB_GETTEXTLEN, (WPARAM)index, 0); }
    // The result keeps the full pointer width, so an item can carry a pointer. An invalid index
    // gives LB_ERR, which looks the same as a stored value of -1.
    DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)::SendMessage(m_hWnd, LB_GETITEMDATA, (WPARAM)index, 0); }
    int SetItemData(int index, DWORD_PTR data) { return (int)::SendMessage(m_hWnd, LB_SETITEMDATA, (WPARAM)index, (LPARAM)data); }
    // Matches the beginning of items regardless of case. The search begins after start and wraps
    // round to the top, so pass -1 to search from the first item; passing 0 would look at item 0
    // last.
    int FindString(int start, LPCTSTR text) const { return (int)::SendMessage(m_hWnd, LB_FINDSTRING, (WPARAM)start, (LPARAM)text); }
    int FindStringExact(int start, LPCTSTR text) const { return (int)::SendMessage(m_hWnd, LB_FINDSTRINGEXACT, (WPARAM)start, (LPARAM)text); }
    int SelectString(int start, LPCTSTR text) { return (int)::SendMessage(m_hWnd, LB_SELECTSTRING, (WPARAM)start, (LPARAM)text); }
    int GetTopIndex() const { return (int)::SendMessage(m_hWnd, LB_GETTOPINDEX, 0, 0); }
    int SetTopIndex(int index) { return (int)::SendMessage(m_hWnd, LB_SETTOPINDEX, (WPARAM)index, 0); }
    int GetItemRect(int index, LPRECT rect) const { return (int)::SendMessage(m_hWnd, LB_GETITEMRECT, (WPARAM)index, (LPARAM)rect); }
    // The index matters only with LBS_OWNERDRAWVARIABLE; in other lists one height serves all
    // items and the index should be 0.
    int SetItemHeight(int index, UINT height) { return (int)::SendMessage(m_hWnd, LB_SETITEMHEIGHT, (WPARAM)index, (LPARAM)height); }
    int GetItemHeight(int index) const { return (int)::SendMessage(m_hWnd, LB_GETITEMHEIGHT, (WPARAM)index, 0); }
    // Index of the item at a client point, and TRUE in outside when the point is past the items.
    UINT ItemFromPoint(CPoint point, BOOL& outside) const;
};

// ---- Combo box ----
inline constexpr DWORD CBS_SIMPLE = 0x1; inline constexpr DWORD CBS_DROPDOWN = 0x2;
// CBS_DROPDOWNLIST (3) is both lower style bits together, so compare the two-bit value: a test for
// CBS_DROPDOWN alone also matches it.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3; inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x10;
inline constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x20; inline constexpr DWORD CBS_AUTOHSCROLL = 0x40;
inline constexpr DWORD CBS_OEMCONVERT = 0x80; inline constexpr DWORD CBS_SORT = 0x100;
inline constexpr DWORD CBS_HASSTRINGS = 0x200; inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x400;
inline constexpr DWORD CBS_UPPERCASE = 0x2000; inline constexpr DWORD CBS_LOWERCASE = 0x4000;
inline constexpr UINT CB_GETEDITSEL = 0x0140; inline constexpr UINT CB_LIMITTEXT = 0x0141;
inline constexpr UINT CB_SETEDITSEL = 0x0142; inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144; inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147; inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149; inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B; inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D; inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F; inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151; inline constexpr UINT CB_GETDROPPEDCONTROLRECT = 0x0152;
inline constexpr UINT CB_SETITEMHEIGHT = 0x0153; inline constexpr UINT CB_GETITEMHEIGHT = 0x0154;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157; inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
inline constexpr UINT CB_SETDROPPEDWIDTH = 0x0160;
inline constexpr UINT CBN_SELCHANGE = 1; inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3; inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5; inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7; inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9; inline constexpr UINT CBN_SELENDCANCEL = 10;
inline constexpr int CB_ERR = -1; inline constexpr int CB_OKAY = 0;

// Joins a list with either an edit field or a fixed selection field. The list methods follow
// CListBox, while LimitText, GetEditSel and SetEditSel act on the edit field, which a
// CBS_DROPDOWNLIST box does not have.
class PLATFORM_API CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCTSTR text) { return (int)::SendMessage(m_hWnd, CB_ADDSTRING, 0, (LPARAM)text); }
    int InsertString(int index, LPCTSTR text) { return (int)::SendMessage(m_hWnd, CB_INSERTSTRING, (WPARAM)index, (LPARAM)text); }
    int DeleteString(UINT index) { return (int)::SendMessage(m_hWnd, CB_DELETESTRING, index, 0); }
    void ResetContent() { ::SendMessage(m_hWnd, CB_RESETCONTENT, 0, 0); }
    int GetCount() const { return (int)::SendMessage(m_hWnd, CB_GETCOUNT, 0, 0); }
    // Gives CB_ERR when no list item is selected, which is also the case after the user has typed
    // text of their own into the edit field.
    int GetCurSel() const { return (int)::SendMessage(m_hWnd, CB_GETCURSEL, 0, 0); }
    // Sends no CBN_SELCHANGE, so the caller must do whatever its handler would have done. An index
    // of -1 clears the selection and the shown text.
    int SetCurSel(int index) { return (int)::SendMessage(m_hWnd, CB_SETCURSEL, (WPARAM)index, 0); }
    // The buffer must have room for GetLBTextLen(index) + 1 characters, as its size is not passed
    // along.
    int GetLBText(int index, LPTSTR buffer) const { return (int)::SendMessage(m_hWnd, CB_GETLBTEXT, (WPARAM)index, (LPARAM)buffer); }
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const { return (int)::SendMessage(m_hWnd, CB_GETLBTEXTLEN, (WPARAM)index, 0); }
    DWORD_PTR GetItemData(int index) const { return (DWORD_PTR)::SendMessage(m_hWnd, CB_GETITEMDATA, (WPARAM)index, 0); }
    int SetItemData(int index, DWORD_PTR data) { return (int)::SendMessage(m_hWnd, CB_SETITEMDATA, (WPARAM)index, (LPARAM)data); }
    int FindString(int start, LPCTSTR text) const { return (int)::SendMessage(m_hWnd, CB_FINDSTRING, (WPARAM)start, (LPARAM)text); }
    int FindStringExact(int start, LPCTSTR text) const { return (int)::SendMessage(m_hWnd, CB_FINDSTRINGEXACT, (WPARAM)start, (LPARAM)text); }
    int SelectString(int start, LPCTSTR text) { return (int)::SendMessage(m_hWnd, CB_SELECTSTRING, (WPARAM)start, (LPARAM)text); }
    BOOL LimitText(int bytes) { return (BOOL)::SendMessage(m_hWnd, CB_LIMITTEXT, (WPARAM)bytes, 0); }
    DWORD GetEditSel() const { return (DWORD)::SendMessage(m_hWnd, CB_GETEDITSEL, 0, 0); }
    // Packs both offsets into LPARAM, 16 bits each, and WPARAM stays zero. SetEditSel(0, -1) sends
    // 0xFFFF0000, start 0 and end -1, and selects the whole text.
    BOOL SetEditSel(int start, int end) { return (BOOL)::SendMessage(m_hWnd, CB_SETEDITSEL, 0, MAKELPARAM(start, end)); }
    void ShowDropDown(BOOL show = TRUE) { ::SendMessage(m_hWnd, CB_SHOWDROPDOWN, show, 0); }
    BOOL GetDroppedState() const { return (BOOL)::SendMessage(m_hWnd, CB_GETDROPPEDSTATE, 0, 0); }
    int SetDroppedWidth(UINT width) { return (int)::SendMessage(m_hWnd, CB_SETDROPPEDWIDTH, width, 0); }
    // An index of -1 sets the height of the selection field instead of that of a list item.
    int SetItemHeight(int index, UINT height) { return (int)::SendMessage(m_hWnd, CB_SETITEMHEIGHT, (WPARAM)index, (LPARAM)height); }
};

// ---- Progress bar ----
inline constexpr UINT PBM_SETRANGE = 0x0401; inline constexpr UINT PBM_SETPOS = 0x0402;
inline constexpr UINT PBM_DELTAPOS = 0x0403; inline constexpr UINT PBM_SETSTEP = 0x0404;
inline constexpr UINT PBM_STEPIT = 0x0405; inline constexpr UINT PBM_SETRANGE32 = 0x0406;
inline constexpr UINT PBM_GETRANGE = 0x0407; inline constexpr UINT PBM_GETPOS = 0x0408;
inline constexpr UINT PBM_SETBARCOLOR = 0x0409; inline constexpr UINT PBM_SETBKCOLOR = 0x2001;
inline constexpr DWORD PBS_SMOOTH = 0x01; inline constexpr DWORD PBS_VERTICAL = 0x04;
// Receives both limits through the LPARAM of PBM_GETRANGE, as the message's return value can give
// just one of them.
struct PBRANGE {
    int iLow;
    int iHigh;
};

class PLATFORM_API CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Packs lower into the low word and upper into the high word, so (0, 100) travels as
    // 0x00640000. Limits that do not fit a short need SetRange32.
    void SetRange(short lower, short upper) { ::SendMessage(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
    void SetRange32(int lower, int upper) { ::SendMessage(m_hWnd, PBM_SETRANGE32, (WPARAM)lower, upper); }
    void GetRange(int& lower, int& upper) const;
    int GetPos() const { return (int)::SendMessage(m_hWnd, PBM_GETPOS, 0, 0); }
    // Returns the position before the change, as OffsetPos and StepIt do, so call GetPos for the
    // new one.
    int SetPos(int pos) { return (int)::SendMessage(m_hWnd, PBM_SETPOS, (WPARAM)pos, 0); }
    int OffsetPos(int delta) { return (int)::SendMessage(m_hWnd, PBM_DELTAPOS, (WPARAM)delta, 0); }
    int SetStep(int step) { return (int)::SendMessage(m_hWnd, PBM_SETSTEP, (WPARAM)step, 0); }
    // Advances by the amount from SetStep. On passing the upper limit the bar starts again from
    // the lower one, whereas OffsetPos stops at the limit.
    int StepIt() { return (int)::SendMessage(m_hWnd, PBM_STEPIT, 0, 0); }
    COLORREF SetBarColor(COLORREF c) { return (COLORREF)::SendMessage(m_hWnd, PBM_SETBARCOLOR, 0, (LPARAM)c); }
    COLORREF SetBkColor(COLORREF c) { return (COLORREF)::SendMessage(m_hWnd, PBM_SETBKCOLOR, 0, (LPARAM)c); }
};

// ---- Scroll bar ----
inline constexpr DWORD SBS_HORZ = 0x0; inline constexpr DWORD SBS_VERT = 0x1;
inline constexpr int SB_HORZ = 0; inline constexpr int SB_VERT = 1; inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;
inline constexpr UINT SBM_SETPOS = 0x00E0; inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2; inline constexpr UINT SBM_GETRANGE = 0x00E3;
inline constexpr UINT SBM_ENABLE_ARROWS = 0x00E4; inline constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
inline constexpr UINT SBM_SETSCROLLINFO = 0x00E9; inline constexpr UINT SBM_GETSCROLLINFO = 0x00EA;
inline constexpr UINT SIF_RANGE = 0x1; inline constexpr UINT SIF_PAGE = 0x2;
inline constexpr UINT SIF_POS = 0x4; inline constexpr UINT SIF_DISABLENOSCROLL = 0x8;
// SIF_ALL is 1 + 2 + 4 + 0x10 and leaves out SIF_DISABLENOSCROLL (8), which is an instruction for
// setting rather than a value to fetch.
inline constexpr UINT SIF_TRACKPOS = 0x10; inline constexpr UINT SIF_ALL = 0x17;
// The values say what to disable, so EnableScrollBar(0) turns both arrows on and
// EnableScrollBar(3) turns both off. Passing TRUE or FALSE to that method would not mean what it
// seems to.
inline constexpr UINT ESB_ENABLE_BOTH = 0; inline constexpr UINT ESB_DISABLE_BOTH = 3;
// One structure serves for setting and reading; fMask selects the fields that count. With a page
// set, the thumb cannot reach nMax: for a range of 0 to 99 and a page of 10, the highest position
// is 99 - (10 - 1) = 90.
struct SCROLLINFO {
    // Set this to sizeof(SCROLLINFO) before SetScrollInfo, which passes the structure on exactly
    // as it gets it.
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    // Thumb position during a drag, for reading only. It has all 32 bits, while the position in a
    // scroll message has 16, so long ranges should be read from here.
    int nTrackPos;
};
typedef SCROLLINFO* LPSCROLLINFO;

// The bar does not move its thumb on clicks: its owner sets the position on WM_HSCROLL/WM_VSCROLL.
class PLATFORM_API CScrollBar : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetScrollPos() const { return (int)::SendMessage(m_hWnd, SBM_GETPOS, 0, 0); }
    int SetScrollPos(int pos, BOOL redraw = TRUE) { return (int)::SendMessage(m_hWnd, SBM_SETPOS, (WPARAM)pos, redraw); }
    void GetScrollRange(int* minPos, int* maxPos) const { ::SendMessage(m_hWnd, SBM_GETRANGE, (WPARAM)minPos, (LPARAM)maxPos); }
    // The two limits use up both message arguments, so the wish to redraw has to be expressed by
    // the choice of message.
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) {
        ::SendMessage(m_hWnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, (WPARAM)minPos, maxPos);
    }
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE) { return (BOOL)::SendMessage(m_hWnd, SBM_SETSCROLLINFO, redraw, (LPARAM)info); }
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int GetScrollLimit() const;
    BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH) { return (BOOL)::SendMessage(m_hWnd, SBM_ENABLE_ARROWS, arrows, 0); }
    // The bar is a window in its own right, so showing or hiding it is an ordinary ShowWindow.
    void ShowScrollBar(BOOL show = TRUE) { ShowWindow(show ? SW_SHOW : SW_HIDE); }
};

// ---- Up-down (spin) ----
inline constexpr DWORD UDS_WRAP = 0x1; inline constexpr DWORD UDS_SETBUDDYINT = 0x2;
inline constexpr DWORD UDS_ALIGNRIGHT = 0x4; inline constexpr DWORD UDS_ALIGNLEFT = 0x8;
inline constexpr DWORD UDS_AUTOBUDDY = 0x10; inline constexpr DWORD UDS_ARROWKEYS = 0x20;
inline constexpr DWORD UDS_HORZ = 0x40; inline constexpr DWORD UDS_NOTHOUSANDS = 0x80;
inline constexpr UINT UDM_SETRANGE = 0x0465; inline constexpr UINT UDM_GETRANGE = 0x0466;
inline constexpr UINT UDM_SETPOS = 0x0467; inline constexpr UINT UDM_GETPOS = 0x0468;
inline constexpr UINT UDM_SETBUDDY = 0x0469; inline constexpr UINT UDM_GETBUDDY = 0x046A;
inline constexpr UINT UDM_SETBASE = 0x046D; inline constexpr UINT UDM_SETRANGE32 = 0x046F;
inline constexpr UINT UDM_GETRANGE32 = 0x0470; inline constexpr UINT UDM_SETPOS32 = 0x0471;
inline constexpr UINT UDM_GETPOS32 = 0x0472;
// A negative code belongs to WM_NOTIFY, not WM_COMMAND. It comes before the position changes, and
// a non-zero answer from the parent stops the change.
inline constexpr int UDN_DELTAPOS = -722;
// The header must stay the first member: a WM_NOTIFY handler receives a pointer to NMHDR and casts
// it to this type. The new position would be iPos + iDelta.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};

// A pair of arrows, usually tied to a buddy window such as an edit box. With UDS_SETBUDDYINT the
// control writes its position into the buddy's text.
class PLATFORM_API CSpinButtonCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The order is the reverse of the progress bar's: upper goes in the low word and lower in the
    // high word, so (0, 100) travels as 0x00000064. Swapping them would turn the direction of the
    // arrows round.
    void SetRange(short lower, short upper) { ::SendMessage(m_hWnd, UDM_SETRANGE, 0, MAKELPARAM(upper, lower)); }
    void SetRange32(int lower, int upper) { ::SendMessage(m_hWnd, UDM_SETRANGE32, (WPARAM)lower, upper); }
    void GetRange32(int& lower, int& upper) const { ::SendMessage(m_hWnd, UDM_GETRANGE32, (WPARAM)&lower, (LPARAM)&upper); }
    // Goes through the 32-bit message, so positions outside the range of a short survive. The
    // result is the previous position.
    int SetPos(int pos) { return (int)::SendMessage(m_hWnd, UDM_SETPOS32, 0, pos); }
    // The null LPARAM declines the error flag that UDM_GETPOS32 can report, so the caller sees
    // only the position.
    int GetPos() const { return (int)::SendMessage(m_hWnd, UDM_GETPOS32, 0, 0); }
    int SetPos32(int pos) { return SetPos(pos); }
    int GetPos32() const { return GetPos(); }
    // A null buddy is sent as a null handle. The result wraps the previous buddy, not the one just
    // set.
    CWnd* SetBuddy(CWnd* buddy) { return FromHandle((HWND)::SendMessage(m_hWnd, UDM_SETBUDDY, (WPARAM)(buddy ? buddy->m_hWnd : nullptr), 0)); }
    CWnd* GetBuddy() const { return FromHandle((HWND)::SendMessage(m_hWnd, UDM_GETBUDDY, 0, 0)); }
    // Accepts 10 for decimal or 16 for hexadecimal; the result is the old base, or zero if the new
    // one was refused.
    int SetBase(int base) { return (int)::SendMessage(m_hWnd, UDM_SETBASE, (WPARAM)base, 0); }
};

// ---- Track bar (slider) ----
inline constexpr DWORD TBS_AUTOTICKS = 0x1; inline constexpr DWORD TBS_VERT = 0x2;
// TBS_HORZ is zero, so a horizontal slider is recognised by the absence of TBS_VERT.
inline constexpr DWORD TBS_HORZ = 0x0; inline constexpr DWORD TBS_BOTH = 0x8;
inline constexpr DWORD TBS_NOTICKS = 0x10;
inline constexpr UINT TBM_GETPOS = 0x0400; inline constexpr UINT TBM_GETRANGEMIN = 0x0401;
inline constexpr UINT TBM_GETRANGEMAX = 0x0402; inline constexpr UINT TBM_SETPOS = 0x0405;
inline constexpr UINT TBM_SETRANGE = 0x0406; inline constexpr UINT TBM_SETRANGEMIN = 0x0407;
inline constexpr UINT TBM_SETRANGEMAX = 0x0408; inline constexpr UINT TBM_SETTICFREQ = 0x0414;
inline constexpr UINT TBM_SETPAGESIZE = 0x0415; inline constexpr UINT TBM_SETLINESIZE = 0x0417;
// The slider reports moves through WM_HSCROLL or WM_VSCROLL, with one of these codes in the low
// word of wParam. Only TB_THUMBPOSITION and TB_THUMBTRACK bring a position in the high word; for
// the others, ask GetPos.
inline constexpr UINT TB_LINEUP = 0; inline constexpr UINT TB_LINEDOWN = 1;
inline constexpr UINT TB_PAGEUP = 2; inline constexpr UINT TB_PAGEDOWN = 3;
inline constexpr UINT TB_THUMBPOSITION = 4; inline constexpr UINT TB_THUMBTRACK = 5;
inline constexpr UINT TB_TOP = 6; inline constexpr UINT TB_BOTTOM = 7;
inline constexpr UINT TB_ENDTRACK = 8;

class PLATFORM_API CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetPos() const { return (int)::SendMessage(m_hWnd, TBM_GETPOS, 0, 0); }
    // The fixed TRUE asks for a redraw, so the thumb moves on screen along with the value.
    void SetPos(int pos) { ::SendMessage(m_hWnd, TBM_SETPOS, TRUE, pos); }
    // Packs both limits into 16 bits each: a maximum of 70000 would arrive as 70000 - 65536 =
    // 4464. Use SetRangeMin and SetRangeMax for larger values, since they send a whole LPARAM.
    void SetRange(int minPos, int maxPos, BOOL redraw = FALSE) { ::SendMessage(m_hWnd, TBM_SETRANGE, redraw, MAKELPARAM(minPos, maxPos)); }
    void SetRangeMin(int minPos, BOOL redraw = FALSE) { ::SendMessage(m_hWnd, TBM_SETRANGEMIN, redraw, minPos); }
    void SetRangeMax(int maxPos, BOOL redraw = FALSE) { ::SendMessage(m_hWnd, TBM_SETRANGEMAX, redraw, maxPos); }
    int GetRangeMin() const { return (int)::SendMessage(m_hWnd, TBM_GETRANGEMIN, 0, 0); }
    int GetRangeMax() const { return (int)::SendMessage(m_hWnd, TBM_GETRANGEMAX, 0, 0); }
    // Takes effect only with TBS_AUTOTICKS. A frequency of 10 on a range of 0 to 100 puts a mark
    // at every tenth position.
    void SetTicFreq(int freq) { ::SendMessage(m_hWnd, TBM_SETTICFREQ, (WPARAM)freq, 0); }
    int SetPageSize(int size) { return (int)::SendMessage(m_hWnd, TBM_SETPAGESIZE, 0, size); }
    int SetLineSize(int size) { return (int)::SendMessage(m_hWnd, TBM_SETLINESIZE, 0, size); }
};

// ---- Tab control ----
inline constexpr DWORD TCS_BUTTONS = 0x100; inline constexpr DWORD TCS_MULTILINE = 0x200;
inline constexpr DWORD TCS_FIXEDWIDTH = 0x400; inline constexpr DWORD TCS_FOCUSNEVER = 0x8000;
inline constexpr UINT TCM_GETITEMCOUNT = 0x1304; inline constexpr UINT TCM_GETITEM = 0x1305;
inline constexpr UINT TCM_SETITEM = 0x1306; inline constexpr UINT TCM_INSERTITEM = 0x1307;
inline constexpr UINT TCM_DELETEITEM = 0x1308; inline constexpr UINT TCM_DELETEALLITEMS = 0x1309;
inline constexpr UINT TCM_GETITEMRECT = 0x130A; inline constexpr UINT TCM_GETCURSEL = 0x130B;
inline constexpr UINT TCM_SETCURSEL = 0x130C; inline constexpr UINT TCM_ADJUSTRECT = 0x1328;
inline constexpr UINT TCM_SETITEMSIZE = 0x1329; inline constexpr UINT TCM_GETCURFOCUS = 0x132F;
inline constexpr UINT TCIF_TEXT = 0x1; inline constexpr UINT TCIF_IMAGE = 0x2;
inline constexpr UINT TCIF_PARAM = 0x8; inline constexpr UINT TCIF_STATE = 0x10;
// Both codes arrive by WM_NOTIFY. During TCN_SELCHANGING GetCurSel still gives the old tab, and by
// TCN_SELCHANGE it gives the new one, so save the old page in the first and show the new page in
// the second.
inline constexpr int TCN_SELCHANGE = -551; inline constexpr int TCN_SELCHANGING = -552;
// The mask names the fields that count, in both directions. To read text, set TCIF_TEXT, point
// pszText at a buffer and put its size in cchTextMax; when setting text, cchTextMax is not used.
struct TCITEM {
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};

// Selecting by program sends no notification; a click sends TCN_SELCHANGING (non-zero keeps the
// current tab) and then TCN_SELCHANGE.
class PLATFORM_API CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertItem(int index, LPCTSTR text);
    // Use this overload to set an image or lParam along with the text. The item's mask has to be
    // filled in first, as it is sent on untouched.
    int InsertItem(int index, TCITEM* item) { return (int)::SendMessage(m_hWnd, TCM_INSERTITEM, (WPARAM)index, (LPARAM)item); }
    // Tabs after the deleted one move down by one index, so indexes kept elsewhere must be
    // adjusted.
    BOOL DeleteItem(int index) { return (BOOL)::SendMessage(m_hWnd, TCM_DELETEITEM, (WPARAM)index, 0); }
    BOOL DeleteAllItems() { return (BOOL)::SendMessage(m_hWnd, TCM_DELETEALLITEMS, 0, 0); }
    int GetItemCount() const { return (int)::SendMessage(m_hWnd, TCM_GETITEMCOUNT, 0, 0); }
    BOOL GetItem(int index, TCITEM* item) const { return (BOOL)::SendMessage(m_hWnd, TCM_GETITEM, (WPARAM)index, (LPARAM)item); }
    BOOL SetItem(int index, TCITEM* item) { return (BOOL)::SendMessage(m_hWnd, TCM_SETITEM, (WPARAM)index, (LPARAM)item); }
    int GetCurSel() const { return (int)::SendMessage(m_hWnd, TCM_GETCURSEL, 0, 0); }
    // Returns the index of the tab selected before, or -1 if there was none. As no notification
    // follows, the caller has to switch the visible page itself.
    int SetCurSel(int index) { return (int)::SendMessage(m_hWnd, TCM_SETCURSEL, (WPARAM)index, 0); }
    BOOL GetItemRect(int index, LPRECT rect) const { return (BOOL)::SendMessage(m_hWnd, TCM_GETITEMRECT, (WPARAM)index, (LPARAM)rect); }
    // FALSE: from a window rectangle to the display area below the tabs; TRUE: the other way.
    void AdjustRect(BOOL larger, LPRECT rect) { ::SendMessage(m_hWnd, TCM_ADJUSTRECT, larger, (LPARAM)rect); }
    CSize SetItemSize(CSize size);
};

// Rounds like the original's MulDiv: (a * b + c / 2) / c, halves away from zero.
PLATFORM_API int MulDiv(int a, int b, int c);
