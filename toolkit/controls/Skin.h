#pragma once
#include "platform/CString.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "platform/Wnd.h"

class IZovPic;

// Pictures and colours every skinned control shares.
namespace skin {

// Palette (COLORREF).
constexpr COLORREF kText = RGB(74, 78, 89);
constexpr COLORREF kPanel = RGB(240, 244, 249);
constexpr COLORREF kDialogBack = RGB(250, 252, 254);
constexpr COLORREF kBorder = RGB(127, 157, 185);
constexpr COLORREF kBorderOff = RGB(201, 199, 186);
constexpr COLORREF kAccent = RGB(62, 136, 244);
constexpr COLORREF kAccentDark = RGB(45, 77, 136);
constexpr COLORREF kCaption = RGB(84, 136, 227);
constexpr COLORREF kGrayText = RGB(128, 128, 128);
constexpr COLORREF kKey = RGB(255, 0, 255); // transparent colour of pictures drawn over a face
constexpr COLORREF kMenuBack = RGB(250, 252, 254);
constexpr COLORREF kMenuHot = RGB(220, 228, 241);
constexpr COLORREF kMenuHotFrame = RGB(172, 193, 222);

// Folder of the toolkit's own pictures: "Skin\" beside the program unless set (tests set it).
void SetSkinFolder(const char* folder);
CString SkinFolder();
// Loads folder + name into bitmap (deleting what it held); FALSE when the file is missing.
BOOL LoadSkinBitmap(CBitmap& bitmap, const char* name);

// Size of a loaded bitmap; (0, 0) when it holds nothing.
CSize BitmapSize(const CBitmap* bitmap);
// Copies the source rectangle of bitmap to the destination, stretched; with key != CLR_INVALID
// the pixels of that colour are left out.
void DrawBitmap(CDC* dc, const CBitmap* bitmap, const RECT& src, const RECT& dst, COLORREF key = 0xFFFFFFFF);
// A slice of a face strip: its first three and last three columns (or rows when vertical) at the
// ends of dst, its middle column repeated between.
void DrawFaceSlice(CDC* dc, const CBitmap* strip, int slice, int sliceLength, const RECT& dst,
                   bool vertical = false);

// A plain face when a picture is missing.
void DrawPlainFace(CDC* dc, const RECT& r, COLORREF top, COLORREF bottom, COLORREF frame);

// The default interface font: "宋体" 12 pixels.
CFont* DefaultFont();

// Asks the control's parent for its colours (WM_CTLCOLORBTN) and fills r with the brush it
// answers, or the dialog colour; the parent's handler may change dc's text colour.
void PaintParentBackground(CWnd* control, CDC* dc, const RECT& r, UINT message = WM_CTLCOLORBTN);

// A frame's background picture drawn at its own size and stretched (halftone) over target.
void StretchPicture(CDC* dc, IZovPic* picture, const RECT& target);
} // namespace skin
