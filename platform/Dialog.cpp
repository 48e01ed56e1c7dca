/*
 * Builds dialogs from in-memory templates on top of the platform's window classes and runs them,
 * modal or modeless. A registered template is found by id, CreateIndirect makes the window and its
 * controls, and WM_INITDIALOG then loads the fields through UpdateData and DoDataExchange. DoModal
 * adds an owner, a loop and the teardown, while EndDialog only records the result and stops that
 * loop. An application-wide event filter keeps track of which window was active and which child
 * had the keyboard, and both the choice of owner and the return of activation to a modal dialog
 * rest on that record. Window handles rather than object pointers are carried across calls that
 * may destroy a window, and are checked again afterwards.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>
#include "platform/Controls.h"
#include "platform/DateTimeCtrl.h"
#include "platform/Dialog.h"
#include "platform/TextFit.h"
#include "platform/Frame.h"
#include "platform/HtmlView.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include "platform/ModalLoop.h"
#include "platform/ToolBar.h"
#include "platform/TreeCtrl.h"
#include "platform/WinThread.h"
#include "platform/WndImpl.h"

// One factor serves both axes, whatever the font: 10 units become 15 pixels.
int DialogUnitsToPixels(int units) { return MulDiv(units, 3, 2); }

// Converts the far corner, not the width, so rounding cannot open a gap between neighbours: a
// control that ends at unit 21 and one that starts there get the same pixel edge.
CRect DialogRectToPixels(int x, int y, int cx, int cy) {
    return CRect(DialogUnitsToPixels(x), DialogUnitsToPixels(y), DialogUnitsToPixels(x + cx), DialogUnitsToPixels(y + cy));
}

namespace {
// Guards g_templates, which is read and written only under this lock. The map holds bare pointers,
// so a registered template must outlive its use by dialogs.
std::mutex g_templatesMutex;
std::map<UINT, const DialogTemplate*> g_templates;
// Called with a modal dialog once its loop is turning. DoModal copies it first, so a later change
// does not touch a call already queued.
DialogShownHook g_shownHook;

// Compares class names without regard to case; a null name matches nothing.
bool Is(const char* name, const char* cls) { return name && CString(name).CompareNoCase(cls) == 0; }

// The dialog's own class behaviour: its background, and the close box as Cancel.
bool DialogProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM, LRESULT& result) {
    // True means the message is dealt with and result is its answer; on false, result is left
    // untouched.
    switch (message) {
    case WM_ERASEBKGND: {
        CDC* dc = CDC::FromHandle((HDC)wp);
        // The dialog is asked for its own brush, so a WM_CTLCOLORDLG handler can recolour the
        // background without handling the erase itself.
        HBRUSH brush = (HBRUSH)::SendMessage(wnd->m_hWnd, WM_CTLCOLORDLG, wp, (LPARAM)wnd->m_hWnd);
        CBrush* b = CBrush::FromHandle(brush);
        if (dc && b && b->m_style != BS_NULL) {
            CRect r;
            wnd->GetClientRect(&r);
            dc->FillRect(&r, b);
        }
        // Reported as erased even when a missing or hollow brush painted nothing.
        result = 1;
        return true;
    }
    // Sent as a command so that an OnCancel override decides; the window is not destroyed here.
    case WM_CLOSE:
        ::SendMessage(wnd->m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        result = 0;
        return true;
    case WM_GETDLGCODE: result = 0; return true;
    default: return false;
    }
}
} // namespace

namespace {
// The top-level window of the layer the user worked in last. While a Qt dialog of the layer (file,
// message, print) is up, and for a moment after it, no window of the layer is the active one.
// Kept with the ones before it, the latest last: when the last one is gone (a dialog that just
// closed, before the window manager gives its owner the focus again), the one before it is where
// the user works.
std::vector<HWND> g_activeBefore; // GUI thread only

// The handle may belong to a window that is gone by now, so callers look it up again before use.
HWND LastActive() {
    return g_activeBefore.empty() ? nullptr : g_activeBefore.back();
}

void RememberActive(HWND hwnd) {
    // Taking the handle out first keeps it in the list once, at its latest position.
    g_activeBefore.erase(std::remove(g_activeBefore.begin(), g_activeBefore.end(), hwnd), g_activeBefore.end());
    g_activeBefore.push_back(hwnd);
    // The list stays at 32 entries at most; the 33rd pushes out the oldest.
    if (g_activeBefore.size() > 32)
        g_activeBefore.erase(g_activeBefore.begin());
}

// A window of the layer is judged by its own GW_OWNER alone, compared by the owner's top-level
// widget. Others, such as Qt's own dialogs, are judged by the transient parent of their native
// window, which both sides must already have.
bool OwnedBy(QWidget* w, QWidget* owner) {
    if (CWnd* wnd = CWnd::FromWidget(w); wnd && wnd->GetWidget() == w) {
        CWnd* o = wnd->GetWindow(GW_OWNER);
        return o && o->GetWidget() && o->GetWidget()->window() == owner;
    }
    return w->windowHandle() && owner->windowHandle() &&
           w->windowHandle()->transientParent() == owner->windowHandle();
}

// The window a disabled owner hands its activation to: a shown window it owns that takes input,
// through owned windows that are disabled too (a dialog opened from a modal dialog). The one the
// user was in last wins among several.
QWidget* EnabledPopupOf(QWidget* owner, int depth = 0) {
    QWidget* found = nullptr;
    // Ends the search should the chain of owners run in a ring.
    if (depth > 16)
        return found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w == owner || !w->isVisible() || w->isMinimized() || type == Qt::Popup || type == Qt::ToolTip ||
            !OwnedBy(w, owner))
            continue;
        // A disabled window is not an answer itself, but a window it owns may be. With A owning a
        // disabled dialog B, and B owning a message box C, the search from A yields C.
        QWidget* target = w->isEnabled() ? w : EnabledPopupOf(w, depth + 1);
        CWnd* last = CWnd::FromHandle(LastActive());
        // The first candidate stands unless a later one is the window last active.
        if (target && (!found || (last && last->GetWidget() == target)))
            found = target;
    }
    return found;
}

// The window a disabled owner's input goes to, raised and made the active one; false when none.
bool RaisePopupOf(QWidget* owner) {
    // Nothing is raised or activated when the owner has no window able to take input.
    QWidget* popup = EnabledPopupOf(owner);
    if (!popup)
        return false;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        popup->raise();
    popup->activateWindow();
    return true;
}

// A disabled window the window manager activates (a click on a modal dialog's owner) hands the
// activation on to the dialog, so the keys typed next reach it, as the original platform does.
void HandActivationBack(HWND hwnd) {
    // Deferred to the next turn of the event loop, so the activation now being delivered finishes
    // first. The handle is captured, not the object, because the window may be destroyed before
    // then.
    QTimer::singleShot(0, QCoreApplication::instance(), [hwnd] {
        CWnd* owner = CWnd::FromHandle(hwnd);
        QWidget* ow = owner ? owner->GetWidget() : nullptr;
        // The state is tested afresh: the owner may be gone, enabled again because its dialog
        // closed, or no longer active, and then activation must stay where it is.
        if (!ow || owner->IsWindowEnabled() || QApplication::activeWindow() != ow)
            return;
        RaisePopupOf(ow);
    });
}

// The widget of each top-level window of the layer that had the keyboard last. Qt forgets it when
// the window is disabled (the owner of a modal dialog or message box), and would give the focus
// to the first tab stop on the window's return.
struct LastFocus {
    // QPointer turns null when its widget is deleted, so an entry can outlast both widgets without
    // dangling.
    QPointer<QWidget> window, focus;
};
std::vector<LastFocus> g_lastFocus; // GUI thread only

// The result points into the vector and holds only until an entry is added or erased.
LastFocus* LastFocusOf(QWidget* window) {
    auto it = std::find_if(g_lastFocus.begin(), g_lastFocus.end(),
                           [&](const LastFocus& f) { return f.window == window; });
    return it == g_lastFocus.end() ? nullptr : &*it;
}

void RememberFocus(QWidget* focus) {
    QWidget* window = focus->window();
    // Focus inside windows that are not the layer's, such as Qt's own dialogs, is not recorded.
    if (!CWnd::FromWidget(window))
        return;
    // Entries of deleted windows are dropped here, which keeps the list from growing with each
    // dialog opened.
    std::erase_if(g_lastFocus, [](const LastFocus& f) { return !f.window; });
    if (LastFocus* last = LastFocusOf(window))
        last->focus = focus;
    else
        g_lastFocus.push_back({window, focus});
}

// A window activated again gives the keyboard back to the child that had it, as on the original
// platform. Set before Qt picks a focus for the window, which then keeps this one.
void GiveFocusBack(QWidget* window) {
    // A focus widget Qt still holds and that can take keys wins over the remembered one.
    if (QWidget* kept = window->focusWidget(); kept && kept->isVisible() && kept->isEnabled())
        return;
    const LastFocus* last = LastFocusOf(window);
    QWidget* focus = last ? last->focus.data() : nullptr;
    // The remembered child may have been hidden, disabled or moved to another window since, so
    // each is tested before it gets the focus.
    if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

// Sees the events of the whole application and feeds the two records above. FocusIn updates the
// last focus of a window; WindowActivate either records the window and restores its focus or, when
// it is disabled, sends the activation on to its popup. It must return false throughout, since
// true would keep the event from its receiver.
class ActivationWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto* w = qobject_cast<QWidget*>(target))
                RememberFocus(w);
        if (event->type() == QEvent::WindowActivate)
            if (auto* w = qobject_cast<QWidget*>(target); w && w->isWindow())
                if (CWnd* wnd = CWnd::FromWidget(w)) {
                    if (wnd->GetWidget() == w && !wnd->IsWindowEnabled()) {
                        HandActivationBack(wnd->m_hWnd); // not a window the user works in
                    } else {
                        RememberActive(wnd->m_hWnd);
                        GiveFocusBack(w);
                    }
                }
        return false;
    }
};
void InstallActivationWatch() {
    QCoreApplication::instance()->installEventFilter(new ActivationWatch(QCoreApplication::instance()));
}
// Qt runs this while the application object is constructed, so the filter is there before any
// window. The application is its parent and deletes it.
Q_COREAPP_STARTUP_FUNCTION(InstallActivationWatch)
} // namespace

// Entry point by handle for callers outside; false when the handle has no window or no popup could
// take the activation.
bool RaiseEnabledPopup(HWND owner) {
    CWnd* wnd = CWnd::FromHandle(owner);
    return wnd && wnd->GetWidget() && RaisePopupOf(wnd->GetWidget());
}

CWnd* DialogOwnerFor(CWnd* given) {
    // Goes up to the top-level window and accepts it only if shown, since a dialog owned by a
    // hidden window would have nothing to stand over.
    auto usable = [](CWnd* w) -> CWnd* {
        CWnd* top = w && w->IsWindow() ? w->GetTopLevelParent() : nullptr;
        return top && top->IsWindow() && top->IsWindowVisible() ? top : nullptr;
    };
    // An explicit owner is used even when hidden, and if it is already destroyed the dialog gets
    // no owner; the search below is not a fallback for it.
    if (given)
        return given->IsWindow() ? given->GetTopLevelParent() : nullptr;
    // Not the launcher by default: windows of one application may run on another's logical
    // thread (condition windows), so the thread's main window is only the last choice.
    if (CWnd* active = usable(CWnd::GetActiveWindow()))
        return active;
    // Walked from the latest back; closed or hidden windows fail the test and are passed over.
    for (auto it = g_activeBefore.rbegin(); it != g_activeBefore.rend(); ++it)
        if (CWnd* last = usable(CWnd::FromHandle(*it)))
            return last;
    CWnd* main = AfxGetMainWnd();
    return main && main->IsWindow() ? main : nullptr;
}

void RegisterDialogTemplate(const DialogTemplate* tpl) {
    if (!tpl)
        return;
    std::lock_guard<std::mutex> lock(g_templatesMutex);
    // A second template with the same id replaces the first for later lookups. Dialogs that
    // already hold the old pointer keep it.
    g_templates[tpl->id] = tpl;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    std::lock_guard<std::mutex> lock(g_templatesMutex);
    auto it = g_templates.find(id);
    return it == g_templates.end() ? nullptr : it->second;
}

// Hands back the previous hook, so a caller can put it back when done.
DialogShownHook SetDialogShownHook(DialogShownHook hook) { return std::exchange(g_shownHook, std::move(hook)); }

// Creates the controls in template order and reports FALSE if any failed, leaving it to the caller
// whether that matters. The id of the first default push button goes to defId, unless it already
// holds one.
BOOL CreateDialogControls(CWnd* parent, const DialogTemplate* tpl, CFont* font, UINT* defId) {
    HWND self = parent->m_hWnd;
    BOOL all = TRUE;
    for (const DialogItem& item : tpl->items) {
        CWnd* control = WndAccess::NewControlObject(item.className);
        // Items are visible children by default; notStyle is applied last, so it can take even
        // WS_VISIBLE away.
        DWORD cs = ((item.style | WS_CHILD | WS_VISIBLE) & ~item.notStyle);
        CRect r = DialogRectToPixels(item.x, item.y, item.cx, item.cy);
        // One failed control does not stop the rest. Its object is deleted here, as only a created
        // control is marked autoDelete below.
        if (!control->CreateEx(item.exStyle, item.className, item.text, cs, r, parent, item.id)) {
            delete control;
            all = FALSE;
            continue;
        }
        control->impl()->autoDelete = true;
        control->SetFont(font, FALSE);
        // The class is checked as well, because the same low style bits mean something else in
        // other control classes.
        if (defId && (cs & BS_TYPEMASK) == BS_DEFPUSHBUTTON && Is(item.className, "Button") && !*defId)
            *defId = item.id;
        // Creating a control can run code that destroys the dialog, so the saved handle is tested
        // instead of touching parent.
        if (!::IsWindow(self))
            return FALSE;
    }
    FitControlTexts(parent);
    return all;
}

// Chooses the C++ type that goes with a window class, so GetDlgItem can later be cast to it.
// Unknown classes get a plain CWnd, never null; the caller owns the object until its window
// exists.
CWnd* WndAccess::NewControlObject(LPCTSTR className) {
    if (Is(className, "Button"))
        return new CButton;
    if (Is(className, "Static"))
        return new CStatic;
    if (Is(className, "Edit"))
        return new CEdit;
    if (Is(className, "ListBox"))
        return new CListBox;
    if (Is(className, "ComboBox"))
        return new CComboBox;
    if (Is(className, "ScrollBar"))
        return new CScrollBar;
    if (Is(className, "msctls_progress32"))
        return new CProgressCtrl;
    if (Is(className, "msctls_updown32"))
        return new CSpinButtonCtrl;
    if (Is(className, "msctls_trackbar32"))
        return new CSliderCtrl;
    if (Is(className, "SysTabControl32"))
        return new CTabCtrl;
    if (Is(className, "SysListView32"))
        return new CListCtrl;
    if (Is(className, "SysTreeView32"))
        return new CTreeCtrl;
    if (Is(className, "SysDateTimePick32"))
        return new CDateTimeCtrl;
    if (Is(className, "msctls_statusbar32"))
        return new CStatusBarCtrl;
    if (Is(className, "ToolbarWindow32"))
        return new CToolBarCtrl;
    if (Is(className, "SysHeader32"))
        return new CHeaderCtrl;
    if (Is(className, CHtmlView::kClassName))
        return new CHtmlView;
    return new CWnd;
}

// ---- Data exchange ----

HWND CDataExchange::PrepareCtrl(int id) {
    CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    return c ? c->m_hWnd : nullptr;
}

// Attaches the member to the control on the first exchange, whichever its direction. Later
// exchanges find m_hWnd set and do nothing.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.m_hWnd)
        return;
    if (HWND h = dx->PrepareCtrl(id))
        control.SubclassWindow(h);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    if (dx->m_bSaveAndValidate)
        dx->m_pDlgWnd->GetDlgItemText(id, value);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    if (dx->m_bSaveAndValidate) {
        BOOL ok = FALSE;
        int v = (int)dx->m_pDlgWnd->GetDlgItemInt(id, &ok, TRUE);
        // Text that is not a number fails the exchange and leaves the variable as it was.
        if (ok)
            value = v;
        else
            dx->Fail();
    } else {
        dx->m_pDlgWnd->SetDlgItemInt(id, (UINT)value, TRUE);
    }
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    if (dx->m_bSaveAndValidate) {
        BOOL ok = FALSE;
        // FALSE reads the text as unsigned, unlike the int version.
        UINT v = dx->m_pDlgWnd->GetDlgItemInt(id, &ok, FALSE);
        if (ok)
            value = v;
        else
            dx->Fail();
    } else {
        dx->m_pDlgWnd->SetDlgItemInt(id, value, FALSE);
    }
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    CString s;
    if (dx->m_bSaveAndValidate) {
        dx->m_pDlgWnd->GetDlgItemText(id, s);
        s.Trim();
        char* end = nullptr;
        double v = strtod(s, &end);
        // The whole trimmed text must be a number: "1.5" passes, while "1.5x" stops early and an
        // empty field consumes nothing, so both fail.
        if (end && end != (const char*)s && *end == 0)
            value = v;
        else
            dx->Fail();
    } else {
        // %g writes six significant digits: 1234.5678 appears as 1234.57, and that is what a later
        // save reads.
        s.Format("%g", value);
        dx->m_pDlgWnd->SetDlgItemText(id, s);
    }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    if (dx->m_bSaveAndValidate)
        value = (int)dx->m_pDlgWnd->IsDlgButtonChecked(id);
    else
        dx->m_pDlgWnd->CheckDlgButton(id, (UINT)value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    // The group starts at id and runs to the next control with WS_GROUP.
    CWnd* first = dx->m_pDlgWnd->GetDlgItem(id);
    if (!first)
        return;
    // Stays -1 when no button of the group is checked.
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (CWnd* c = first; c; c = c->GetWindow(GW_HWNDNEXT)) {
        // The first control carries WS_GROUP itself, so only a later one ends the group.
        if (c != first && (c->GetStyle() & WS_GROUP))
            break;
        if (dx->m_bSaveAndValidate) {
            if (c->SendMessage(BM_GETCHECK, 0, 0))
                value = index;
        } else {
            // Every button is set, not just the chosen one: with value 1 the second is checked and
            // the others cleared, and with -1 all are cleared.
            c->SendMessage(BM_SETCHECK, index == value, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    // With nothing selected the index read is -1, and writing -1 clears the selection.
    if (dx->m_bSaveAndValidate)
        index = (int)dx->m_pDlgWnd->SendDlgItemMessage(id, CB_GETCURSEL);
    else
        dx->m_pDlgWnd->SendDlgItemMessage(id, CB_SETCURSEL, (WPARAM)index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    if (dx->m_bSaveAndValidate) {
        dx->m_pDlgWnd->GetDlgItemText(id, value);
    } else if (dx->m_pDlgWnd->SendDlgItemMessage(id, CB_SELECTSTRING, (WPARAM)-1, (LPARAM)(LPCTSTR)value) == CB_ERR) {
        dx->m_pDlgWnd->SetDlgItemText(id, value);
    }
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    if (dx->m_bSaveAndValidate)
        index = (int)dx->m_pDlgWnd->SendDlgItemMessage(id, LB_GETCURSEL);
    else
        dx->m_pDlgWnd->SendDlgItemMessage(id, LB_SETCURSEL, (WPARAM)index);
}

// ---- CDialog ----

CDialog::CDialog() = default;

// The template is looked up now, so it must be registered before the dialog object is constructed;
// otherwise DoModal returns -1.
CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_template(FindDialogTemplate(templateId)) {
    m_nIDHelp = templateId;
}

// Keeps the address of tpl, which must therefore outlive the dialog.
CDialog::CDialog(const DialogTemplate& tpl, CWnd* parent) : m_pParentWnd(parent), m_template(&tpl) { m_nIDHelp = tpl.id; }

// The derived part is already destroyed here, so messages sent by this DestroyWindow reach
// CDialog's handlers and no overrides.
CDialog::~CDialog() {
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    const DialogTemplate* tpl = FindDialogTemplate(templateId);
    return tpl ? CreateIndirect(tpl, parent) : FALSE;
}

BOOL CDialog::CreateIndirect(const DialogTemplate* tpl, CWnd* parent) {
    // An object has one window at a time; it can be created again once the old window is
    // destroyed.
    if (!tpl || m_hWnd)
        return FALSE;
    m_template = tpl;
    if (parent)
        m_pParentWnd = parent;
    // Cleared for each run, so a reused object does not start out as ended with its former result.
    m_ended = false;
    m_nModalResult = -1;

    m_font = std::make_unique<CFont>();
    // The size is given in tenths of a point: the default of 9 is passed as 90.
    m_font->CreatePointFont((tpl->fontPoints > 0 ? tpl->fontPoints : 9) * 10, tpl->fontFace ? tpl->fontFace : "宋体");

    // Kept hidden until WM_INITDIALOG has filled the controls; WS_VISIBLE is honoured further
    // down.
    DWORD style = tpl->style & ~WS_VISIBLE;
    // DS_CONTROL marks a page inside another dialog, so it becomes a child even without WS_CHILD.
    bool child = (style & WS_CHILD) || (style & DS_CONTROL);
    if (child)
        style = (style & ~WS_POPUP) | WS_CHILD;
    else if (!(style & WS_POPUP) && !(style & WS_CHILD))
        style |= WS_POPUP;
    CRect client = DialogRectToPixels(tpl->x, tpl->y, tpl->cx, tpl->cy);
    CWnd* owner = m_pParentWnd;
    if (!child && owner) {
        // Positions of popup dialogs count from the owner's client area.
        CPoint origin(0, 0);
        // With the owner's client area at screen (100, 50), a template x of 10 gives 15 pixels and
        // a left edge of 115. Children skip this, as their position already counts from the
        // parent.
        owner->ClientToScreen(&origin);
        client.OffsetRect(origin);
    }
    if (!CreateEx(tpl->exStyle, WC_DIALOG, tpl->caption, style, client, owner, child ? tpl->id : 0))
        return FALSE;
    impl()->classProc = DialogProc;
    SetFont(m_font.get(), FALSE);

    HWND self = m_hWnd;
    // DS_NOFAILCREATE accepts a dialog with controls missing. Without it the half-built window is
    // destroyed, unless it has destroyed itself.
    if (!CreateDialogControls(this, tpl, m_font.get(), &m_defId) && !(tpl->style & DS_NOFAILCREATE)) {
        if (::IsWindow(self))
            DestroyWindow();
        return FALSE;
    }
    if (!::IsWindow(self))
        return FALSE;

    CWnd* first = GetNextDlgTabItem(nullptr);
    // A handler returns FALSE when it has set the focus itself, and the step below then leaves it
    // alone.
    BOOL focus = (BOOL)SendMessage(WM_INITDIALOG, (WPARAM)(first ? first->m_hWnd : nullptr), 0);
    if (!::IsWindow(self))
        return FALSE;
    if (!child && (tpl->style & DS_CENTER))
        CenterWindow();
    if (tpl->style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    // Looked up again, because WM_INITDIALOG may have hidden, disabled or destroyed the control
    // found before.
    if (focus && (first = GetNextDlgTabItem(nullptr)))
        GotoDlgCtrl(first);
    return TRUE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case DM_GETDEFID: return GetDefID();
    case DM_SETDEFID: SetDefID((UINT)wParam); return TRUE;
    case WM_NCDESTROY:
        // The window is going away under a running modal loop; without this DoModal would wait on
        // a dialog that no longer exists.
        if (m_loop) {
            m_ended = true;
            m_loop->Quit();
        }
        break;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CDialog::OnOK() {
    // A failed exchange keeps the dialog open with the user's input.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so a handler it finds for IDOK or IDCANCEL replaces the defaults
    // below.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    UINT code = HIWORD(wParam);
    if (code != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
    }
}

// Never destroys the window. A modal dialog is torn down by DoModal after its loop stops; a
// modeless one is just hidden and remains for its owner to destroy. Called before the loop is set,
// as from OnInitDialog, it leaves m_ended for DoModal to find.
void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_ended = true;
    if (m_loop)
        m_loop->Quit();
    else
        ShowWindow(SW_HIDE);
}

INT_PTR CDialog::DoModal() {
    if (!m_template)
        return -1;
    CWnd* owner = DialogOwnerFor(m_pParentWnd);
    m_pParentWnd = owner;
    if (!CreateIndirect(m_template, owner))
        return -1;
    HWND self = m_hWnd;
    ModalForOwner modal(owner);
    if (!m_ended) {
        // A position of 0, 0 counts as none given, so the dialog is centred; with DS_CENTER,
        // CreateIndirect has done it already.
        if (!(m_template->style & DS_CENTER) && m_template->x == 0 && m_template->y == 0 && !(GetStyle() & WS_CHILD))
            CenterWindow();
        ShowWindow(SW_SHOW);
        m_loop = &modal;
        if (g_shownHook) {
            DialogShownHook hook = g_shownHook;
            // Queued so that it runs inside the loop. The dialog is found again by handle, and
            // m_loop shows it is still modal.
            QTimer::singleShot(0, QCoreApplication::instance(), [hook, self] {
                auto* d = dynamic_cast<CDialog*>(CWnd::FromHandle(self));
                if (d && d->m_loop)
                    WndAccess::DispatchGuarded("dialog hook", [&] { hook(d); });
            });
        }
    }
    // Covers a dialog ended during creation or by ShowWindow, before EndDialog had a loop to stop.
    if (m_ended)
        modal.Quit();
    // Ended from outside as the user's cancel would end it.
    modal.Run(
        self,
        [this, self] {
            if (m_ended || !::IsWindow(self))
                return;
            // The command goes through OnCancel as a click would; if an override declines to
            // close, EndDialog below closes the dialog all the same.
            CWnd* cancel = GetDlgItem(IDCANCEL);
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)(cancel ? cancel->m_hWnd : nullptr));
            if (!m_ended && ::IsWindow(self))
                EndDialog(IDCANCEL);
        },
        [this, self] {
            // Read before hiding, since a hidden window is no longer the active one.
            const bool wasActive = ::IsWindow(self) && CWnd::GetActiveWindow() == this;
            if (::IsWindow(self))
                ShowWindow(SW_HIDE);
            return wasActive;
        });
    // The loop is a local of this function, so the pointer must be cleared before DestroyWindow,
    // whose WM_NCDESTROY would use it, and before returning.
    m_loop = nullptr;
    if (::IsWindow(self)) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    return m_nModalResult;
}

void CDialog::SetDefID(UINT id) {
    UINT old = m_defId;
    m_defId = id;
    // The buttons show which one Enter presses.
    if (CWnd* o = old ? GetDlgItem((int)old) : nullptr; o && (o->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        o->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (CWnd* n = GetDlgItem((int)id); n && (n->GetStyle() & BS_TYPEMASK) == BS_PUSHBUTTON)
        n->SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// The id is in the low word and DC_HASDEFID in the high one; IDOK stands in when no default is
// recorded.
DWORD CDialog::GetDefID() const { return MAKELONG(m_defId ? m_defId : IDOK, DC_HASDEFID); }

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (!control)
        return;
    control->SetFocus();
    // Text fields are selected whole, so typing replaces the old content.
    if (control->SendMessage(WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        control->SendMessage(EM_SETSEL, 0, -1);
}

void CDialog::NextDlgCtrl() { GotoDlgCtrl(GetNextDlgTabItem(GetFocus())); }
void CDialog::PrevDlgCtrl() { GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), TRUE)); }

void CDialog::MapDialogRect(LPRECT rect) const {
    rect->left = DialogUnitsToPixels(rect->left);
    rect->top = DialogUnitsToPixels(rect->top);
    rect->right = DialogUnitsToPixels(rect->right);
    rect->bottom = DialogUnitsToPixels(rect->bottom);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (CWnd::PreTranslateMessage(msg))
        return TRUE;
    return IsDialogMessage(msg);
}

// Handles Enter, Escape and Tab for the dialog. TRUE means the key is used up and must not be
// dispatched; FALSE lets it go on to the focused window.
BOOL CDialog::IsDialogMessage(MSG* msg) {
    if (!m_hWnd || msg->message != WM_KEYDOWN)
        return FALSE;
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    if (!target || (target != this && !IsChild(target)))
        return FALSE;
    // The control of this dialog that holds the target (the target may be inside a control).
    CWnd* control = target;
    // Climbs to the direct child of the dialog: for the inner edit of a combo box that is the
    // combo box, for a field on a nested page the page.
    while (control && control != this && control->GetParent() != this)
        control = control->GetParent();
    if (control == this)
        control = nullptr;
    // What the focused window wants is asked of that window, at whatever depth of pages it sits.
    CWnd* focus = target == this ? nullptr : target;
    UINT code = focus ? (UINT)focus->SendMessage(WM_GETDLGCODE, msg->wParam, (LPARAM)msg) : 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg->wParam) {
    case VK_RETURN: {
        if (code & DLGC_WANTALLKEYS)
            return FALSE;
        // An open combo list needs Enter for itself, and likewise Escape below, so the dialog must
        // not close on it.
        if (control && control->SendMessage(CB_GETDROPPEDSTATE, 0, 0) &&
            CString(control->impl()->className).CompareNoCase("ComboBox") == 0)
            return FALSE;
        // A focused push button is pressed itself, otherwise the default is: Enter on Cancel sends
        // IDCANCEL, Enter in an edit sends the default id. A button inside a nested page differs
        // from control, so the default is used there too.
        UINT id = (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && focus == control
                      ? (UINT)control->GetDlgCtrlID()
                      : LOWORD(GetDefID());
        CWnd* button = GetDlgItem((int)id);
        // A disabled button swallows Enter with a beep. Where no control has the id, the command
        // is still sent, so OnOK runs in a dialog without an OK button.
        if (button && !button->IsWindowEnabled()) {
            MessageBeep(0);
            return TRUE;
        }
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)(button ? button->m_hWnd : nullptr));
        return TRUE;
    }
    case VK_ESCAPE: {
        if (control && control->SendMessage(CB_GETDROPPEDSTATE, 0, 0) &&
            CString(control->impl()->className).CompareNoCase("ComboBox") == 0)
            return FALSE;
        CWnd* cancel = GetDlgItem(IDCANCEL);
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)(cancel ? cancel->m_hWnd : nullptr));
        return TRUE;
    }
    case VK_TAB: {
        if (code & DLGC_WANTTAB)
            return FALSE;
        // With no control focused the search starts from null; Shift makes it go backwards. Tab is
        // used up even if there is nowhere to go.
        if (CWnd* next = GetNextDlgTabItem(control, shift))
            GotoDlgCtrl(next);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
