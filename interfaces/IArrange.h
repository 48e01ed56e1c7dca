#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;

inline ComponentKey ArrangeKey() {
    return ComponentKey::Make("ZovOther.dll", "IArrange");
}

// Display arrangement dialogs over a list's display item records (37 bytes each) stored under
// one configuration id. Operations in their fixed order.
class IArrange : public IComponent {
public:
    virtual int Initialize(IZovMain* host, HWND parent) = 0;
    virtual void SetTitle(const char* text) = 0;
    // Mode 2 tile dialog, 3 check tree; 1 when the caller must read its layout again.
    virtual int DoModal(int mode) = 0;
    virtual void SetAreaCaptions(const char* shown, const char* hidden) = 0;
    virtual void SetSettingsId(int id) = 0;
    virtual void SetItemName(int id, const char* caption) = 0;
    virtual void SetDragRestricted(BOOL on) = 0;
    virtual void SetMinSelected(int n) = 0;
    virtual void AddFixedItem(int id) = 0;
    virtual void AddHiddenItem(int id) = 0;
    virtual void SetTilesPerRow(int n) = 0;
    virtual void SetTileSize(int width, int height) = 0;
    virtual void SetTileSpacing(int dx, int dy) = 0;
    virtual void SetListSettingsId(int id) = 0;
    // The four pictures stay the caller's.
    virtual void SetTileBitmaps(HBITMAP normal, HBITMAP draggedPlace, HBITMAP dragImage, HBITMAP hint) = 0;

protected:
    ~IArrange() override = default;
};
