#pragma once
#include "toolkit/controls/BaseCheckBox.h"

// Skinned radio button. Setting it first clears the other radio buttons of its dialog group
// (WM_RADIO_GROUPCLEAR to every other control of the group), then stores the state as given.
class CBaseRadioButton : public CBaseCheckBox {
public:
    void SetCheck(int state, BOOL redraw = TRUE) override;
    void OnClicked() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    const char* MarkPicture() const override { return "RadioBox.bmp"; }
    void DrawPlainMark(CDC* dc, const CRect& box, bool checked, bool enabled) override;
};
