#pragma once
#include "platform/Wnd.h"

// Room a control's own text needs, from its font's metrics, so a caption set in dialog units that
// the CJK font draws wider is not cut or wrapped.

// Width in pixels the control needs to show its text on one line: the text of a static, the text
// plus the mark of a check box or radio button, the text plus the margins of a push button.
// 0 for a control that shows no text of its own (edits, lists, group boxes, pictures).
PLATFORM_API int TextFitWidth(CWnd* control);
// Height in pixels the text of a word-wrapping static needs at the static's width (0 for others).
PLATFORM_API int TextFitHeight(CWnd* control);
// Width in pixels of text (GBK) in the control's font, for a caption the control will show later.
PLATFORM_API int TextWidthIn(CWnd* control, const char* text);
// Height of one line of the control's font.
PLATFORM_API int TextLineHeight(CWnd* control);
// Width in pixels a combo box needs to show text (GBK) whole in its box: the text in its font with
// the margins and caret of its edit field, its drop button and its frame. 0 for other controls.
PLATFORM_API int ComboFitWidth(CWnd* combo, const char* text);
// Widens the control to TextFitWidth where it is narrower (for a caption set after creation);
// it keeps its place and height.
PLATFORM_API void FitToText(CWnd* control);

// Widens every static, check box, radio and push button among the dialog's children whose text
// does not fit, as far as the dialog's client area and the next visible control on its row allow
// (never over a neighbour). Statics laid out to wrap over several lines are left alone.
PLATFORM_API void FitControlTexts(CWnd* dialog);
