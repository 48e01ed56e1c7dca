#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <cstring>
#include <vector>
#include "platform/Gbk.h"
#include "platform/ToolTip.h"
#include "platform/WndImpl.h"

namespace {
struct Tool {
    HWND hwnd;
    UINT_PTR id;
    CRect rect;
    bool wholeWindow;
    CString text;
};
} // namespace

// The tools, and the filter that answers the desktop's tip requests of their windows.
struct CToolTipCtrl::Tools : QObject {
    std::vector<Tool> tools;
    bool active = true;
    int maxWidth = -1;
    const Tool* Find(HWND hwnd, CPoint p) const {
        for (const Tool& t : tools)
            if (t.hwnd == hwnd && (t.wholeWindow || t.rect.PtInRect(p)))
                return &t;
        return nullptr;
    }
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::ToolTip || !active)
            return false;
        auto* w = static_cast<QWidget*>(obj);
        CWnd* wnd = CWnd::FromWidget(w);
        if (!wnd)
            return false;
        auto* he = static_cast<QHelpEvent*>(ev);
        QPoint local = wnd->GetWidget()->mapFromGlobal(he->globalPos());
        const Tool* t = Find(wnd->m_hWnd, CPoint(local.x(), local.y()));
        if (!t || t->text.IsEmpty()) {
            QToolTip::hideText();
            return false;
        }
        QString text = ToQString(t->text);
        if (maxWidth > 0)
            text = QStringLiteral("<p style='white-space:pre-wrap; width:%1px'>%2</p>").arg(maxWidth).arg(text.toHtmlEscaped());
        QToolTip::showText(he->globalPos(), text, w);
        return true;
    }
};

CToolTipCtrl::CToolTipCtrl() : m_tools(std::make_unique<Tools>()) {}
CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(WS_EX_TOOLWINDOW, "tooltips_class32", nullptr, WS_POPUP | style, CRect(0, 0, 0, 0), parent, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text, LPCRECT rect, UINT_PTR id) {
    if (!wnd || !wnd->GetWidget())
        return FALSE;
    DelTool(wnd, id);
    Tool t{wnd->m_hWnd, id, rect ? CRect(rect) : CRect(), rect == nullptr || rect->right <= rect->left,
           text && text != LPSTR_TEXTCALLBACK ? CString(text) : CString()};
    m_tools->tools.push_back(t);
    wnd->GetWidget()->installEventFilter(m_tools.get());
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT, LPCRECT rect, UINT_PTR id) { return AddTool(wnd, "", rect, id); }

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR id) {
    HWND h = wnd ? wnd->m_hWnd : nullptr;
    auto& v = m_tools->tools;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Tool& t) { return t.hwnd == h && t.id == id; }), v.end());
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd, UINT_PTR id) {
    for (Tool& t : m_tools->tools)
        if (wnd && t.hwnd == wnd->m_hWnd && t.id == id)
            t.text = text ? text : "";
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR id, LPCRECT rect) {
    for (Tool& t : m_tools->tools)
        if (wnd && rect && t.hwnd == wnd->m_hWnd && t.id == id) {
            t.rect = CRect(rect);
            t.wholeWindow = false;
        }
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR id) const {
    text.Empty();
    for (const Tool& t : m_tools->tools)
        if (wnd && t.hwnd == wnd->m_hWnd && t.id == id)
            text = t.text;
}

int CToolTipCtrl::GetToolCount() const { return (int)m_tools->tools.size(); }
void CToolTipCtrl::Activate(BOOL activate) {
    m_tools->active = activate;
    if (!activate)
        QToolTip::hideText();
}
BOOL CToolTipCtrl::IsActive() const { return m_tools->active; }
int CToolTipCtrl::SetMaxTipWidth(int width) { return std::exchange(m_tools->maxWidth, width); }
void CToolTipCtrl::SetDelayTime(UINT) {}
void CToolTipCtrl::SetDelayTime(DWORD, int) {}
void CToolTipCtrl::SetTipBkColor(COLORREF) {}
void CToolTipCtrl::SetTipTextColor(COLORREF) {}
void CToolTipCtrl::Pop() { QToolTip::hideText(); }

BOOL CToolTipCtrl::HitTest(CWnd* wnd, CPoint point, TOOLINFO* info) const {
    const Tool* t = wnd ? m_tools->Find(wnd->m_hWnd, point) : nullptr;
    if (!t)
        return FALSE;
    if (info) {
        info->hwnd = t->hwnd;
        info->uId = t->id;
        info->rect = t->rect;
        info->uFlags = t->wholeWindow ? TTF_IDISHWND : 0;
        if (info->lpszText)
            strcpy(info->lpszText, t->text);
    }
    return TRUE;
}
