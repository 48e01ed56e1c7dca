#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;

inline ComponentKey PrintComponentKey() { return ComponentKey::Make("ZovOther.dll", "IZovPrint"); }

// A print job of equal-length text lines (one ticket a line), laid out in pages by the print
// settings (configuration id 4210) and shown in a modal print preview that also prints and
// opens the print setup dialog. Order of use: Initialize, SetLine for every line, Preview.
class IZovPrint : public IComponent {
public:
    // Binds the host; frees earlier lines and makes lineCount zeroed slots of lineLength bytes.
    // 0 when the lines cannot be allocated (the job then has none).
    virtual int Initialize(IZovMain* host, int lineCount, int lineLength) = 0;
    // Copies lineLength bytes of text into slot index; returns lineLength. Callers give
    // 0 <= index < lineCount and texts of at least lineLength bytes.
    virtual int SetLine(int index, const char* text) = 0;
    // Shows the preview; the caller's main window stays disabled until it closes.
    virtual void Preview() = 0;
    virtual void Destroy(int flags) = 0;

protected:
    ~IZovPrint() override = default;
};
