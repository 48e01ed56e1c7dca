#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"
#include "platform/WinHandles.h"
#include <cstddef>
#include <cstdint>

class IZovMain;

inline ComponentKey ArrangeKey() {
    return ComponentKey::Make("ZovOther.dll", "IArrange");
}

// States of a display item record.
enum : BYTE {
    DISPLAY_ITEM_HIDDEN = 0,
    DISPLAY_ITEM_SHOWN = 1,
    DISPLAY_ITEM_FIXED_LEFT = 0xF0,  // id = number of fixed columns on the left
    DISPLAY_ITEM_FIXED_RIGHT = 0xF1, // id = number of fixed columns on the right
    DISPLAY_ITEM_SPECIAL_2 = 0xF2,   // kept with its value
    DISPLAY_ITEM_SPECIAL_3 = 0xF3,
};

// One item of a window's list as stored under its configuration id: a value is an array of
// these with no header and no count; the array order is the display order.
#pragma pack(push, 1)
struct DisplayItemRecord {
    uint32_t id;      // 0: item id of the list's owner; for a special entry its number
    char caption[32]; // 4: GBK, NUL-terminated inside the field, rest zero
    uint8_t state;    // 36: DISPLAY_ITEM_*; other values are ignored
};
// The tile dialog's entry: a display item record without its state.
struct TileListEntry {
    uint32_t id;      // 0
    char caption[32]; // 4
};
#pragma pack(pop)
static_assert(sizeof(DisplayItemRecord) == 37, "display item records are 37 bytes");
static_assert(offsetof(DisplayItemRecord, state) == 36);
static_assert(sizeof(TileListEntry) == 36, "tile list entries are 36 bytes");

// The check-tree dialog reads at most 100 records and may add the four special entries, so a
// reader of its values takes up to this many records.
inline constexpr int DISPLAY_ITEM_MAX_STORED = 104;

// Modes of IArrange::DoModal (only the low byte counts).
enum : int {
    ARRANGE_TILES = 1,        // tile dialog; the value is tile list entries, all shown
    ARRANGE_TILE_RECORDS = 2, // tile dialog; the value is display item records
    ARRANGE_TREE = 3,         // check-tree dialog, flat list
    ARRANGE_TREE_GROUPED = 4, // check-tree dialog; ids: bits 0-15 item, 16-23 sub-group
};

// Lets the user choose which items of a list are shown and in which order, in the tile dialog
// or the check-tree dialog, starting from and storing to the configuration value settingsId.
// Calling order: Initialize, the setters, DoModal; when it returns 1 the caller re-reads the
// value. Bitmaps given to SetTileBitmaps stay the caller's.
class IArrange : public IComponent {
public:
    // Binds the host; parent is not used. 1.
    virtual int Initialize(IZovMain* host, HWND parent) = 0; // 2
    virtual void SetTitle(const char* text) = 0;             // 3
    // 1 IDOK or 2 IDCANCEL; 0 for an unknown mode.
    virtual int DoModal(int mode) = 0; // 4
    // A null pointer keeps that caption.
    virtual void SetAreaCaptions(const char* shown, const char* hidden) = 0; // 5
    virtual void SetSettingsId(int id) = 0;                                  // 6
    // Item id is shown under caption in the check-tree dialog (appended, never replaced).
    virtual void SetItemName(int id, const char* caption) = 0; // 7
    virtual void SetDragRestricted(BOOL on) = 0;               // 8
    virtual void SetMinSelected(int n) = 0;                    // 9
    virtual void AddFixedItem(int id) = 0;                     // 10
    virtual void AddHiddenItem(int id) = 0;                    // 11
    virtual void SetTilesPerRow(int n) = 0;                    // 12
    virtual void SetTileSize(int width, int height) = 0;       // 13
    virtual void SetTileSpacing(int dx, int dy) = 0;           // 14
    // The tile dialog then shows its hidden area, filled from and stored to this id.
    virtual void SetListSettingsId(int id) = 0; // 15
    virtual void SetTileBitmaps(HBITMAP normal, HBITMAP draggedPlace, HBITMAP dragImage,
                                HBITMAP hint) = 0; // 16
    virtual void Destroy(int flags) = 0;           // 17

protected:
    ~IArrange() override = default;
};
