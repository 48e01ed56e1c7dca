/*
 * Declares a container that owns QImage objects and hands them out by index, to be drawn into a
 * device context or read through a pointer. The handle points to a struct that is only declared,
 * so callers can pass it on but not look inside.
 */
#pragma once
#include <memory>
#include <vector>
#include "platform/Gdi.h"
#include "platform/Wnd.h"

class QImage;

inline constexpr UINT ILC_MASK = 0x0001; inline constexpr UINT ILC_COLOR = 0x0000; inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020; inline constexpr UINT ILD_NORMAL = 0x0000; inline constexpr UINT ILD_TRANSPARENT = 0x0001;
inline constexpr UINT ILD_SELECTED = 0x0004;
struct HIMAGELIST__;
typedef HIMAGELIST__* HIMAGELIST;

// Images of one size, with the pixels of a mask colour left transparent.
class PLATFORM_API CImageList {
public:
    CImageList();
    // Must be defined where QImage is a complete type, since destroying the vector of unique_ptr
    // calls the QImage destructor.
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    static CImageList* FromHandle(HIMAGELIST h);

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    // A bitmap as wide as several images adds them all, left to right.
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(HICON icon);
    BOOL Replace(int index, CBitmap* bitmap, CBitmap* mask);
    BOOL Remove(int index);
    int GetImageCount() const;
    BOOL GetIconSize(int* cx, int* cy) const;
    BOOL Draw(CDC* dc, int index, POINT at, UINT style);
    COLORREF SetBkColor(COLORREF c);
    const QImage* GetQImage(int index) const;

private:
    int AddImage(const QImage& strip, COLORREF key, bool useKey);
    int m_cx = 0, m_cy = 0;
    UINT m_flags = 0;
    COLORREF m_bk = 0xFFFFFFFF;
    // Held through pointers, so a QImage keeps its address when the vector grows.
    std::vector<std::unique_ptr<QImage>> m_images;
};
