/*
 * Implements GDI-style pens, brushes, fonts, bitmaps and regions on top of Qt value types. The
 * create functions store their data in the object and then call Register, which enters it in one
 * process-wide handle table guarded by a mutex; FromHandle looks it up there and DeleteObject
 * takes it out again. System brushes and stock objects are made on first request and cached for
 * the life of the process. Font creation passes through MapFontFace, which relies on a one-time
 * choice of a CJK family. Paths and face names arrive as GBK and are converted before Qt sees
 * them.
 */
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include "platform/Dc.h"
#include "platform/Gbk.h"
#include "platform/Gdi.h"

// ---- Handles ----

namespace {
// Guards both the table and the counter below. GetSysColorBrush and GetStockObject take it while
// holding their own lock, so code that holds this one must not call them.
std::mutex g_gdiMutex;
std::unordered_map<uintptr_t, CGdiObject*> g_gdi;
uintptr_t g_nextGdi = 0x20000;
} // namespace

CGdiObject::CGdiObject() = default;
// Only the table entry is dropped here. A virtual call to Release would no longer reach the
// derived class at this point, which is why the derived destructors call DeleteObject themselves.
CGdiObject::~CGdiObject() { Unregister(); }

// An object that already has a handle keeps it, so creating a pen a second time in the same object
// changes its data but not its handle.
void CGdiObject::Register() {
    if (m_hObject)
        return;
    std::lock_guard<std::mutex> lock(g_gdiMutex);
    // The counter only moves up, so the first handle is 0x20004, the next 0x20008, and a stale
    // handle does not come to mean a newer object.
    g_nextGdi += 4;
    g_gdi[g_nextGdi] = this;
    m_hObject = reinterpret_cast<HGDIOBJ>(g_nextGdi);
}

void CGdiObject::Unregister() {
    if (!m_hObject)
        return;
    std::lock_guard<std::mutex> lock(g_gdiMutex);
    g_gdi.erase(reinterpret_cast<uintptr_t>(m_hObject));
    m_hObject = nullptr;
}

// Empties the object but does not destroy it: a later create call can fill it again and gets a new
// handle. A second call in a row returns FALSE.
BOOL CGdiObject::DeleteObject() {
    if (!m_hObject)
        return FALSE;
    Release();
    Unregister();
    return TRUE;
}

// Gives null for a null handle and for one whose object was deleted. The pointer is not owned by
// the caller and holds only as long as the object lives.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
    if (!h)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_gdiMutex);
    auto it = g_gdi.find(reinterpret_cast<uintptr_t>(h));
    return it == g_gdi.end() ? nullptr : it->second;
}

BOOL DeleteObject(HGDIOBJ h) {
    CGdiObject* o = CGdiObject::FromHandle(h);
    return o ? o->DeleteObject() : FALSE;
}

// ---- System colours and stock objects ----

COLORREF GetSysColor(int index) {
    // Names that share a number, such as COLOR_3DSHADOW and COLOR_BTNSHADOW, are served by one
    // label; adding the second name as a case would not compile.
    switch (index) {
    case COLOR_WINDOW: case COLOR_BTNHIGHLIGHT: case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: case COLOR_BTNTEXT: case COLOR_MENUTEXT: case COLOR_CAPTIONTEXT:
    case COLOR_INFOTEXT: case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(51, 153, 255);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    case COLOR_ACTIVECAPTION: return RGB(153, 180, 209);
    case COLOR_INACTIVECAPTION: return RGB(191, 205, 219);
    case COLOR_APPWORKSPACE: return RGB(171, 171, 171);
    case COLOR_BACKGROUND: return RGB(0, 0, 0);
    case COLOR_SCROLLBAR: return RGB(200, 200, 200);
    default: return RGB(240, 240, 240);  // button face, menus, borders
    }
}

// Callers asking for the same index share one brush. They must not delete it, because the cached
// object would remain with a null handle and later calls would return that.
HBRUSH GetSysColorBrush(int index) {
    static std::mutex m;
    // Lives as long as the process (never destroyed, so never seen as leaked at exit).
    static auto* brushes = new std::unordered_map<int, CBrush*>;
    std::lock_guard<std::mutex> lock(m);
    // A reference into the map: a new index starts as null, and the assignment below fills the
    // cache itself.
    CBrush*& b = (*brushes)[index];
    if (!b) {
        b = new CBrush;
        b->CreateSolidBrush(GetSysColor(index));
    }
    return b->m_hObject;
}

HGDIOBJ GetStockObject(int index) {
    static std::mutex m;
    static auto* stock = new std::unordered_map<int, CGdiObject*>;  // as the brushes above
    std::lock_guard<std::mutex> lock(m);
    CGdiObject*& o = (*stock)[index];
    if (!o) {
        switch (index) {
        case WHITE_BRUSH: case LTGRAY_BRUSH: case GRAY_BRUSH: case DKGRAY_BRUSH: case BLACK_BRUSH: {
            // Indexed by the stock number itself, so the order must follow WHITE_BRUSH (0) to
            // BLACK_BRUSH (4).
            static const COLORREF c[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                         RGB(64, 64, 64), RGB(0, 0, 0)};
            auto* b = new CBrush;
            b->CreateSolidBrush(c[index]);
            o = b;
            break;
        }
        case NULL_BRUSH: {
            auto* b = new CBrush;
            b->CreateStockNull();
            o = b;
            break;
        }
        case WHITE_PEN: case BLACK_PEN: case NULL_PEN: {
            auto* p = new CPen;
            p->CreatePen(index == NULL_PEN ? PS_NULL : PS_SOLID, 1, index == WHITE_PEN ? RGB(255, 255, 255) : 0);
            o = p;
            break;
        }
        case ANSI_VAR_FONT: case SYSTEM_FONT: case DEFAULT_GUI_FONT: {
            auto* f = new CFont;
            LOGFONT lf{};
            lf.lfHeight = -12;
            lf.lfWeight = FW_NORMAL;
            lf.lfCharSet = GB2312_CHARSET;
            strcpy(lf.lfFaceName, "宋体");
            f->CreateFontIndirect(&lf);
            o = f;
            break;
        }
        // An unknown index leaves a null entry in the map, so the next request for it comes
        // through this switch again.
        default: return nullptr;
        }
    }
    return o->m_hObject;
}

// ---- Pens and brushes ----

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    m_style = style;
    m_width = width;
    m_color = color;
    Register();
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    m_style = BS_SOLID;
    m_color = color;
    Register();
    return TRUE;
}
BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) {
    m_style = BS_HATCHED;
    m_hatch = hatch;
    m_color = color;
    Register();
    return TRUE;
}
// The checks come before any change, so a failed call leaves the brush as it was.
BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
    if (!bitmap || !bitmap->GetImage())
        return FALSE;
    m_style = BS_PATTERN;
    // A deep copy, so the brush keeps its pattern when the bitmap is drawn on or deleted later.
    m_pattern = std::make_shared<QImage>(bitmap->GetImage()->copy());
    Register();
    return TRUE;
}
BOOL CBrush::CreateStockNull() {
    m_style = BS_NULL;
    Register();
    return TRUE;
}

// ---- Fonts ----

namespace {
// Written once inside the call_once below and only read afterwards, which is why it needs no lock.
QString g_cjkFamily;
std::once_flag g_fontsOnce;

// Chinese faces (and the Windows names of them) drawn with the installed CJK font.
const char* const kChineseFaces[] = {
    "宋体", "新宋体", "黑体", "隶书", "华文行楷", "楷体", "楷体_GB2312", "仿宋", "仿宋_GB2312", "幼圆",
    "微软雅黑", "华文细黑", "华文楷体", "华文宋体", "华文中宋", "华文仿宋", "华文彩云", "华文琥珀",
    "方正舒体", "方正姚体", "SimSun", "NSimSun", "SimHei", "KaiTi", "FangSong", "LiSu", "YouYuan",
    "STXingkai", "Microsoft YaHei", "MS Sans Serif", "MS Shell Dlg", "System", "Fixedsys",
};
} // namespace

// Needs a running QGuiApplication, since the font database is queried. Calls after the first one
// return at once, so MapFontFace can call this each time.
void InitFontMapping() {
    std::call_once(g_fontsOnce, [] {
        const QStringList families = QFontDatabase::families();
        // The order is the preference: the first installed family wins.
        for (const char* f : {"WenQuanYi Zen Hei", "Noto Sans CJK SC", "Noto Serif CJK SC", "AR PL UMing CN"}) {
            if (families.contains(QString::fromUtf8(f))) {
                g_cjkFamily = QString::fromUtf8(f);
                break;
            }
        }
        if (g_cjkFamily.isEmpty())
            g_cjkFamily = QFont().defaultFamily();
        // Registers the names with Qt too, so a QFont built directly from one of them finds the
        // same family.
        for (const char* face : kChineseFaces)
            QFont::insertSubstitution(GbkToQString(face), g_cjkFamily);
    });
}

// Null, empty and listed names give the CJK family, whatever the case of their Latin letters:
// "simsun" matches "SimSun". The list is tried before the installed fonts, so a listed face is
// replaced even where it is installed.
QString MapFontFace(const char* gbkFace) {
    InitFontMapping();
    if (!gbkFace || !*gbkFace)
        return g_cjkFamily;
    for (const char* face : kChineseFaces)
        if (GbkCompareNoCase(face, gbkFace) == 0)
            return g_cjkFamily;
    QString q = GbkToQString(gbkFace);
    // A face name that is not installed falls back to the CJK font, which draws every text.
    return QFontDatabase::families().contains(q, Qt::CaseInsensitive) ? q : g_cjkFamily;
}

CFont::CFont() = default;
CFont::~CFont() { DeleteObject(); }

void CFont::Release() { m_font.reset(); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lf) {
    if (!lf)
        return FALSE;
    m_lf = *lf;
    // The caller's array may be full without a terminator, and MapFontFace reads up to one.
    m_lf.lfFaceName[LF_FACESIZE - 1] = 0;
    auto f = std::make_unique<QFont>(MapFontFace(m_lf.lfFaceName));
    int h = m_lf.lfHeight;
    if (h == 0)
        h = -12;
    if (h < 0) {
        f->setPixelSize(-h);
    } else {
        // A positive height is the whole cell (ascent + descent): find the em size that fills it.
        f->setPixelSize(h);
        int cell = QFontMetrics(*f).height();
        // Scales by the ratio of wanted to measured cell. With h = 16 and a measured cell of 20
        // the em becomes 16 * 16 / 20 = 12, for a cell of about 15. The max keeps tiny heights
        // from reaching 0.
        if (cell > 0 && cell != h)
            f->setPixelSize(std::max(1, h * h / cell));
    }
    // Zero (FW_DONTCARE) leaves Qt's default weight; other positive values are held within 100 to
    // 900.
    if (m_lf.lfWeight > 0)
        f->setWeight(QFont::Weight(std::clamp<int>(m_lf.lfWeight, 100, 900)));
    f->setItalic(m_lf.lfItalic);
    f->setUnderline(m_lf.lfUnderline);
    f->setStrikeOut(m_lf.lfStrikeOut);
    // Comes after size, weight and slant, because the average width depends on them. Stretch is a
    // percentage: a wanted width of 6 against a natural 8 gives 600 / 8 = 75.
    if (m_lf.lfWidth > 0) {
        int avg = QFontMetrics(*f).averageCharWidth();
        if (avg > 0)
            f->setStretch(std::clamp<int>(m_lf.lfWidth * 100 / avg, 1, 4000));
    }
    m_font = std::move(f);
    Register();
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR face) {
    // The values are matched to the LOGFONT fields by position. The empty braces zero the face
    // name, so copying at most LF_FACESIZE - 1 bytes leaves it terminated.
    LOGFONT lf{height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
               outPrecision, clipPrecision, quality, pitchAndFamily, {}};
    if (face)
        strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR face, CDC* dc) {
    int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    LOGFONT lf{};
    // 720 is ten tenths times 72 points per inch, and adding 360 rounds to the nearest pixel: 90
    // tenths at 96 dpi gives 9000 / 720 = 12. The minus sign asks for character height, not cell
    // height.
    lf.lfHeight = -std::abs((pointSizeTenths * dpi + 360) / 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (face)
        strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* lf) const {
    if (!lf || !m_hObject)
        return 0;
    *lf = m_lf;
    return (int)sizeof(LOGFONT);
}

// An object without a font still yields a usable one, the CJK family at 12 pixels. The reference
// to its own font ends when the font is created anew, set or deleted.
const QFont& CFont::GetQFont() const {
    static const QFont fallback = [] {
        InitFontMapping();
        QFont f(MapFontFace(nullptr));
        f.setPixelSize(12);
        return f;
    }();
    return m_font ? *m_font : fallback;
}

void CFont::SetQFont(const QFont& font) {
    m_font = std::make_unique<QFont>(font);
    m_lf = LOGFONT{};
    // Qt reports a pixel size of -1 for a font sized in points, and such a font is recorded with
    // the default height of -12.
    m_lf.lfHeight = font.pixelSize() > 0 ? -font.pixelSize() : -12;
    m_lf.lfWeight = font.weight();
    m_lf.lfItalic = font.italic();
    strncpy(m_lf.lfFaceName, QStringToGbk(font.family()).c_str(), LF_FACESIZE - 1);
    Register();
}

// ---- Bitmaps ----

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() { DeleteObject(); }

void CBitmap::Release() { m_image.reset(); }

// RGB32 gives each pixel four bytes and no alpha, the layout CreateBitmap uses as well. An
// existing handle is kept.
void CBitmap::SetImage(const QImage& image) {
    m_image = std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32));
    m_mono = false;
    Register();
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    if (width <= 0 || height <= 0)
        return FALSE;
    m_image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before the bits, if there are any, are
    // laid over it.
    m_image->fill(Qt::black);
    m_mono = bitsPerPixel == 1;
    if (bits) {
        const auto* b = static_cast<const uint8_t*>(bits);
        if (m_mono) {
            // A width of 17 gives (17 + 15) / 16 = 2 words, so 4 bytes a row. Within a byte the
            // highest bit is the leftmost pixel, and a set bit is white.
            int stride = ((width + 15) / 16) * 2;  // rows are word-aligned
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (b[y * stride + x / 8] & (0x80 >> (x % 8)))
                        m_image->setPixel(x, y, 0xFFFFFFFF);
        } else if (bitsPerPixel == 32) {
            for (int y = 0; y < height; ++y)
                memcpy(m_image->scanLine(y), b + (size_t)y * width * 4, (size_t)width * 4);
        } else if (bitsPerPixel == 24) {
            int stride = ((width * 3 + 3) / 4) * 4;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const uint8_t* p = b + y * stride + x * 3;
                    // The source bytes are in the order blue, green, red.
                    m_image->setPixel(x, y, qRgb(p[2], p[1], p[0]));
                }
        }
    }
    Register();
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    // Always a colour bitmap: nothing in the suite wants the monochrome surprise of a memory DC.
    return CreateBitmap(width, height, 1, 32, nullptr);
}

namespace {
QString NativePath(LPCTSTR path) {
    QString p = GbkToQString(path ? path : "");
    // Done after decoding, because the byte 0x5C can also be the second half of a GBK character
    // and must not be changed there.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}
} // namespace

BOOL CBitmap::LoadBitmapFile(LPCTSTR path) {
    QFile file(NativePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return FALSE;
    QImage img;
    // A ".bmp" is read by Qt's own reader straight away: detecting the format loads every image
    // plugin (and the libraries behind them) before the first skinned window can paint.
    if (file.fileName().endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        QImageReader bmp(&file, "bmp");
        bmp.setAutoDetectImageFormat(false);
        img = bmp.read();
    }
    // Reached for other extensions, and for a ".bmp" that the BMP reader could not decode. The
    // rewind matters in the second case, as the first attempt has moved the file position.
    if (img.isNull() && file.seek(0))
        img = QImageReader(&file).read();
    if (img.isNull())
        return FALSE;
    // Only after a successful read, so a missing or damaged file leaves the old picture in place.
    // The old handle ends here and SetImage issues another.
    DeleteObject();
    SetImage(img);
    return TRUE;
}

// Hands out just the handle; the object behind it stays alive and is reached with FromHandle.
HBITMAP CBitmap::LoadImageFile(LPCTSTR path) {
    auto* b = new CBitmap;
    if (!b->LoadBitmapFile(path)) {
        delete b;
        return nullptr;
    }
    return b->m_hObject;
}

// Returns 0 without an image. No pixel pointer is given out; pixels are reached through GetImage.
int CBitmap::GetBitmap(BITMAP* bm) const {
    if (!bm || !m_image)
        return 0;
    *bm = BITMAP{0, m_image->width(), m_image->height(), (LONG)m_image->bytesPerLine(), 1,
                 (WORD)(m_mono ? 1 : 32), nullptr};
    return (int)sizeof(BITMAP);
}

CSize CBitmap::GetBitmapDimension() const { return m_image ? CSize(m_image->width(), m_image->height()) : CSize(); }

// ---- Regions ----

CRgn::CRgn() = default;
CRgn::~CRgn() { DeleteObject(); }
void CRgn::Release() { m_region.reset(); }

void CRgn::SetQRegion(const QRegion& region) {
    m_region = std::make_unique<QRegion>(region);
    Register();
}

const QRegion& CRgn::GetQRegion() const {
    static const QRegion empty;
    return m_region ? *m_region : empty;
}

BOOL CRgn::CreateRectRgn(int l, int t, int r, int b) {
    // Corners may come in either order: (10, 10, 4, 2) becomes a 6 by 8 rectangle at (4, 2). The
    // right and bottom edges are not part of the region.
    SetQRegion(QRegion(QRect(QPoint(std::min(l, r), std::min(t, b)), QSize(std::abs(r - l), std::abs(b - t)))));
    return TRUE;
}
BOOL CRgn::CreateEllipticRgn(int l, int t, int r, int b) {
    SetQRegion(QRegion(QRect(l, t, r - l, b - t), QRegion::Ellipse));
    return TRUE;
}
BOOL CRgn::CreateRoundRectRgn(int l, int t, int r, int b, int w, int h) {
    QPainterPath path;
    // w and h are the full width and height of the corner ellipse, while Qt wants radii, hence the
    // halves.
    path.addRoundedRect(QRectF(l, t, r - l, b - t), w / 2.0, h / 2.0);
    SetQRegion(QRegion(path.toFillPolygon().toPolygon()));
    return TRUE;
}
BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(points[i].x, points[i].y);
    SetQRegion(QRegion(poly, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
    return TRUE;
}

namespace {
// An empty region is tested first; after that, the number of rectangles Qt needs tells simple from
// complex.
int KindOf(const QRegion& r) { return r.isEmpty() ? NULLREGION : r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION; }
} // namespace

// The result is built in a local before it is stored, so this region may also be a or b. A null b
// counts as empty: RGN_DIFF then gives a, and RGN_AND gives nothing. On RGN_ERROR the region keeps
// its old content.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
    if (!a)
        return RGN_ERROR;
    const QRegion& ra = a->GetQRegion();
    QRegion rb = b ? b->GetQRegion() : QRegion();
    QRegion out;
    switch (mode) {
    case RGN_AND: out = ra.intersected(rb); break;
    case RGN_OR: out = ra.united(rb); break;
    case RGN_XOR: out = ra.xored(rb); break;
    case RGN_DIFF: out = ra.subtracted(rb); break;
    case RGN_COPY: out = ra; break;
    default: return RGN_ERROR;
    }
    SetQRegion(out);
    return KindOf(out);
}

BOOL CRgn::SetRectRgn(int l, int t, int r, int b) { return CreateRectRgn(l, t, r, b); }
BOOL CRgn::PtInRegion(int x, int y) const { return GetQRegion().contains(QPoint(x, y)); }
int CRgn::GetRgnBox(LPRECT rect) const {
    // QRect::right() is left + width - 1, so the edges are computed from the width: left 2 and
    // width 5 give 7, the exclusive edge a RECT expects.
    QRect b = GetQRegion().boundingRect();
    if (rect)
        *rect = RECT{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
    return KindOf(GetQRegion());
}
// With no region set there is nothing to move, and the result is NULLREGION.
int CRgn::OffsetRgn(int dx, int dy) {
    if (m_region)
        m_region->translate(dx, dy);
    return KindOf(GetQRegion());
}
