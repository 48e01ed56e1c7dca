/*
 * Shows a window's text as an HTML page in a QTextBrowser. The name given at creation and each
 * later WM_SETTEXT go through SetHtml, which turns GBK into Qt's strings; GetPlainText converts
 * back. Clicked links go to ShellExecute only if their scheme is allowed.
 */
#include "platform/HtmlView.h"
#include <QTextBrowser>
#include <QUrl>
#include "platform/Gbk.h"
#include "platform/Shell.h"

BOOL CHtmlView::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(kClassName, "", style, rect, parent, id);
}

QWidget* CHtmlView::CreateWidget(LPCTSTR, DWORD, QWidget* parent) {
    auto* browser = new QTextBrowser(parent);
    // Pages are shown, never followed inside.
    browser->setOpenLinks(false);
    // The lambda keeps a copy of the handle instead of this, so a click does not touch the
    // CHtmlView object.
    HWND self = m_hWnd;
    QObject::connect(browser, &QTextBrowser::anchorClicked, [self](const QUrl& url) {
        // ShellExecute would also start a program named by path: a page may only open addresses.
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
            ShellExecute(self, "open", QStringToGbk(url.toString()).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    });
    return browser;
}

LRESULT CHtmlView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The first text comes in the creation data, so it is read here; an empty name leaves the page
    // blank.
    if (message == WM_CREATE) {
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && cs->lpszName && *cs->lpszName)
            SetHtml(cs->lpszName);
    }
    LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    // Null text clears the page.
    if (message == WM_SETTEXT)
        SetHtml(lParam ? reinterpret_cast<const char*>(lParam) : "");
    return result;
}

void CHtmlView::SetHtml(const std::string& html) {
    // Does nothing while there is no browser widget, so text set that early is not kept.
    if (auto* browser = qobject_cast<QTextBrowser*>(GetWidget()))
        browser->setHtml(GbkToQString(html));
}

std::string CHtmlView::GetPlainText() const {
    auto* browser = qobject_cast<QTextBrowser*>(GetWidget());
    return browser ? QStringToGbk(browser->toPlainText()) : std::string();
}
