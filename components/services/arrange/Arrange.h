#pragma once
#include "interfaces/IArrange.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include <vector>

namespace zovother {

// The display arrangement component (IArrange): settings for one run of the tile dialog (modes
// 1, 2) or the check-tree dialog (modes 3, 4); every DoModal builds a new dialog from them.
class CArrange : public IArrange {
public:
    CArrange() = default;
    CArrange(const CArrange&) = delete;
    CArrange& operator=(const CArrange&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND parent) override;
    void SetTitle(const char* text) override { title = text ? text : ""; }
    int DoModal(int mode) override;
    void SetAreaCaptions(const char* shown, const char* hidden) override;
    void SetSettingsId(int id) override { settingsId = id; }
    void SetItemName(int id, const char* caption) override;
    void SetDragRestricted(BOOL on) override { dragRestricted = on; }
    void SetMinSelected(int n) override { minSelected = n; }
    void AddFixedItem(int id) override { fixedIds.Add(DWORD(id)); }
    void AddHiddenItem(int id) override { hiddenIds.Add(DWORD(id)); }
    void SetTilesPerRow(int n) override { tilesPerRow = n; }
    void SetTileSize(int width, int height) override;
    void SetTileSpacing(int dx, int dy) override;
    void SetListSettingsId(int id) override;
    void SetTileBitmaps(HBITMAP normal, HBITMAP draggedPlace, HBITMAP dragImage, HBITMAP hint) override;
    void Destroy(int flags) override;

    int settingsId = 0;
    int listSettingsId = 0;
    BOOL listPresent = FALSE;
    CString title = "排列";
    CString shownCaption = "显示区域";
    CString hiddenCaption = "隐藏区域";
    int tilesPerRow = 5, tileWidth = 75, tileHeight = 21, spacingX = 8, spacingY = 8;
    HBITMAP bitmaps[4] = {}; // normal, dragged place, drag image, insertion hint
    CDWordArray fixedIds;
    BOOL dragRestricted = TRUE;
    int minSelected = 0;
    CDWordArray hiddenIds;
    CDWordArray altCaptionIds;
    std::vector<CString> altCaptions;

private:
    ~CArrange() override = default;
};

} // namespace zovother
