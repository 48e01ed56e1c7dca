#pragma once
#include <QImage>
#include "interfaces/IZovPic.h"
#include "platform/CString.h"

namespace zovother {

// The picture component (IZovPic): one picture read whole from its file.
class CPic : public IZovPic {
public:
    CPic() = default;
    CPic(const CPic&) = delete;
    CPic& operator=(const CPic&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int LoadFile(const char* path) override;
    void Free() override;
    int GetSize(CDC* dc, int* width, int* height) override;
    int Draw(CDC* dc, const RECT* rect) override;
    void Destroy(int flags) override;

    // Size in HIMETRIC (0.01 mm), and in pixels at the given resolutions.
    void GetHimetricSize(int* width, int* height) const;
    void GetSizeAt(int dpiX, int dpiY, int* width, int* height) const;
    const CString& Path() const { return m_path; }
    const QImage& Image() const { return m_image; }

private:
    ~CPic() override = default;

    CString m_path;
    QImage m_image;
};

}  // namespace zovother
