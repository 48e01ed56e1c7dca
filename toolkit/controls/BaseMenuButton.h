#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseMenu.h"

// Push button with a popup menu. With items, the 13-pixel arrow part opens the menu and the rest
// sends the default command (or, without one, the button's own click); a chosen item reaches the
// owner as WM_COMMAND with its id. Without items it is a plain button.
class CBaseMenuButton : public CBaseButton {
public:
    enum { kArrowWidth = 13 };
    CBaseMenuButton();
    ~CBaseMenuButton() override;

    CBaseMenu& GetMenu() { return m_menu; }
    // The command the button part sends, drawn bold in the menu; -1 none.
    void SetDefaultCommand(UINT id);
    UINT GetDefaultCommand() const { return m_default; }
    // Opens the menu under the button (what a click on the arrow part does).
    void OpenMenu();

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void OnPaint() override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    CRect CaptionRect(const CRect& client) const override;

private:
    CBaseMenu m_menu;
    UINT m_default = UINT(-1);
    CPoint m_lastUp{-1, -1};
};
