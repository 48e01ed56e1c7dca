#include "components/services/Pic.h"
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <string>
#include "platform/File.h"

namespace zovother {
namespace {

constexpr int kHimetricPerInch = 2540;
// Pictures carry their size at the screen resolution they were made for.
constexpr int kPictureDpi = 96;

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
    if (flags & 1)
        delete this;
    else
        this->~CPic();
}

int CPic::LoadFile(const char* path) {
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

void CPic::GetSizeAt(int dpiX, int dpiY, int* width, int* height) const {
    int w = 0, h = 0;
    GetHimetricSize(&w, &h);
    if (width)
        *width = MulDiv(dpiX, w, kHimetricPerInch);
    if (height)
        *height = MulDiv(dpiY, h, kHimetricPerInch);
}

int CPic::GetSize(CDC*, int* width, int* height) {
    if (m_path.IsEmpty())
        return 0;
    GetSizeAt(kPictureDpi, kPictureDpi, width, height);
    return 1;
}

int CPic::Draw(CDC*, const RECT*) { return -1; }

}  // namespace zovother
