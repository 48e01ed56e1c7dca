/*
 * Loads a picture file, reports its size at a device's resolution and stretches it into a
 * rectangle. A non-empty m_path marks a loaded picture: LoadFile sets it last, Free clears it, and
 * GetSize and Draw refuse to work without it.
 */
#include "components/services/Pic.h"
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <string>
#include "platform/Dc.h"
#include "platform/File.h"
#include "platform/Gdi.h"

namespace zovother {
namespace {

constexpr int kHimetricPerInch = 2540;
// Pictures carry their size at the screen resolution they were made for.
constexpr int kPictureDpi = 96;

// Rounds to the nearest integer, halves away from zero, with a 64-bit product. 100 pixels give
// (254000 + 48) / 96 = 2646.
int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    long long product = (long long)a * b;
    long long half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

int CPic::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CPic::GetKey(ComponentKey* out) { *out = PicComponentKey(); }

void CPic::Destroy(int flags) {
    Free();
    // Bit 0 also frees the memory; otherwise only the destructor runs and the storage stays with
    // the caller.
    if (flags & 1)
        delete this;
    else
        this->~CPic();
}

int CPic::LoadFile(const char* path) {
    // The old picture goes first, so a failed load leaves the object empty.
    Free();
    if (!path)
        return 0;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return 0;
    ULONGLONG length = file.GetLength();
    if (length == 0 || length > ULONGLONG(INT32_MAX))
        return 0;
    QByteArray bytes(qsizetype(length), Qt::Uninitialized);
    if (file.Read(bytes.data(), UINT(length)) != UINT(length))
        return 0;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        return 0;
    m_image = image;
    m_path = path;
    return 1;
}

void CPic::Free() {
    if (m_path.IsEmpty())
        return;
    m_image = QImage();
    m_path.Empty();
}

void CPic::GetHimetricSize(int* width, int* height) const {
    if (width)
        *width = MulDiv(m_image.width(), kHimetricPerInch, kPictureDpi);
    if (height)
        *height = MulDiv(m_image.height(), kHimetricPerInch, kPictureDpi);
}

// Goes through HIMETRIC: 100 pixels are 2646 units, which give 200 pixels at 192 dpi.
void CPic::GetSizeAt(int dpiX, int dpiY, int* width, int* height) const {
    int w = 0, h = 0;
    GetHimetricSize(&w, &h);
    if (width)
        *width = MulDiv(dpiX, w, kHimetricPerInch);
    if (height)
        *height = MulDiv(dpiY, h, kHimetricPerInch);
}

int CPic::GetSize(CDC* dc, int* width, int* height) {
    if (m_path.IsEmpty())
        return 0;
    int dpiX = dc ? dc->GetDeviceCaps(LOGPIXELSX) : kPictureDpi;
    int dpiY = dc ? dc->GetDeviceCaps(LOGPIXELSY) : kPictureDpi;
    GetSizeAt(dpiX, dpiY, width, height);
    return 1;
}

// Returns 0 on success and -1 on failure, unlike GetSize, where 1 is success.
int CPic::Draw(CDC* dc, const RECT* rect) {
    if (m_path.IsEmpty() || !dc || !rect)
        return -1;
    // The whole picture, stretched upright into the rectangle.
    CBitmap bitmap;
    bitmap.SetImage(m_image.convertToFormat(QImage::Format_RGB32));
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return -1;
    CBitmap* old = memory.SelectObject(&bitmap);
    BOOL ok = dc->StretchBlt(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, &memory, 0, 0,
                             m_image.width(), m_image.height(), SRCCOPY);
    // The bitmap is a local, so it is deselected before it is destroyed.
    memory.SelectObject(old);
    return ok ? 0 : -1;
}

}  // namespace zovother
