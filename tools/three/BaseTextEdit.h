#pragma once
#include "toolkit/controls/BaseScrollEdit.h"

// The input box of the big-base lists: the scroll edit's skinned bars, no context menu, and
// Ctrl+A selects the whole text.
class CBaseTextEdit : public CBaseScrollEdit {
public:
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void OnContextMenu(CWnd*, CPoint) override {}
};
