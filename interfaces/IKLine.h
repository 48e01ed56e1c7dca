#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"
#include <cstddef>
#include <cstdint>

class IZovMain;

inline ComponentKey KLineComponentKey() {
    return ComponentKey::Make("ZovOther.dll", "IKLine");
}

// The K-line line settings, configuration value 210 (KLINE_SETTINGS_ID).
#pragma pack(push, 1)
struct KLineSettings {
    struct Line {
        uint32_t on;    // low byte 1 = shown
        int32_t period; // moving-average period (mean line: 0, the mean of all values)
        COLORREF colour;
    };
    Line lines[3];       // 0, 12, 24: the three moving averages
    Line mean;           // 36: the mean line
    uint32_t showValues; // 48: point values shown
};
#pragma pack(pop)
static_assert(sizeof(KLineSettings) == 52, "KLineSettings is 52 bytes");
static_assert(offsetof(KLineSettings, mean) == 36 && offsetof(KLineSettings, showValues) == 48);

// Shows the omission history of one item as a K-line chart beside a data table. Calling order:
// Initialize, SetTitle, SetRange, AddPoint for each occurrence, SetCurrentOmission, DoModal (any
// number of times with the points given so far).
class IKLine : public IComponent {
public:
    // Binds the host; empties the points; no current omission. 1.
    virtual int Initialize(IZovMain* host) = 0;  // 2
    virtual void SetTitle(const char* text) = 0; // 3
    // last -1 = the last draw.
    virtual void SetRange(int first, int last) = 0; // 4
    // A draw in which the item occurred and the omission this occurrence ended.
    virtual void AddPoint(int drawIndex, int omission) = 0; // 5
    // The omission still open; -1 = none.
    virtual void SetCurrentOmission(int n) = 0; // 6
    virtual int DoModal() = 0;                  // 7
    virtual void Destroy(int flags) = 0;        // 8

protected:
    ~IKLine() override = default;
};
