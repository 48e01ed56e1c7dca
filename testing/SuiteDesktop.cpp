/*
 * Finds windows, tree items and pixels for tests that drive the suite on a desktop. The window
 * searches walk the child chain with GW_CHILD and GW_HWNDNEXT: FindById and FindShownByClass hand
 * a predicate to the recursive FindBelow, while FindListView and ShownPage stay on the first
 * level. SaveScreen and RedCaption each grab the primary screen anew, so they see what is drawn at
 * the moment of the call. A search without a result answers null or an empty rectangle.
 */
#include "testing/SuiteDesktop.h"
#include "platform/Gbk.h"
#include "testing/Screenshot.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

std::string Utf8(const CString& gbk) {
    return GbkToUtf8(gbk.GetString());
}

std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

CWnd* FindBelow(CWnd* parent, const std::function<bool(CWnd*)>& match) {
    // A null parent leaves the loop empty, so the search answers null.
    for (CWnd* c = parent ? parent->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT)) {
        if (match(c))
            return c;
        // A window is tested before its own children, and its whole subtree before its next
        // sibling.
        if (CWnd* found = FindBelow(c, match))
            return found;
    }
    return nullptr;
}

CWnd* FindById(CWnd* parent, int id) {
    return FindBelow(parent, [id](CWnd* c) { return c->GetDlgCtrlID() == id; });
}

CWnd* FindShownByClass(CWnd* parent, const char* className) {
    return FindBelow(parent, [className](CWnd* c) {
        char name[64] = {};
        ::GetClassName(c->m_hWnd, name, sizeof name);
        // The buffer becomes a std::string so that == compares characters, not addresses. The
        // window and its Qt widget must both be visible.
        return std::string(name) == className && c->IsWindowVisible() && c->GetWidget() &&
               c->GetWidget()->isVisible();
    });
}

std::string MenuLabel(const CString& gbk) {
    std::string text = Utf8(gbk);
    // Without a tab, find gives npos and substr keeps the whole text. "Open(&O)\tCtrl+O" ends as
    // "Open(O)".
    text = text.substr(0, text.find('\t'));
    std::string plain;
    for (char c : text)
        if (c != '&')
            plain += c;
    return plain;
}

CWnd* FindListView(CWnd* dlg) {
    for (CWnd* c = dlg->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
        char name[64] = {};
        ::GetClassName(c->m_hWnd, name, sizeof name);
        if (std::string(name) == "SysListView32")
            return c;
    }
    return nullptr;
}

bool Exposed(CWnd* wnd) {
    QWidget* w = wnd ? wnd->GetWidget() : nullptr;
    // windowHandle() is null for a widget without a native window of its own; such a widget counts
    // as not exposed.
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

HWND ShownPage(CWnd* view) {
    for (CWnd* c = view ? view->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT))
        if (c->IsWindowVisible())
            return c->m_hWnd;
    return nullptr;
}

HTREEITEM FindTreeItem(CTreeCtrl& tree, HTREEITEM item, const std::function<bool(const CString&)>& isIt,
                       bool expand) {
    for (; item; item = tree.GetNextSiblingItem(item)) {
        if (isIt(tree.GetItemText(item)))
            return item;
        // The leaf shortcut applies only with expand; otherwise GetChildItem decides whether there
        // is anything below.
        if (expand && !tree.ItemHasChildren(item))
            continue;
        // Expanding comes before GetChildItem, so children that a tree adds while it opens are
        // searched too.
        if (expand)
            tree.Expand(item, TVE_EXPAND);
        if (HTREEITEM below = FindTreeItem(tree, tree.GetChildItem(item), isIt, expand))
            return below;
    }
    return nullptr;
}

void SaveScreen(const std::string& name, bool mustSave) {
    const std::string saved = SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name);
    if (mustSave) {
        // EXPECT marks the test as failed but lets it go on.
        EXPECT_FALSE(saved.empty());
    }
}

// Where the forecast row's caption ("预测行", in red) is on the screen, inside r: the first red
// text from the top; an empty rectangle when none shows.
CRect RedCaption(const CRect& r) {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    CRect box;
    bool found = false;
    for (int y = r.top; y < r.bottom && y < screen.height(); ++y)
        for (int x = r.left; x < r.right && x < screen.width(); ++x) {
            const QRgb p = screen.pixel(x, y);
            // Red means at least 200 with green and blue at most 60. Once the first such pixel
            // fixes box.top, say at 100, rows down to 114 still count and lower red is ignored.
            if (qRed(p) < 200 || qGreen(p) > 60 || qBlue(p) > 60 || (found && y > box.top + 14))
                continue;
            if (!found)
                box = CRect(x, y, x + 1, y + 1);
            // Later rows may reach further left than the first pixel found. The right and bottom
            // edges are exclusive, hence the + 1.
            box.left = std::min<LONG>(box.left, x);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
            found = true;
        }
    return found ? box : CRect();
}

// The forecast-number bar the view shows: the visible window with the bar's number edit and list.
CWnd* ForecastBar() {
    // A hidden widget gives a null wnd, which ends the condition before its controls are looked
    // up.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (CWnd* wnd = w->isVisible() ? CWnd::FromWidget(w) : nullptr;
            wnd && wnd->GetDlgItem(3072) && wnd->GetDlgItem(1001))
            return wnd;
    return nullptr;
}
