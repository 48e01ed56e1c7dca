/*
 * Runs the number pad, a popup whose buttons type into an edit of another window without becoming
 * active. The template creates the largest set of buttons hidden, OnInitDialog attaches the button
 * objects, and Layout places and shows those the model has keys for. Clicks arrive in OnCommand
 * and end as edit messages to targetEdit, which therefore is tested before each use. A timer
 * started with the window destroys the pad once the cursor has left both it and the edit. All
 * rectangles kept between calls are in screen coordinates.
 */
#include "components/services/input/InputPadDlg.h"
#include "components/services/ServicesApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include <string>

namespace zovother {
namespace {

const COLORREF kBackground = RGB(240, 242, 244);
const COLORREF kFrame = RGB(127, 157, 185);

DialogTemplate MakeTemplate() {
    // The pad types into an edit of another window, which keeps the keyboard: the pad is never
    // the active window, shown or clicked.
    DialogTemplate tpl = {CInputPadDlg::IDD, "",     0, 0, 172, 149, DS_SETFONT | WS_POPUP,
                          WS_EX_NOACTIVATE,  "宋体", 9, {}};
    // Every button is hidden until the layout places it; the key captions are replaced.
    static std::string captions[CInputPadModel::kMaxKeys];
    for (int i = 0; i < CInputPadModel::kMaxKeys; ++i) {
        // The template keeps only the pointer to the caption, which is why the strings are static.
        // Ten buttons go in a row: number 12 gets column 2 and row 1, so x is 37 and y is 22.
        captions[i] = std::to_string(i);
        tpl.items.push_back({UINT(CInputPadModel::kFirstKeyId + i), "Button", captions[i].c_str(),
                             short(7 + (i % 10) * 15), short(7 + (i / 10) * 15), 14, 14, BS_PUSHBUTTON, 0,
                             WS_VISIBLE});
    }
    tpl.items.push_back(
        {CInputPadDlg::IDC_BACKSPACE, "Button", "<-", 7, 90, 14, 14, BS_PUSHBUTTON, 0, WS_VISIBLE});
    tpl.items.push_back(
        {CInputPadDlg::IDC_CLEAR, "Button", "清", 22, 90, 14, 14, BS_PUSHBUTTON, 0, WS_VISIBLE});
    tpl.items.push_back(
        {CInputPadDlg::IDC_HELP, "Button", "？", 37, 90, 14, 14, BS_PUSHBUTTON, 0, WS_VISIBLE});
    tpl.items.push_back(
        {CInputPadDlg::IDC_SELECT, "Button", "选", 52, 90, 14, 14, BS_PUSHBUTTON, 0, WS_VISIBLE});
    tpl.items.push_back(
        {CInputPadDlg::IDC_HELP_BOX, "Button", "提示信息", 2, 108, 168, 38, BS_GROUPBOX, 0, WS_VISIBLE});
    return tpl;
}

} // namespace

const DialogTemplate& CInputPadDlg::Template() {
    static const DialogTemplate tpl = MakeTemplate();
    return tpl;
}

CInputPadDlg::CInputPadDlg() : CDialog(Template()) {}

BOOL CInputPadDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The same dialog object can be created again after its window was destroyed, so each creation
    // starts with fresh buttons.
    m_keys.reset(new CBaseButton[CInputPadModel::kMaxKeys]);
    // All possible keys are attached, since AddKey may add more after the window exists.
    for (int i = 0; i < CInputPadModel::kMaxKeys; ++i)
        m_keys[size_t(i)].SubclassDlgItem(UINT(CInputPadModel::kFirstKeyId + i), this);
    m_backspace.SubclassDlgItem(IDC_BACKSPACE, this);
    m_clear.SubclassDlgItem(IDC_CLEAR, this);
    m_help.SubclassDlgItem(IDC_HELP, this);
    m_select.SubclassDlgItem(IDC_SELECT, this);
    m_helpBox.SubclassDlgItem(IDC_HELP_BOX, this);
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(kBackground);
    helpShown = false;
    // This runs inside the window's creation, so keyword and keys have to be set after Create
    // returns, as CInput::Create does.
    model.Reset();
    // Empty text makes ToggleHelp read the help again, for the keyword of this opening.
    helpText.Empty();
    SetTimer(kTimerId, 10);
    return TRUE;
}

void CInputPadDlg::OnDestroy() {
    KillTimer(kTimerId);
    model.keys.clear();
    helpText.Empty();
    m_brush.DeleteObject();
    CDialog::OnDestroy();
}

void CInputPadDlg::ShowKeyCaption(int index) {
    // m_keys is null until the window has been created for the first time.
    if (index >= 0 && index < model.KeyCount() && m_keys)
        m_keys[size_t(index)].SetWindowText(model.keys[size_t(index)].caption);
}

void CInputPadDlg::Layout() {
    const PadRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    PadLayout layout = model.Layout(editRect, screen, around);
    // Buttons beyond the model's keys are not touched and stay hidden.
    for (int i = 0; i < model.KeyCount(); ++i) {
        const PadRect& r = layout.keys[size_t(i)];
        m_keys[size_t(i)].MoveWindow(r.left, r.top, r.Width(), r.Height());
        m_keys[size_t(i)].ShowWindow(SW_SHOW);
    }
    auto place = [](CBaseButton& button, const PadRect& r) {
        button.MoveWindow(r.left, r.top, r.Width(), r.Height());
        button.ShowWindow(SW_SHOW);
    };
    place(m_backspace, layout.backspace);
    place(m_clear, layout.clear);
    if (!model.keyword.IsEmpty())
        place(m_help, layout.help);
    else
        m_help.ShowWindow(SW_HIDE);
    // padRect keeps the size without help, to which ToggleHelp returns; windowRect follows what is
    // on the screen.
    padRect = windowRect = layout.pad;
    MoveWindow(padRect.left, padRect.top, padRect.Width(), padRect.Height());
    LeaveClickablesFree();
}

void CInputPadDlg::LeaveClickablesFree() {
    CRgn shape;
    shape.CreateRectRgn(0, 0, windowRect.Width(), windowRect.Height());
    bool holes = false;
    for (const PadRect& b : around.clickables) {
        if (!windowRect.Intersects(b))
            continue;
        CRgn hole;
        // A window region is relative to the window's own corner. With the pad at (200, 300), a
        // button from (250, 320) to (310, 340) becomes a hole from (50, 20) to (110, 40), through
        // which the dialog's button can be seen and clicked.
        hole.CreateRectRgn(b.left - windowRect.left, b.top - windowRect.top, b.right - windowRect.left,
                           b.bottom - windowRect.top);
        shape.CombineRgn(&shape, &hole, RGN_DIFF);
        holes = true;
    }
    // Null takes away a region set earlier, so the pad is whole again when nothing lies under it.
    SetWindowRgn(holes ? HRGN(shape) : nullptr, TRUE);
}

void CInputPadDlg::PressKey(int controlId) {
    const PadKey* key = model.FindKey(controlId);
    if (!key || !targetEdit || !targetEdit->IsWindow())
        return;
    CString text;
    targetEdit->GetWindowText(text);
    DWORD start = 0, end = 0;
    targetEdit->SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    // The model gets the whole text and the start of the selection, so what is inserted can depend
    // on what already stands there.
    CString inserted = model.InsertionText(text, int(start), key->insertText);
    targetEdit->SetFocus();
    // Replaces the selection, or inserts at the caret when there is none; TRUE lets the edit undo
    // it.
    targetEdit->SendMessage(EM_REPLACESEL, TRUE, (LPARAM)(LPCTSTR)inserted);
}

void CInputPadDlg::Backspace() {
    if (!targetEdit || !targetEdit->IsWindow())
        return;
    targetEdit->SetFocus();
    DWORD start = 0, end = 0;
    targetEdit->SendMessage(EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    // With a selection, only that is deleted; otherwise the character before the caret is selected
    // first.
    if (start == end) {
        if (start == 0)
            return;
        // The character before the caret, a double-byte one taken whole.
        CString text;
        targetEdit->GetWindowText(text);
        int previous = 0;
        // Scans from the start because a trail byte can look like a lead byte when read backwards.
        // For 'A' and one double-byte character with the caret at 3, at goes 0, 1, 3 and previous
        // ends at 1, so bytes 1 and 2 are selected. A lead byte that ends the text counts as one.
        for (int at = 0; at < int(start);) {
            previous = at;
            at += (BYTE(text[at]) >= 0x81 && at + 1 < text.GetLength()) ? 2 : 1;
        }
        targetEdit->SendMessage(EM_SETSEL, WPARAM(previous), LPARAM(start));
    }
    targetEdit->SendMessage(EM_REPLACESEL, TRUE, (LPARAM) "");
}

void CInputPadDlg::ToggleHelp() {
    if (helpShown) {
        windowRect = padRect;
        m_helpBox.ShowWindow(SW_HIDE);
        helpShown = false;
        MoveWindow(windowRect.left, windowRect.top, windowRect.Width(), windowRect.Height());
        LeaveClickablesFree();
        return;
    }
    // The text is read and measured on the first opening and reused later; if nothing was found,
    // the next opening tries again.
    if (helpText.IsEmpty() && !model.keyword.IsEmpty()) {
        IConfig* config = ServicesApp().config;
        const char* folder = config ? config->GetPath(CFG_PATH_CONFIG) : "";
        helpText = ReadPadHelp(PadHelpFileName(folder, ServicesApp().drawData), model.keyword);
        CClientDC dc(this);
        // Measured in the font OnPaint draws with, or the box would not fit the text.
        CFont* old = dc.SelectObject(GetFont());
        helpRect = CRect(0, 0, 0, 0);
        dc.DrawText(helpText, &helpRect, DT_CALCRECT);
        dc.SelectObject(old);
    }
    int textHeight = helpRect.Height();
    windowRect = padRect;
    // With a pad 200 high and text 60 high the window becomes 286 high; the box runs from 196 to
    // 282 and leaves 4 below it.
    windowRect.bottom += textHeight + 26;
    if (windowRect.Width() < helpRect.Width() + 20)
        windowRect.right = windowRect.left + helpRect.Width() + 20;
    int limit = GetSystemMetrics(SM_CYSCREEN) - 30;
    if (windowRect.bottom > limit) {
        // The window is shifted, not shortened: on a screen 1080 high the limit is 1050, so a
        // bottom of 1100 moves both edges up by 50. padRect is unchanged, so closing the help puts
        // the pad back.
        int up = windowRect.bottom - limit;
        windowRect.top -= up;
        windowRect.bottom -= up;
    }
    m_helpBox.MoveWindow(3, padRect.Height() - 4, windowRect.Width() - 6, textHeight + 26);
    m_helpBox.ShowWindow(SW_SHOW);
    helpShown = true;
    MoveWindow(windowRect.left, windowRect.top, windowRect.Width(), windowRect.Height());
    // The window has moved or grown, so other dialog buttons may lie under it now.
    LeaveClickablesFree();
    Invalidate();
}

void CInputPadDlg::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBackground);
    CBrush frame(kFrame);
    dc.FrameRect(&client, &frame);
    if (helpShown) {
        CFont* old = dc.SelectObject(GetFont());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        CRect r = helpRect;
        // The text starts 18 below the top of the box, which begins 4 above the pad's own height,
        // and so clears the box's caption.
        r.OffsetRect(10, padRect.Height() + 14);
        dc.DrawText(helpText, &r, 0);
        dc.SelectObject(old);
    }
}

HBRUSH CInputPadDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) {
    CDialog::OnCtlColor(dc, control, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    if (control && control->GetDlgCtrlID() == IDC_HELP_BOX)
        dc->SetTextColor(RGB(0, 0, 255));
    // The system paints with this brush after the return, so it has to be a member that lives
    // until OnDestroy.
    return m_brush;
}

void CInputPadDlg::OnTimer(UINT_PTR id) {
    if (id != kTimerId) {
        CDialog::OnTimer(id);
        return;
    }
    // Without a target edit the pad does not close by itself.
    if (!targetEdit)
        return;
    POINT cursor;
    GetCursorPos(&cursor);
    bool visible = IsWindowVisible();
    // A pad that is hidden at a tick is closed too, so Show must follow Create before timer
    // messages are dispatched, and Hide soon ends in destruction.
    if (visible && (windowRect.Contains(cursor.x, cursor.y) || editRect.Contains(cursor.x, cursor.y)))
        return;
    // Stopped first, so that no further tick arrives while focus moves and the window goes.
    KillTimer(kTimerId);
    if (visible && targetEdit->IsWindow())
        targetEdit->SetFocus();
    DestroyWindow();
}

void CInputPadDlg::OnLButtonDblClk(UINT, CPoint) {
    if (IZovPubFunc* pub = ServicesApp().pubFunc)
        pub->CopyToClipboard(model.keyword);
}

BOOL CInputPadDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    int id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    // A quick second click is reported as a double click; counting it as a press keeps fast typing
    // from losing characters.
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED)
        return CDialog::OnCommand(wParam, lParam);
    if (id >= CInputPadModel::kFirstKeyId && id < CInputPadModel::kFirstKeyId + CInputPadModel::kMaxKeys) {
        PressKey(id);
        return TRUE;
    }
    switch (id) {
    case IDC_BACKSPACE:
        Backspace();
        return TRUE;
    case IDC_CLEAR:
        if (targetEdit && targetEdit->IsWindow()) {
            targetEdit->SetWindowText("");
            targetEdit->SetFocus();
        }
        return TRUE;
    case IDC_HELP:
        ToggleHelp();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

} // namespace zovother
