/*
 * Plain point, size and rectangle structs, plus derived classes that add arithmetic, comparison
 * and conversion but no data. Since the classes hold nothing beyond their base, some of the free
 * functions at the end cast a plain RECT pointer to CRect and call the member of the same name.
 * Intersection and union work out their result from copies or a local before they write the
 * target, so the target may also be an operand. Rectangles are not normalized on their own: one
 * whose right lies left of its left edge counts as empty until NormalizeRect is called.
 */
#pragma once
#include "platform/Types.h"

// Points, sizes and rectangles in pixels. A rectangle covers [left, right) x [top, bottom).
struct POINT {
    LONG x;
    LONG y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef POINT* LPPOINT;
typedef SIZE* LPSIZE;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;

class CSize : public SIZE {
public:
    CSize() : SIZE{0, 0} {}
    CSize(int x, int y) : SIZE{x, y} {}
    CSize(SIZE s) : SIZE(s) {}
    bool operator==(const SIZE& s) const { return cx == s.cx && cy == s.cy; }
    bool operator!=(const SIZE& s) const { return !(*this == s); }
};

class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    CPoint(POINT p) : POINT(p) {}
    // A point packed in an LPARAM: x in the low word, y in the high word, both signed.
    explicit CPoint(LPARAM packed) : POINT{(short)LOWORD(packed), (short)HIWORD(packed)} {}
    void Offset(int dx, int dy) { x += dx, y += dy; }
    void Offset(POINT p) { Offset(p.x, p.y); }
    bool operator==(const POINT& p) const { return x == p.x && y == p.y; }
    bool operator!=(const POINT& p) const { return !(*this == p); }
    CPoint operator+(POINT p) const { return CPoint(x + p.x, y + p.y); }
    CPoint operator-(POINT p) const { return CPoint(x - p.x, y - p.y); }
    CPoint operator+(SIZE s) const { return CPoint(x + s.cx, y + s.cy); }
    CPoint operator-(SIZE s) const { return CPoint(x - s.cx, y - s.cy); }
    CPoint& operator+=(POINT p) { return Offset(p), *this; }
    CPoint& operator-=(POINT p) { return Offset(-p.x, -p.y), *this; }
    // Points into this object, so a function given the pointer changes the CPoint itself; the
    // pointer lasts as long as the object.
    operator LPPOINT() { return this; }
};

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    // A null pointer gives the zero rectangle, and the free IsRectEmpty, PtInRect and UnionRect
    // rely on that. CopyRect and EqualRect read through their pointer directly and need a real
    // one.
    CRect(const RECT* r) : RECT(r ? *r : RECT{0, 0, 0, 0}) {}
    CRect(POINT p, SIZE s) : RECT{p.x, p.y, p.x + s.cx, p.y + s.cy} {}
    CRect(POINT tl, POINT br) : RECT{tl.x, tl.y, br.x, br.y} {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division rounds toward zero: edges 1 and 4 give 2, edges -3 and 0 give -1.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Inverted rectangles are empty too. {5, 5, 5, 9} is empty but not null, as IsRectNull wants
    // all four edges at zero.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // The right and bottom edges are outside: {0, 0, 10, 10} holds (9, 9) but not (10, 9). An
    // inverted rectangle holds no point.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l, top = t, right = r, bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(LPCRECT r) { *this = *r; }
    bool EqualRect(LPCRECT r) const { return *this == *r; }
    void OffsetRect(int dx, int dy) { left += dx, right += dx, top += dy, bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // The size is kept, and right must change first because it needs the old left: with left 10
    // and right 30, moving to 50 gives right 70, then left 50.
    void MoveToX(int x) { right += x - left, left = x; }
    void MoveToY(int y) { bottom += y - top, top = y; }
    void MoveToXY(int x, int y) { MoveToX(x), MoveToY(y); }
    // Each side moves, so the width grows by twice dx: {10, 10, 20, 20} with 2 and 3 becomes {8,
    // 7, 22, 23}. Negative amounts shrink it and can turn it inside out.
    void InflateRect(int dx, int dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l, top -= t, right += r, bottom += b; }
    // Here the RECT is four separate margins, one for each side, not an area.
    void InflateRect(const RECT& r) { InflateRect(r.left, r.top, r.right, r.bottom); }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void DeflateRect(const RECT& r) { DeflateRect(r.left, r.top, r.right, r.bottom); }
    void NormalizeRect();
    // Both return false and leave an empty rectangle when the result covers nothing.
    bool IntersectRect(LPCRECT a, LPCRECT b);
    bool UnionRect(LPCRECT a, LPCRECT b);

    bool operator==(const RECT& r) const {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    bool operator!=(const RECT& r) const { return !(*this == r); }
    CRect& operator=(const RECT& r) { return RECT::operator=(r), *this; }
    // The target is also the first operand, which works because IntersectRect finishes its local
    // result before it writes.
    CRect& operator&=(const RECT& r) { return IntersectRect(this, &r), *this; }
    CRect& operator|=(const RECT& r) { return UnionRect(this, &r), *this; }
    CRect operator&(const RECT& r) const { CRect x; x.IntersectRect(this, &r); return x; }
    CRect operator|(const RECT& r) const { CRect x; x.UnionRect(this, &r); return x; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};

// Each axis is swapped on its own: {30, 5, 10, 20} becomes {10, 5, 30, 20}. Call it before hit
// tests or unions on a rectangle dragged out in any direction.
inline void CRect::NormalizeRect() {
    if (left > right) { LONG t = left; left = right; right = t; }
    if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
}

// Takes the larger left and top and the smaller right and bottom: {0, 0, 10, 10} and {5, 5, 20,
// 20} give {5, 5, 10, 10}. Rectangles that only touch at an edge share nothing, so they give
// false. Both pointers must be valid.
inline bool CRect::IntersectRect(LPCRECT a, LPCRECT b) {
    CRect r(a->left > b->left ? a->left : b->left, a->top > b->top ? a->top : b->top,
            a->right < b->right ? a->right : b->right, a->bottom < b->bottom ? a->bottom : b->bottom);
    if (r.IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    *this = r;
    return true;
}

// Gives the smallest rectangle around both, which may take in area that neither covers. The copies
// keep the operands intact when one of them is this object, and turn null into an empty rectangle.
inline bool CRect::UnionRect(LPCRECT a, LPCRECT b) {
    CRect ra(a), rb(b);
    // An empty operand is left out; otherwise {0, 0, 0, 0} would stretch the result to the origin.
    if (ra.IsRectEmpty()) {
        *this = rb;
    } else if (rb.IsRectEmpty()) {
        *this = ra;
    } else {
        SetRect(ra.left < rb.left ? ra.left : rb.left, ra.top < rb.top ? ra.top : rb.top,
                ra.right > rb.right ? ra.right : rb.right, ra.bottom > rb.bottom ? ra.bottom : rb.bottom);
    }
    // Reached with an empty result only when both operands were empty; an inverted or zero-width
    // leftover is then cleared to zeros.
    if (IsRectEmpty()) {
        SetRectEmpty();
        return false;
    }
    return true;
}

// The free functions of the same names, for code written against plain RECTs.
inline BOOL SetRect(LPRECT r, int l, int t, int rr, int b) { return *r = RECT{l, t, rr, b}, TRUE; }
inline BOOL SetRectEmpty(LPRECT r) { return *r = RECT{0, 0, 0, 0}, TRUE; }
inline BOOL CopyRect(LPRECT d, LPCRECT s) { return *d = *s, TRUE; }
inline BOOL IsRectEmpty(LPCRECT r) { return CRect(r).IsRectEmpty(); }
inline BOOL PtInRect(LPCRECT r, POINT p) { return CRect(r).PtInRect(p); }
// The cast holds only while CRect adds no fields and no virtual functions to RECT.
inline BOOL OffsetRect(LPRECT r, int dx, int dy) { return ((CRect*)r)->OffsetRect(dx, dy), TRUE; }
inline BOOL InflateRect(LPRECT r, int dx, int dy) { return ((CRect*)r)->InflateRect(dx, dy), TRUE; }
inline BOOL EqualRect(LPCRECT a, LPCRECT b) { return CRect(a) == *b; }
inline BOOL IntersectRect(LPRECT d, LPCRECT a, LPCRECT b) { return ((CRect*)d)->IntersectRect(a, b); }
inline BOOL UnionRect(LPRECT d, LPCRECT a, LPCRECT b) { return ((CRect*)d)->UnionRect(a, b); }
