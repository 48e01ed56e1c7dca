#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class CDC;
struct RECT;

inline ComponentKey PicComponentKey() { return ComponentKey::Make("ZovOther.dll", "IZovPic"); }

// One picture from a file (BMP, JPEG, GIF, PNG, ICO), drawn stretched into a rectangle.
// Needs no host.
class IZovPic : public IComponent {
public:
    // Frees the current picture, then loads; 0 for a null path, an unreadable file or content
    // that is no picture (the object is then empty).
    virtual int LoadFile(const char* path) = 0;
    virtual void Free() = 0;
    // Size in device pixels of dc; a null output is skipped. 0 when no picture is loaded.
    virtual int GetSize(CDC* dc, int* width, int* height) = 0;
    // 0 on success.
    virtual int Draw(CDC* dc, const RECT* rect) = 0;
    virtual void Destroy(int flags) = 0;

protected:
    ~IZovPic() override = default;
};
