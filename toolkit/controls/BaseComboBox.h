#pragma once
#include "platform/Controls.h"
#include "platform/Gdi.h"

// Skinned combo box. A drop-down list paints its closed face itself (white field, frame, the
// drop button picture); an editable combo keeps the plain look of its edit field.
class CBaseComboBox : public CComboBox {
public:
    // Selects the item, repaints the control and answers the list's result.
    int SetCurSel(int index);

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;

private:
    bool IsDropList() const;
    CBitmap m_button;
    bool m_hover = false;
};
