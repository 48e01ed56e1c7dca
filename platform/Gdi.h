/*
 * Declares the GDI constants, structures and object classes that the drawing layer offers in place
 * of the Windows ones. CGdiObject carries the handle and its life cycle; each derived class adds
 * its data, create functions and a FromHandle that checks the type. A create call that succeeds
 * issues the handle, and DeleteObject or the destructor gives it up. Copying is disabled in the
 * base, so a handle belongs to exactly one object. Qt classes are only named here, not included.
 */
#pragma once
#include <memory>
#include "platform/CString.h"
#include "platform/Geometry.h"
#include "platform/WinHandles.h"

// Forward declarations are enough because the Qt types appear below only as pointers, references
// or return types.
class QFont;
class QString;
class QImage;
class QRegion;
class CDC;

// Pen styles.
inline constexpr int PS_SOLID = 0; inline constexpr int PS_DASH = 1; inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3; inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5; inline constexpr int PS_INSIDEFRAME = 6;
// These are flags above the plain styles: the end cap and PS_GEOMETRIC use bits of their own and
// can be combined with a style from 0 to 6.
inline constexpr int PS_GEOMETRIC = 0x00010000; inline constexpr int PS_ENDCAP_ROUND = 0;
inline constexpr int PS_ENDCAP_SQUARE = 0x100; inline constexpr int PS_ENDCAP_FLAT = 0x200;
// Brush styles and hatches.
inline constexpr UINT BS_SOLID = 0; inline constexpr UINT BS_NULL = 1; inline constexpr UINT BS_HOLLOW = 1;
inline constexpr UINT BS_HATCHED = 2; inline constexpr UINT BS_PATTERN = 3;
inline constexpr int HS_HORIZONTAL = 0; inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2; inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4; inline constexpr int HS_DIAGCROSS = 5;
// Font weights, character sets, pitch and family, quality.
inline constexpr int FW_DONTCARE = 0; inline constexpr int FW_THIN = 100;
inline constexpr int FW_LIGHT = 300; inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_MEDIUM = 500; inline constexpr int FW_SEMIBOLD = 600;
inline constexpr int FW_BOLD = 700; inline constexpr int FW_HEAVY = 900;
inline constexpr BYTE ANSI_CHARSET = 0; inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE GB2312_CHARSET = 134;
inline constexpr BYTE DEFAULT_PITCH = 0; inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2; inline constexpr BYTE FF_DONTCARE = 0;
inline constexpr BYTE FF_ROMAN = 0x10; inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0; inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE OUT_STRING_PRECIS = 1; inline constexpr BYTE CLIP_CHARACTER_PRECIS = 1;
inline constexpr BYTE DEFAULT_QUALITY = 0; inline constexpr BYTE PROOF_QUALITY = 2;
// Stock objects.
inline constexpr int WHITE_BRUSH = 0; inline constexpr int LTGRAY_BRUSH = 1;
// The brush numbers 0 to 4 also serve as an array index in GetStockObject, so they must stay
// consecutive.
inline constexpr int GRAY_BRUSH = 2; inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4; inline constexpr int NULL_BRUSH = 5;
// Another name for NULL_BRUSH, so both yield the same cached object.
inline constexpr int HOLLOW_BRUSH = 5; inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7; inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_VAR_FONT = 12; inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;
// Region kinds and combine modes.
inline constexpr int RGN_ERROR = 0; inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2; inline constexpr int COMPLEXREGION = 3;
inline constexpr int RGN_AND = 1; inline constexpr int RGN_OR = 2; inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4; inline constexpr int RGN_COPY = 5;
// System colours.
inline constexpr int COLOR_SCROLLBAR = 0; inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2; inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4; inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6; inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8; inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVEBORDER = 10; inline constexpr int COLOR_INACTIVEBORDER = 11;
inline constexpr int COLOR_APPWORKSPACE = 12; inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14; inline constexpr int COLOR_BTNFACE = 15;
// Several 3D names repeat the number of a button colour, so GetSysColor cannot tell them apart and
// does not need to.
inline constexpr int COLOR_3DFACE = 15; inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_3DSHADOW = 16; inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18; inline constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr int COLOR_BTNHIGHLIGHT = 20; inline constexpr int COLOR_3DHILIGHT = 20;
inline constexpr int COLOR_3DHIGHLIGHT = 20; inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22; inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
// An index without a colour of its own gets the light grey of the button face.
PLATFORM_API COLORREF GetSysColor(int index);
// The brush belongs to the layer and is shared, so callers use it without deleting it.
PLATFORM_API HBRUSH GetSysColorBrush(int index);

// Counts bytes, terminator included, which leaves 31 for the name, or 15 double-byte characters.
#define LF_FACESIZE 32
// CFont::CreateFont fills this by position, so the order of the fields must match its argument
// list.
struct LOGFONT {
    LONG lfHeight;  // < 0: character height in pixels; > 0: cell height in pixels; 0: default
    // Average character width in pixels; zero or less keeps the natural width of the face.
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    // On the scale of the FW_ constants; 0 leaves the choice to the font.
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // GBK bytes, as MapFontFace expects them.
    char lfFaceName[LF_FACESIZE];
};
typedef LOGFONT* LPLOGFONT;

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    uintptr_t lbHatch;
};

// The Qt family that draws a face name the suite uses ("宋体", "黑体", "隶书", "华文行楷", ... map
// to the installed CJK font). Set once at start-up; Latin faces are kept.
PLATFORM_API QString MapFontFace(const char* gbkFace);
// MapFontFace calls this itself; an early call only moves the cost of listing the installed fonts
// to start-up.
PLATFORM_API void InitFontMapping();

// Base of pens, brushes, fonts, bitmaps and regions: each holds a handle the layer issued.
class PLATFORM_API CGdiObject {
public:
    CGdiObject();
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    // Null until a create call succeeds and again after DeleteObject, so it also tells whether the
    // object is in the handle table.
    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    BOOL DeleteObject();
    // Searches all kinds of object at once; the versions in the derived classes narrow the result.
    static CGdiObject* FromHandle(HGDIOBJ h);
    enum Kind { None, Pen, Brush, Font, Bitmap, Region };
    virtual Kind GetKind() const { return None; }

protected:
    void Register();  // issues the handle once the object holds something
    void Unregister();
    // Called by DeleteObject while the handle is still valid. Classes that own a Qt object
    // override it to free that object.
    virtual void Release() {}
};

class PLATFORM_API CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    // The call has to be made in each derived destructor, while the object still is of that class
    // and its own Release can be reached.
    ~CPen() override { DeleteObject(); }
    BOOL CreatePen(int style, int width, COLORREF color);
    // One table holds every kind, so the cast is the type check: the handle of a brush gives null
    // here.
    static CPen* FromHandle(HPEN h) { return dynamic_cast<CPen*>(CGdiObject::FromHandle(h)); }
    operator HPEN() const { return m_hObject; }
    Kind GetKind() const override { return Pen; }
    int m_style = PS_SOLID, m_width = 1;
    COLORREF m_color = 0;
};

class CBitmap;
class PLATFORM_API CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    // Two arguments mean a hatch and one means a solid colour, so CBrush(HS_CROSS, color) is a
    // hatched brush.
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
    ~CBrush() override { DeleteObject(); }
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatch, COLORREF color);
    BOOL CreatePatternBrush(CBitmap* bitmap);
    BOOL CreateStockNull();
    // Takes the colour as it is now and makes a brush of the caller's own, unlike
    // GetSysColorBrush.
    BOOL CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }
    static CBrush* FromHandle(HBRUSH h) { return dynamic_cast<CBrush*>(CGdiObject::FromHandle(h)); }
    operator HBRUSH() const { return m_hObject; }
    Kind GetKind() const override { return Brush; }
    UINT m_style = BS_SOLID;
    // Has a meaning only with BS_HATCHED, as m_pattern has only with BS_PATTERN.
    int m_hatch = 0;
    COLORREF m_color = 0;
    // A shared_ptr can be destroyed where QImage is only declared, which the inline constructors
    // and destructor here need; a unique_ptr could not.
    std::shared_ptr<QImage> m_pattern;
};

class PLATFORM_API CFont : public CGdiObject {
public:
    CFont();  // out of line, like the destructor, so holders need no Qt headers
    ~CFont() override;
    BOOL CreateFontIndirect(const LOGFONT* lf);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR face);
    // Height in tenths of a point, at the screen's 96 pixels per inch (or dc's when given).
    BOOL CreatePointFont(int pointSizeTenths, LPCTSTR face, CDC* dc = nullptr);
    // Gives back the request as it was made, not the family and size Qt ended up with. Returns 0
    // when lf is null or no font exists.
    int GetLogFont(LOGFONT* lf) const;
    static CFont* FromHandle(HFONT h) { return dynamic_cast<CFont*>(CGdiObject::FromHandle(h)); }
    operator HFONT() const { return m_hObject; }
    Kind GetKind() const override { return Font; }
    const QFont& GetQFont() const;
    void SetQFont(const QFont& font);  // used by the layer for fonts it makes itself

private:
    void Release() override;
    // The request behind m_font. Fields such as escapement and character set are only stored here
    // and do not shape the QFont.
    LOGFONT m_lf{};
    std::unique_ptr<QFont> m_font;
};

// GetBitmap fills this by position, so the order of the fields matters.
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

// A bitmap is a 32-bit image; a one-bit-per-pixel bitmap keeps only black and white, so the
// colour-to-monochrome conversions of BitBlt behave as the mask techniques expect.
class PLATFORM_API CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;
    // Fails on a width or height below 1 and then keeps the old image. Null bits give a black
    // bitmap; planes is not used.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Loads a BMP (or any picture Qt reads) from a file; the path is GBK with either separator.
    BOOL LoadBitmapFile(LPCTSTR path);
    // Returns null if the file cannot be read.
    static HBITMAP LoadImageFile(LPCTSTR path);
    int GetBitmap(BITMAP* bm) const;
    CSize GetBitmapDimension() const;
    static CBitmap* FromHandle(HBITMAP h) { return dynamic_cast<CBitmap*>(CGdiObject::FromHandle(h)); }
    operator HBITMAP() const { return m_hObject; }
    Kind GetKind() const override { return Bitmap; }
    bool IsMonochrome() const { return m_mono; }
    // Still owned by the bitmap: null before creation, and no longer valid once the image is
    // replaced or deleted.
    QImage* GetImage() const { return m_image.get(); }
    void SetImage(const QImage& image);

private:
    void Release() override;
    std::unique_ptr<QImage> m_image;
    // Set only by CreateBitmap with one bit per pixel; SetImage clears it. The pixels are stored
    // in 32 bits either way.
    bool m_mono = false;
};

class PLATFORM_API CRgn : public CGdiObject {
public:
    CRgn();
    ~CRgn() override;
    BOOL CreateRectRgn(int l, int t, int r, int b);
    // rect is read without a check and must not be null.
    BOOL CreateRectRgnIndirect(LPCRECT rect) { return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL CreateEllipticRgn(int l, int t, int r, int b);
    BOOL CreateRoundRectRgn(int l, int t, int r, int b, int w, int h);
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
    // Stores the combination of a and b in this object and returns the kind of the result, or
    // RGN_ERROR for a null a or an unknown mode.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    // Replaces the shape in place, so a handle already given out stays valid.
    BOOL SetRectRgn(int l, int t, int r, int b);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
    int GetRgnBox(LPRECT rect) const;
    int OffsetRgn(int dx, int dy);
    static CRgn* FromHandle(HRGN h) { return dynamic_cast<CRgn*>(CGdiObject::FromHandle(h)); }
    operator HRGN() const { return m_hObject; }
    Kind GetKind() const override { return Region; }
    // Gives an empty region when none was set, so callers need no null check.
    const QRegion& GetQRegion() const;
    void SetQRegion(const QRegion& region);

private:
    void Release() override;
    std::unique_ptr<QRegion> m_region;
};

// Returns null for an index it does not know. The objects are shared by all callers and are not
// theirs to delete.
PLATFORM_API HGDIOBJ GetStockObject(int index);
// Does the same as the member function of the object found, and returns FALSE for a handle that is
// not in the table.
PLATFORM_API BOOL DeleteObject(HGDIOBJ h);
