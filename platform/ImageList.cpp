/*
 * Holds pictures of one size and draws them by index. Create comes first, as adding is refused
 * without a handle. A wide bitmap is cut into several pictures, and a key colour or mask is turned
 * into zero alpha at that point, so drawing is a plain alpha blend. A table under a mutex leads
 * from handles to live lists; the pictures themselves are not locked.
 */
#include <QImage>
#include <QPainter>
#include <mutex>
#include <unordered_map>
#include "platform/Dc.h"
#include "platform/ImageList.h"

namespace {
std::mutex g_listsMutex;
std::unordered_map<uintptr_t, CImageList*> g_lists;
uintptr_t g_nextList = 0x50000;
} // namespace

CImageList::CImageList() = default;
// Takes the list out of the table, so FromHandle cannot return a destroyed list.
CImageList::~CImageList() { DeleteImageList(); }

// The pointer is not owned by the caller and lasts only as long as the list.
CImageList* CImageList::FromHandle(HIMAGELIST h) {
    std::lock_guard<std::mutex> lock(g_listsMutex);
    auto it = g_lists.find((uintptr_t)h);
    return it == g_lists.end() ? nullptr : it->second;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int, int) {
    if (cx <= 0 || cy <= 0)
        return FALSE;
    // Must come before the lock below, because it takes the same non-recursive mutex. A refused
    // size has already returned by now, leaving the old list as it was.
    DeleteImageList();
    m_cx = cx, m_cy = cy, m_flags = flags;
    std::lock_guard<std::mutex> lock(g_listsMutex);
    g_nextList += 4;
    g_lists[g_nextList] = this;
    m_hImageList = (HIMAGELIST)g_nextList;
    return TRUE;
}

BOOL CImageList::DeleteImageList() {
    if (!m_hImageList)
        return FALSE;
    {
        std::lock_guard<std::mutex> lock(g_listsMutex);
        g_lists.erase((uintptr_t)m_hImageList);
    }
    m_hImageList = nullptr;
    m_images.clear();
    return TRUE;
}

// Returns the index of the first picture added, or -1 when there is no list or no image.
int CImageList::AddImage(const QImage& strip, COLORREF key, bool useKey) {
    if (!m_hImageList || strip.isNull())
        return -1;
    int first = (int)m_images.size();
    // The alpha bits are cut off here and in the comparison, so only the colour decides.
    QRgb k = qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & 0xFFFFFF;
    // Only whole tiles are taken: a strip 50 wide with tiles of 16 gives three, and the last 2
    // columns are dropped. The max lets a strip of width 10 still give one picture, which copy
    // fills out to full size.
    for (int x = 0; x + m_cx <= std::max(strip.width(), m_cx); x += m_cx) {
        QImage part = strip.copy(x, 0, m_cx, m_cy).convertToFormat(QImage::Format_ARGB32);
        // A list made without ILC_MASK keeps the key colour as an ordinary colour.
        if (useKey && (m_flags & ILC_MASK)) {
            for (int y = 0; y < part.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
                for (int px = 0; px < part.width(); ++px)
                    if ((line[px] & 0xFFFFFF) == k)
                        line[px] = 0;
            }
        }
        m_images.push_back(std::make_unique<QImage>(part));
        if (strip.width() <= m_cx)
            break;
    }
    return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    return bitmap && bitmap->GetImage() ? AddImage(*bitmap->GetImage(), mask, true) : -1;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    if (!bitmap || !bitmap->GetImage())
        return -1;
    // Added without a key, since the mask alone decides what is transparent.
    int first = AddImage(*bitmap->GetImage(), 0, false);
    // White mask pixels are transparent.
    if (first >= 0 && mask && mask->GetImage() && (m_flags & ILC_MASK)) {
        const QImage& m = *mask->GetImage();
        for (size_t i = (size_t)first; i < m_images.size(); ++i) {
            QImage& img = *m_images[i];
            // Tiles lie side by side in the mask as in the bitmap: with a width of 16, the second
            // new picture reads the mask from column 16. Pixels beyond the mask's edge are not
            // changed.
            int ox = (int)(i - (size_t)first) * m_cx;
            for (int y = 0; y < img.height() && y < m.height(); ++y)
                for (int x = 0; x < img.width() && ox + x < m.width(); ++x)
                    if ((m.pixel(ox + x, y) & 0xFFFFFF) == 0xFFFFFF)
                        img.setPixel(x, y, 0);
        }
    }
    return first;
}

// Adds a fully transparent picture that takes up an index; the icon itself is not read.
int CImageList::Add(HICON) {
    QImage blank(m_cx, m_cy, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return AddImage(blank, 0, false);
}

// The picture is overwritten in place, so the other indexes and pointers from GetQImage stay
// valid.
BOOL CImageList::Replace(int index, CBitmap* bitmap, CBitmap*) {
    if (index < 0 || index >= (int)m_images.size() || !bitmap || !bitmap->GetImage())
        return FALSE;
    *m_images[(size_t)index] = bitmap->GetImage()->copy(0, 0, m_cx, m_cy).convertToFormat(QImage::Format_ARGB32);
    return TRUE;
}

// -1 empties the list but keeps its handle and size. Removing one picture moves the later ones
// down: without index 1, the old 2 becomes 1.
BOOL CImageList::Remove(int index) {
    if (index == -1) {
        m_images.clear();
        return TRUE;
    }
    if (index < 0 || index >= (int)m_images.size())
        return FALSE;
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

int CImageList::GetImageCount() const { return (int)m_images.size(); }

BOOL CImageList::GetIconSize(int* cx, int* cy) const {
    if (cx)
        *cx = m_cx;
    if (cy)
        *cy = m_cy;
    return m_hImageList != nullptr;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT at, UINT) {
    const QImage* img = GetQImage(index);
    QPainter* p = dc ? dc->GetPainter() : nullptr;
    if (!img || !p)
        return FALSE;
    // The painter may have been left in another mode, in which clear pixels could wipe out the
    // background.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // With 0xFFFFFFFF no background is filled, and what lies beneath shows through the clear
    // pixels.
    if (m_bk != 0xFFFFFFFF)
        p->fillRect(QRect(at.x, at.y, m_cx, m_cy), QColor(GetRValue(m_bk), GetGValue(m_bk), GetBValue(m_bk)));
    p->drawImage(at.x, at.y, *img);
    return TRUE;
}

// Returns the old colour so that the caller can restore it; the stored pictures do not change.
COLORREF CImageList::SetBkColor(COLORREF c) { return std::exchange(m_bk, c); }

// The list keeps ownership, so the pointer ends when the picture is removed or the list is
// deleted. An index out of range gives null, which Draw relies on.
const QImage* CImageList::GetQImage(int index) const {
    return index >= 0 && index < (int)m_images.size() ? m_images[(size_t)index].get() : nullptr;
}
