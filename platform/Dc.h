#pragma once
#include <memory>
#include <vector>
#include "platform/Gdi.h"

class QPainter;
class QPaintDevice;
class CWnd;

// Background modes, text alignment, raster operations and DrawText formats.
inline constexpr int TRANSPARENT = 1; inline constexpr int OPAQUE = 2;
inline constexpr UINT TA_LEFT = 0; inline constexpr UINT TA_RIGHT = 2; inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0; inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24; inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr DWORD SRCCOPY = 0x00CC0020; inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6; inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCERASE = 0x00440328; inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD NOTSRCERASE = 0x001100A6; inline constexpr DWORD MERGECOPY = 0x00C000CA;
inline constexpr DWORD MERGEPAINT = 0x00BB0226; inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATPAINT = 0x00FB0A09; inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009; inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;
inline constexpr int R2_BLACK = 1; inline constexpr int R2_NOT = 6; inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOP = 11; inline constexpr int R2_COPYPEN = 13; inline constexpr int R2_WHITE = 16;
inline constexpr UINT DT_TOP = 0x0000; inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001; inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004; inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010; inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040; inline constexpr UINT DT_TABSTOP = 0x0080;
inline constexpr UINT DT_NOCLIP = 0x0100; inline constexpr UINT DT_EXTERNALLEADING = 0x0200;
inline constexpr UINT DT_CALCRECT = 0x0400; inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_INTERNAL = 0x1000; inline constexpr UINT DT_EDITCONTROL = 0x2000;
inline constexpr UINT DT_PATH_ELLIPSIS = 0x4000; inline constexpr UINT DT_END_ELLIPSIS = 0x8000;
inline constexpr UINT DT_MODIFYSTRING = 0x10000; inline constexpr UINT DT_WORD_ELLIPSIS = 0x40000;
inline constexpr UINT DT_HIDEPREFIX = 0x100000;
inline constexpr UINT ETO_OPAQUE = 0x0002; inline constexpr UINT ETO_CLIPPED = 0x0004;
inline constexpr int ALTERNATE = 1; inline constexpr int WINDING = 2;
inline constexpr int BLACKONWHITE = 1; inline constexpr int WHITEONBLACK = 2;
inline constexpr int COLORONCOLOR = 3; inline constexpr int HALFTONE = 4;
inline constexpr int MM_TEXT = 1;
// GetDeviceCaps indexes.
inline constexpr int HORZSIZE = 4; inline constexpr int VERTSIZE = 6; inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10; inline constexpr int BITSPIXEL = 12; inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24; inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88; inline constexpr int LOGPIXELSY = 90;
inline constexpr int PHYSICALWIDTH = 110; inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112; inline constexpr int PHYSICALOFFSETY = 113;
// DrawEdge edges and borders.
inline constexpr UINT BDR_RAISEDOUTER = 0x1; inline constexpr UINT BDR_SUNKENOUTER = 0x2;
inline constexpr UINT BDR_RAISEDINNER = 0x4; inline constexpr UINT BDR_SUNKENINNER = 0x8;
inline constexpr UINT EDGE_RAISED = 0x5; inline constexpr UINT EDGE_SUNKEN = 0xA;
inline constexpr UINT EDGE_ETCHED = 0x6; inline constexpr UINT EDGE_BUMP = 0x9;
inline constexpr UINT BF_LEFT = 0x1; inline constexpr UINT BF_TOP = 0x2;
inline constexpr UINT BF_RIGHT = 0x4; inline constexpr UINT BF_BOTTOM = 0x8;
inline constexpr UINT BF_RECT = 0xF; inline constexpr UINT BF_FLAT = 0x4000;
inline constexpr UINT BF_MONO = 0x8000; inline constexpr UINT BF_ADJUST = 0x2000;
inline constexpr UINT BF_MIDDLE = 0x0800;
// DrawFrameControl kinds and states.
inline constexpr UINT DFC_CAPTION = 1; inline constexpr UINT DFC_MENU = 2;
inline constexpr UINT DFC_SCROLL = 3; inline constexpr UINT DFC_BUTTON = 4;
inline constexpr UINT DFCS_BUTTONCHECK = 0x0000; inline constexpr UINT DFCS_BUTTONRADIO = 0x0004;
inline constexpr UINT DFCS_BUTTONPUSH = 0x0010; inline constexpr UINT DFCS_CAPTIONCLOSE = 0x0000;
inline constexpr UINT DFCS_SCROLLUP = 0x0000; inline constexpr UINT DFCS_SCROLLDOWN = 0x0001;
inline constexpr UINT DFCS_SCROLLLEFT = 0x0002; inline constexpr UINT DFCS_SCROLLRIGHT = 0x0003;
inline constexpr UINT DFCS_INACTIVE = 0x0100; inline constexpr UINT DFCS_PUSHED = 0x0200;
inline constexpr UINT DFCS_CHECKED = 0x0400; inline constexpr UINT DFCS_FLAT = 0x4000;

struct TEXTMETRIC {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    char tmFirstChar, tmLastChar, tmDefaultChar, tmBreakChar;
    BYTE tmItalic, tmUnderlined, tmStruckOut, tmPitchAndFamily, tmCharSet;
};
typedef TEXTMETRIC* LPTEXTMETRIC;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

struct DOCINFO {
    int cbSize;
    LPCTSTR lpszDocName;
    LPCTSTR lpszOutput;  // a file to print into (PDF), or null
    LPCTSTR lpszDatatype;
    DWORD fwType;
};

// Where a DC draws: a window during its paint event, an image (memory DCs) or a printer page.
struct DcTarget;

// A device context over QPainter. Every drawing call applies this DC's own state (objects,
// colours, origin, clip), so several DCs may draw on one window within one paint event.
class PLATFORM_API CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC h);

    // A memory DC: draws into the bitmap selected into it. dc only sets the resolution.
    BOOL CreateCompatibleDC(CDC* dc);
    // A DC over an image owned by the caller (the image must outlive the DC).
    BOOL AttachImage(QImage* image);
    BOOL DeleteDC();
    BOOL IsPrinting() const { return m_printing; }
    void SetPrinting(BOOL printing) { m_printing = printing; }
    // Sets where the DC draws (the layer's own windows and printers use it).
    void SetTarget(std::shared_ptr<DcTarget> target);
    QPainter* GetPainter();  // null when the DC has nowhere to draw

    // Objects. SelectObject returns the object selected before.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region) { return SelectClipRgn(region); }
    HGDIOBJ SelectObject(HGDIOBJ h);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_pen; }
    CBrush* GetCurrentBrush() const { return m_brush; }
    CFont* GetCurrentFont() const { return m_font; }
    CBitmap* GetCurrentBitmap() const { return m_bitmap; }

    // Colours and modes.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    UINT SetTextAlign(UINT align);
    UINT GetTextAlign() const { return m_textAlign; }
    int SetROP2(int mode);
    int GetROP2() const { return m_rop2; }
    int SetStretchBltMode(int mode);
    int SetPolyFillMode(int mode);
    int SetMapMode(int) { return MM_TEXT; }
    int GetMapMode() const { return MM_TEXT; }
    int SaveDC();
    BOOL RestoreDC(int saved);

    // Coordinates: logical = device - viewport origin + window origin.
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const { return m_windowOrg; }
    void LPtoDP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const { LPtoDP((LPPOINT)rect, 2); }
    void DPtoLP(LPRECT rect) const { DPtoLP((LPPOINT)rect, 2); }

    // Clipping (rectangles in logical units; regions in device units).
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    int ExcludeClipRect(int l, int t, int r, int b);
    int ExcludeClipRect(LPCRECT rect) { return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom); }
    int SelectClipRgn(CRgn* region, int mode = RGN_COPY);
    int GetClipBox(LPRECT rect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT rect) const;

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_pos; }
    BOOL Polyline(const POINT* points, int count);
    BOOL PolyPolyline(const POINT* points, const DWORD* counts, int polylines);
    BOOL Polygon(const POINT* points, int count);
    BOOL PolyPolygon(const POINT* points, const int* counts, int polygons);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL RoundRect(int l, int t, int r, int b, int w, int h);
    BOOL RoundRect(LPCRECT rect, POINT p) { return RoundRect(rect->left, rect->top, rect->right, rect->bottom, p.x, p.y); }
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    BOOL Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
    BOOL SetPixelV(int x, int y, COLORREF color) { return SetPixel(x, y, color) != COLORREF(-1); }
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

    // Fills and frames.
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL FrameRgn(CRgn* region, CBrush* brush, int w, int h);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(LPCRECT rect);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
    BOOL DrawIcon(int, int, HICON) { return TRUE; }

    // Text (GBK).
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx = nullptr);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* dx = nullptr) {
        return ExtTextOut(x, y, options, rect, text, text.GetLength(), dx);
    }
    // Returns the height of the text; with DT_CALCRECT it only measures and sets rect.
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format) { return DrawText(text, text.GetLength(), rect, format); }
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    BOOL GetTextExtentExPoint(LPCTSTR text, int count, int maxExtent, int* fit, int* dx, LPSIZE size) const;
    BOOL GetTextMetrics(LPTEXTMETRIC tm) const;
    int GetTextFace(int count, LPTSTR face) const;

    // Blits. The source DC must draw into an image (a memory DC or an attached image).
    BOOL BitBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop);
    BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, int sw, int sh, DWORD rop);
    // Copies src, leaving out the pixels of the key colour.
    BOOL TransparentBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, int sw, int sh, COLORREF key);
    BOOL PatBlt(int x, int y, int w, int h, DWORD rop);

    int GetDeviceCaps(int index) const;

    // Printing, on a printer DC: a document of pages; the others return FALSE (StartDoc: -1).
    int StartDoc(LPCTSTR docName);
    int StartDoc(struct DOCINFO* info);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

protected:
    friend struct DcAccess;
    struct State;
    void Prepare(bool forText = false);
    QImage* TargetImage() const;
    std::shared_ptr<DcTarget> m_target;
    CPen* m_pen = nullptr;
    CBrush* m_brush = nullptr;
    CFont* m_font = nullptr;
    CBitmap* m_bitmap = nullptr;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    UINT m_textAlign = TA_LEFT | TA_TOP;
    int m_rop2 = R2_COPYPEN;
    int m_stretchMode = BLACKONWHITE;
    int m_fillMode = ALTERNATE;
    CPoint m_viewportOrg, m_windowOrg, m_pos;
    std::unique_ptr<QRegion> m_clip;  // device units; null = no clip
    bool m_printing = false;
    bool m_memory = false;
    int m_dpi = 96;
    std::vector<std::unique_ptr<State>> m_saved;
};

// Drawing on a window in its WM_PAINT handling.
class PLATFORM_API CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};
    HWND m_hWnd = nullptr;
};

// Drawing on a window's client area: during a paint event it draws on the window; at other
// times it draws on a layer the window shows at its next paint.
class PLATFORM_API CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;
    HWND m_hWnd = nullptr;
};

// Drawing on the whole window, its non-client area included (window coordinates).
class PLATFORM_API CWindowDC : public CClientDC {
public:
    explicit CWindowDC(CWnd* wnd);
};

// A control's text as drawn: "&&" shows one ampersand, a single '&' marks the mnemonic and is not drawn.
PLATFORM_API QString StripPrefix(const QString& s);

// Pixels per inch of the screen (the layer's fixed 96).
PLATFORM_API int ScreenDpi();
