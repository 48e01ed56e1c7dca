#pragma once
#include "platform/Controls.h"

// Skinned single-line edit: filtered characters, a two-line frame, and WM_INPUTHELPER to the
// parent while it has the focus and the mouse moves over it.
class CBaseEdit : public CEdit {
public:
    // An upper-cased copy of chars becomes the allowed set; null or empty accepts everything.
    void SetAllowedChars(const char* chars);
    const CString& GetAllowedChars() const { return m_allowed; }
    // Sets the text and repaints the box (the dialogs' SetTitle applied to an edit).
    void SetTitle(const char* text);
    // Enables or disables the box, then repaints its frame in the colour of the state.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL PreTranslateMessage(MSG* msg) override;

    // The outer frame colour of the state.
    static COLORREF FrameColour(BOOL enabled);

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnNcPaint() override;
    void OnPaint() override;
    void PreSubclassWindow() override;

private:
    CString m_allowed;
};
