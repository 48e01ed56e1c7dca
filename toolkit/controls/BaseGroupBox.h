#pragma once
#include "platform/Controls.h"

// Skinned group frame: a one-pixel frame with rounded corners and its caption; it draws nothing
// inside, so the controls it groups show through.
class CBaseGroupBox : public CButton {
protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};
