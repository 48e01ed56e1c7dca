#pragma once
#include <string>
#include "platform/Wnd.h"

// A read-only HTML page, also as the dialog-template class "HtmlView" (the item's text is the
// page). The window text is the page; only http, https and mailto links open, outside.
class PLATFORM_API CHtmlView : public CWnd {
public:
    static constexpr const char* kClassName = "HtmlView";
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // html is GBK text.
    void SetHtml(const std::string& html);
    // The page as plain text (GBK).
    std::string GetPlainText() const;
    QWidget* CreateWidget(LPCTSTR className, DWORD style, QWidget* parent) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
