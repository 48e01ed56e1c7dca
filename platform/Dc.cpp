/*
 * Implements a GDI-style device context on top of QPainter. A CDC keeps the selected objects,
 * colours, modes, origins and clip in its own members and draws on a DcTarget, which is either an
 * image or a window. Before painting, Prepare copies that state into the target's painter, so a
 * change made between two calls shows in the next one. Pixel access and blits into images go
 * through TargetImage instead, which ends the open painter first. Incoming text is GBK bytes and
 * is converted to QString before it is measured or drawn.
 */
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <mutex>
#include <unordered_map>
#include "platform/Dc.h"
#include "platform/Gbk.h"
#include "platform/DcImpl.h"
#include "platform/WndImpl.h"

int ScreenDpi() { return 96; }

QFont DefaultGuiFont() {
    CFont* f = CFont::FromHandle(GetStockObject(DEFAULT_GUI_FONT));
    return f ? f->GetQFont() : QFont();
}

// ---- Targets ----



namespace {
// Draws into an image it does not own, so the image must outlive the target. The painter is opened
// at the first drawing call and kept for later ones.
struct ImageTarget : DcTarget {
    explicit ImageTarget(QImage* img) : image(img) {}
    ~ImageTarget() override { End(); }
    QPainter* Painter() override {
        if (!image || image->isNull())
            return nullptr;
        // An image can have one active painter at a time, so the open one is reused rather than a
        // second created.
        if (!painter)
            painter = std::make_unique<QPainter>(image);
        return painter.get();
    }
    void End() {
        if (painter) {
            painter->end();
            painter.reset();
        }
    }
    QImage* Image() override {
        // The painter must end before the pixels are touched directly. The next Painter call opens
        // a fresh one with default settings, which is one reason Prepare writes the full state
        // again.
        End();
        return image;
    }
    QSize Size() const override { return image ? image->size() : QSize(); }
    QImage* image;
    std::unique_ptr<QPainter> painter;
};

// A window: its paint-event painter while it paints, otherwise a layer shown at the next paint.
// A window's client area, or the whole window (whole: its non-client area included).
struct WindowTarget : DcTarget {
    // With whole set, the origin is the corner of the window and Size includes its frame;
    // otherwise both refer to the client area.
    explicit WindowTarget(HWND h, bool whole = false) : hwnd(h), whole(whole) {}
    ~WindowTarget() override {
        // The painter has to end before the layer can be shown, and update() then asks for the
        // paint that shows it. The window is looked up again because it may have gone while the
        // context lived.
        if (overlayPainter) {
            overlayPainter->end();
            overlayPainter.reset();
            if (CWnd::Impl* impl = WndAccess::ImplOf(hwnd); impl && impl->widget)
                impl->widget->update();
        }
    }
    QPainter* Painter() override {
        CWnd::Impl* impl = WndAccess::ImplOf(hwnd);
        if (!impl || !impl->widget)
            return nullptr;
        // During a paint event drawing goes straight to the widget. Outside one Qt does not allow
        // painting on a widget, so the drawing collects in the overlay image.
        if (impl->paintWidget)
            return WndAccess::BeginPaintOn(impl);
        if (!overlayPainter) {
            // The layer is as large as the whole widget. A change of size drops what was drawn on
            // it and starts transparent, while at the same size earlier drawing stays. An empty
            // widget gives a null image, which is refused below.
            if (impl->overlay.size() != impl->widget->size()) {
                impl->overlay = QImage(impl->widget->size(), QImage::Format_ARGB32_Premultiplied);
                impl->overlay.fill(Qt::transparent);
            }
            if (impl->overlay.isNull())
                return nullptr;
            overlayPainter = std::make_unique<QPainter>(&impl->overlay);
        }
        return overlayPainter.get();
    }
    QTransform Base() const override {
        CWnd::Impl* impl = WndAccess::ImplOf(hwnd);
        // Moves drawing from the context's origin to that of the widget being painted. With the
        // client origin at (4, 24) and a paintWidget placed at (4, 20), the shift is (0, 4); for
        // the whole window it is (-4, -20).
        QPoint shift = impl && !whole ? ClientOrigin(impl->widget) : QPoint();
        if (impl && impl->paintWidget && impl->widget && impl->paintWidget != impl->widget)
            shift -= impl->paintWidget->mapTo(impl->widget, QPoint(0, 0));
        return shift.isNull() ? QTransform() : QTransform::fromTranslate(shift.x(), shift.y());
    }
    QSize Size() const override {
        CWnd::Impl* impl = WndAccess::ImplOf(hwnd);
        if (!impl || !impl->widget)
            return QSize();
        return whole ? impl->widget->size() : ClientSize(impl);
    }
    // Client drawing stays off the frame a window draws itself.
    bool Bounds(QRegion& limit) const override {
        CWnd::Impl* impl = WndAccess::ImplOf(hwnd);
        // False means there is no extra limit, and Prepare then applies the context's own clip
        // alone.
        if (whole || !impl || !impl->ownFrame)
            return false;
        // The limit is in client coordinates, which is right because Prepare applies it while only
        // Base is set on the painter.
        limit = QRegion(QRect(QPoint(0, 0), ClientSize(impl)));
        return true;
    }
    // A handle rather than a pointer: the methods resolve it anew, and when the lookup yields null
    // they give no painter and an empty size.
    HWND hwnd;
    bool whole;
    std::unique_ptr<QPainter> overlayPainter;
};

// Guards g_dcs and g_nextDc. It covers the table and not the contexts in it, which stay owned by
// whoever created them.
std::mutex g_dcMutex;
std::unordered_map<uintptr_t, CDC*> g_dcs;
// Counts up by 4, so the first handle is 0x30004. Erasing an entry does not lower it, so the
// handle of a destroyed context is not handed to the next one.
uintptr_t g_nextDc = 0x30000;

// A COLORREF keeps red in its lowest byte, the reverse of an image pixel, so the channels are
// moved one by one and the raw number is not passed on.
QColor Q(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF C(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

// The same colour as the original's 0x00BBGGRR, as the 0xAARRGGBB of an image pixel.
QRgb Px(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Without a pen, or with PS_NULL, shapes are filled but get no outline.
QPen MakePen(const CPen* pen) {
    if (!pen || pen->m_style == PS_NULL)
        return QPen(Qt::NoPen);
    QPen p(Q(pen->m_color));
    int w = pen->m_width;
    // Widths 0 and 1 both give a line one device pixel wide; cosmetic keeps that width under a
    // transform.
    if (w <= 1) {
        p.setWidth(1);
        p.setCosmetic(true);
        p.setCapStyle(Qt::FlatCap);  // a line leaves out its last pixel, as the original does
        p.setJoinStyle(Qt::MiterJoin);
    } else {
        p.setWidth(w);
        p.setCapStyle((pen->m_style & PS_ENDCAP_FLAT) ? Qt::FlatCap : (pen->m_style & PS_ENDCAP_SQUARE) ? Qt::SquareCap : Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    // The low four bits hold the line pattern. The cap flags sit above them and would match no
    // case unless masked off.
    switch (pen->m_style & 0xF) {
    case PS_DASH: p.setStyle(Qt::DashLine); break;
    case PS_DOT: p.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: p.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: p.setStyle(Qt::DashDotDotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
    }
    return p;
}

QBrush MakeBrush(const CBrush* brush) {
    if (!brush || brush->m_style == BS_NULL)
        return QBrush(Qt::NoBrush);
    switch (brush->m_style) {
    case BS_HATCHED: {
        static const Qt::BrushStyle s[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                           Qt::CrossPattern, Qt::DiagCrossPattern};
        // The hatch number is the index, and clamp keeps a bad one inside the table: 9 gives the
        // last entry, the diagonal cross.
        return QBrush(Q(brush->m_color), s[std::clamp(brush->m_hatch, 0, 5)]);
    }
    case BS_PATTERN:
        // A pattern brush without a pattern paints nothing.
        return brush->m_pattern ? QBrush(*brush->m_pattern) : QBrush(Qt::NoBrush);
    default:
        return QBrush(Q(brush->m_color));
    }
}

QString Text(LPCTSTR text, int count) {
    if (!text)
        return QString();
    // A negative count means up to the NUL. Otherwise it counts bytes, not characters, so a
    // double-byte character needs 2, and that many bytes must be readable.
    size_t n = count < 0 ? strlen(text) : (size_t)count;
    return GbkToQString(std::string_view(text, n));
}

// One raster operation of three operands on 24-bit colours, exactly as its code defines it.
uint32_t Rop3(DWORD rop, uint32_t p, uint32_t s, uint32_t d) {
    // The third byte of the code is a truth table: its bit m is the result for pattern bit m & 4,
    // source bit m & 2 and destination bit m & 1.
    BYTE code = (BYTE)(rop >> 16);
    uint32_t r = 0;
    for (int m = 0; m < 8; ++m) {
        if (!(code & (1 << m)))
            continue;
        // Picks the bit positions where the three operands match row m. Code 0xCC has rows 2, 3, 6
        // and 7 set, exactly those with the source bit, so the result equals s.
        uint32_t t = ((m & 4) ? p : ~p) & ((m & 2) ? s : ~s) & ((m & 1) ? d : ~d);
        r |= t;
    }
    // The complements also set the top byte, which is no part of the colour.
    return r & 0xFFFFFF;
}

bool UsesSource(DWORD rop) {
    BYTE c = (BYTE)(rop >> 16);
    // Compares the rows with the source bit set to those with it clear; if they are equal, the
    // source cannot change the result. 0xCC gives 0x33 against 0, so it needs a source; 0xF0 gives
    // 0x30 on both sides, so it does not.
    return ((c >> 2) & 0x33) != (c & 0x33);
}
bool UsesPattern(DWORD rop) {
    BYTE c = (BYTE)(rop >> 16);
    // The same test for the pattern, whose rows are the high and low half of the byte: 0xF0 gives
    // 0x0F against 0 and uses it, 0x55 gives 5 on both sides and does not.
    return ((c >> 4) & 0x0F) != (c & 0x0F);
}
} // namespace

// ---- CDC ----

struct CDC::State {
    // The selected objects are borrowed, so they must still exist when RestoreDC selects them
    // again. SaveDC fills this struct by position, so the order of the members must match the list
    // there.
    CPen* pen;
    CBrush* brush;
    CFont* font;
    COLORREF text, bk;
    int bkMode, rop2, stretch, fill;
    UINT align;
    CPoint vp, wo, pos;
    // Null means no clipping, which differs from an empty region, where nothing is drawn.
    std::unique_ptr<QRegion> clip;
};

// A new context has a handle and stock objects but no target, so drawing fails until a target is
// set.
CDC::CDC() {
    std::lock_guard<std::mutex> lock(g_dcMutex);
    g_nextDc += 4;
    g_dcs[g_nextDc] = this;
    // The handle is a table key and not an address, so FromHandle can look up a stale or foreign
    // value without dereferencing it.
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(g_nextDc);
    m_pen = CPen::FromHandle(GetStockObject(BLACK_PEN));
    m_brush = CBrush::FromHandle(GetStockObject(WHITE_BRUSH));
    m_font = CFont::FromHandle(GetStockObject(DEFAULT_GUI_FONT));
}

CDC::~CDC() {
    // Dropped before the lock is taken, because ending a window's layer also looks up the window
    // and asks for a repaint, which should not run under g_dcMutex.
    m_target.reset();
    std::lock_guard<std::mutex> lock(g_dcMutex);
    g_dcs.erase(reinterpret_cast<uintptr_t>(m_hDC));
}

CDC* CDC::FromHandle(HDC h) {
    std::lock_guard<std::mutex> lock(g_dcMutex);
    auto it = g_dcs.find(reinterpret_cast<uintptr_t>(h));
    // A null handle or one already destroyed is not in the table and gives null.
    return it == g_dcs.end() ? nullptr : it->second;
}

// A memory context starts without a surface: drawing fails until a bitmap is selected or an image
// attached. The resolution is copied now and does not follow the other context later.
BOOL CDC::CreateCompatibleDC(CDC* dc) {
    m_memory = true;
    m_dpi = dc ? dc->m_dpi : 96;
    m_target.reset();
    return TRUE;
}

BOOL CDC::AttachImage(QImage* image) {
    if (!image)
        return FALSE;
    // The image stays the caller's and must outlive its use as the target.
    m_target = std::make_shared<ImageTarget>(image);
    return TRUE;
}

BOOL CDC::DeleteDC() {
    // This lets go of the surface alone. The handle stays registered until the destructor, and the
    // bitmap is not deleted.
    m_target.reset();
    m_bitmap = nullptr;
    return TRUE;
}

void CDC::SetTarget(std::shared_ptr<DcTarget> target) { m_target = std::move(target); }

QPainter* CDC::GetPainter() {
    // The painter carries the state of this moment; later changes to the context reach it at the
    // next Prepare.
    Prepare();
    return m_target ? m_target->Painter() : nullptr;
}

// For an image target this ends the open painter, so a pointer taken from GetPainter earlier must
// not be used afterwards.
QImage* CDC::TargetImage() const { return m_target ? m_target->Image() : nullptr; }

CPen* CDC::SelectObject(CPen* pen) {
    CPen* old = m_pen;
    // Null leaves the selection alone and just returns the current object. The context does not
    // own what is selected, so the caller keeps it alive while it is in use.
    if (pen)
        m_pen = pen;
    return old;
}
CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = m_brush;
    if (brush)
        m_brush = brush;
    return old;
}
CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_font;
    if (font)
        m_font = font;
    return old;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    CBitmap* old = m_bitmap;
    if (!bitmap)
        return old;
    // Releasing the old target first ends its painter, so the previous bitmap can be read or
    // selected elsewhere.
    m_target.reset();
    m_bitmap = bitmap;
    // A bitmap without an image leaves the context without a target, and later drawing fails.
    if (bitmap->GetImage())
        m_target = std::make_shared<ImageTarget>(bitmap->GetImage());
    return old;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ h) {
    CGdiObject* o = CGdiObject::FromHandle(h);
    if (!o)
        return nullptr;
    CGdiObject* old = nullptr;
    // The kind decides the class, which is what makes the static casts below valid.
    switch (o->GetKind()) {
    case CGdiObject::Pen: old = SelectObject(static_cast<CPen*>(o)); break;
    case CGdiObject::Brush: old = SelectObject(static_cast<CBrush*>(o)); break;
    case CGdiObject::Font: old = SelectObject(static_cast<CFont*>(o)); break;
    case CGdiObject::Bitmap: old = SelectObject(static_cast<CBitmap*>(o)); break;
    // A region becomes the clip and replaces no object, so the null returned here does not mean
    // failure.
    case CGdiObject::Region: SelectClipRgn(static_cast<CRgn*>(o)); return nullptr;
    default: break;
    }
    return old ? old->m_hObject : nullptr;
}

CGdiObject* CDC::SelectStockObject(int index) {
    // Goes through the handle overload so that the object's kind picks the right slot.
    HGDIOBJ old = SelectObject(GetStockObject(index));
    return CGdiObject::FromHandle(old);
}

// The top byte is cut off, so later comparisons see 24 bits. The setters return the previous
// value, which lets a caller put it back.
COLORREF CDC::SetTextColor(COLORREF c) { return std::exchange(m_textColor, c & 0xFFFFFF); }
COLORREF CDC::SetBkColor(COLORREF c) { return std::exchange(m_bkColor, c & 0xFFFFFF); }
int CDC::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }
UINT CDC::SetTextAlign(UINT align) { return std::exchange(m_textAlign, align); }
int CDC::SetROP2(int mode) { return std::exchange(m_rop2, mode); }
int CDC::SetStretchBltMode(int mode) { return std::exchange(m_stretchMode, mode); }
int CDC::SetPolyFillMode(int mode) { return std::exchange(m_fillMode, mode); }

int CDC::SaveDC() {
    // The clip is copied, so later clipping does not alter the saved one. The target and the
    // selected bitmap are not part of the state: a bitmap selected after SaveDC stays selected
    // after RestoreDC.
    auto s = std::make_unique<State>(State{m_pen, m_brush, m_font, m_textColor, m_bkColor, m_bkMode, m_rop2,
                                           m_stretchMode, m_fillMode, m_textAlign, m_viewportOrg, m_windowOrg,
                                           m_pos, m_clip ? std::make_unique<QRegion>(*m_clip) : nullptr});
    m_saved.push_back(std::move(s));
    // The new depth is the number to hand to RestoreDC; the first save returns 1.
    return (int)m_saved.size();
}

BOOL CDC::RestoreDC(int saved) {
    // Negative numbers count back from the newest. With three states saved, -1 gives 3 + -1 + 1 =
    // 3 and -3 gives 1; 0 is refused by the check below.
    int index = saved < 0 ? (int)m_saved.size() + saved + 1 : saved;
    if (index < 1 || index > (int)m_saved.size())
        return FALSE;
    State& s = *m_saved[(size_t)index - 1];
    m_pen = s.pen, m_brush = s.brush, m_font = s.font, m_textColor = s.text, m_bkColor = s.bk;
    m_bkMode = s.bkMode, m_rop2 = s.rop2, m_stretchMode = s.stretch, m_fillMode = s.fill, m_textAlign = s.align;
    m_viewportOrg = s.vp, m_windowOrg = s.wo, m_pos = s.pos;
    m_clip = std::move(s.clip);
    // Drops the restored state and those saved after it, so restoring 1 of 3 leaves none. It comes
    // last because s refers into the vector.
    m_saved.resize((size_t)index - 1);
    return TRUE;
}

CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(m_viewportOrg, CPoint(x, y)); }
CPoint CDC::OffsetViewportOrg(int dx, int dy) { return SetViewportOrg(m_viewportOrg.x + dx, m_viewportOrg.y + dy); }
CPoint CDC::SetWindowOrg(int x, int y) { return std::exchange(m_windowOrg, CPoint(x, y)); }

void CDC::LPtoDP(LPPOINT p, int count) const {
    // The mapping is a shift without scaling. With the viewport origin at x 10 and the window
    // origin at 3, logical 5 becomes 12. The target's Base is not included.
    for (int i = 0; i < count; ++i)
        p[i].x += m_viewportOrg.x - m_windowOrg.x, p[i].y += m_viewportOrg.y - m_windowOrg.y;
}
void CDC::DPtoLP(LPPOINT p, int count) const {
    // The exact inverse of LPtoDP: 12 goes back to 5 with the same origins.
    for (int i = 0; i < count; ++i)
        p[i].x -= m_viewportOrg.x - m_windowOrg.x, p[i].y -= m_viewportOrg.y - m_windowOrg.y;
}

// ---- Clipping ----

namespace {
QRect Device(const CDC* dc, int l, int t, int r, int b) {
    CRect rc(l, t, r, b);
    // Swapped corners are put in order first, so callers may pass right before left.
    rc.NormalizeRect();
    dc->LPtoDP(&rc);
    return QRect(rc.left, rc.top, rc.Width(), rc.Height());
}
int KindOf(const QRegion& r) { return r.isEmpty() ? NULLREGION : r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION; }
} // namespace

int CDC::IntersectClipRect(int l, int t, int r, int b) {
    QRegion rect(Device(this, l, t, r, b));
    // Without a clip the whole target is the starting region. Without a target a square of 1 << 20
    // pixels takes its place, so clipping can be set before a bitmap is selected.
    QSize size = m_target ? m_target->Size() : QSize(1 << 20, 1 << 20);
    QRegion current = m_clip ? *m_clip : QRegion(QRect(QPoint(0, 0), size));
    // The clip is stored even when nothing is left of it; resetting it to null would instead allow
    // drawing everywhere.
    m_clip = std::make_unique<QRegion>(current.intersected(rect));
    return KindOf(*m_clip);
}

int CDC::ExcludeClipRect(int l, int t, int r, int b) {
    QSize size = m_target ? m_target->Size() : QSize(1 << 20, 1 << 20);
    QRegion current = m_clip ? *m_clip : QRegion(QRect(QPoint(0, 0), size));
    m_clip = std::make_unique<QRegion>(current.subtracted(QRegion(Device(this, l, t, r, b))));
    return KindOf(*m_clip);
}

int CDC::SelectClipRgn(CRgn* region, int mode) {
    if (!region) {
        // A null region removes the clip in copy mode and changes nothing in the other modes.
        if (mode == RGN_COPY)
            m_clip.reset();
        return m_clip ? KindOf(*m_clip) : SIMPLEREGION;
    }
    const QRegion& r = region->GetQRegion();
    QSize size = m_target ? m_target->Size() : QSize(1 << 20, 1 << 20);
    // The region is combined as it stands, in device units, while IntersectClipRect and
    // ExcludeClipRect shift their rectangles by the origins first.
    QRegion current = m_clip ? *m_clip : QRegion(QRect(QPoint(0, 0), size));
    QRegion out;
    switch (mode) {
    case RGN_AND: out = current.intersected(r); break;
    case RGN_OR: out = current.united(r); break;
    case RGN_XOR: out = current.xored(r); break;
    case RGN_DIFF: out = current.subtracted(r); break;
    default: out = r; break;
    }
    // Keeps a copy, so the caller may change or delete the region afterwards.
    m_clip = std::make_unique<QRegion>(out);
    return KindOf(out);
}

int CDC::GetClipBox(LPRECT rect) const {
    QRect b = m_clip ? m_clip->boundingRect() : QRect(QPoint(0, 0), m_target ? m_target->Size() : QSize());
    // QRect::right() is the last column inside while a RECT's right lies one past it, so the edges
    // come from the width: 100 columns from 0 give right 100.
    CRect r(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    // Callers get logical units, so the box can be passed back to the drawing calls.
    DPtoLP(&r);
    if (rect)
        *rect = r;
    return m_clip ? KindOf(*m_clip) : SIMPLEREGION;
}

BOOL CDC::PtVisible(int x, int y) const {
    POINT p{x, y};
    LPtoDP(&p);
    // Tests the clip and not the edges of the target: without a clip, a point far outside still
    // counts as visible.
    return !m_clip || m_clip->contains(QPoint(p.x, p.y));
}

BOOL CDC::RectVisible(LPCRECT rect) const {
    return !m_clip || m_clip->intersects(Device(this, rect->left, rect->top, rect->right, rect->bottom));
}

// ---- Painter state ----

void CDC::Prepare(bool forText) {
    // The painter may be new, or carry the mode, clip or pen of the previous call, so the whole
    // state is written each time and nothing is assumed to be left over.
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return;
    QTransform base = m_target->Base();
    // Set alone at first, because setClipRegion reads its region in the current transform, and
    // both m_clip and the limit are in device units without the origins.
    p->setTransform(base);
    QRegion limit;
    const bool bounded = m_target->Bounds(limit);
    if (m_clip)
        p->setClipRegion(bounded ? m_clip->intersected(limit) : *m_clip);
    else if (bounded)
        p->setClipRegion(limit);
    else
        p->setClipping(false);
    // Now the origins are put in front of the base. With the viewport origin at (10, 0) and a base
    // of (4, 24), logical (1, 1) lands on (15, 25).
    p->setTransform(QTransform::fromTranslate(m_viewportOrg.x - m_windowOrg.x, m_viewportOrg.y - m_windowOrg.y) * base);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setPen(MakePen(m_pen));
    p->setBrush(MakeBrush(m_brush));
    // Undoes the origins, so patterns stay anchored to the device's corner when the viewport
    // moves: a viewport of 10 gives a brush origin of -10, which is device 0.
    p->setBrushOrigin(QPoint(m_windowOrg.x - m_viewportOrg.x, m_windowOrg.y - m_viewportOrg.y));
    p->setBackground(Q(m_bkColor));
    p->setBackgroundMode(m_bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    p->setFont(m_font ? m_font->GetQFont() : DefaultGuiFont());
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // Text ignores the raster operation; for shapes, modes not listed here draw normally.
    if (!forText) {
        switch (m_rop2) {
        case R2_XORPEN: mode = QPainter::RasterOp_SourceXorDestination; break;
        case R2_NOT: mode = QPainter::RasterOp_NotDestination; break;
        default: break;
        }
    }
    p->setCompositionMode(mode);
}

// ---- Lines and shapes ----

CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_pos, CPoint(x, y)); }

BOOL CDC::LineTo(int x, int y) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    // R2_NOP skips the drawing, yet the position still moves and the call still succeeds.
    if (p && m_rop2 != R2_NOP)
        p->drawLine(QPoint(m_pos.x, m_pos.y), QPoint(x, y));
    // The position moves even without a painter, so the next LineTo continues from here.
    m_pos = CPoint(x, y);
    return p != nullptr;
}

namespace {
QPolygon PolygonOf(const POINT* points, int count) {
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(points[i].x, points[i].y);
    return poly;
}
} // namespace

BOOL CDC::Polyline(const POINT* points, int count) {
    if (count < 2)
        return FALSE;
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    p->drawPolyline(PolygonOf(points, count));
    return TRUE;
}

BOOL CDC::PolyPolyline(const POINT* points, const DWORD* counts, int polylines) {
    for (int i = 0; i < polylines; ++i) {
        Polyline(points, (int)counts[i]);
        // The lists lie one after the other in a single array. The pointer moves on even when
        // Polyline refused a list as too short, or the later ones would start at the wrong point:
        // counts {3, 2} make the second start at points[3].
        points += counts[i];
    }
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    if (count < 2)
        return FALSE;
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    // The two modes differ where an outline crosses itself: winding fills areas it goes round with
    // a nonzero count, odd-even leaves out those enclosed twice.
    p->drawPolygon(PolygonOf(points, count), m_fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygons) {
    for (int i = 0; i < polygons; ++i) {
        Polygon(points, counts[i]);
        points += counts[i];
    }
    return TRUE;
}

namespace {
// The outline of a figure covers [l, r-1] x [t, b-1]; without a pen the fill is as large.
QRect Figure(int l, int t, int r, int b) {
    CRect rc(l, t, r, b);
    rc.NormalizeRect();
    // Qt's outline reaches one pixel past the size it is given, so (0, 0, 10, 10) becomes a size
    // of 9 and the outline covers columns 0 to 9. An empty rectangle stays at 0 instead of -1.
    return QRect(rc.left, rc.top, std::max(0, rc.Width() - 1), std::max(0, rc.Height() - 1));
}
} // namespace

BOOL CDC::Rectangle(int l, int t, int r, int b) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    QRect f = Figure(l, t, r, b);
    if (p->pen().style() == Qt::NoPen) {
        // Without a pen the interior alone is filled, one pixel short at the right and bottom.
        p->fillRect(QRect(f.left(), f.top(), f.width(), f.height()), p->brush());
        return TRUE;
    }
    p->drawRect(f);
    return TRUE;
}

BOOL CDC::RoundRect(int l, int t, int r, int b, int w, int h) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    // The arguments are the full width and height of the corner ellipse, Qt takes radii: 16
    // becomes 8.
    p->drawRoundedRect(Figure(l, t, r, b), w / 2.0, h / 2.0);
    return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    p->drawEllipse(Figure(l, t, r, b));
    return TRUE;
}

namespace {
double AngleOf(QRect r, int x, int y) {
    QPointF c = QRectF(r).center();
    // The screen's y grows downward while the angle runs counter-clockwise, hence the minus: a
    // point straight above the centre gives 90.
    return std::atan2(-(y - c.y()), x - c.x()) * 180.0 / M_PI;
}

// Start and span in Qt's sixteenths of a degree: counter-clockwise from the first radial to the second.
std::pair<int, int> ArcAngles(QRect f, int x1, int y1, int x2, int y2) {
    double a1 = AngleOf(f, x1, y1), a2 = AngleOf(f, x2, y2);
    double span = a2 - a1;
    // Keeps the sweep counter-clockwise past zero: from 90 to 0 is -90, so 270. Two equal radials
    // give 360, the full ellipse.
    if (span <= 0)
        span += 360;
    // Qt counts in sixteenths, so 90 degrees become 1440.
    return {(int)(a1 * 16), (int)(span * 16)};
}
} // namespace

BOOL CDC::Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    QRect f = Figure(l, t, r, b);
    auto [start, span] = ArcAngles(f, x1, y1, x2, y2);
    // An arc uses the pen alone, whereas drawPie also fills with the brush and draws the two
    // radials.
    p->drawArc(f, start, span);
    return TRUE;
}

BOOL CDC::Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    QRect f = Figure(l, t, r, b);
    auto [start, span] = ArcAngles(f, x1, y1, x2, y2);
    p->drawPie(f, start, span);
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    POINT d{x, y};
    LPtoDP(&d);
    // Tested here because a direct write to the image bypasses the painter's clip.
    if (m_clip && !m_clip->contains(QPoint(d.x, d.y)))
        return (COLORREF)-1;
    // With an image the pixel is written directly at its device position; other targets go through
    // the painter, whose transform already includes the origins, so x and y are used there.
    if (QImage* img = TargetImage()) {
        if (!img->rect().contains(d.x, d.y))
            return (COLORREF)-1;
        img->setPixel(d.x, d.y, Px(color));
        return color & 0xFFFFFF;
    }
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return (COLORREF)-1;
    // Replaces the mode Prepare chose, so the raster operation does not alter the colour.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->fillRect(QRect(x, y, 1, 1), Q(color));
    return color & 0xFFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const {
    POINT d{x, y};
    LPtoDP(&d);
    QImage* img = TargetImage();
    // Reading needs an image, so a target without one gives the same -1 as a point outside.
    if (!img || !img->rect().contains(d.x, d.y))
        return (COLORREF)-1;
    return C(img->pixel(d.x, d.y));
}

// ---- Fills and frames ----

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    if (!rect || !brush)
        return;
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return;
    // Prepare may have set an XOR or NOT mode for the selected raster operation; fills do not
    // follow it.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    CRect r(rect);
    r.NormalizeRect();
    QRect q(r.left, r.top, r.Width(), r.Height());
    if (brush->m_style == BS_HATCHED)
        p->fillRect(q, Q(m_bkColor));  // hatches are drawn over the background colour
    // The brush is converted for this call alone and the selected one stays.
    p->fillRect(q, MakeBrush(brush));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    // Like the original, this goes through the background colour and leaves it set.
    SetBkColor(color);
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    // The background colour has changed by now, even when there is nothing to draw on.
    if (!p)
        return;
    CRect r(x, y, x + cx, y + cy);
    // Negative sizes work: x 10 with cx -4 fills columns 6 to 9.
    r.NormalizeRect();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), Q(color));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
    if (!rect || !brush)
        return;
    CRect r(rect);
    // FillRect puts swapped corners in order, so without this check a reversed rectangle would
    // still get strips.
    if (r.IsRectEmpty())
        return;
    // Four strips one pixel thick, all inside the rectangle; they share the corner pixels, which
    // are painted twice with the same brush.
    CRect edges[] = {{r.left, r.top, r.right, r.top + 1},
                     {r.left, r.bottom - 1, r.right, r.bottom},
                     {r.left, r.top, r.left + 1, r.bottom},
                     {r.right - 1, r.top, r.right, r.bottom}};
    for (auto& e : edges)
        FillRect(&e, brush);
}

void CDC::InvertRect(LPCRECT rect) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p || !rect)
        return;
    // The mode inverts what is there and takes no account of the black passed below, so a second
    // call over the same area restores it.
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    CRect r(rect);
    p->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), Qt::black);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) {
    if (!region || !brush)
        return FALSE;
    // The region is filled one rectangle at a time through FillRect, so here its coordinates count
    // as logical and the origins apply, unlike in SelectClipRgn.
    for (const QRect& q : region->GetQRegion()) {
        CRect r(q.left(), q.top(), q.left() + q.width(), q.top() + q.height());
        FillRect(&r, brush);
    }
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int w, int h) {
    if (!region || !brush)
        return FALSE;
    QRegion r = region->GetQRegion();
    // A point is inside if the points w to the left and right and h above and below also belong to
    // the region. What remains is the frame: for a 10 x 10 square with w and h of 1, the inside is
    // 1 to 8 and the frame one pixel thick.
    QRegion inner = r.intersected(r.translated(w, 0)).intersected(r.translated(-w, 0))
                        .intersected(r.translated(0, h)).intersected(r.translated(0, -h));
    for (const QRect& q : r.subtracted(inner)) {
        CRect rc(q.left(), q.top(), q.left() + q.width(), q.top() + q.height());
        FillRect(&rc, brush);
    }
    return TRUE;
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // The light lines stop one pixel short, so the top right and bottom left corners take the
    // bottomRight colour. As the strips go through FillSolidRect, the background colour is
    // bottomRight afterwards.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect) {
    Prepare();
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p || !rect)
        return;
    CRect r(rect);
    // XOR with white inverts a pixel, so the dots show on light and dark alike.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Every other pixel of the border, so drawing it twice removes it.
    for (int x = r.left; x < r.right; x += 2) {
        p->fillRect(QRect(x, r.top, 1, 1), Qt::white);
        p->fillRect(QRect(x, r.bottom - 1, 1, 1), Qt::white);
    }
    // Starts two below the top and stops before the bottom row: a corner hit a second time would
    // be inverted back and vanish.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        p->fillRect(QRect(r.left, y, 1, 1), Qt::white);
        p->fillRect(QRect(r.right - 1, y, 1, 1), Qt::white);
    }
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) {
    if (!rect)
        return FALSE;
    CRect r(rect);
    // Draws one ring and then shrinks r on the sides drawn, so the next call lands just inside:
    // with the four sides, (0, 0, 10, 10) becomes (1, 1, 9, 9).
    auto line = [&](COLORREF tl, COLORREF br) {
        if (flags & BF_TOP)
            FillSolidRect(r.left, r.top, r.Width(), 1, tl);
        if (flags & BF_LEFT)
            FillSolidRect(r.left, r.top, 1, r.Height(), tl);
        // Drawn after top and left, so the bottom and right lines own the corners they share with
        // them.
        if (flags & BF_BOTTOM)
            FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, br);
        if (flags & BF_RIGHT)
            FillSolidRect(r.right - 1, r.top, 1, r.Height(), br);
        r.DeflateRect(flags & BF_LEFT ? 1 : 0, flags & BF_TOP ? 1 : 0, flags & BF_RIGHT ? 1 : 0, flags & BF_BOTTOM ? 1 : 0);
    };
    // The lines go through FillSolidRect, which changes the background colour, so it is put back
    // before returning.
    COLORREF saved = m_bkColor;
    if (flags & (BF_FLAT | BF_MONO)) {
        COLORREF c = GetSysColor(flags & BF_MONO ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
        // The low two bits of edge ask for the outer ring, the next two for the inner one.
        if (edge & 0x3)
            line(c, c);
        if ((edge & 0xC) && !(flags & BF_MONO))
            line(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
    } else {
        if (edge & BDR_RAISEDOUTER)
            line(GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        else if (edge & BDR_SUNKENOUTER)
            line(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        if (edge & BDR_RAISEDINNER)
            line(GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        else if (edge & BDR_SUNKENINNER)
            line(GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    }
    // r has shrunk past the rings by now, so the fill leaves them intact. With BF_ADJUST this same
    // inner rectangle goes back to the caller.
    if (flags & BF_MIDDLE)
        FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
    m_bkColor = saved;
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) {
    if (!rect)
        return FALSE;
    CRect r(rect);
    // The low byte of state says which button it is; the flags such as DFCS_PUSHED lie above it.
    if (type == DFC_BUTTON && (state & 0xFF) == DFCS_BUTTONPUSH) {
        FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
        return DrawEdge(&r, state & DFCS_PUSHED ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    if (type == DFC_BUTTON) {
        FillSolidRect(&r, GetSysColor(COLOR_WINDOW));
        DrawEdge(&r, EDGE_SUNKEN, BF_RECT);
        if (state & DFCS_CHECKED) {
            CRect in(r);
            // The sunken edge takes two pixels and one more stays free, so a 16 pixel box gets a
            // 10 pixel mark.
            in.DeflateRect(3, 3);
            FillSolidRect(&in, GetSysColor(COLOR_WINDOWTEXT));
        }
        return TRUE;
    }
    // Types other than buttons get a plain face with a raised or sunken edge and no symbol.
    FillSolidRect(&r, GetSysColor(COLOR_3DFACE));
    return DrawEdge(&r, state & DFCS_PUSHED ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

// ---- Text ----

QString StripPrefix(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        // Skips the '&' and takes the next character as it is, so "&File" gives "File" and "A &&
        // B" gives "A & B". A lone '&' at the end is dropped.
        if (s.at(i) == QLatin1Char('&') && i + 1 < s.size()) {
            ++i;
            out += s.at(i);
        } else if (s.at(i) != QLatin1Char('&')) {
            out += s.at(i);
        }
    }
    return out;
}

namespace {
// One line of text as drawn in one font: converted, prefix stripped or not, and measured. Cells
// of a chart draw the same few numbers thousands of times, so each thread keeps the last lines of
// its last fonts; a font slot whose map is full starts again.
struct MeasuredLine {
    // Already converted and, where asked for, stripped of prefixes, so it can be drawn as it
    // stands.
    QString text;
    int width = 0;
    // Its glyphs laid out once, on the first draw, with the line's ascent.
    bool laidOut = false;
    QList<QGlyphRun> runs;
    // The ascent of the laid out line can differ from the font's own; DrawText makes up the
    // difference to keep the baseline.
    qreal ascent = 0;
    void LayOut(const QFont& font) {
        QTextLayout layout(text, font);
        QTextOption option;
        // The text has to stay on one line, because a single createLine call is all that is made.
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) {
            runs = layout.glyphRuns();
            ascent = line.ascent();
        }
        // Set even if no valid line came out, so a failed layout is not repeated at every draw.
        laidOut = true;
    }
};
struct FontLines {
    QFont font;
    // Measured once when the slot is made, so a cached line needs no QFontMetrics.
    int height = 0, ascent = 0, leading = 0;
    // Keyed by a prefix flag and the raw bytes. Elements of an unordered_map keep their address
    // while it grows, so a line handed out stays valid until the map is cleared or the slot
    // dropped.
    std::unordered_map<std::string, MeasuredLine> lines;
};
// The limits hold per thread and per font, so one thread keeps at most 8 x 4096 lines.
constexpr size_t kCachedFonts = 8, kCachedLines = 4096;

// The line of text (count bytes, or up to its NUL) in font; stripped of '&' prefixes when strip.
// Null when the text has line breaks, which take the general layout.
std::vector<std::unique_ptr<FontLines>>& LineCache() {
    // Each thread has its own list, which is why there is no lock; lines taken from it should stay
    // on that thread.
    thread_local std::vector<std::unique_ptr<FontLines>> fonts;
    return fonts;
}

// The line and *metrics point into this thread's cache and should be used before the next call,
// which may clear or drop them. When null is returned, *metrics has not been written.
MeasuredLine* CachedLine(const QFont& font, LPCTSTR text, int count, bool strip, const FontLines** metrics) {
    // The glyphs hold font engines: let them go while the application's fonts still exist.
    static std::once_flag registered;
    // Registered once per process. The routine runs as the application object is destroyed and
    // clears the list of the thread doing so.
    std::call_once(registered, [] { qAddPostRoutine([] { LineCache().clear(); }); });
    std::vector<std::unique_ptr<FontLines>>& fonts = LineCache();
    const size_t n = !text ? 0 : count < 0 ? strlen(text) : (size_t)count;
    // The length is tested first because text may be null here.
    if (n && (memchr(text, '\r', n) || memchr(text, '\n', n)))
        return nullptr;
    // The most recently used font is at the front, so the search usually ends early. A slot must
    // also match in which attributes were set explicitly, not just in their values.
    size_t slot = 0;
    while (slot < fonts.size() &&
           !(fonts[slot]->font == font && fonts[slot]->font.resolveMask() == font.resolveMask()))
        ++slot;
    if (slot == fonts.size()) {
        // The last slot is the one unused for longest, and its lines go with it.
        if (fonts.size() == kCachedFonts)
            fonts.pop_back();
        auto entry = std::make_unique<FontLines>();
        entry->font = font;
        QFontMetrics fm(font);
        entry->height = fm.height();
        entry->ascent = fm.ascent();
        entry->leading = fm.leading();
        fonts.insert(fonts.begin(), std::move(entry));
        slot = 0;
    } else if (slot > 0) {
        // Brings the slot to the front and moves those before it back by one: A B C with C found
        // becomes C A B. The slots are held by pointer, so the FontLines themselves do not move.
        std::rotate(fonts.begin(), fonts.begin() + (long)slot, fonts.begin() + (long)slot + 1);
        slot = 0;
    }
    FontLines& f = *fonts[slot];
    *metrics = &f;
    // The first byte keeps stripped and unstripped lines apart: "&OK" is stored as "&&OK" or
    // "-&OK". The explicit length lets the key hold any byte.
    std::string key(n + 1, strip ? '&' : '-');
    if (n)
        std::memcpy(key.data() + 1, text, n);
    auto found = f.lines.find(key);
    if (found != f.lines.end())
        return &found->second;
    // A full map is emptied as a whole, without tracking the age of single lines.
    if (f.lines.size() >= kCachedLines)
        f.lines.clear();
    MeasuredLine line;
    line.text = Text(text ? text : "", (int)n);
    if (strip)
        line.text = StripPrefix(line.text);
    // Measured after stripping, so a removed '&' takes no room.
    line.width = QFontMetrics(font).horizontalAdvance(line.text);
    return &f.lines.emplace(std::move(key), std::move(line)).first->second;
}
} // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) {
    // In this mode the text starts at the current position and the arguments are ignored.
    if (m_textAlign & TA_UPDATECP)
        x = m_pos.x, y = m_pos.y;
    QString s = Text(text, count);
    Prepare(true);
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    QFontMetrics fm(p->font());
    int w = fm.horizontalAdvance(s);
    int h = fm.height();
    int x0 = x, y0 = y;
    // TA_CENTER contains the bit of TA_RIGHT, so it serves as the mask and the result is compared
    // as a whole. With x 100 and a text 30 wide, right gives 70 and centre 85.
    UINT horz = m_textAlign & TA_CENTER;
    if (horz == TA_RIGHT)
        x0 = x - w;
    else if (horz == TA_CENTER)
        x0 = x - w / 2;
    // TA_BASELINE contains the bit of TA_BOTTOM, so it has to be tested first.
    if ((m_textAlign & TA_BASELINE) == TA_BASELINE)
        y0 = y - fm.ascent();
    else if (m_textAlign & TA_BOTTOM)
        y0 = y - h;
    if (m_bkMode == OPAQUE)
        p->fillRect(QRect(x0, y0, w, h), Q(m_bkColor));
    p->setPen(Q(m_textColor));
    // Qt places text by its baseline and y0 is the top, hence the ascent: a top of 10 with an
    // ascent of 12 draws at 22.
    p->drawText(QPoint(x0, y0 + fm.ascent()), s);
    // Moves the current position to the end of the text so that the next call continues there;
    // right-aligned text continues to the left.
    if (m_textAlign & TA_UPDATECP)
        m_pos.x = horz == TA_RIGHT ? x0 : x0 + w;
    return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx) {
    Prepare(true);
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return FALSE;
    // Done before the test for empty text, so a call without characters still fills the rectangle.
    if (rect && (options & ETO_OPAQUE)) {
        CRect r(rect);
        r.NormalizeRect();
        p->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), Q(m_bkColor));
    }
    if (!text || count == 0)
        return TRUE;
    if (rect && (options & ETO_CLIPPED)) {
        CRect r(rect);
        p->setClipRect(QRect(r.left, r.top, r.Width(), r.Height()), m_clip ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    int savedMode = m_bkMode;
    // ETO_OPAQUE leaves the background to the rectangle, so filling behind the text itself is
    // switched off; savedMode restores it at the end.
    if (options & ETO_OPAQUE)
        m_bkMode = TRANSPARENT;
    BOOL ok = TRUE;
    if (!dx) {
        QPainter::CompositionMode m = p->compositionMode();
        QRegion clip = p->clipRegion();
        bool clipping = p->hasClipping();
        // TextOut prepares the painter again: keep the clip set above.
        if (m_bkMode == OPAQUE) {
            QFontMetrics fm(p->font());
            QString s = Text(text, (int)count);
            p->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), Q(m_bkColor));
        }
        p->setPen(Q(m_textColor));
        QFontMetrics fm(p->font());
        p->setCompositionMode(m);
        if (clipping)
            p->setClipRegion(clip);
        p->drawText(QPoint(x, y + fm.ascent()), Text(text, (int)count));
    } else {
        // Each character at its own advance; a double-byte character takes its bytes' advances.
        QFontMetrics fm(p->font());
        p->setPen(Q(m_textColor));
        int cx = x;
        size_t i = 0;
        while (i < count) {
            // Steps by whole characters, since a single byte of a double-byte character cannot be
            // converted alone.
            int len = GbkCharLen(text + i, count - i);
            QString ch = GbkToQString(std::string_view(text + i, (size_t)len));
            p->drawText(QPoint(cx, y + fm.ascent()), ch);
            // dx has one entry per byte: a double-byte character with entries 6 and 6 moves on by
            // 12. The second condition keeps the reads within count.
            for (int k = 0; k < len && i + (size_t)k < count; ++k)
                cx += dx[i + (size_t)k];
            i += (size_t)len;
        }
    }
    m_bkMode = savedMode;
    return ok;
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
    if (!rect)
        return 0;
    // One line without ellipsis, the common case, through the measured lines (not when the text
    // has line breaks).
    if ((format & DT_SINGLELINE) && !(format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))) {
        const QFont& font = m_font ? m_font->GetQFont() : DefaultGuiFont();
        const FontLines* metrics = nullptr;
        MeasuredLine* line = CachedLine(font, text, count, !(format & DT_NOPREFIX), &metrics);
        // Null means the text has line breaks, and the general layout further down takes over.
        if (line) {
            const int lineHeight =
                metrics->height + ((format & DT_EXTERNALLEADING) ? std::max(0, metrics->leading) : 0);
            // Measuring needs no painter, so it works without a target. Left and top stay, and
            // only the right and bottom move.
            if (format & DT_CALCRECT) {
                rect->right = rect->left + line->width;
                rect->bottom = rect->top + lineHeight;
                return lineHeight;
            }
            Prepare(true);
            QPainter* p = m_target ? m_target->Painter() : nullptr;
            if (!p)
                return 0;
            const CRect r(rect);
            p->setFont(font);
            // This clip goes to the painter alone; m_clip is unchanged and the next Prepare puts
            // it back.
            if (!(format & DT_NOCLIP))
                p->setClipRect(QRect(r.left, r.top, r.Width(), r.Height()),
                               m_clip ? Qt::IntersectClip : Qt::ReplaceClip);
            int y = r.top;
            if (format & DT_VCENTER)
                y = r.top + (r.Height() - lineHeight) / 2;
            else if (format & DT_BOTTOM)
                y = r.bottom - lineHeight;
            p->setPen(Q(m_textColor));
            int x = r.left;
            if (format & DT_CENTER)
                x = r.left + (r.Width() - line->width) / 2;
            else if (format & DT_RIGHT)
                x = r.right - line->width;
            // Fills behind the text and not the whole rectangle.
            if (m_bkMode == OPAQUE)
                p->fillRect(QRect(x, y, line->width, lineHeight), Q(m_bkColor));
            // A glyph run's underline spans its glyphs' bounds, a pixel past the text's advance:
            // decorated lines are drawn as the general path draws them. So are lines drawn while
            // a window is rendered into an image: Qt places cached glyph runs without the
            // painter's redirection to the image.
            if (font.underline() || font.strikeOut() || p->deviceTransform() != p->combinedTransform()) {
                p->drawText(QPoint(x, y + metrics->ascent), line->text);
                return lineHeight;
            }
            // Left until the first draw, so lines that are just measured do not pay for a layout.
            if (!line->laidOut)
                line->LayOut(font);
            // Glyph positions count from the top of the layout, whose baseline lies line->ascent
            // below it. With a font ascent of 12 and a line ascent of 14 the runs start at y - 2,
            // which puts the baseline at y + 12, as drawText would.
            for (const QGlyphRun& run : line->runs)
                p->drawGlyphRun(QPointF(x, y + metrics->ascent - line->ascent), run);
            return lineHeight;
        }
    }
    QString s = Text(text, count);
    if (!(format & DT_NOPREFIX))
        s = StripPrefix(s);
    // The pair is replaced before the lone '\r', or it would count as two breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bool single = format & DT_SINGLELINE;
    if (single)
        s.remove(QLatin1Char('\n'));
    QFont font = m_font ? m_font->GetQFont() : DefaultGuiFont();
    QFontMetrics fm(font);
    CRect r(rect);
    int width = std::max(0, r.Width());

    // Lay out the lines as the original does: breaks at line ends, and at words when asked.
    QStringList lines = single ? QStringList{s} : s.split(QLatin1Char('\n'));
    if ((format & DT_WORDBREAK) && !single) {
        QStringList wrapped;
        for (const QString& line : lines) {
            // An empty line is kept for its height; the loop below would add nothing for it.
            if (line.isEmpty()) {
                wrapped << line;
                continue;
            }
            QRect br = fm.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, line);
            Q_UNUSED(br);
            // Break greedily: at the last space that fits, or at any character (CJK text has no spaces).
            QString rest = line;
            while (!rest.isEmpty()) {
                int n = rest.size();
                // Shortens the line until it fits but keeps at least one character, so the loop
                // ends even when the width is 0.
                while (n > 1 && fm.horizontalAdvance(rest.left(n)) > width)
                    --n;
                if (n < rest.size()) {
                    // Looks one character past the part that fits, so a space right after it
                    // counts. For "hello world" with n at 8, the space at 5 wins and "hello" goes
                    // on the line; a space at 0 is passed over, as it would leave an empty line.
                    int space = rest.left(n + 1).lastIndexOf(QLatin1Char(' '));
                    if (space > 0)
                        n = space;
                }
                wrapped << rest.left(n);
                rest = rest.mid(n);
                // The space at the break is swallowed; further spaces stay at the start of the
                // next line.
                if (rest.startsWith(QLatin1Char(' ')))
                    rest = rest.mid(1);
            }
        }
        lines = wrapped;
    }
    // Applied after wrapping, so each line is shortened by itself. The path flag cuts in the
    // middle and wins over the other two, which cut at the end.
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) {
        Qt::TextElideMode mode = format & DT_PATH_ELLIPSIS ? Qt::ElideMiddle : Qt::ElideRight;
        for (QString& line : lines)
            if (fm.horizontalAdvance(line) > width)
                line = fm.elidedText(line, mode, width);
    }
    int lineHeight = fm.height() + ((format & DT_EXTERNALLEADING) ? std::max(0, fm.leading()) : 0);
    int total = lineHeight * (int)lines.size();
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));

    if (format & DT_CALCRECT) {
        rect->right = rect->left + (single || !(format & DT_WORDBREAK) ? widest : std::min(widest, std::max(width, widest)));
        rect->bottom = rect->top + total;
        return total;
    }
    Prepare(true);
    QPainter* p = m_target ? m_target->Painter() : nullptr;
    if (!p)
        return 0;
    p->setFont(font);
    if (!(format & DT_NOCLIP))
        p->setClipRect(QRect(r.left, r.top, r.Width(), r.Height()), m_clip ? Qt::IntersectClip : Qt::ReplaceClip);
    int y = r.top;
    // Vertical placement applies to single lines; several lines start at the top.
    if (single && (format & DT_VCENTER))
        y = r.top + (r.Height() - lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        y = r.bottom - lineHeight;
    p->setPen(Q(m_textColor));
    for (const QString& line : lines) {
        // Measured per line, so each one is centred or right-aligned by its own width.
        int w = fm.horizontalAdvance(line);
        int x = r.left;
        if (format & DT_CENTER)
            x = r.left + (r.Width() - w) / 2;
        else if (format & DT_RIGHT)
            x = r.right - w;
        if (m_bkMode == OPAQUE)
            p->fillRect(QRect(x, y, w, lineHeight), Q(m_bkColor));
        p->drawText(QPoint(x, y + fm.ascent()), line);
        y += lineHeight;
    }
    return total;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    // Needs the font and no painter, so it works without a target. An '&' is counted like any
    // other character, unlike in DrawText.
    QFontMetrics fm(m_font ? m_font->GetQFont() : DefaultGuiFont());
    return CSize(fm.horizontalAdvance(Text(text, count)), fm.height());
}

BOOL CDC::GetTextExtentExPoint(LPCTSTR text, int count, int maxExtent, int* fit, int* dx, LPSIZE size) const {
    if (!text)
        return FALSE;
    QFontMetrics fm(m_font ? m_font->GetQFont() : DefaultGuiFont());
    size_t n = count < 0 ? strlen(text) : (size_t)count;
    int width = 0, fitted = 0;
    size_t i = 0;
    while (i < n) {
        int len = GbkCharLen(text + i, n - i);
        // The width is the sum of the single characters' advances.
        width += fm.horizontalAdvance(GbkToQString(std::string_view(text + i, (size_t)len)));
        // The result counts bytes and grows by whole characters. With "A" 6 wide and a double-byte
        // character 12 wide, a limit of 17 fits 1 byte and a limit of 18 fits 3.
        if (width <= maxExtent)
            fitted = (int)(i + (size_t)len);
        // Both bytes of a character get the same running width, 6, 18, 18 in that case, so dx
        // needs one entry per byte of text.
        for (int k = 0; k < len; ++k)
            if (dx)
                dx[i + (size_t)k] = width;
        i += (size_t)len;
    }
    if (fit)
        *fit = fitted;
    // Covers the whole text, including what did not fit.
    if (size)
        *size = SIZE{width, fm.height()};
    return TRUE;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const {
    if (!tm)
        return FALSE;
    QFont f = m_font ? m_font->GetQFont() : DefaultGuiFont();
    QFontMetrics fm(f);
    *tm = TEXTMETRIC{};
    tm->tmHeight = fm.height();
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    // A font given in points has no pixel size, and Qt reports -1; the height then serves, which
    // makes the internal leading 0.
    int em = f.pixelSize() > 0 ? f.pixelSize() : fm.height();
    tm->tmInternalLeading = std::max(0, fm.height() - em);
    tm->tmExternalLeading = std::max(0, fm.leading());
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = f.weight();
    tm->tmItalic = f.italic();
    tm->tmUnderlined = f.underline();
    tm->tmStruckOut = f.strikeOut();
    tm->tmCharSet = GB2312_CHARSET;
    tm->tmFirstChar = ' ';
    tm->tmLastChar = (char)0x7E;
    tm->tmDefaultChar = '?';
    tm->tmBreakChar = ' ';
    tm->tmDigitizedAspectX = tm->tmDigitizedAspectY = m_dpi;
    return TRUE;
}

int CDC::GetTextFace(int count, LPTSTR face) const {
    LOGFONT lf{};
    if (m_font)
        m_font->GetLogFont(&lf);
    int n = (int)strlen(lf.lfFaceName);
    if (face && count > 0) {
        // strncpy writes no NUL when the name fills the buffer, so the last byte is set below. The
        // return value is the full length of the name, even if it was cut.
        strncpy(face, lf.lfFaceName, (size_t)count - 1);
        face[count - 1] = 0;
    }
    return n;
}

// ---- Blits ----

namespace {
// The source rectangle as an image in the destination's terms (monochrome rules applied).
QImage SourcePixels(CDC* dst, CDC* src, QImage* srcImg, bool srcMono, bool dstMono, int sx, int sy, int sw, int sh) {
    POINT o{sx, sy};
    src->LPtoDP(&o);
    // The source's own origins apply to the position. Parts outside its image come out as zero
    // pixels, which are black after the conversion.
    QImage part = srcImg->copy(QRect(o.x, o.y, sw, sh)).convertToFormat(QImage::Format_RGB32);
    // Colours are translated only between a monochrome and a colour bitmap; two of the same kind
    // are copied unchanged.
    if (srcMono && !dstMono) {
        // White bits take the destination's background colour, black bits its text colour.
        QRgb bk = Px(dst->GetBkColor()), fg = Px(dst->GetTextColor());
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                line[x] = (line[x] & 0xFFFFFF) == 0xFFFFFF ? bk : fg;
        }
    } else if (!srcMono && dstMono) {
        // Pixels of the source's background colour become white, all others black.
        QRgb bk = Px(src->GetBkColor()) & 0xFFFFFF;
        for (int y = 0; y < part.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x)
                line[x] = (line[x] & 0xFFFFFF) == bk ? 0xFFFFFFFF : 0xFF000000;
        }
    }
    return part;
}
} // namespace

BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop) {
    // Both sizes are the same, signs included, so this neither scales nor mirrors.
    return StretchBlt(x, y, w, h, src, sx, sy, w, h, rop);
}

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, int sw, int sh, DWORD rop) {
    if (!m_target || w == 0 || h == 0)
        return FALSE;
    QImage srcPart;
    // The source is looked at only if the operation depends on it, which lets PatBlt pass null.
    if (UsesSource(rop)) {
        QImage* srcImg = src ? src->TargetImage() : nullptr;
        if (!srcImg || sw == 0 || sh == 0)
            return FALSE;
        bool srcMono = src->m_bitmap && src->m_bitmap->IsMonochrome();
        bool dstMono = m_bitmap && m_bitmap->IsMonochrome();
        // Takes a copy before the destination is written, so a context can be blitted onto itself
        // with overlapping areas. Negative sizes run backwards: sx 10 with sw -4 reads 4 columns
        // from 6.
        srcPart = SourcePixels(this, src, srcImg, srcMono, dstMono, std::min(sx, sx + sw), std::min(sy, sy + sh),
                               std::abs(sw), std::abs(sh));
        // Mirrored when the signs differ; two negative widths cancel out.
        bool mirrorX = (sw < 0) != (w < 0), mirrorY = (sh < 0) != (h < 0);
        if (mirrorX || mirrorY)
            srcPart = srcPart.mirrored(mirrorX, mirrorY);
        if (srcPart.width() != std::abs(w) || srcPart.height() != std::abs(h))
            srcPart = srcPart.scaled(std::abs(w), std::abs(h), Qt::IgnoreAspectRatio,
                                     m_stretchMode == HALFTONE ? Qt::SmoothTransformation : Qt::FastTransformation);
    }
    CRect dst(x, y, x + w, y + h);
    dst.NormalizeRect();
    QImage* dstImg = TargetImage();
    if (dstImg) {
        // Pixel by pixel with the operation's own definition, inside the clip.
        CRect dev(dst);
        LPtoDP(&dev);
        QRegion area(QRect(dev.left, dev.top, dev.Width(), dev.Height()));
        // Cut to the image, so the row and column indexes below stay inside it.
        area = area.intersected(QRegion(dstImg->rect()));
        if (m_clip)
            area = area.intersected(*m_clip);
        QImage pattern;
        if (UsesPattern(rop)) {
            // As large as the destination image, so the loop can index it by device position and
            // the pattern stays anchored as in Prepare.
            pattern = QImage(dstImg->size(), QImage::Format_RGB32);
            QPainter pp(&pattern);
            pp.setBrushOrigin(QPoint(m_windowOrg.x - m_viewportOrg.x, m_windowOrg.y - m_viewportOrg.y));
            if (m_brush && m_brush->m_style == BS_HATCHED)
                pp.fillRect(pattern.rect(), Q(m_bkColor));
            pp.fillRect(pattern.rect(), MakeBrush(m_brush));
        }
        for (const QRect& rr : area) {
            for (int py = rr.top(); py <= rr.bottom(); ++py) {
                auto* d = reinterpret_cast<QRgb*>(dstImg->scanLine(py));
                const QRgb* pl = pattern.isNull() ? nullptr : reinterpret_cast<const QRgb*>(pattern.constScanLine(py));
                // The source part has exactly the size of dev, so its rows count from dev.top:
                // with dev.top at 20, row 25 reads source row 5. Rows are accessed as QRgb, which
                // requires images of 32 bits per pixel.
                const QRgb* sl = srcPart.isNull() ? nullptr : reinterpret_cast<const QRgb*>(srcPart.constScanLine(py - dev.top));
                // The plain copy, most of what skinned controls draw, without the general operation.
                if (rop == SRCCOPY && sl) {
                    for (int px = rr.left(); px <= rr.right(); ++px)
                        d[px] = 0xFF000000 | sl[px - dev.left];
                    continue;
                }
                for (int px = rr.left(); px <= rr.right(); ++px) {
                    uint32_t s = sl ? sl[px - dev.left] & 0xFFFFFF : 0;
                    uint32_t pv = pl ? pl[px] & 0xFFFFFF : 0;
                    // Rop3 returns 24 bits, so the opaque alpha is put back on top.
                    d[px] = 0xFF000000 | Rop3(rop, pv, s, d[px] & 0xFFFFFF);
                }
            }
        }
        return TRUE;
    }
    // This target gives no image to combine pixel by pixel, so the operations are mapped to
    // composition modes of the painter.
    Prepare();
    QPainter* p = m_target->Painter();
    if (!p)
        return FALSE;
    QRect q(dst.left, dst.top, dst.Width(), dst.Height());
    switch (rop) {
    case SRCCOPY: p->setCompositionMode(QPainter::CompositionMode_Source); p->drawImage(q.topLeft(), srcPart); break;
    case SRCAND: p->setCompositionMode(QPainter::RasterOp_SourceAndDestination); p->drawImage(q.topLeft(), srcPart); break;
    case SRCPAINT: p->setCompositionMode(QPainter::RasterOp_SourceOrDestination); p->drawImage(q.topLeft(), srcPart); break;
    case SRCINVERT: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); p->drawImage(q.topLeft(), srcPart); break;
    case NOTSRCCOPY: p->setCompositionMode(QPainter::RasterOp_NotSource); p->drawImage(q.topLeft(), srcPart); break;
    case SRCERASE: p->setCompositionMode(QPainter::RasterOp_SourceAndNotDestination); p->drawImage(q.topLeft(), srcPart); break;
    case DSTINVERT: p->setCompositionMode(QPainter::RasterOp_NotDestination); p->fillRect(q, Qt::black); break;
    case BLACKNESS: p->setCompositionMode(QPainter::CompositionMode_Source); p->fillRect(q, Qt::black); break;
    case WHITENESS: p->setCompositionMode(QPainter::CompositionMode_Source); p->fillRect(q, Qt::white); break;
    case PATINVERT: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); p->fillRect(q, MakeBrush(m_brush)); break;
    // Operations without a case of their own are drawn as a plain copy: the source if one was
    // read, otherwise the selected brush.
    default: p->setCompositionMode(QPainter::CompositionMode_Source); if (!srcPart.isNull()) p->drawImage(q.topLeft(), srcPart); else p->fillRect(q, MakeBrush(m_brush)); break;
    }
    return TRUE;
}

// The zero source sizes go unread when the operation needs no source; one that does need it makes
// StretchBlt return FALSE.
BOOL CDC::PatBlt(int x, int y, int w, int h, DWORD rop) { return StretchBlt(x, y, w, h, nullptr, 0, 0, 0, 0, rop); }

BOOL CDC::TransparentBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, int sw, int sh, COLORREF key) {
    QImage* srcImg = src ? src->TargetImage() : nullptr;
    // Mirroring is not supported here, so negative sizes are refused along with empty ones.
    if (!srcImg || !m_target || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return FALSE;
    POINT o{sx, sy};
    src->LPtoDP(&o);
    QImage part = srcImg->copy(QRect(o.x, o.y, sw, sh));
    // Scaled before the key is compared and without smoothing, because blended edge pixels would
    // no longer equal the key and would leave a fringe.
    if (part.width() != w || part.height() != h)
        part = part.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    part = part.convertToFormat(QImage::Format_ARGB32);
    // Compared on 24 bits, so the alpha of the source has no say.
    QRgb k = Px(key) & 0xFFFFFF;
    for (int py = 0; py < part.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(py));
        for (int px = 0; px < part.width(); ++px)
            line[px] = (line[px] & 0xFFFFFF) == k ? 0 : (line[px] | 0xFF000000);
    }
    Prepare();
    QPainter* p = m_target->Painter();
    if (!p)
        return FALSE;
    // Respects the alpha set above: key pixels are 0 and leave the destination as it is, the
    // others cover it.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->drawImage(QPoint(x, y), part);
    return TRUE;
}

int CDC::GetDeviceCaps(int index) const {
    QSize s = m_target ? m_target->Size() : QSize(1, 1);
    // A memory context reports the resolution it was created with, other contexts ask their
    // target.
    int dpi = m_target && !m_memory ? m_target->Dpi() : m_dpi;
    switch (index) {
    case LOGPIXELSX: case LOGPIXELSY: return dpi;
    case HORZRES: case PHYSICALWIDTH: return s.width();
    case VERTRES: case PHYSICALHEIGHT: return s.height();
    // Pixels to millimetres, rounded to the nearest: 960 pixels at 96 dpi give 254.
    case HORZSIZE: return (int)(s.width() * 25.4 / dpi + 0.5);
    case VERTSIZE: return (int)(s.height() * 25.4 / dpi + 0.5);
    case BITSPIXEL: return m_bitmap && m_bitmap->IsMonochrome() ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800;  // bit blits, bitmaps, stretch blits
    case PHYSICALOFFSETX: case PHYSICALOFFSETY: return 0;
    default: return 0;
    }
}

// ---- Window DCs ----

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    SetTarget(std::make_shared<WindowTarget>(m_hWnd));
    m_ps.hdc = m_hDC;
    m_ps.fErase = FALSE;
    CWnd::Impl* impl = WndAccess::ImplOf(m_hWnd);
    // If the innermost event being handled is a paint, its rectangle is the part to redraw;
    // otherwise the whole client area is reported.
    if (impl && !impl->events.empty() && impl->events.back().event->type() == QEvent::Paint) {
        QRect r = static_cast<QPaintEvent*>(impl->events.back().event)->rect();
        // The event's rectangle is relative to the widget being painted. It is moved to the
        // window's widget first and then to the client area, so an event at (0, 0) in a
        // paintWidget at the client origin stays (0, 0).
        if (impl->paintWidget && impl->widget && impl->paintWidget != impl->widget)
            r.translate(impl->paintWidget->mapTo(impl->widget, QPoint(0, 0)));
        r.translate(-ClientOrigin(impl->widget));
        m_ps.rcPaint = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    } else if (impl && impl->widget) {
        const QSize client = ClientSize(impl);
        m_ps.rcPaint = RECT{0, 0, client.width(), client.height()};
    }
}

CPaintDC::~CPaintDC() = default;

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    SetTarget(std::make_shared<WindowTarget>(m_hWnd));
}

CClientDC::~CClientDC() = default;

CWindowDC::CWindowDC(CWnd* wnd) : CClientDC(wnd) {
    // Replaces the client target set by the base constructor. That one has not opened a painter
    // yet, so dropping it asks for no repaint.
    SetTarget(std::make_shared<WindowTarget>(m_hWnd, true));
}

// ---- Printing ----

int CDC::StartDoc(LPCTSTR docName) {
    if (!m_target)
        return -1;
    // Remembers whether the target accepted the job; callers get 1 or -1, not a real job number.
    m_printing = m_target->StartDoc(docName);
    return m_printing ? 1 : -1;
}
int CDC::StartDoc(DOCINFO* info) { return StartDoc(info ? info->lpszDocName : nullptr); }
int CDC::StartPage() { return m_target && m_target->StartPage() ? 1 : 0; }
int CDC::EndPage() { return m_target && m_target->EndPage() ? 1 : 0; }
int CDC::EndDoc() {
    // Cleared whatever the target answers, so a failed end does not leave the context marked as
    // printing.
    m_printing = false;
    return m_target && m_target->EndDoc() ? 1 : 0;
}
int CDC::AbortDoc() {
    m_printing = false;
    return m_target && m_target->AbortDoc() ? 1 : 0;
}
